// Queues and queue groups on the scenario hall: the line never has holes, the group picks the
// shortest queue with room and serves its queues in turn.

#include "movement/Interactable/Queueable/RestQueuePoint.h"
#include "movement/Places/PlacesTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace PlacesTests;

TEST(Queue, HandsOnTheHeadAndMovesTheLineUpWithoutHoles) {
    Scenario::Harness world;
    world.BuildFixtureLevel();
    Queueable::Queue& queue = MakeQueue(world, 2, 2, 4);
    Visitor& a = world.MakeVisitor({8, 0, 8});
    Visitor& b = world.MakeVisitor({9, 0, 8});
    Visitor& c = world.MakeVisitor({10, 0, 8});
    int reached = 0;
    std::vector<Visitor*> left;
    Vorn::ScopedConnection r = queue.Reached().Subscribe([&] { ++reached; });
    Vorn::ScopedConnection l = queue.VisitorLeft().Subscribe([&](Visitor& v) { left.push_back(&v); });
    for (Visitor* v : {&a, &b, &c}) {
        ASSERT_TRUE(queue.TryAddVisitor(*v));
    }
    EXPECT_EQ(Occupants(queue), (std::vector<Visitor*>{&a, &b, &c, nullptr}));
    ASSERT_GE(world.RunUntil([&] { return reached == 1; }, 600), 0);
    world.RunSeconds(2);

    ASSERT_TRUE(queue.ToFree());
    EXPECT_EQ(left, std::vector<Visitor*>{&a});
    EXPECT_EQ(Occupants(queue), (std::vector<Visitor*>{&b, &c, nullptr, nullptr}));
    EXPECT_EQ(queue.VisitorCount(), 2);
    EXPECT_TRUE(queue.IsFree());
    EXPECT_EQ(queue.GetFreePointCount(), 2);
    // The new head walks up and its arrival is the queue's Reached again.
    ASSERT_GE(world.RunUntil([&] { return reached == 2; }, 600), 0);
    EXPECT_LT(FlatDistance(b.GetGameObject().Position(), queue.Points()[0]->GetGameObject().Position()),
              0.3f);
    world.RunSeconds(2);
    EXPECT_LT(FlatDistance(c.GetGameObject().Position(), queue.Points()[1]->GetGameObject().Position()),
              0.3f);

    // Emptying from the back takes the tail; an empty head still moves the line and gives false.
    Visitor* taken = nullptr;
    ASSERT_TRUE(queue.TryGetVisitor(taken));
    EXPECT_EQ(taken, &c);
    ASSERT_TRUE(queue.TryGetNextVisitor(taken));
    EXPECT_EQ(taken, &b);
    EXPECT_FALSE(queue.ToFree());
    EXPECT_EQ(queue.VisitorCount(), 0);
    EXPECT_EQ(left.size(), 1u); // taking out is not handing on
}

// Three queues loaded with the given counts; the queue a new visitor joins.
int JoinedQueue(std::vector<int> counts, std::vector<int> lengths = {4, 4, 4}) {
    Scenario::Harness world;
    world.BuildFixtureLevel();
    std::vector<Queueable::Queue*> queues;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        queues.push_back(&MakeQueue(world, 2.0f + 2.0f * static_cast<float>(i), 2, lengths[i]));
    }
    Engine::GameObject& root = world.Runtime.CreateObject("group");
    auto& group = root.AddComponent<Queueable::QueueGroup>();
    group.SetQueues(queues);
    for (std::size_t i = 0; i < counts.size(); ++i) {
        for (int k = 0; k < counts[i]; ++k) {
            queues[i]->TryLoadVisitor(world.MakeVisitor({12, 0, 10}));
        }
    }
    Visitor& newcomer = world.MakeVisitor({12, 0, 12});
    if (!group.TryAddVisitor(newcomer)) {
        return -1;
    }
    for (std::size_t i = 0; i < queues.size(); ++i) {
        for (auto* p : queues[i]->Points()) {
            if (p->CurrentVisitor() == &newcomer) {
                return static_cast<int>(i);
            }
        }
    }
    return -2;
}

TEST(QueueGroup, JoinsTheShortestQueueWithRoomTiesToTheEarliest) {
    EXPECT_EQ(JoinedQueue({2, 1, 1}), 1);
    EXPECT_EQ(JoinedQueue({1, 1, 1}), 0);
    EXPECT_EQ(JoinedQueue({4, 4, 4}), -1);
    // A full short first queue does not hide the room a longer queue still has.
    EXPECT_EQ(JoinedQueue({2, 3}, {2, 4}), 1);
}

TEST(QueueGroup, ServesItsQueuesInTurnAndCountsAcrossThem) {
    Scenario::Harness world;
    world.BuildFixtureLevel();
    Queueable::Queue& first = MakeQueue(world, 2, 2, 4);
    Queueable::Queue& second = MakeQueue(world, 4, 2, 4);
    Engine::GameObject& root = world.Runtime.CreateObject("group");
    auto& group = root.AddComponent<Queueable::QueueGroup>();
    group.SetQueues({&first, &second});
    std::vector<Visitor*> inFirst, inSecond;
    for (int k = 0; k < 2; ++k) {
        inFirst.push_back(&world.MakeVisitor({12, 0, 10}));
        inSecond.push_back(&world.MakeVisitor({12, 0, 10}));
        ASSERT_TRUE(first.TryLoadVisitor(*inFirst.back()));
        ASSERT_TRUE(second.TryLoadVisitor(*inSecond.back()));
    }
    Visitor* served = nullptr;
    ASSERT_TRUE(group.TryGetNextVisitor(served));
    EXPECT_EQ(served, inSecond[0]);
    ASSERT_TRUE(group.TryGetNextVisitor(served));
    EXPECT_EQ(served, inFirst[0]);
    // ToFree goes on in the same turn and hands on through the group.
    std::vector<Visitor*> left;
    Vorn::ScopedConnection l = group.VisitorLeft().Subscribe([&](Visitor& v) { left.push_back(&v); });
    ASSERT_TRUE(group.ToFree());
    EXPECT_EQ(left, std::vector<Visitor*>{inSecond[1]});
    EXPECT_EQ(group.GetFreePointCount(), 7);
    EXPECT_TRUE(group.IsFree());
}

} // namespace

namespace {

// A queue whose head spot is a seat: the visitor walks to the entry spot, sits at the rest spot (its
// agent off), and is let go at the exit spot.
TEST(RestQueuePoint, SeatsTheHeadAtTheRestSpotAndLetsItGoFromTheExit) {
    Scenario::Harness world;
    world.BuildFixtureLevel();
    Engine::GameObject& root = world.Runtime.CreateObject("queue");
    auto& input = world.Point({8, 0, 10}).AddComponent<Game::Interactable::Gathering::GatheringPoint>();
    Engine::GameObject& seat = world.Point({8, 0, 11}, 180, "seat");
    Engine::GameObject& exit = world.Point({9, 0, 10}, 0, "exit");
    auto& head = world.Runtime.CreateObject("head", &root).AddComponent<Queueable::RestQueuePoint>();
    head.Setup(&input, &seat, &exit);
    Engine::GameObject& second = world.Runtime.CreateObject("second", &root);
    second.SetPosition({8, 0, 8});
    auto& queue = root.AddComponent<Queueable::Queue>();
    queue.SetPoints({&head, &second.AddComponent<Queueable::QueuePoint>()});
    int reached = 0;
    Vorn::ScopedConnection r = queue.Reached().Subscribe([&] { ++reached; });
    Visitor& a = world.MakeVisitor({14, 0, 6});
    Visitor& b = world.MakeVisitor({15, 0, 6});
    ASSERT_TRUE(queue.TryAddVisitor(a));
    ASSERT_TRUE(queue.TryAddVisitor(b));
    ASSERT_GE(world.RunUntil([&] { return reached == 1; }, 60 * 10), 0);
    EXPECT_EQ(a.GetGameObject().Position().z, 11.0f);
    EXPECT_FALSE(a.Movement().Agent().Enabled());
    std::vector<Visitor*> left;
    Vorn::ScopedConnection l = queue.VisitorLeft().Subscribe([&](Visitor& v) { left.push_back(&v); });
    ASSERT_TRUE(queue.ToFree());
    EXPECT_EQ(left, std::vector<Visitor*>{&a});
    EXPECT_EQ(a.GetGameObject().Position().x, 9.0f);
    EXPECT_TRUE(a.Movement().Agent().Enabled());
    // The next one moves up to the seat.
    ASSERT_GE(world.RunUntil([&] { return reached == 2; }, 60 * 10), 0);
    EXPECT_EQ(b.GetGameObject().Position().z, 11.0f);
}

} // namespace
