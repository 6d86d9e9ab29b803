// A room of the prison looks like a building site until the game state opens it, and follows it after.
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "world_state/Content/ContentPack.h"
#include "world_state/Core/WorldState.h"
#include "world_view/LevelViews.h"

#include <gtest/gtest.h>

namespace {

using namespace Game::Core::World;

TEST(RoomView, FollowsItsRoomFromBuildingSiteToFinishedRoom) {
    Engine::Runtime runtime;
    FolderContentSource source(IW_SOURCE_CONTENT_DIR);
    WorldState world(Data::WorldStateData{}, std::make_shared<const ContentPack>(ContentPack::Load(source)));
    Rooms::RoomState* room = world.Business().Rooms().GetItem(201);
    ASSERT_NE(room, nullptr);
    ASSERT_FALSE(room->IsOpen()); // a service room a new game has not bought

    Engine::GameObject& object = runtime.CreateObject("Room 201");
    Engine::GameObject& finished = runtime.CreateObject("Finished", &object);
    Engine::GameObject& site = runtime.CreateObject("Site", &object);
    auto& view = object.AddComponent<Game::WorldView::RoomView>();
    view.SetParts(&finished, &site);
    view.SetBuilt(true); // the layout's guess; the state overrides it
    view.SetRoom(room);
    EXPECT_FALSE(view.IsBuilt());
    EXPECT_TRUE(site.ActiveSelf());

    room->Improvement().Upgradable().Upgrade(); // leaving level 0 opens the room
    ASSERT_TRUE(room->IsOpen());
    EXPECT_TRUE(view.IsBuilt());
    EXPECT_FALSE(site.ActiveSelf());
    EXPECT_TRUE(finished.ActiveSelf());

    // Disabled, it lets go of the room; destroyed before the world, nothing calls it back.
    object.SetActive(false);
    runtime.Destroy(object);
    runtime.StepFrame(1.0 / 60);
    room->Improvement().Upgradable().Level().Set(0);
}

} // namespace
