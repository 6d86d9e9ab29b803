// A room's service places and pieces on the field follow the game state: drawn once bought, the next
// level's look while the room window picks one, a preview of an unbought one that goes again, and a
// short pop with every purchase.
#include "camera_input/Improved/ImprovedPlaceSelector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "movement/Level/LevelLayout.h"
#include "world_state/Content/ContentPack.h"
#include "world_state/Core/WorldState.h"
#include "world_state/Improved/ImprovedState.h"
#include "world_state/Rooms/RoomContentState.h"
#include "world_state/Service/ServiceState.h"
#include "world_view/FieldEffect.h"
#include "world_view/LevelDrawing.h"
#include "world_view/LevelViews.h"
#include "world_view/UnitLook.h"

#include <gtest/gtest.h>

namespace {

using namespace Game::Core::World;
using Game::Level::LayoutRect;

// The dining room (102) of the shipped content with a service place and two pieces.
Game::Level::LevelLayout DiningLayout() {
    Game::Level::RoomLayout room;
    room.Id = 102;
    room.Kind = "DiningRoom";
    room.Name = "Dining hall";
    room.Area = {0, 0, 16, 12};
    room.OpenAtStart = true;
    Game::Level::ServicePlaceLayout counter;
    counter.Id = 1;
    counter.Points.push_back({"102/service1/1", {8, 0, 10.8f}, 180});
    room.ServicePlaces.push_back(counter);
    for (int id : {1, 2}) {
        Game::Level::ContentPieceLayout piece;
        piece.Id = id;
        piece.Name = id == 1 ? "register" : "tables";
        piece.Area = id == 1 ? LayoutRect{0.3f, 2.5f, 2.3f, 4.5f} : LayoutRect{13.7f, 2.5f, 15.7f, 4.5f};
        room.Content.push_back(piece);
    }
    Game::Level::LevelLayout level;
    level.Rooms.push_back(room);
    return level;
}

struct Drawn {
    Engine::GameObject* Piece = nullptr;   // shown while bought or previewed
    Engine::GameObject* Preview = nullptr; // the next level's look
    Engine::GameObject* Closed = nullptr;  // the outline of an unbought one
};

// The unit's nodes as the room holds them (by name under its finished room).
Drawn Find(Engine::GameObject& room, const std::string& name) {
    Drawn d;
    for (Engine::GameObject* child : room.Children()) {
        if (child->Name() != "Finished") {
            continue;
        }
        for (Engine::GameObject* node : child->Children()) {
            if (node->Name() == name) {
                d.Piece = node;
                for (Engine::GameObject* part : node->Children()) {
                    d.Preview = part->Name() == "Preview" ? part : d.Preview;
                }
            } else if (node->Name() == name + " (not bought)") {
                d.Closed = node;
            }
        }
    }
    return d;
}

TEST(UnitLook, ABoughtUnitIsDrawnAnUnboughtOneIsNotAndAPickPreviewsIt) {
    FolderContentSource source(IW_SOURCE_CONTENT_DIR);
    WorldState world(Data::WorldStateData{}, std::make_shared<const ContentPack>(ContentPack::Load(source)));
    Rooms::RoomState* state = world.Business().Rooms().GetItem(102);
    ASSERT_NE(state, nullptr);
    state->Improvement().Upgradable().Upgrade(); // the room is open; its units are not bought yet
    Game::Improved::ImprovedState* tables = state->Content().GetItem(2);
    Game::Improved::ImprovedState* counter = state->Service().GetItem(1);
    ASSERT_TRUE(tables != nullptr && counter != nullptr);
    ASSERT_EQ(tables->CurrentLevel(), 0);
    ASSERT_EQ(counter->CurrentLevel(), 0);
    state->Content().GetItem(1)->Upgradable().Upgrade(); // the register is bought

    Engine::Runtime runtime;
    const Game::Level::LevelLayout level = DiningLayout();
    Engine::GameObject& object = runtime.CreateObject("Room 102");
    object.SetPosition(level.Rooms[0].Area.Center());
    Game::WorldView::RoomView& view = Game::WorldView::DrawRoom(object, level.Rooms[0], level, state);
    runtime.StepFrame(1.0 / 60);

    const Drawn registerLook = Find(object, "Piece 1");
    const Drawn tablesLook = Find(object, "Piece 2");
    const Drawn counterLook = Find(object, "Service place 1");
    ASSERT_TRUE(registerLook.Piece && tablesLook.Piece && tablesLook.Preview && tablesLook.Closed);
    ASSERT_NE(counterLook.Piece, nullptr);
    EXPECT_TRUE(registerLook.Piece->ActiveInHierarchy());
    EXPECT_FALSE(registerLook.Closed->ActiveSelf());
    EXPECT_FALSE(tablesLook.Piece->ActiveSelf());
    EXPECT_TRUE(tablesLook.Closed->ActiveInHierarchy());
    EXPECT_FALSE(counterLook.Piece->ActiveSelf()); // a counter not bought is not drawn either

    // The room window picks the unbought tables: a preview of level 1, gone on deselect.
    Engine::GameObject& pick = runtime.CreateObject("Unit 2");
    auto& selector = pick.AddComponent<Game::Improved::ImprovedPlaceSelector>();
    selector.SetImprovedState(tables);
    Game::WorldView::UnitLook* look = view.FindUnitLook(false, 2);
    ASSERT_NE(look, nullptr);
    look->SetSelector(&selector.Selected(), &selector.Deselected());
    selector.Select();
    EXPECT_TRUE(tablesLook.Piece->ActiveSelf());
    EXPECT_TRUE(tablesLook.Preview->ActiveSelf());
    EXPECT_FALSE(tablesLook.Closed->ActiveSelf());
    selector.Deselect();
    EXPECT_FALSE(tablesLook.Piece->ActiveSelf());
    EXPECT_TRUE(tablesLook.Closed->ActiveSelf());

    // Bought while picked: drawn in the same frame, the preview one level ahead, and a pop answers it.
    selector.Select();
    EXPECT_EQ(view.EffectsPlaying(), 0);
    tables->Upgradable().Upgrade();
    EXPECT_TRUE(tablesLook.Piece->ActiveSelf());
    EXPECT_TRUE(tablesLook.Preview->ActiveSelf());
    EXPECT_FALSE(tablesLook.Closed->ActiveSelf());
    EXPECT_EQ(view.EffectsPlaying(), 2); // the piece's pop and the room's name lighting up
    selector.Deselect();
    EXPECT_TRUE(tablesLook.Piece->ActiveSelf());
    EXPECT_FALSE(tablesLook.Preview->ActiveSelf());
    EXPECT_FALSE(tablesLook.Closed->ActiveSelf());
    // The pop is short: gone within 0.4 s of frames.
    for (int i = 0; i < 24; ++i) {
        runtime.StepFrame(1.0 / 60);
    }
    EXPECT_EQ(view.EffectsPlaying(), 0);
    EXPECT_LE(Game::WorldView::FieldEffect::Seconds, 0.4);

    // Bought with no window open (a reward, a tutorial step): drawn at once, its outline gone.
    counter->Upgradable().Upgrade();
    EXPECT_TRUE(counterLook.Piece->ActiveSelf());
    EXPECT_FALSE(counterLook.Closed->ActiveSelf());

    runtime.Destroy(object);
    runtime.Destroy(pick);
    runtime.StepFrame(1.0 / 60);
}

} // namespace
