// Wait areas on the scenario hall: the place count (which holds one more than it says), unlimited
// areas, and the timed release that checks only the head, on the monotonic run time.

#include "movement/Interactable/Wait/QueueWaitArea.h"
#include "movement/Interactable/Wait/WaitArea.h"
#include "movement/Places/PlacesTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace PlacesTests;
using Game::Interactable::Wait::WaitArea;

WaitArea& MakeArea(Scenario::Harness& world, Engine::Vector3 topLeft, Engine::Vector3 bottomRight,
                   int placeCount, float seconds, bool infinite = false) {
    Engine::GameObject& object = world.Runtime.CreateObject("wait");
    auto& area = object.AddComponent<WaitArea>();
    area.SetArea(topLeft, bottomRight, 180);
    area.SetWaitingTime(infinite, seconds);
    area.SetPlaceCount(placeCount);
    return area;
}

TEST(WaitArea, HoldsOneMoreThanItsPlaceCountAndUnlimitedNeverRefuses) {
    Scenario::Harness world;
    world.BuildFixtureLevel();
    WaitArea& three = MakeArea(world, {22, 0, 15}, {17, 0, 11}, 3, 10);
    WaitArea& unlimited = MakeArea(world, {22, 0, 15}, {17, 0, 11}, -1, 10);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(three.TryAddVisitor(world.MakeVisitor({12, 0, 8}))) << i;
    }
    EXPECT_TRUE(three.IsFull());
    EXPECT_FALSE(three.TryAddVisitor(world.MakeVisitor({12, 0, 8})));
    for (int i = 0; i < 30; ++i) {
        ASSERT_TRUE(unlimited.TryLoadVisitor(world.MakeVisitor({12, 0, 8})));
    }
    EXPECT_FALSE(unlimited.IsFull());
    // Every spot lies inside the rectangle.
    for (Visitor* v : unlimited.Visitors()) {
        const Engine::Vector3 p = v->GetGameObject().Position();
        EXPECT_TRUE(p.x >= 17 && p.x <= 22 && p.z >= 11 && p.z <= 15);
    }
    // First in, first out, whether they arrived or not.
    std::vector<Visitor*> order = three.Visitors();
    Visitor* next = nullptr;
    ASSERT_TRUE(three.TryGetNextVisitor(next));
    EXPECT_EQ(next, order[0]);
    EXPECT_FALSE(next->Movement().IsMoving());
}

TEST(WaitArea, TimedReleaseChecksOnlyTheHeadAndIgnoresTheLocalClock) {
    Scenario::Harness world;
    world.BuildFixtureLevel();
    // A small rectangle, so the walking distances set the arrival times: about 2, 5 and 3 seconds.
    WaitArea& area = MakeArea(world, {20.2f, 0, 8.4f}, {19.8f, 0, 7.6f}, -1, 10);
    const float speed = 2.0f;
    Visitor& first = world.MakeVisitor({16, 0, 8}, speed);
    Visitor& second = world.MakeVisitor({10, 0, 12}, speed);
    Visitor& third = world.MakeVisitor({14, 0, 4.5f}, speed);
    std::vector<std::pair<Visitor*, double>> arrived, released;
    std::vector<Vorn::ScopedConnection> stops;
    const double start = Scenario::Harness::Now();
    for (Visitor* v : {&first, &second, &third}) {
        ASSERT_TRUE(area.TryAddVisitor(*v));
        stops.emplace_back(v->Movement().Stopped().Subscribe([&arrived, start](Visitor& who) {
            arrived.emplace_back(&who, Scenario::Harness::Now() - start);
        }));
    }
    Vorn::ScopedConnection left = area.VisitorLeft().Subscribe(
        [&](Visitor& who) { released.emplace_back(&who, Scenario::Harness::Now() - start); });
    world.RunUntil([&] { return arrived.size() == 3; }, 60 * 10);
    ASSERT_EQ(arrived.size(), 3u);
    // The device clock jumps back an hour (a daylight-saving change): nobody is held by it.
    world.Clock.AdvanceSeconds(-3600);
    world.RunUntil([&] { return released.size() == 3; }, 60 * 20);
    ASSERT_EQ(released.size(), 3u);

    auto arrival = [&](Visitor* v) {
        for (auto& [who, t] : arrived) {
            if (who == v) {
                return t;
            }
        }
        return -1.0;
    };
    EXPECT_NEAR(arrival(&first), 2.0, 0.6);
    EXPECT_NEAR(arrival(&second), 5.0, 0.8);
    EXPECT_NEAR(arrival(&third), 3.0, 0.6);
    // Released in the order sent: 10 s after arriving, the third only once the second has gone.
    EXPECT_EQ(released[0].first, &first);
    EXPECT_EQ(released[1].first, &second);
    EXPECT_EQ(released[2].first, &third);
    const double tick = 0.1;
    EXPECT_NEAR(released[0].second, arrival(&first) + 10, tick);
    EXPECT_NEAR(released[1].second, arrival(&second) + 10, tick);
    EXPECT_NEAR(released[2].second, released[1].second, tick);
}

TEST(QueueWaitArea, FillsTheQueueFirstAndBringsTheLongestWaitingToItsTail) {
    Scenario::Harness world;
    world.BuildFixtureLevel();
    Queueable::Queue& queue = MakeQueue(world, 2, 2, 2);
    WaitArea& area = MakeArea(world, {22, 0, 15}, {17, 0, 11}, -1, 0, true);
    Engine::GameObject& object = world.Runtime.CreateObject("queue+area");
    auto& both = object.AddComponent<Game::Interactable::Wait::QueueWaitArea>();
    both.Setup(&queue, &area);
    std::vector<Visitor*> visitors;
    for (int i = 0; i < 4; ++i) {
        visitors.push_back(&world.MakeVisitor({12, 0, 8}));
        ASSERT_TRUE(both.TryAddVisitor(*visitors.back()));
    }
    EXPECT_EQ(queue.VisitorCount(), 2);
    EXPECT_EQ(area.VisitorCount(), 2);
    EXPECT_FALSE(both.IsFull());
    Visitor* next = nullptr;
    ASSERT_TRUE(both.TryGetNextVisitor(next));
    EXPECT_EQ(next, visitors[0]);
    EXPECT_EQ(Occupants(queue), (std::vector<Visitor*>{visitors[1], visitors[2]}));
    EXPECT_EQ(area.Visitors(), std::vector<Visitor*>{visitors[3]});
    // Emptying takes the area first.
    ASSERT_TRUE(both.TryGetVisitor(next));
    EXPECT_EQ(next, visitors[3]);
}

} // namespace
