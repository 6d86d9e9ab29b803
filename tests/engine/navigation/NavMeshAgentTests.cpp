/*
 * Steps a runtime frame by frame and checks where a navigation agent goes, what path state it
 * reports and when it counts as arrived. The fixture builds a small floor, makes it the active
 * mesh and places one agent on it; its tests then give a target, a ready path or a warp and step
 * on. Two tests outside the fixture build their own runtime, one over a long mesh with a small
 * search budget, one with no mesh. The active mesh is shared static state, so code that sets one
 * clears it before that mesh is destroyed.
 */
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "support/Frame.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace Engine;

namespace {

class NavMeshAgentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Two 10 by 10 rooms joined by a corridor at x 10 to 20, z 4 to 6. The last rectangle, at
        // x 40 to 44, touches none of the others and serves as an island.
        ASSERT_TRUE(_mesh.Build(
            {NavFloorPolygon::Rectangle(0, 0, 10, 10), NavFloorPolygon::Rectangle(10, 4, 20, 6),
             NavFloorPolygon::Rectangle(20, 0, 30, 10), NavFloorPolygon::Rectangle(40, 0, 44, 4)}));
        NavMesh::SetActive(&_mesh);
        GameObject& object = _runtime.CreateObject("walker");
        object.SetPosition({2, 0, 2});
        _agent = &object.AddComponent<NavMeshAgent>();
        _agent->SetSpeed(5.0f);
    }
    // Runs before the members are destroyed, so the active mesh never points at a dead _mesh.
    void TearDown() override { NavMesh::SetActive(nullptr); }

    // Steps frames until the agent has no distance left; returns the frames used, or -1.
    int WalkUntilArrived(int maxFrames) {
        // Each pass steps before it checks, so a destination set just before the call gets its
        // frame, and an agent already in place yields 1, not 0. Callers can therefore test for a
        // result above 0.
        for (int i = 0; i < maxFrames; ++i) {
            _runtime.StepFrame(Scenario::Frame);
            if (!_agent->PathPending() && _agent->RemainingDistance() <= _agent->StoppingDistance()) {
                return i + 1;
            }
        }
        return -1;
    }
    Vector3 Position() const { return _agent->GetGameObject().Position(); }

    // Declared before _runtime and so destroyed after it: the mesh outlives the agent that walks
    // on it.
    NavMesh _mesh;
    Runtime _runtime;
    NavMeshAgent* _agent = nullptr;
};

TEST_F(NavMeshAgentTest, DestinationIsPendingUntilTheNextFrameThenWalkedAtSpeed) {
    _agent->SetDestination({28, 0, 8});
    EXPECT_TRUE(_agent->PathPending());
    // An infinite distance while pending keeps a caller that only compares distances from taking
    // an unsearched path for an arrival.
    EXPECT_EQ(_agent->RemainingDistance(), std::numeric_limits<float>::infinity());
    _runtime.StepFrame(Scenario::Frame);
    EXPECT_FALSE(_agent->PathPending());
    EXPECT_EQ(_agent->PathStatus(), NavPathStatus::Complete);
    // The frame stepped above is not in the count that follows; the two-frame tolerance has to
    // absorb any walking done in it.
    const float length = _agent->Path().Length();
    const int frames = WalkUntilArrived(2000);
    ASSERT_GT(frames, 0);
    // Speed 5 m/s: the walk takes length / 5 seconds, give or take a frame.
    EXPECT_NEAR(frames * Scenario::Frame, length / 5.0f, 2 * Scenario::Frame);
    EXPECT_LT(std::hypot(Position().x - 28, Position().z - 8), 1e-3f);
}

TEST_F(NavMeshAgentTest, OffMeshAndUnreachableTargetsEndAtTheNearestReachablePlace) {
    struct Case {
        const char* Name;
        Vector3 Target;
        float MinX, MaxX, MinZ, MaxZ; // where the agent must end up
        NavPathStatus Status;
    };
    // The first target lies 4 past the room's edge at z = 10, so the walk ends near (5, 10) and
    // still counts as complete. The second is on the island, 12 past the far room's edge at x =
    // 30; the agent must stop within 1 of that edge, at any z of the room.
    const Case cases[] = {
        {"behind a wall", {5, 0, 14}, 4.5f, 5.5f, 9.0f, 10.0f, NavPathStatus::Complete},
        {"on an island", {42, 0, 2}, 29.0f, 30.0f, 0.0f, 10.0f, NavPathStatus::Partial},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new capture for each case, so a message from one cannot satisfy the check of another.
        Log::Capture capture;
        // Puts the agent back at the start; otherwise the second case would set out from where the
        // first ended.
        _agent->Warp({2, 0, 2});
        _agent->SetDestination(c.Target);
        ASSERT_GT(WalkUntilArrived(3000), 0);
        // Arrived where the floor leads; a path that stops short is never called complete.
        EXPECT_EQ(_agent->PathStatus(), c.Status);
        // Compares two booleans, so it fails both when a partial path goes unreported and when a
        // complete one is reported as partial.
        EXPECT_EQ(capture.Contains("No whole path"), c.Status == NavPathStatus::Partial);
        EXPECT_GE(Position().x, c.MinX);
        EXPECT_LE(Position().x, c.MaxX);
        EXPECT_GE(Position().z, c.MinZ);
        EXPECT_LE(Position().z, c.MaxZ);
    }
}

TEST_F(NavMeshAgentTest, StoppedAgentKeepsItsPathAndResumes) {
    _agent->SetDestination({8, 0, 2});
    _runtime.StepFrame(Scenario::Frame);
    _runtime.StepFrame(Scenario::Frame);
    _agent->SetIsStopped(true);
    // Read with no frame between the stop and here, so a single frame of drift would break the
    // exact comparison below.
    const Vector3 held = Position();
    for (int i = 0; i < 30; ++i) {
        _runtime.StepFrame(Scenario::Frame);
    }
    EXPECT_EQ(Position(), held);
    EXPECT_TRUE(_agent->HasPath());
    _agent->SetIsStopped(false);
    EXPECT_GT(WalkUntilArrived(200), 0);
    EXPECT_NEAR(Position().x, 8.0f, 1e-3f);
}

TEST_F(NavMeshAgentTest, PrecomputedPathIsFollowedAndFacesTheWayOfTravel) {
    NavPath path;
    ASSERT_TRUE(_mesh.CalculatePath({2, 0, 2}, {2, 0, 8}, path));
    ASSERT_TRUE(_agent->SetPath(path));
    // Unlike SetDestination, SetPath needs no frame to take effect.
    EXPECT_FALSE(_agent->PathPending());
    _runtime.StepFrame(Scenario::Frame);
    // Rotation 0 faces +z.
    EXPECT_NEAR(_agent->GetGameObject().Rotation(), 0.0f, 0.5f);
    EXPECT_GT(WalkUntilArrived(200), 0);
    EXPECT_NEAR(Position().z, 8.0f, 1e-3f);
    EXPECT_FALSE(_agent->SetPath(NavPath{}));
    // The refused path leaves nothing behind, not even the path just walked.
    EXPECT_FALSE(_agent->HasPath());
}

TEST_F(NavMeshAgentTest, WarpDropsThePath) {
    _agent->SetDestination({8, 0, 8});
    _runtime.StepFrame(Scenario::Frame);
    _agent->Warp({25, 0, 5});
    EXPECT_FALSE(_agent->HasPath());
    // This frame matters: a destination left over from before the warp would pull the agent off
    // the spot.
    _runtime.StepFrame(Scenario::Frame);
    EXPECT_EQ(Position(), (Vector3{25, 0, 5}));
    EXPECT_EQ(_agent->RemainingDistance(), 0.0f);
}

// A row of rooms joined by doors, walked end to end with a search budget far below the mesh's
// polygons: the way is searched in legs and the walker reaches the far room, on a complete path
// no longer than the one a single search finds.
TEST(NavMeshAgentLongWayTest, ReachesTheFarEndOfAMeshLargerThanOneSearch) {
    std::vector<NavFloorPolygon> floor;
    constexpr int Rooms = 40;
    for (int i = 0; i < Rooms; ++i) {
        const float x = i * 6.0f;
        floor.push_back(NavFloorPolygon::Rectangle(x, 0, x + 5, 5));
        // Doors alternate sides, so the way zigzags and no straight line crosses two rooms.
        const float z = i % 2 == 0 ? 0.5f : 3.0f;
        floor.push_back(NavFloorPolygon::Rectangle(x + 5, z, x + 6, z + 1.5f));
    }
    NavMesh mesh;
    ASSERT_TRUE(mesh.Build(floor));
    // The middle of the last room: it starts at 39 * 6 = 234 and is 5 wide, so x = 236.5.
    const Vector3 bed{Rooms * 6.0f - 3.5f, 0, 2.5f};
    // Found before the budget is cut, as the single-search path that the walked one is measured
    // against.
    NavPath whole;
    ASSERT_TRUE(mesh.CalculatePath({1, 0, 2.5f}, bed, whole));
    ASSERT_EQ(whole.Status, NavPathStatus::Complete);

    constexpr int Budget = 24;
    ASSERT_GT(mesh.PolygonCount(), 3u * Budget);
    ASSERT_TRUE(mesh.SetQueryNodes(Budget));
    NavMesh::SetActive(&mesh);
    Runtime runtime;
    GameObject& object = runtime.CreateObject("visitor");
    object.SetPosition({1, 0, 2.5f});
    auto& agent = object.AddComponent<NavMeshAgent>();
    agent.SetSpeed(10.0f);
    agent.SetDestination(bed);
    int frames = 0;
    do {
        runtime.StepFrame(Scenario::Frame);
    } while (++frames < 10000 && (agent.PathPending() || agent.RemainingDistance() > 0.0f));
    NavMesh::SetActive(nullptr);
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Complete);
    EXPECT_LT(std::hypot(object.Position().x - bed.x, object.Position().z - bed.z), 1e-3f);
    EXPECT_LT(agent.Path().Length(), whole.Length() * 1.05f);
}

TEST(NavMeshAgentNoMeshTest, WalksStraightWithoutAMesh) {
    NavMesh::SetActive(nullptr);
    Runtime runtime;
    GameObject& object = runtime.CreateObject("walker");
    auto& agent = object.AddComponent<NavMeshAgent>();
    agent.SetSpeed(10.0f);
    agent.SetDestination({3, 0, 4});
    // The target is 5 from the origin, 0.5 s at speed 10. The loop does not stop on arrival, so
    // the frames left over must not carry the walker past it.
    for (int i = 0; i < 60; ++i) {
        runtime.StepFrame(Scenario::Frame);
    }
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Complete);
    EXPECT_NEAR(object.Position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(object.Position().z, 4.0f, 1e-4f);
}

} // namespace
