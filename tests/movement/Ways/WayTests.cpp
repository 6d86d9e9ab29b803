/*
 * Sends visitors along ways, which are ordered lists of points, and checks the stops they make,
 * the VisitorLeft events and the visitor counts. The fixture builds ways in a shared walking world
 * and counts departures; most tests add visitors, step the world until a counter reaches its goal,
 * and compare the logged stops with point indices. Standard and cached ways are held to the same
 * routes, with cached ones also checked for computing their paths up front. Later tests cover
 * groups and selectors that pass visitors on, the reuse of pooled visitors and step records, and
 * destruction in the middle of a walk.
 */
#include "engine/log/Log.h"
#include "engine/pool/ObjectPool.h"
#include "movement/MovementTestSupport.h"
#include "movement/Ways/AdvancedWay.h"
#include "movement/Ways/StandartWay.h"
#include "movement/Ways/WayGroups.h"

#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <string>

using namespace MovementTests;
using namespace Game::Ways;
using Game::Visitors::Common::Visitor;

namespace {

// Members are destroyed in reverse order, so the subscriptions in _connections go before the
// _world that holds the ways. Each subscribed callback shares ownership of its counter, so the
// number it writes to stays valid even after _counters is gone.
class WayTest : public ::testing::Test {
protected:
    // Builds a way of type W over newly made points. The points belong to _world and the way gets
    // plain pointers to them, so both last as long as the world keeps them.
    template <class W> W& MakeWay(std::vector<Engine::Vector3> at, const char* name = "way") {
        std::vector<const Engine::GameObject*> points;
        for (Engine::Vector3 p : at) {
            points.push_back(&_world.Point(p));
        }
        Engine::GameObject& object = _world.Runtime.CreateObject(name);
        // The scope spans both adding the component and giving it its points, and closes on
        // return. By then a cached way has its paths, as the path-counting test relies on.
        Engine::Runtime::BuildScope scope(_world.Runtime);
        W& way = object.AddComponent<W>();
        way.SetPoints(std::move(points));
        return way;
    }
    // Every point a visitor stops at, as the index of the nearest of the given points.
    static std::vector<int> Indices(const MovementLog& log, const StandartWay& way) {
        std::vector<int> out;
        for (Engine::Vector3 at : log.StopPositions) {
            int best = -1;
            // The starting distance doubles as the tolerance: a stop 0.3 or more from all points
            // keeps -1, so a stop in the wrong place shows up in the comparison instead of being
            // rounded to some point.
            float bestDistance = 0.3f;
            for (std::size_t i = 0; i < way.Points().size(); ++i) {
                const float d = FlatDistance(at, way.Points()[i]->Position());
                if (d < bestDistance) {
                    best = static_cast<int>(i);
                    bestDistance = d;
                }
            }
            out.push_back(best);
        }
        return out;
    }
    // Returns a handle for Left(), not the count itself: the first call gives 0, the second 1.
    // Counting starts at the subscription, so departures before this call are not included.
    int LeftCount(Way& way) {
        auto counter = std::make_shared<int>(0);
        _connections.emplace_back(way.VisitorLeft().Subscribe([counter](Visitor&) { ++*counter; }));
        _counters.push_back(counter);
        return static_cast<int>(_counters.size()) - 1;
    }
    int Left(int counter) const { return *_counters[static_cast<std::size_t>(counter)]; }

    WalkingWorld _world;
    std::vector<Vorn::ScopedConnection> _connections;
    std::vector<std::shared_ptr<int>> _counters;
};

// Six points make five legs. The route crosses from x = 8 to x = 25 and back, and its last point
// differs from its first, so reaching the end cannot be mistaken for being at the start.
const std::vector<Engine::Vector3> Loop = {{2, 0, 2},  {8, 0, 2},  {8, 0, 8},
                                           {25, 0, 8}, {25, 0, 2}, {2, 0, 5}};

TEST_F(WayTest, PatrolStartedMidWayWalksToTheEndThenFromTheStart) {
    for (bool cached : {false, true}) {
        SCOPED_TRACE(cached ? "cached" : "standard");
        StandartWay& way =
            cached ? static_cast<StandartWay&>(MakeWay<CachedStandartWay>(Loop)) : MakeWay<StandartWay>(Loop);
        const int left = LeftCount(way);
        Visitor& guard = _world.MakeVisitor({8, 0, 7});
        MovementLog log(guard.Movement());
        // Starting at point 3 leaves 3, 4 and 5 to visit. The way does not wrap round by itself:
        // it fires VisitorLeft at 5, and the visitor has to be added again for another round.
        way.AddVisitor(guard, &way.GetPoint(3));
        ASSERT_GE(_world.RunUntil([&] { return Left(left) == 1; }, 6000), 0);
        EXPECT_EQ(Indices(log, way), (std::vector<int>{3, 4, 5}));
        way.AddVisitor(guard, nullptr);
        ASSERT_GE(_world.RunUntil([&] { return Left(left) == 2; }, 12000), 0);
        // The log covers both rounds, so the three stops of the first are followed by all six of
        // the second, which began at 0 because no start point was given.
        EXPECT_EQ(Indices(log, way), (std::vector<int>{3, 4, 5, 0, 1, 2, 3, 4, 5}));
        EXPECT_EQ(way.VisitorCount(), 0);
    }
}

TEST_F(WayTest, OnePointWayIsDoneOnArrivalAndForeignStartPointsStartAtZero) {
    StandartWay& single = MakeWay<StandartWay>({{5, 0, 5}});
    StandartWay& other = MakeWay<StandartWay>({{1, 0, 9}, {9, 0, 9}});
    const int left = LeftCount(single);
    Visitor& visitor = _world.MakeVisitor({1, 0, 1});
    MovementLog log(visitor.Movement());
    // The start point belongs to the other way, where its index is 1. Taken as an index here it
    // would lie beyond the single point, so an unknown point has to fall back to 0.
    single.AddVisitor(visitor, &other.GetPoint(1));
    ASSERT_GE(_world.RunUntil([&] { return Left(left) == 1; }, 3000), 0);
    EXPECT_EQ(log.Stopped, 1);
    EXPECT_EQ(Indices(log, single), (std::vector<int>{0}));
    EXPECT_EQ(single.GetStartPointData(&other.GetPoint(0)).Index, 0);
    EXPECT_EQ(&single.GetLastPoint(), &single.GetPoint(0));
}

TEST_F(WayTest, VisitorCountDipsOnlyInsideTheStepEvent) {
    StandartWay& way = MakeWay<StandartWay>({{2, 0, 2}, {4, 0, 2}, {6, 0, 2}});
    Visitor& visitor = _world.MakeVisitor({2, 0, 2});
    std::vector<int> seenBetweenSteps;
    Vorn::ScopedConnection probe = visitor.Movement().Stopped().Subscribe([&](Visitor&) {
        // Subscribed after the step record of the first step, so it runs after the next step was added.
        seenBetweenSteps.push_back(way.VisitorCount());
    });
    way.AddVisitor(visitor, nullptr);
    EXPECT_EQ(way.VisitorCount(), 1);
    int maxSeen = 0;
    _world.RunUntil(
        [&] {
            // This runs between world steps, when the finished step is released and the next one
            // added. A maximum of 2 would mean that the visitor was counted for both.
            maxSeen = std::max(maxSeen, way.VisitorCount());
            return way.VisitorCount() == 0;
        },
        3000);
    EXPECT_EQ(maxSeen, 1);
    EXPECT_EQ(way.VisitorCount(), 0);
}

TEST_F(WayTest, AdvancedWaysChainIntoTheNextWay) {
    struct Case {
        const char* Name;
        bool Cached;
        bool WithEntryPoint;
        std::vector<int> SecondWayStops; // indices on the second way
    };
    // Without an entry point the second way is walked from point 0; with one, from point 1. The
    // flags pick the type of the first way and whether the link names that entry point.
    const Case cases[] = {
        {"standard, no entry point", false, false, {0, 1, 2}},
        {"standard, entry point 1", false, true, {1, 2}},
        {"cached, no entry point", true, false, {0, 1, 2}},
        // The exit path leads to the entry point and counts as point 0 reached.
        {"cached, exit path", true, true, {1, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        AdvancedWay& second = MakeWay<AdvancedWay>({{22, 0, 2}, {28, 0, 2}, {28, 0, 8}});
        AdvancedWay* first = nullptr;
        {
            std::vector<const Engine::GameObject*> points = {&_world.Point({2, 0, 2}),
                                                             &_world.Point({8, 0, 5})};
            Engine::GameObject& object = _world.Runtime.CreateObject("first");
            // The link to the next way is set in the same scope as the points, so a cached way has
            // both ends of its exit path when it is built. It has one only if an entry point was
            // given.
            Engine::Runtime::BuildScope scope(_world.Runtime);
            first =
                c.Cached ? &object.AddComponent<CachedAdvancedWay>() : &object.AddComponent<AdvancedWay>();
            first->SetPoints(std::move(points));
            first->SetNextWayData({&second, c.WithEntryPoint ? &second.GetPoint(1) : nullptr});
        }
        if (c.Cached) {
            EXPECT_EQ(static_cast<CachedAdvancedWay*>(first)->HasExitPath(), c.WithEntryPoint);
        }
        const int firstLeft = LeftCount(*first);
        const int secondLeft = LeftCount(second);
        Visitor& visitor = _world.MakeVisitor({1, 0, 1});
        MovementLog log(visitor.Movement());
        first->AddVisitor(visitor, nullptr);
        ASSERT_GE(_world.RunUntil([&] { return Left(secondLeft) == 1; }, 6000), 0);
        // A visitor handed on to the next way does not count as leaving the first; only the last
        // way of the chain fires VisitorLeft.
        EXPECT_EQ(Left(firstLeft), 0);
        // Stops on the first way are far from the second way's points and come out as -1. With
        // entry point 1 the standard case gives -1, -1, 1, 2, and dropping the first two leaves 1,
        // 2.
        std::vector<int> onSecond = Indices(log, second);
        onSecond.erase(onSecond.begin(), onSecond.begin() + 2); // the two stops on the first way
        EXPECT_EQ(onSecond, c.SecondWayStops);
    }
}

TEST_F(WayTest, CachedPathsAreComputedOnceWhenTheWayIsCreated) {
    // The path counters are running totals that other ways add to as well, so only differences
    // from a reading taken here mean anything.
    const std::size_t before = PathsCalculated();
    CachedStandartWay& way = MakeWay<CachedStandartWay>(Loop);
    // One path per leg: six points give five.
    EXPECT_EQ(PathsCalculated() - before, Loop.size() - 1);
    EXPECT_EQ(way.CachedPaths().size(), Loop.size() - 1);
    const std::size_t agentPathsBefore = Engine::NavMeshAgent::PathsComputed();
    for (int round = 0; round < 3; ++round) {
        Visitor& visitor = _world.MakeVisitor(Loop[0]);
        // This overload takes the path itself. The visitors stand at point 0, where the first
        // cached path begins, so they set off along it directly.
        way.AddVisitor(visitor, way.CachedPaths()[0]);
    }
    // Subscribing after the visitors were added misses nothing, since no step has run yet.
    const int left = LeftCount(way);
    ASSERT_GE(_world.RunUntil([&] { return Left(left) == 3; }, 12000), 0);
    EXPECT_EQ(PathsCalculated() - before, Loop.size() - 1);
    // The agents follow the stored paths, so neither counter moves, however many visitors walk the
    // way.
    EXPECT_EQ(Engine::NavMeshAgent::PathsComputed(), agentPathsBefore);
    // A single point has no legs, so there is nothing to cache.
    EXPECT_TRUE(MakeWay<CachedStandartWay>({{1, 0, 1}}).CachedPaths().empty());
}

TEST_F(WayTest, BranchingAndRandomWaysReachEveryEnd) {
    AdvancedWay& in = MakeWay<AdvancedWay>({{2, 0, 2}, {8, 0, 5}});
    // The three ways share their first point and differ in their last, so the choice made at the
    // fork is seen by which one fires VisitorLeft.
    std::vector<Way*> outs = {&MakeWay<StandartWay>({{12, 0, 5}, {25, 0, 2}}),
                              &MakeWay<StandartWay>({{12, 0, 5}, {25, 0, 8}}),
                              &MakeWay<StandartWay>({{12, 0, 5}, {2, 0, 9}})};
    for (bool cached : {false, true}) {
        SCOPED_TRACE(cached ? "cached selector" : "selector");
        Engine::GameObject& object = _world.Runtime.CreateObject("selector");
        {
            Engine::Runtime::BuildScope scope(_world.Runtime);
            if (cached) {
                object.AddComponent<CachedRandomWaySelector>().SetWays(&in, outs);
            } else {
                object.AddComponent<RandomWaySelector>().SetWays(&in, outs);
            }
        }
        // Declared before the connections, whose callbacks write to it, so it is destroyed after
        // they are cut.
        std::set<int> endsReached;
        std::vector<Vorn::ScopedConnection> connections;
        for (int k = 0; k < 3; ++k) {
            connections.emplace_back(outs[static_cast<std::size_t>(k)]->VisitorLeft().Subscribe(
                [&endsReached, k](Visitor&) { endsReached.insert(k); }));
        }
        for (int i = 0; i < 12; ++i) {
            in.AddVisitor(_world.MakeVisitor({1, 0, 1}), nullptr);
        }
        ASSERT_GE(_world.RunUntil([&] { return endsReached.size() == 3; }, 12000), 0);
        // Both rounds use the same incoming way. The first selector has to be gone before the
        // second is attached, or both would route each visitor that leaves it.
        _world.Runtime.Destroy(object);
        _world.Step(1);
    }

    // A group spreads its visitors over its members; the group re-fires every member's VisitorLeft.
    Engine::GameObject& groupObject = _world.Runtime.CreateObject("group");
    WayGroup* group = nullptr;
    {
        Engine::Runtime::BuildScope scope(_world.Runtime);
        group = &groupObject.AddComponent<WayGroup>();
        group->SetWays(outs);
    }
    const int groupLeft = LeftCount(*group);
    for (int i = 0; i < 12; ++i) {
        group->AddVisitor(_world.MakeVisitor({12, 0, 5}), &outs[0]->GetPoint(1));
    }
    ASSERT_GE(_world.RunUntil([&] { return Left(groupLeft) == 12; }, 12000), 0);
}

TEST_F(WayTest, RandomWayGroupAndSinglePointWaySendVisitorsOn) {
    std::vector<Way*> members = {&MakeWay<StandartWay>({{2, 0, 8}}), &MakeWay<StandartWay>({{8, 0, 8}})};
    Engine::GameObject& groupObject = _world.Runtime.CreateObject("random");
    auto& group = groupObject.AddComponent<RandomWayGroup>();
    group.SetWays(members);
    const int firstLeft = LeftCount(*members[0]);
    const int secondLeft = LeftCount(*members[1]);
    for (int i = 0; i < 10; ++i) {
        group.AddVisitor(_world.MakeVisitor({5, 0, 2}));
    }
    // Both members have one point, so a visitor leaves on arrival. A sum of 10 for 10 visitors
    // fits each being sent to one member.
    ASSERT_GE(_world.RunUntil([&] { return Left(firstLeft) + Left(secondLeft) == 10; }, 3000), 0);
    EXPECT_GT(Left(firstLeft), 0);
    EXPECT_GT(Left(secondLeft), 0);

    // A single point places the visitor at once, facing its way, then sends it to the next way's point.
    StandartWay& next = MakeWay<StandartWay>({{22, 0, 2}, {28, 0, 8}});
    const int nextLeft = LeftCount(next);
    Engine::GameObject& spot = _world.Point({25, 0, 5}, 45.0f);
    auto& single = spot.AddComponent<SinglePointWay>();
    // The link names point 1, the last of the next way, so the visitor skips point 0 and is done
    // after one walk.
    single.SetNextWayData({&next, &next.GetPoint(1)});
    Visitor& visitor = _world.MakeVisitor({1, 0, 1});
    MovementLog log(visitor.Movement());
    single.LoadVisitor(visitor);
    EXPECT_EQ(visitor.GetGameObject().Position(), spot.Position());
    EXPECT_FLOAT_EQ(visitor.GetGameObject().Rotation(), 45.0f);
    EXPECT_TRUE(visitor.Movement().Agent().Enabled());
    ASSERT_GE(_world.RunUntil([&] { return Left(nextLeft) == 1; }, 3000), 0);
    // Being placed on the spot is not a stop; only the arrival at point 1 is logged.
    EXPECT_EQ(log.Stopped, 1); // straight to point 1
}

TEST_F(WayTest, WayGroupRefusesPathsAndPoints) {
    Engine::GameObject& object = _world.Runtime.CreateObject("group");
    WayGroup& group = object.AddComponent<WayGroup>();
    Engine::Log::Capture capture;
    Visitor& visitor = _world.MakeVisitor({1, 0, 1});
    // A group has no points of its own for a path to lead along. This call logs before it throws,
    // while the point lookups below throw without logging, hence the Clear in between.
    EXPECT_THROW(group.AddVisitor(visitor, Engine::NavPath{}), std::logic_error);
    EXPECT_TRUE(capture.Contains("This"));
    capture.Clear();
    EXPECT_THROW(group.GetPoint(0), std::logic_error);
    EXPECT_THROW(group.GetLastPoint(), std::logic_error);
    EXPECT_TRUE(capture.Entries().empty());
}

TEST_F(WayTest, AdvancedWayGroupSpawnsOnAStartWayAndPoolsAtTheEnd) {
    AdvancedWay& end = MakeWay<AdvancedWay>({{25, 0, 5}, {28, 0, 8}});
    AdvancedWay& spawnA = MakeWay<AdvancedWay>({{2, 0, 2}, {8, 0, 5}});
    AdvancedWay& spawnB = MakeWay<AdvancedWay>({{2, 0, 8}, {8, 0, 5}});
    spawnA.SetNextWayData({&end, nullptr});
    spawnB.SetNextWayData({&end, nullptr});
    Engine::GameObject& object = _world.Runtime.CreateObject("visits");
    AdvancedWayGroup* group = nullptr;
    {
        Engine::Runtime::BuildScope scope(_world.Runtime);
        group = &object.AddComponent<AdvancedWayGroup>();
        // The first list holds the ways visitors enter by, the second the ways whose VisitorLeft
        // sends them back to the pool.
        group->SetWays({&spawnA, &spawnB}, {&end});
    }
    auto& pool = Engine::ObjectPool::Instance();
    std::vector<Engine::GameObject*> taken;
    for (int i = 0; i < 6; ++i) {
        Engine::GameObject* o = pool.Take("Walker", {20, 0, 5}, 0.0f, nullptr);
        taken.push_back(o);
        group->AddVisitor(*o->GetComponent<Visitor>());
        // No step has run since AddVisitor, so the move from (20, 0, 5) to the first point of one
        // of the two start ways happens within the call.
        const Engine::Vector3 at = o->Position();
        EXPECT_TRUE(FlatDistance(at, {2, 0, 2}) < 1e-3f || FlatDistance(at, {2, 0, 8}) < 1e-3f);
    }
    ASSERT_GE(_world.RunUntil([&] { return pool.IdleCount("Walker") == 6; }, 12000), 0);
    for (Engine::GameObject* o : taken) {
        EXPECT_FALSE(o->ActiveSelf());
    }
    // Round after round the same six objects walk again: nothing new is made.
    const std::size_t created = pool.CreatedCount();
    for (int round = 0; round < 5; ++round) {
        for (int i = 0; i < 6; ++i) {
            group->AddVisitor(*pool.Take("Walker", {20, 0, 5}, 0.0f, nullptr)->GetComponent<Visitor>());
        }
        // All six must be idle again before the next round takes them; with one still walking, the
        // pool would have to make a seventh.
        ASSERT_GE(_world.RunUntil([&] { return pool.IdleCount("Walker") == 6; }, 12000), 0);
    }
    EXPECT_EQ(pool.CreatedCount(), created);
}

// Step records
TEST_F(WayTest, StepRecordsAreReusedAndStayBoundedAfterManyWalks) {
    CachedStandartWay& way = MakeWay<CachedStandartWay>({{2, 0, 2}, {8, 0, 2}, {8, 0, 8}});
    const int left = LeftCount(way);
    std::vector<Visitor*> visitors;
    for (int i = 0; i < 5; ++i) {
        visitors.push_back(&_world.MakeVisitor({2, 0, 2}));
    }
    // The record counter is shared by all ways, so the test measures from here.
    const std::size_t madeBefore = VisitorMoveToPointGroup::RecordsMade();
    for (int round = 1; round <= 20; ++round) {
        for (Visitor* v : visitors) {
            way.AddVisitor(*v, nullptr);
        }
        // The counter runs on over the rounds: 5 after the first, 100 after the twentieth. Waiting
        // for each total keeps the number walking at once to five, which is what the bound below
        // rests on.
        ASSERT_GE(_world.RunUntil([&] { return Left(left) == round * 5; }, 6000), 0);
    }
    // At most one record per visitor walking at once, however many walks.
    EXPECT_LE(VisitorMoveToPointGroup::RecordsMade() - madeBefore, visitors.size());
    EXPECT_EQ(way.VisitorCount(), 0);
}

TEST_F(WayTest, StoppedVisitorLeavesNoStaleListenerOnItsWay) {
    StandartWay& first = MakeWay<StandartWay>({{2, 0, 2}, {8, 0, 2}, {8, 0, 8}});
    StandartWay& second = MakeWay<StandartWay>({{25, 0, 2}, {25, 0, 8}});
    const int firstLeft = LeftCount(first);
    const int secondLeft = LeftCount(second);
    auto& pool = Engine::ObjectPool::Instance();
    Engine::GameObject* object = pool.Take("Walker", {2, 0, 2}, 0.0f, nullptr);
    Visitor* visitor = object->GetComponent<Visitor>();
    first.AddVisitor(*visitor, nullptr);
    // Twenty steps bring the visitor into the way without finishing it, so a step record is still
    // listening when the visitor is given back.
    _world.Step(20);
    EXPECT_EQ(first.VisitorCount(), 1);
    visitor->Destroy(); // stop mid-way and give it back
    // The count drops inside Destroy itself, with no world step in between.
    EXPECT_EQ(first.VisitorCount(), 0);

    // The reused object walks another way; only that way hears of it.
    Engine::GameObject* again = pool.Take("Walker", {20, 0, 5}, 0.0f, nullptr);
    ASSERT_EQ(again, object);
    // The log starts after the reuse, so its two stops are the two points of the second way and
    // nothing from the first.
    MovementLog log(visitor->Movement());
    second.AddVisitor(*visitor, nullptr);
    ASSERT_GE(_world.RunUntil([&] { return Left(secondLeft) == 1; }, 6000), 0);
    // The extra steps give a listener left on the first way time to fire before its counter is
    // checked.
    _world.Step(120);
    EXPECT_EQ(Left(firstLeft), 0);
    EXPECT_EQ(log.Stopped, 2);
    EXPECT_EQ(first.VisitorCount(), 0);

    // A new Move in the middle of a way step lets the step go as well.
    first.AddVisitor(*visitor, nullptr);
    _world.Step(10);
    // This order comes from outside the way. The way must release the visitor at once and must not
    // take the end of this walk for an arrival at its own point.
    visitor->Movement().Move({5, 0, 5});
    EXPECT_EQ(first.VisitorCount(), 0);
    _world.RunUntil([&] { return !visitor->Movement().IsMoving(); }, 3000);
    _world.Step(60);
    EXPECT_EQ(Left(firstLeft), 0);
}

// A visitor destroyed outright in the middle of a step (not given back through Visitor::Destroy) lets
// its step go too: the way no longer counts it and the record goes back to the reserve.
TEST_F(WayTest, AVisitorDestroyedMidWayLeavesTheWay) {
    StandartWay& way = MakeWay<StandartWay>({{2, 0, 2}, {8, 0, 2}, {8, 0, 8}});
    const int left = LeftCount(way);
    Visitor& visitor = _world.MakeVisitor({2, 0, 2});
    way.AddVisitor(visitor, nullptr);
    _world.Step(20);
    ASSERT_EQ(way.VisitorCount(), 1);
    // The record of the running step is in use and so not part of this figure; its return shows as
    // exactly one more.
    const std::size_t reserve = VisitorMoveToPointGroup::ReserveCount();
    _world.Runtime.Destroy(visitor.GetGameObject());
    // Unlike giving a visitor back, destroying it through the runtime is followed by a step before
    // the count is read.
    _world.Step(1);
    EXPECT_EQ(way.VisitorCount(), 0);
    EXPECT_EQ(VisitorMoveToPointGroup::ReserveCount(), reserve + 1);
    _world.Step(120);
    EXPECT_EQ(Left(left), 0); // it never reached the end
}

TEST_F(WayTest, AVisitorRoutedTwiceOnLeavingFollowsTheLastRoute) {
    StandartWay& first = MakeWay<StandartWay>({{2, 0, 2}});
    StandartWay& second = MakeWay<StandartWay>({{8, 0, 8}});
    StandartWay& third = MakeWay<StandartWay>({{25, 0, 5}});
    // Both callbacks run in the same VisitorLeft event, in the order subscribed. The visitor joins
    // the second way first and is then moved to the third, which must undo the earlier entry, so
    // the second way ends with no visitor and no departure.
    Vorn::ScopedConnection a =
        first.VisitorLeft().Subscribe([&](Visitor& v) { second.AddVisitor(v, nullptr); });
    Vorn::ScopedConnection b =
        first.VisitorLeft().Subscribe([&](Visitor& v) { third.AddVisitor(v, nullptr); });
    const int secondLeft = LeftCount(second);
    const int thirdLeft = LeftCount(third);
    Visitor& visitor = _world.MakeVisitor({1, 0, 1});
    first.AddVisitor(visitor, nullptr);
    ASSERT_GE(_world.RunUntil([&] { return Left(thirdLeft) == 1; }, 6000), 0);
    EXPECT_EQ(Left(secondLeft), 0);
    EXPECT_EQ(second.VisitorCount(), 0);
    EXPECT_LT(FlatDistance(visitor.GetGameObject().Position(), {25, 0, 5}), 1e-3f);
}

// Groups and selectors follow a way on another object. Whichever of the two is destroyed first, in
// whichever frame, the other is not touched afterwards: a follower gone is not called when the way
// fires, and a way gone is not reached into when the follower goes.
TEST_F(WayTest, FollowersAndTheirWayMayBeDestroyedInEitherOrder) {
    using Attach = std::function<void(Engine::GameObject&, AdvancedWay&)>;
    // Each case attaches one kind of follower to the way, so that the same two orders of
    // destruction run for all four kinds.
    struct Case {
        const char* Name;
        Attach Follow;
    };
    const Case cases[] = {
        {"way group",
         [](Engine::GameObject& o, AdvancedWay& w) { o.AddComponent<WayGroup>().SetWays({&w}); }},
        {"advanced way group",
         [](Engine::GameObject& o, AdvancedWay& w) { o.AddComponent<AdvancedWayGroup>().SetWays({}, {&w}); }},
        {"random selector",
         [](Engine::GameObject& o, AdvancedWay& w) { o.AddComponent<RandomWaySelector>().SetWays(&w, {}); }},
        {"cached random selector",
         [](Engine::GameObject& o, AdvancedWay& w) {
             o.AddComponent<CachedRandomWaySelector>().SetWays(&w, {});
         }},
    };
    for (const Case& c : cases) {
        for (bool wayFirst : {false, true}) {
            SCOPED_TRACE(std::string(c.Name) + (wayFirst ? ", way first" : ", follower first"));
            AdvancedWay& way = MakeWay<AdvancedWay>({{2, 0, 2}, {8, 0, 5}});
            // The count before attaching is the baseline: a follower must add exactly one
            // subscription, and take exactly that one away when it goes.
            const std::size_t before = way.VisitorLeft().SubscriberCount();
            Engine::GameObject& follower = _world.Runtime.CreateObject("follower");
            {
                // The follower gets its ways inside the scope, and its subscription is expected
                // once the scope has closed.
                Engine::Runtime::BuildScope scope(_world.Runtime);
                c.Follow(follower, way);
            }
            ASSERT_EQ(way.VisitorLeft().SubscriberCount(), before + 1);
            if (wayFirst) {
                // With the way gone there is no subscriber count left to read, so this branch
                // consists of the teardown itself: the follower must go without reaching for the
                // freed way.
                _world.Runtime.Destroy(way.GetGameObject());
                _world.Step(1); // the way is freed a frame before the follower goes
                _world.Runtime.Destroy(follower);
                _world.Step(1);
                continue;
            }
            _world.Runtime.Destroy(follower);
            _world.Step(1);
            EXPECT_EQ(way.VisitorLeft().SubscriberCount(), before);
            // With the follower gone, a full walk makes the way fire VisitorLeft, which would call
            // into the destroyed object if its subscription had stayed.
            const int left = LeftCount(way);
            Visitor& visitor = _world.MakeVisitor({1, 0, 1});
            way.AddVisitor(visitor, nullptr);
            ASSERT_GE(_world.RunUntil([&] { return Left(left) == 1; }, 6000), 0);
            EXPECT_TRUE(visitor.GetGameObject().ActiveSelf()); // no end-of-road group took it back
            _world.Runtime.Destroy(way.GetGameObject());
            _world.Step(1);
        }
    }
}

} // namespace
