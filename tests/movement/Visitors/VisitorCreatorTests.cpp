/*
 * Checks where visitor and prisoner creators put what they make, how a prisoner comes back out of
 * the object pool, and which templates are turned down. Both creators share one parent, so
 * differences in position and rotation come from the call used. Objects pass through the pool
 * singleton, so what one call gives back decides what the next one gets.
 */
#include "engine/log/Log.h"
#include "engine/pool/ObjectPool.h"
#include "movement/MovementTestSupport.h"
#include "movement/Visitors/VisitorCreator.h"

#include <gtest/gtest.h>

using namespace MovementTests;

namespace {

TEST(VisitorCreatorTest, CreatorsPlaceTheirVisitorsUnderTheirParent) {
    WalkingWorld world;
    Engine::GameObject& parent = world.Point({3, 0, 4}, 90.0f);
    Engine::GameObject& spawn = world.Point({7, 0, 2}, 180.0f);
    Engine::GameObject& creators = world.Runtime.CreateObject("creators");
    auto& visitors = creators.AddComponent<Game::Visitors::VisitorCreator>();
    auto& prisoners = creators.AddComponent<Game::Visitors::PrisonerCreator>();
    visitors.Setup({"Walker"}, &parent);
    prisoners.Setup({"Inmate"}, &parent);

    Game::Visitors::Common::Visitor* visitor = visitors.GetRandom();
    ASSERT_NE(visitor, nullptr);
    EXPECT_EQ(visitor->GetGameObject().Parent(), &parent);
    EXPECT_EQ(visitor->GetGameObject().Position(), parent.Position());
    EXPECT_FLOAT_EQ(visitor->GetGameObject().Rotation(), 0.0f); // no rotation of its own

    Game::Visitors::Detainable::Prisoner* rebuilt = prisoners.Get();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->GetGameObject().Position(), parent.Position());
    // Get() without a place takes the parent's rotation as well, here 90 degrees, whereas
    // GetRandom left its visitor at 0.
    EXPECT_FLOAT_EQ(rebuilt->GetGameObject().Rotation(), 90.0f);
    // With a place given, position and rotation come from it, but the object still hangs under the
    // creator's parent.
    Game::Visitors::Detainable::Prisoner* unloaded = prisoners.Get(spawn);
    ASSERT_NE(unloaded, nullptr);
    EXPECT_EQ(unloaded->GetGameObject().Parent(), &parent);
    EXPECT_EQ(unloaded->GetGameObject().Position(), spawn.Position());
    EXPECT_FLOAT_EQ(unloaded->GetGameObject().Rotation(), 180.0f);

    // A prisoner reused from the pool keeps its old assignment until the prison sets it again.
    unloaded->CellId = 305;
    // The first prisoner is still in use, so the one given back here is what the next Get hands
    // out.
    unloaded->Destroy();
    EXPECT_EQ(prisoners.Get(spawn), unloaded);
    EXPECT_EQ(unloaded->CellId, 305);
}

TEST(VisitorCreatorTest, TemplatesOfTheWrongKindAreRefused) {
    WalkingWorld world;
    Engine::GameObject& creators = world.Runtime.CreateObject("creators");
    auto& prisoners = creators.AddComponent<Game::Visitors::PrisonerCreator>();
    Engine::Log::Capture capture;
    EXPECT_EQ(prisoners.Get(), nullptr);
    EXPECT_TRUE(capture.Contains("No templates"));
    prisoners.Setup({"Walker"}, nullptr); // a plain visitor is no prisoner
    EXPECT_EQ(prisoners.Get(), nullptr);
    EXPECT_TRUE(capture.Contains("no visitor of the needed kind"));
    // The refused Walker must end up idle in the pool; a count of 1 relies on none being idle
    // beforehand.
    EXPECT_EQ(Engine::ObjectPool::Instance().IdleCount("Walker"), 1u);
}

} // namespace
