// Service groups, places and points on the scenario hall: the least-loaded place, the busy flag
// against the visitors gathering, the service timer releasing the visitor, silent stops, timers
// resumed from the save, queue points, and visitors taken out of every part of a service.

#include "prison_world/ServiceTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace ServiceTests;

// Records in order who left a group. The list is declared before the connection, so it exists
// before the first event can arrive and is destroyed after the connection. The callback holds this
// object's address, so it must stay where it was created.
struct Left {
    std::vector<Visitor*> Visitors;
    Vorn::ScopedConnection Connection;
    explicit Left(Service::ServiceGroup& group)
        : Connection(group.VisitorLeft().Subscribe([this](Visitor& v) { Visitors.push_back(&v); })) {}
};

// A place is picked by how many visitors it has, not by distance, and a closed place does not take
// part even though it is empty.
TEST(Service, AGatheredVisitorGoesToTheLeastOccupiedOpenPlaceTiesToTheEarliest) {
    struct Case {
        bool LoadFirst;
        int Expected; // index of the place chosen next
    };
    // With one visitor loaded into place 0, the counts are 1 and 0 and place 1 wins. With none
    // loaded both have 0, and the tie goes to index 0. Place 2 is closed in both cases.
    for (Case c : {Case{true, 1}, Case{false, 0}}) {
        Scenario::Harness world;
        world.BuildFixtureLevel();
        BuiltService s;
        BuildService(world, s, {{2, 5, true}, {2, 5, true}, {2, 5, false}});
        if (c.LoadFirst) {
            // Loading puts the visitor straight into the place and skips the gathering spot that
            // TryAddVisitor on the group goes through.
            ASSERT_TRUE(s.Places[0]->TryLoadVisitor(world.MakeVisitor({4, 0, 6})));
        }
        EXPECT_EQ(s.Group->TryGetFreeServicePlace(), s.Places[c.Expected]) << c.LoadFirst;
        Visitor& v = world.MakeVisitor({12, 0, 2});
        ASSERT_TRUE(s.Group->TryAddVisitor(v));
        // A negative result means that the condition did not come true within the limit.
        ASSERT_GE(world.RunUntil([&] { return s.Places[c.Expected]->VisitorCount() == 1; }, 600), 0);
        EXPECT_EQ(s.Places[c.Expected]->VisitorCount(), 1);
    }
}

// Visitors on their way already use up places: three of them against three open points leave 0
// free, although nobody has been served yet. The two points of the closed place do not count until
// it is bought.
TEST(Service, IsBusyWhenTheGatheringVisitorsTakeEveryFreePointAndFreeAgainWhenAPlaceOpens) {
    Scenario::Harness world;
    world.BuildFixtureLevel();
    BuiltService s;
    BuildService(world, s, {{3, 5, true}, {2, 5, false}});
    EXPECT_FALSE(s.Group->IsBusy());
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(s.Group->TryAddVisitor(world.MakeVisitor({2.0f + static_cast<float>(i), 0, 14})));
    }
    EXPECT_EQ(s.Group->GetFreePlacesCount(), 0);
    EXPECT_TRUE(s.Group->IsBusy());
    Visitor& fourth = world.MakeVisitor({8, 0, 14});
    EXPECT_FALSE(s.Group->TryAddVisitor(fourth));

    // Subscribed after the group became busy, so the list holds only what the purchase causes: one
    // change to false.
    std::vector<bool> busy;
    Vorn::ScopedConnection b = s.Group->BusyChanged().Subscribe([&](bool x) { busy.push_back(x); });
    s.State->GetItem(2)->Upgradable().Upgrade(); // bought
    // Five open points less the three gathering visitors leave two.
    EXPECT_EQ(s.Group->GetFreePlacesCount(), 2);
    EXPECT_EQ(busy, std::vector<bool>{false});
    EXPECT_TRUE(s.Group->TryAddVisitor(fourth));
}

TEST(Service, TheServiceTimerReleasesTheServedVisitorAndATakenOutVisitorIsNotServed) {
    Scenario::Harness world;
    world.BuildFixtureLevel();
    BuiltService s;
    BuildService(world, s, {{1, 5, true}});
    Left left(*s.Group);
    int serviced = 0;
    Vorn::ScopedConnection c = s.State->Serviced().Subscribe([&] { ++serviced; });
    auto& point = *s.Points[0];
    auto& state = *point.State();

    Visitor& v = world.MakeVisitor({12, 0, 2});
    ASSERT_TRUE(s.Group->TryAddVisitor(v));
    // The timer starts only when the visitor has walked to the point, so the five seconds of
    // service are measured from here.
    ASSERT_GE(world.RunUntil([&] { return state.Timer().IsActive(); }, 900), 0);
    EXPECT_TRUE(point.IsBusy());
    EXPECT_EQ(state.VisitorCount, 1);
    EXPECT_TRUE(s.Group->IsBusy());
    // Stops just short of the five seconds, when the visitor must still be at the point.
    world.RunSeconds(4.8);
    EXPECT_TRUE(left.Visitors.empty()); // the point itself has unlimited time: only the service lets go
    ASSERT_GE(world.RunUntil([&] { return !left.Visitors.empty(); }, 60), 0);
    EXPECT_EQ(left.Visitors, std::vector<Visitor*>{&v});
    EXPECT_EQ(serviced, 1);
    EXPECT_FALSE(point.IsBusy());
    EXPECT_EQ(state.VisitorCount, 0);
    EXPECT_FALSE(s.Group->IsBusy());

    // Taken out in the middle of a service: stopped silently, the point free at once.
    ASSERT_TRUE(s.Group->TryAddVisitor(v));
    ASSERT_GE(world.RunUntil([&] { return state.Timer().IsActive(); }, 900), 0);
    // Two of the five seconds have passed, so the visitor is taken out with the service clearly
    // unfinished.
    world.RunSeconds(2);
    Visitor* taken = nullptr;
    ASSERT_TRUE(s.Group->TryGetVisitor(taken));
    EXPECT_EQ(taken, &v);
    EXPECT_FALSE(state.Timer().IsActive());
    EXPECT_FALSE(point.IsBusy());
    EXPECT_EQ(s.Group->GetFreePlacesCount(), 1);
    // Longer than the three seconds that were left. A timer still running in secret would end in
    // this time and raise the count to 2.
    world.RunSeconds(6);
    EXPECT_EQ(serviced, 1);
    EXPECT_EQ(left.Visitors.size(), 1u);
    EXPECT_FALSE(s.Group->TryGetVisitor(taken));
}

TEST(Service, AResumedTimerWithNobodyAtItsPointOnlyClearsTheCountAndTheBusyFlag) {
    Scenario::Harness world;
    world.BuildFixtureLevel();
    BuiltService s;
    // The saved timer is active with a length of 5 and 1.5 seconds left, and the point claims one
    // visitor, but no visitor is created for it.
    BuildService(world, s, {{1, 5, true}}, {{1, 1, {true, 5, 1.5}}});
    Left left(*s.Group);
    auto& point = *s.Points[0];
    ASSERT_TRUE(point.State()->Timer().IsActive());
    world.RunSeconds(2);
    EXPECT_FALSE(point.State()->Timer().IsActive());
    EXPECT_EQ(point.State()->VisitorCount, 0);
    EXPECT_FALSE(point.IsBusy());
    // The timer ran out, yet there was no one to let go, so no leaving event may fire.
    EXPECT_TRUE(left.Visitors.empty());
    Visitor* taken = nullptr;
    EXPECT_FALSE(s.Group->TryGetVisitor(taken));
    EXPECT_EQ(s.Group->GetFreePlacesCount(), 1);
}

TEST(Service, AQueuePointServesItsHeadInTurnAndIsEmptiedFromTheTailBeforeItsHead) {
    Scenario::Harness world;
    world.BuildFixtureLevel();
    BuiltService s;
    BuildService(world, s, {{1, 3, true, true}});
    Left left(*s.Group);
    int serviced = 0;
    Vorn::ScopedConnection c = s.State->Serviced().Subscribe([&] { ++serviced; });
    auto& state = *s.Points[0]->State();
    EXPECT_FALSE(s.Places[0]->IsBusy());
    // One point with a queue offers three places, because those waiting in line count as well as
    // the one being served.
    EXPECT_EQ(s.Group->GetFreePlacesCount(), 3);

    Visitor& a = world.MakeVisitor({12, 0, 2});
    Visitor& b = world.MakeVisitor({13, 0, 2});
    ASSERT_TRUE(s.Group->TryAddVisitor(a));
    ASSERT_TRUE(s.Group->TryAddVisitor(b));
    ASSERT_GE(world.RunUntil([&] { return left.Visitors.size() == 1; }, 1200), 0);
    EXPECT_EQ(left.Visitors, std::vector<Visitor*>{&a});
    // The first visitor is gone while the second is already counted, even before it has reached
    // the head and its own service begins.
    EXPECT_EQ(state.VisitorCount, 1);
    ASSERT_GE(world.RunUntil([&] { return state.Timer().IsActive(); }, 600), 0); // b reached the head

    // Emptying at a task change: the gathering visitor, then the tail, then the head (stopped silently).
    Visitor& late = world.MakeVisitor({14, 0, 2});
    Visitor& tail = world.MakeVisitor({15, 0, 2});
    // Put directly into the queue behind b, while late goes through the group and is still
    // gathering when the emptying starts.
    ASSERT_TRUE(s.Queues[0]->TryAddVisitor(tail));
    ASSERT_TRUE(s.Group->TryAddVisitor(late));
    std::vector<Visitor*> taken;
    for (Visitor* v = nullptr; s.Group->TryGetVisitor(v);) {
        taken.push_back(v);
        // The timer belongs to the head of the queue. Taking late and then tail leaves it running,
        // and it stops with the third visitor, b, who was being served.
        EXPECT_EQ(state.Timer().IsActive(), taken.size() < 3) << taken.size();
    }
    EXPECT_EQ(taken, (std::vector<Visitor*>{&late, &tail, &b}));
    EXPECT_EQ(s.Group->VisitorCount(), 0);
    // Outlasts the three-second service that was cut off. The totals stay at one, from the first
    // visitor, so b was neither counted as served nor reported as leaving.
    world.RunSeconds(4);
    EXPECT_EQ(serviced, 1);
    EXPECT_EQ(left.Visitors.size(), 1u);
}

// Being accepted by the group does not reserve a particular point. When the only one is taken
// during the walk, the visitor must be let go through the normal leaving event instead of waiting
// at the gathering spot.
TEST(Service, AVisitorThatFindsNoPlaceAfterGatheringLeavesUnserved) {
    Scenario::Harness world;
    world.BuildFixtureLevel();
    BuiltService s;
    BuildService(world, s, {{1, 5, true}});
    Left left(*s.Group);
    Visitor& a = world.MakeVisitor({12, 0, 2});
    Visitor& b = world.MakeVisitor({13, 0, 6});
    ASSERT_TRUE(s.Group->TryAddVisitor(a));
    // Another source fills the only point while a is still walking to the gathering spot.
    ASSERT_TRUE(s.Places[0]->TryLoadVisitor(b));
    ASSERT_GE(world.RunUntil([&] { return !left.Visitors.empty(); }, 900), 0);
    EXPECT_EQ(left.Visitors, std::vector<Visitor*>{&a});
    EXPECT_EQ(s.Gathering->VisitorCount(), 0);
}

} // namespace
