// Gathering places, inspection and rest points on the scenario hall: who is handed on when, how long
// a use lasts, and that a visitor taken out or a recycled appointment never leaves a visitor counted
// in two places.

#include "movement/Interactable/Common/FixedInteractTime.h"
#include "movement/Interactable/Gathering/CircleGatheringPlace.h"
#include "movement/Interactable/Gathering/LimitedGatheringPlace.h"
#include "movement/Interactable/Gathering/SquareGatheringPlace.h"
#include "movement/Interactable/Gathering/VisitorAppointment.h"
#include "movement/Interactable/Inspection/InspectionPoint.h"
#include "movement/Interactable/Rest/RestPoint.h"
#include "movement/Interactable/Wait/WaitPlace.h"
#include "movement/Interactable/Wait/WaitPoint.h"
#include "movement/Places/PlacesTestSupport.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace PlacesTests;
namespace Gathering = Game::Interactable::Gathering;
using Game::Interactable::Common::FixedInteractTime;

// Puts a new point into the world and adds the component under test to it; the world keeps the
// object, the caller gets a reference.
template <class T> T& Make(Scenario::Harness& world, Engine::Vector3 at, float rotation = 0) {
    return world.Point(at, rotation).AddComponent<T>();
}

// Copies position and movement state at the moment of the event, so checks made later still see
// how the visitor was handed on, wherever it has gone since. It works for any visitor signal, not
// just leaving.
struct LeftLog {
    explicit LeftLog(Game::Delegates::VisitorSink& sink)
        : _c(sink.Subscribe([this](Visitor& v) {
              Who.push_back(&v);
              Where.push_back(v.GetGameObject().Position());
              Moving.push_back(v.Movement().IsMoving());
          })) {}
    std::vector<Visitor*> Who;
    std::vector<Engine::Vector3> Where;
    std::vector<bool> Moving;

private:
    // Must stay the last member: the lists exist before the subscription is made and outlive it.
    // The handler holds this object's address, so a log cannot be relocated.
    Vorn::ScopedConnection _c;
};

// The three kinds of place run side by side in one world, each with its own log, and a single wait
// covers them all.
TEST(GatheringPlaces, LimitedHandsOnAtArrivalAndZonesHandOnAsSoonAsATickFindsTheVisitorInside) {
    Scenario::Harness world;
    world.BuildFixtureLevel();
    // Limited: at the spot.
    auto& limited = Make<Gathering::LimitedGatheringPlace>(world, {4, 0, 14});
    LeftLog limitedLeft(limited.VisitorLeft());
    Visitor& a = world.MakeVisitor({12, 0, 8});
    ASSERT_TRUE(limited.TryAddVisitor(a));
    // The count rises on acceptance, while the visitor still has its walk ahead.
    EXPECT_EQ(limited.VisitorCount(), 1);

    // Circle of 2 m around (12, 12): handed on while still walking towards the centre.
    auto& circle = Make<Gathering::CircleGatheringPlace>(world, {12, 0, 12});
    circle.SetTargetDistance(2);
    LeftLog circleLeft(circle.VisitorLeft());
    // Starts 8 m from the centre, so about 6 m of walking lie before the edge of the circle.
    Visitor& b = world.MakeVisitor({12, 0, 4});
    ASSERT_TRUE(circle.TryAddVisitor(b));

    // Square from (18, 3) to (23, 8): TopLeft is the corner with the greater x and z.
    auto& square = Make<Gathering::SquareGatheringPlace>(world, {20.5f, 0, 5.5f});
    square.SetCorners({23, 0, 8}, {18, 0, 3});
    LeftLog squareLeft(square.VisitorLeft());
    Visitor& inside = world.MakeVisitor({20, 0, 4});
    ASSERT_TRUE(square.TryAddVisitor(inside)); // already inside: at once, without walking
    EXPECT_EQ(squareLeft.Who, std::vector<Visitor*>{&inside});
    EXPECT_EQ(square.VisitorCount(), 0);
    // Starts 6 m short of the edge at x 18 and level with the centre in z, so it enters through
    // that edge and x alone tells how far in it was caught.
    Visitor& c = world.MakeVisitor({12, 0, 5.5f});
    ASSERT_TRUE(square.TryAddVisitor(c));
    EXPECT_EQ(square.VisitorCount(), 1);

    // The result is not checked here; if the time runs out, the assertions on the logs below fail
    // instead.
    world.RunUntil(
        [&] {
            return limitedLeft.Who.size() == 1 && circleLeft.Who.size() == 1 && squareLeft.Who.size() == 2;
        },
        60 * 10);
    ASSERT_EQ(limitedLeft.Who, std::vector<Visitor*>{&a});
    EXPECT_LT(FlatDistance(limitedLeft.Where[0], {4, 0, 14}), 0.3f);
    ASSERT_EQ(circleLeft.Who, std::vector<Visitor*>{&b});
    const float fromCentre = FlatDistance(circleLeft.Where[0], {12, 0, 12});
    EXPECT_LT(fromCentre, 2.0f);
    EXPECT_GT(fromCentre, 1.0f); // caught on the way, within a tick's walk of the edge
    ASSERT_EQ(squareLeft.Who.size(), 2u);
    EXPECT_GT(squareLeft.Where[1].x, 18.0f);
    EXPECT_LT(squareLeft.Where[1].x, 18.6f); // just past the edge, not at the centre
    // Handed-on visitors stand where they were caught.
    EXPECT_FALSE(b.Movement().IsMoving());
    EXPECT_EQ(limited.VisitorCount() + circle.VisitorCount() + square.VisitorCount(), 0);
}

// Appointment records are reused between places. The test ends one appointment in mid-walk, lets
// another place take over its record, and then has the first visitor arrive elsewhere to show that
// the old link is gone.
TEST(GatheringPlaces, ARecycledAppointmentReportsOnlyToItsNewOwner) {
    Scenario::Harness world;
    world.BuildFixtureLevel();
    auto& first = Make<Gathering::LimitedGatheringPlace>(world, {4, 0, 14});
    auto& second = Make<Gathering::LimitedGatheringPlace>(world, {20, 0, 14});
    LeftLog firstLeft(first.VisitorLeft());
    LeftLog secondLeft(second.VisitorLeft());
    Visitor& a = world.MakeVisitor({12, 0, 8});
    Visitor& b = world.MakeVisitor({12, 0, 6});
    ASSERT_TRUE(first.TryAddVisitor(a));
    world.Step(10);
    Visitor* taken = nullptr;
    ASSERT_TRUE(first.TryGetVisitor(taken)); // stopped where it walked
    EXPECT_EQ(taken, &a);
    // Read after the take-out and before the next add, so an unchanged number shows that the
    // second appointment reused a record instead of making one.
    const std::size_t made = Gathering::VisitorAppointmentGroup::RecordsMade();
    ASSERT_TRUE(second.TryAddVisitor(b)); // takes the record a's appointment gave back
    EXPECT_EQ(Gathering::VisitorAppointmentGroup::RecordsMade(), made);
    EXPECT_EQ(second.VisitorCount(), 1);
    // a walks on somewhere of its own: its arrival is nobody's business here.
    a.Movement().Move({8, 0, 4});
    world.RunUntil([&] { return secondLeft.Who.size() == 1; }, 60 * 10);
    // Runs on past the expected hand-on so that a late or doubled report, such as one caused by
    // the first visitor's own walk, would still reach the logs.
    world.RunSeconds(3);
    EXPECT_EQ(secondLeft.Who, std::vector<Visitor*>{&b});
    EXPECT_TRUE(firstLeft.Who.empty());
    EXPECT_EQ(first.VisitorCount(), 0);
    EXPECT_EQ(second.VisitorCount(), 0);
}

// Times three uses one after another on the same point, then breaks off a fourth visitor's walk
// and checks that the point's logs do not grow.
TEST(InspectionPoint, AUseLastsTheTimeWithinFifteenPercentAndATakeOutMidWalkLetsGo) {
    Scenario::Harness world;
    world.BuildFixtureLevel();
    FixedInteractTime ten(10);
    auto& point = Make<Game::Interactable::Inspection::InspectionPoint>(world, {4, 0, 10}, 270);
    point.Init(ten);
    EXPECT_TRUE(point.IsOpen());
    LeftLog left(point.VisitorLeft());
    LeftLog using_(point.VisitorTakenAway());
    for (int use = 0; use < 3; ++use) {
        Visitor& v = world.MakeVisitor({12, 0, 8});
        ASSERT_TRUE(point.TryAddVisitor(v));
        EXPECT_TRUE(point.IsBusy());
        EXPECT_FALSE(point.TryAddVisitor(world.MakeVisitor({12, 0, 8})));
        // The logs carry over between rounds, so the expected size grows with the loop: the third
        // use waits for three entries.
        ASSERT_GE(world.RunUntil([&] { return using_.Who.size() == static_cast<std::size_t>(use + 1); }, 600),
                  0);
        // The clock is read once the use has begun, so the walk to the point does not count.
        const double began = Scenario::Harness::Now();
        ASSERT_GE(
            world.RunUntil([&] { return left.Who.size() == static_cast<std::size_t>(use + 1); }, 60 * 15), 0);
        const double used = Scenario::Harness::Now() - began;
        // 15 percent of 10 seconds is 1.5, which gives 8.5 to 11.5; the extra 0.06 allows for time
        // advancing in steps.
        EXPECT_GE(used, 8.5 - 0.06);
        EXPECT_LE(used, 11.5 + 0.06);
        EXPECT_FALSE(point.IsBusy());
        // Walks the finished visitor away from the spot while the next one is on its way.
        v.Movement().Move({12, 0, 8});
    }

    // Taken out on its way, then sent to a wait spot: the point never hears of it again.
    auto& spot = Make<Game::Interactable::Wait::WaitPoint>(world, {20, 0, 14}, 90);
    spot.Init(ten);
    Visitor& walker = world.MakeVisitor({12, 0, 8});
    ASSERT_TRUE(point.TryAddVisitor(walker));
    world.Step(20);
    Visitor* taken = nullptr;
    // Taking the visitor out frees the point at once, even though it had not arrived yet.
    ASSERT_TRUE(point.TryGetVisitor(taken));
    EXPECT_EQ(taken, &walker);
    EXPECT_FALSE(point.IsBusy());
    ASSERT_TRUE(spot.TryAddVisitor(walker));
    world.RunSeconds(8);
    EXPECT_LT(FlatDistance(walker.GetGameObject().Position(), {20, 0, 14}), 0.3f);
    // Still the three entries from the loop: the interrupted walk neither began nor ended a use.
    EXPECT_EQ(using_.Who.size(), 3u);
    EXPECT_EQ(left.Who.size(), 3u);
    EXPECT_EQ(spot.CurrentVisitor(), &walker);
    EXPECT_EQ(point.CurrentVisitor(), nullptr);
}

// Follows one visitor through the full course of entry spot, rest spot and exit, then a second one
// that skips the walk and is taken out before its time is up.
TEST(RestPoint, RestsAtTheRestSpotAndLeavesFromTheExitOrAtOnceWhenTakenOut) {
    Scenario::Harness world;
    world.BuildFixtureLevel();
    FixedInteractTime five(5);
    auto& input = Make<Gathering::GatheringPoint>(world, {8, 0, 12}, 0);
    Engine::GameObject& rest = world.Point({8, 0, 14}, 90, "rest");
    Engine::GameObject& exit = world.Point({10, 0, 12}, 0, "exit");
    Engine::GameObject& object = world.Point({8, 0, 13});
    auto& point = object.AddComponent<Game::Interactable::Rest::RestPoint>();
    // The three spots lie apart, at (8, 12), (8, 14) and (10, 12), so a position alone tells which
    // stage the visitor is in.
    point.Setup(&input, &rest, &exit);
    point.Init(five);
    LeftLog left(point.VisitorLeft());
    LeftLog resting(point.VisitorTakenAway());

    Visitor& v = world.MakeVisitor({14, 0, 8});
    ASSERT_TRUE(point.TryAddVisitor(v));
    ASSERT_GE(world.RunUntil([&] { return resting.Who.size() == 1; }, 600), 0);
    // Compared exactly, unlike the 0.3 tolerance for walked arrivals, because the visitor is
    // placed on the rest spot and not walked there. Its agent is off meanwhile.
    EXPECT_EQ(v.GetGameObject().Position().x, 8.0f);
    EXPECT_EQ(v.GetGameObject().Position().z, 14.0f);
    EXPECT_FALSE(v.Movement().Agent().Enabled());
    const double began = Scenario::Harness::Now();
    ASSERT_GE(world.RunUntil([&] { return left.Who.size() == 1; }, 600), 0);
    EXPECT_NEAR(Scenario::Harness::Now() - began, 5.0, 0.06); // exactly the time, on the ticker
    // The log took this position during the event, so the visitor was already at the exit when it
    // was handed on.
    EXPECT_EQ(left.Where[0].x, 10.0f);
    EXPECT_TRUE(v.Movement().Agent().Enabled());

    // Loaded at start it rests at once; taken out, it stands at the exit at once.
    Visitor& w = world.MakeVisitor({14, 0, 8});
    ASSERT_TRUE(point.TryLoadVisitor(w));
    // No frame is stepped between loading and this check, so the rest has to begin inside the
    // call.
    EXPECT_EQ(resting.Who.size(), 2u);
    // Well short of the five seconds, so the visitor is taken out in mid-rest.
    world.Step(30);
    Visitor* taken = nullptr;
    ASSERT_TRUE(point.TryGetVisitor(taken));
    EXPECT_EQ(taken, &w);
    EXPECT_EQ(w.GetGameObject().Position().x, 10.0f);
    EXPECT_EQ(w.GetGameObject().Position().z, 12.0f);
    EXPECT_TRUE(w.Movement().Agent().Enabled());
    EXPECT_FALSE(point.IsBusy());
    // Longer than the whole rest time, so a timer left running after the take-out would show up as
    // a second entry.
    world.RunSeconds(6);
    EXPECT_EQ(left.Who.size(), 1u);
}

} // namespace

namespace {

// Fills the place to its limit, lets the visitors settle, then takes one out and looks at what is
// left.
TEST(WaitPlace, StandsEachVisitorAtItsOwnFreeSpotUntilTakenOut) {
    Scenario::Harness world;
    world.BuildFixtureLevel();
    std::vector<Game::Interactable::Wait::WaitPoint*> spots;
    for (int i = 0; i < 3; ++i) {
        spots.push_back(&world.Point({16.0f + static_cast<float>(i), 0, 14}, 180)
                             .AddComponent<Game::Interactable::Wait::WaitPoint>());
    }
    auto& place = world.Point({17, 0, 14}).AddComponent<Game::Interactable::Wait::WaitPlace>();
    place.SetPoints(spots);
    std::vector<Visitor*> visitors;
    for (int i = 0; i < 3; ++i) {
        visitors.push_back(&world.MakeVisitor({12, 0, 8}));
        ASSERT_TRUE(place.TryAddVisitor(*visitors.back()));
    }
    EXPECT_TRUE(place.IsBusy());
    EXPECT_FALSE(place.TryAddVisitor(world.MakeVisitor({12, 0, 8})));
    // A set, because which visitor got which spot does not matter. It also catches doubles: one
    // visitor held by two spots would leave fewer than three entries.
    std::set<Visitor*> held;
    for (auto* spot : spots) {
        held.insert(spot->CurrentVisitor());
    }
    EXPECT_EQ(held, std::set<Visitor*>(visitors.begin(), visitors.end()));
    world.RunSeconds(6);
    for (auto* spot : spots) {
        EXPECT_LT(FlatDistance(spot->CurrentVisitor()->GetGameObject().Position(),
                               spot->GetGameObject().Position()),
                  0.3f);
    }
    // Remembered before the take-out, since the spot no longer holds its visitor afterwards.
    Visitor* const first = spots[0]->CurrentVisitor();
    Visitor* taken = nullptr;
    ASSERT_TRUE(place.TryGetVisitor(taken));
    EXPECT_EQ(taken, first); // the first busy spot in order
    EXPECT_FALSE(spots[0]->IsBusy());
    // The place counts as busy when full, so one free spot out of three is enough to open it
    // again.
    EXPECT_FALSE(place.IsBusy());
    EXPECT_EQ(place.GetVisitors().size(), 2u);
    EXPECT_FALSE(spots[1]->IsBusy());
}

} // namespace
