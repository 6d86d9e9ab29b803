/*
 * Drives single visitors through walks, turns, teleports and pooling, and checks the events they
 * fire on the way. Orders such as Move and Rotate only take effect as the world is stepped, so the
 * tests give an order, step, and then read the state or the event log. The animation tests at the
 * end tie a shared on/off setting to the figures of the visitors present, including one that is
 * destroyed early.
 */
#include "engine/pool/ObjectPool.h"
#include "engine/tween/Tween.h"
#include "framework/Values/BoolValue.h"
#include "movement/MovementTestSupport.h"

#include <gtest/gtest.h>

using namespace MovementTests;
using Game::Visitors::Common::Visitor;

namespace {

TEST(VisitorMovementTest, VisitorsOfOneTemplateWalkAtTheirOwnPaceAroundItsSpeed) {
    WalkingWorld world;
    std::vector<float> speeds;
    for (int i = 0; i < 20; ++i) {
        speeds.push_back(world.MakeVisitor({1, 0, 1}, 4.0f).Movement().Agent().Speed());
    }
    // For a template speed of 4 the allowed band is 3 to 5, one unit to either side.
    for (float s : speeds) {
        EXPECT_GE(s, 3.0f);
        EXPECT_LE(s, 5.0f);
    }
    EXPECT_NE(speeds[0], speeds[1]);
}

TEST(VisitorMovementTest, WalkFiresMovedThenStoppedOnceAtTheTarget) {
    WalkingWorld world;
    Visitor& visitor = world.MakeVisitor({1, 0, 1});
    auto& movement = visitor.Movement();
    MovementLog log(movement);
    movement.Move({25, 0, 5});
    // Move only queues the walk: the visitor is not moving until the world has been stepped, and
    // Moved fires then, not inside the call.
    EXPECT_FALSE(movement.IsMoving());
    world.Step(2);
    EXPECT_TRUE(movement.IsMoving());
    EXPECT_EQ(log.Moved, 1);
    ASSERT_GE(world.RunUntil([&] { return log.Stopped > 0; }, 3000), 0);
    EXPECT_FALSE(movement.IsMoving());
    EXPECT_TRUE(movement.Agent().IsStopped());
    EXPECT_LT(FlatDistance(log.StopPositions[0], {25, 0, 5}), 1e-3f);
    // Half a minute's worth of patience is not needed here; 30 further steps are enough to show a
    // repeated Moved or Stopped.
    world.Step(30);
    EXPECT_EQ(log.Moved, 1);
    EXPECT_EQ(log.Stopped, 1);
}

TEST(VisitorMovementTest, NewMoveWhilePendingReplacesTheWalk) {
    WalkingWorld world;
    Visitor& visitor = world.MakeVisitor({1, 0, 1});
    MovementLog log(visitor.Movement());
    visitor.Movement().Move({8, 0, 8});
    // No step runs between the two calls, so the first walk never starts: one Moved, one Stopped,
    // and the stop is at (2, 0, 8).
    visitor.Movement().Move({2, 0, 8});
    ASSERT_GE(world.RunUntil([&] { return log.Stopped > 0; }, 3000), 0);
    world.Step(30);
    EXPECT_EQ(log.Moved, 1);
    EXPECT_EQ(log.Stopped, 1);
    EXPECT_LT(FlatDistance(log.StopPositions[0], {2, 0, 8}), 1e-3f);
}

TEST(VisitorMovementTest, UnreachableAndOffMeshTargetsStillEndTheWalk) {
    const Engine::Vector3 targets[] = {{42, 0, 2}, {5, 0, 30}, {15, 0, -3}};
    // Each target gets a fresh world, so every walk starts from (1, 0, 1) with nothing left over
    // from the one before.
    for (Engine::Vector3 target : targets) {
        WalkingWorld world;
        Visitor& visitor = world.MakeVisitor({1, 0, 1});
        MovementLog log(visitor.Movement());
        visitor.Movement().Move(target);
        ASSERT_GE(world.RunUntil([&] { return log.Stopped > 0; }, 3000), 0) << target.x << "," << target.z;
        // The expected end for a target off the mesh is its projection onto the mesh, with 0.05 of
        // slack, not the target itself.
        Engine::Vector3 nearest;
        ASSERT_TRUE(world.Mesh.ProjectOnMesh(target, nearest));
        if (target.x > 35) {
            // The island cannot be reached: the walk ends at the second room's far wall.
            EXPECT_GT(log.StopPositions[0].x, 29.0f);
        } else {
            EXPECT_LT(FlatDistance(log.StopPositions[0], nearest), 0.05f);
        }
    }
}

TEST(VisitorMovementTest, StopOnAnIdleVisitorOnlyCancelsItsTurn) {
    WalkingWorld world;
    Visitor& visitor = world.MakeVisitor({1, 0, 1});
    auto& movement = visitor.Movement();
    MovementLog log(movement);
    movement.Rotate(90.0f);
    world.Step(10);
    // Ten steps are well inside the half-second turn, so it is cut off partway. Were it still
    // running, the next 60 steps would carry the visitor on to 90 degrees and report a completed
    // action.
    movement.Stop();
    const float heldAt = visitor.GetGameObject().Rotation();
    world.Step(60);
    EXPECT_EQ(visitor.GetGameObject().Rotation(), heldAt);
    EXPECT_EQ(log.Moved + log.Stopped + log.ActionsCompleted, 0);
    EXPECT_FALSE(movement.IsMoving());
}

TEST(VisitorMovementTest, RotateCompletesOnceAfterHalfASecond) {
    WalkingWorld world;
    Visitor& visitor = world.MakeVisitor({1, 0, 1});
    MovementLog log(visitor.Movement());
    visitor.Movement().Rotate(180.0f);
    // Half a second lies between the two checks: at 60 steps a second it is 30 steps, so nothing
    // is reported after 29 and one completion after 31.
    world.Step(29);
    EXPECT_EQ(log.ActionsCompleted, 0);
    world.Step(2);
    EXPECT_EQ(log.ActionsCompleted, 1);
    EXPECT_FLOAT_EQ(visitor.GetGameObject().Rotation(), 180.0f);
    world.Step(60);
    EXPECT_EQ(log.ActionsCompleted, 1);
}

TEST(VisitorMovementTest, TeleportPlacesAtTheTargetWithTheAgentAsAsked) {
    WalkingWorld world;
    Visitor& visitor = world.MakeVisitor({1, 0, 1});
    Engine::GameObject& bed = world.Point({6, 0, 7}, 270.0f);
    // The order matters: the first pass leaves the agent disabled, so the second also shows that a
    // teleport can switch it back on.
    for (bool enable : {false, true}) {
        visitor.Movement().SetPosition(bed, enable);
        EXPECT_EQ(visitor.GetGameObject().Position(), bed.Position());
        EXPECT_FLOAT_EQ(visitor.GetGameObject().Rotation(), 270.0f);
        EXPECT_EQ(visitor.Movement().Agent().Enabled(), enable);
    }
}

TEST(VisitorMovementTest, DestroyGivesAPooledVisitorBackForReuse) {
    WalkingWorld world;
    auto& pool = Engine::ObjectPool::Instance();
    Engine::GameObject* object = pool.Take("Walker", {1, 0, 1}, 0.0f, nullptr);
    ASSERT_NE(object, nullptr);
    auto* visitor = object->GetComponent<Visitor>();
    visitor->Movement().Move({8, 0, 8});
    // The visitor is given back while its walk is under way, so Destroy has to end the walk too,
    // or the reused object would start out moving.
    world.Step(5);
    visitor->Destroy();
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_FALSE(visitor->Movement().IsMoving());
    EXPECT_EQ(pool.Take("Walker", {2, 0, 2}, 0.0f, nullptr), object);
}

// Animation
TEST(VisitorAnimationTest, SettingSwitchesEveryFigureAndResetsItsModelNode) {
    WalkingWorld world;
    Engine::GameObject& handlerObject = world.Runtime.CreateObject("animations");
    auto& handler = handlerObject.AddComponent<Game::Visitors::VisitorsAnimatorHandler>();
    Vorn::Common::Values::BoolValue setting(true);
    handler.BindToggle(setting);
    // The visitors are made after the handler is bound, and the count of 2 shows that they reach
    // it without a further call from the test.
    std::vector<Visitor*> visitors = {&world.MakeVisitor({1, 0, 1}), &world.MakeVisitor({2, 0, 2})};
    EXPECT_EQ(handler.Count(), 2u);
    auto model = [](Visitor* v) -> Engine::GameObject& { return *v->GetGameObject().Children()[0]; };
    auto animator = [&](Visitor* v) { return model(v).GetComponent<Engine::Animator>(); };

    visitors[0]->Movement().Move({8, 0, 8});
    world.Step(12);
    EXPECT_TRUE(animator(visitors[0])->GetBool("IsWalk"));
    // The walk animation lifts the model node above its resting height, which gives the reset
    // below something to undo.
    EXPECT_GT(model(visitors[0]).LocalPosition().y, 0.0f);

    // Switching off must also clear the pose, otherwise a figure caught in mid-stride would stay
    // raised or tilted.
    setting.Set(false);
    for (Visitor* v : visitors) {
        EXPECT_FALSE(animator(v)->Enabled());
        EXPECT_EQ(model(v).LocalPosition(), Engine::Vector3{});
        EXPECT_EQ(model(v).LocalRotation(), 0.0f);
    }
    // The node is moved by hand while animation is off, so the zero position checked below can
    // only come from the reset on switching on.
    model(visitors[1]).SetLocalPosition({0, 1, 0});
    setting.Set(true);
    for (Visitor* v : visitors) {
        EXPECT_TRUE(animator(v)->Enabled());
        EXPECT_EQ(model(v).LocalPosition(), Engine::Vector3{});
    }
    // The first visitor's walk went on through both switches, and its animator must still follow
    // the end of that walk.
    world.RunUntil([&] { return !visitors[0]->Movement().IsMoving(); }, 3000);
    EXPECT_FALSE(animator(visitors[0])->GetBool("IsWalk"));
}

TEST(VisitorAnimationTest, FiguresGoneBeforeTheHandlerAreDropped) {
    WalkingWorld world;
    auto& handler =
        world.Runtime.CreateObject("animations").AddComponent<Game::Visitors::VisitorsAnimatorHandler>();
    Vorn::Common::Values::BoolValue setting(true);
    handler.BindToggle(setting);
    Visitor& gone = world.MakeVisitor({1, 0, 1});
    world.MakeVisitor({2, 0, 2});
    world.Runtime.Destroy(gone.GetGameObject());
    // The destroyed visitor is looked for only after a step, once the runtime has had a frame to
    // remove it.
    world.Step(1);
    EXPECT_EQ(handler.Count(), 1u);
    setting.Set(false); // reaches only the live figure (the sanitizer build proves it)
}

} // namespace
