#include "world_view/GameLevel.h"

#include "engine/appinfo/AppInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/render/RenderComponents.h"
#include "framework/Timers/TemporaryTimerDisplay.h"
#include "movement/Level/LevelRoot.h"
#include "prison_world/Rooms/RoomOpener.h"
#include "world_view/DayNightLight.h"
#include "world_view/LevelDrawing.h"
#include "world_view/LevelViews.h"
#include "world_view/PlacesOverlay.h"
#include "world_view/PrisonPartCountdown.h"
#include "world_view/StateRoomOffers.h"
#include "world_view/TimerLabel.h"
#include "world_view/WorkPlaces.h"

#include <memory>
#include <vector>

namespace Game::WorldView {

namespace {

// The building timer's time left, written on the site under its name while the room is being built.
void DrawBuildingCountdown(Engine::GameObject& roomObject, const Game::Level::RoomLayout& room) {
    auto* opener = roomObject.GetComponent<GameWorld::Rooms::Common::RoomOpener>();
    Vorn::Time::Timer::TimerDisplay* timer = opener != nullptr ? opener->GetTimerDisplay() : nullptr;
    if (timer == nullptr) {
        return;
    }
    Engine::GameObject& object = timer->GetGameObject();
    object.SetLocalPosition({0, 0, -room.Area.Depth() / 2 + 0.5f});
    auto& label = object.AddComponent<Engine::LabelRenderer>();
    label.SetSize(0.85f);
    label.SetMaxWidth(room.Area.Width() * 0.9f);
    label.SetColor(Engine::Color::Hex(0x5A4A2A));
    label.SetSortingOrder(8);
    auto& text = object.AddComponent<TimerLabel>();
    text.SetLabel(&label);
    object.AddComponent<Vorn::Time::Timer::TimerTimeDisplay>().Setup(
        timer, &text, Vorn::Time::TimeFormat::TwoValuesWithText);
}

} // namespace

std::string NavMeshCacheFolder() {
    return Engine::AppInfo::PersistentDataPath() + "/cache";
}

Game::Level::LevelRoot* BuildGameLevel(Engine::Runtime& runtime,
                                       const std::shared_ptr<const Game::Level::LevelLayout>& layout) {
    if (!layout) {
        Engine::Log::Error("[Level] No usable level layout at 'Levels/Prison'; the prison is empty");
        return nullptr;
    }
    Engine::Runtime::BuildScope scope(runtime);
    Game::Level::BuildOptions options;
    options.DecorateFigure = DrawFigure;
    options.NavMeshCacheFolder = NavMeshCacheFolder();
    return Game::Level::BuildLevel(runtime, *layout, options);
}

void DrawGameLevel(Engine::Runtime& runtime, Game::Level::LevelRoot& levelRoot) {
    Engine::Runtime::BuildScope scope(runtime);
    Game::Level::LevelRoot* level = &levelRoot;
    Engine::GameObject& root = level->GetGameObject();

    static const StateRoomOffers offers; // asks the game state; holds nothing of its own
    for (const Game::Level::RoomLayout& room : level->Layout().Rooms) {
        if (Engine::GameObject* object = level->FindRoom(room.Id)) {
            DrawRoom(*object, room, level->Layout()).SetOffers(&offers);
            DrawBuildingCountdown(*object, room);
        }
    }
    DrawFloor(root, level->Layout());
    for (const Game::Level::VanRoadLayout& road : level->Layout().VanRoads) {
        if (const Engine::Spline* spline = level->VanRoad(road.Id)) {
            DrawRoad(root, *spline);
        }
    }
    for (Engine::GameObject* van : level->Vans()) {
        DrawVan(*van);
    }
    DrawOverlay(root, level->Layout(), level->NavMesh());
    AddPlacesOverlay(root, *level);
    DrawWorkPlaces(runtime, *level);
    DrawPrisonPartCountdowns(runtime, *level);
    runtime.CreateObject("Day and night", &root).AddComponent<DayNightLight>();

    // The camera and the taps come with the selection (LevelSelection.h), built by the game scene.
}

} // namespace Game::WorldView
