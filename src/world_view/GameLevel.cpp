/*
 * Turns a parsed layout into the prison scene in two steps. BuildGameLevel creates the walking
 * side and returns its LevelRoot. DrawGameLevel then hangs the look under that root, so it needs
 * the first step's result. For each room it finds the object by id, looks up the matching state
 * when there is a world, draws the room and adds a cell's countdown. Floor, roads, vans, overlays
 * and effects follow once for the whole level. All rooms share one StateRoomOffers component,
 * created before the loop.
 */
#include "world_view/GameLevel.h"

#include "engine/appinfo/AppInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/render/RenderComponents.h"
#include "framework/Timers/TemporaryTimerDisplay.h"
#include "movement/Level/LevelRoot.h"
#include "prison_world/Rooms/RoomOpener.h"
#include "world_state/Core/WorldState.h"
#include "world_state/Rooms/RoomStateCollection.h"
#include "world_view/ArrivalEffects.h"
#include "world_view/DayNightLight.h"
#include "world_view/LevelDrawing.h"
#include "world_view/LevelViews.h"
#include "world_view/PlacesOverlay.h"
#include "world_view/PrisonPartCountdown.h"
#include "world_view/StateRoomOffers.h"
#include "world_view/TimerLabel.h"
#include "world_view/WorkPlaces.h"
#include "world_view/WorldPalette.h"

#include <memory>
#include <vector>

namespace Game::WorldView {

namespace {

// A cell is too small for a site's name and countdown: its building timer's time left is written in
// its middle while it is being built (a larger room's site writes its own, under its name).
void DrawCellCountdown(Engine::GameObject& roomObject, const Game::Level::RoomLayout& room) {
    // Either lookup can come back empty, and then nothing is added. Rooms of other kinds stop here
    // too, because DrawRoom writes their countdown on the building site.
    auto* opener = roomObject.GetComponent<GameWorld::Rooms::Common::RoomOpener>();
    Vorn::Time::Timer::TimerDisplay* timer = opener != nullptr ? opener->GetTimerDisplay() : nullptr;
    if (timer == nullptr || room.Kind != "PrisonCellRoom") {
        return;
    }
    Engine::GameObject& object = timer->GetGameObject();
    // This moves the timer's own object, not just the label: a cell 5 m deep gets its text 1 m
    // towards low z from the parent's origin.
    object.SetLocalPosition({0, 0, -room.Area.Depth() * 0.2f});
    auto& label = object.AddComponent<Engine::LabelRenderer>();
    label.SetSize(0.55f);
    label.SetMaxWidth(room.Area.Width() - 0.4f);
    label.SetColor(Palette::SiteText);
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
    // The caller has to check the result, since a null layout is logged and answered with nullptr
    // rather than an empty level.
    if (!layout) {
        Engine::Log::Error("[Level] No usable level layout at 'Levels/Prison'; the prison is empty");
        return nullptr;
    }
    Engine::Runtime::BuildScope scope(runtime);
    Game::Level::BuildOptions options;
    // DrawFigure is handed over as a callback, so the walking side can dress figures without
    // depending on the drawing code.
    options.DecorateFigure = DrawFigure;
    options.NavMeshCacheFolder = NavMeshCacheFolder();
    return Game::Level::BuildLevel(runtime, *layout, options);
}

void DrawGameLevel(Engine::Runtime& runtime, Game::Level::LevelRoot& levelRoot,
                   Game::Core::World::WorldState* world) {
    Engine::Runtime::BuildScope scope(runtime);
    Game::Level::LevelRoot* level = &levelRoot;
    Engine::GameObject& root = level->GetGameObject();

    auto& offers = runtime.CreateObject("Room offers", &root).AddComponent<StateRoomOffers>();
    offers.SetWorld(world);
    for (const Game::Level::RoomLayout& room : level->Layout().Rooms) {
        if (Engine::GameObject* object = level->FindRoom(room.Id)) {
            // A null world gives every room a null state, which DrawRoom accepts.
            auto* state = world != nullptr ? world->Business().Rooms().GetItem(room.Id) : nullptr;
            DrawRoom(*object, room, level->Layout(), state).SetOffers(&offers);
            // Must follow DrawRoom, which marks what is under the room static as it finishes its
            // drawing; this label is added afterwards because its text changes.
            DrawCellCountdown(*object, room);
        }
    }
    DrawFloor(root, level->Layout());
    for (const Game::Level::VanRoadLayout& road : level->Layout().VanRoads) {
        // A road without a spline is skipped.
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
    // The vans' arrivals and the prisoners stepping out answered where they happen.
    runtime.CreateObject("Arrival effects", &root).AddComponent<ArrivalEffects>().Setup(runtime);
    runtime.CreateObject("Day and night", &root).AddComponent<DayNightLight>();

    // The camera and the taps come with the selection (LevelSelection.h), built by the game scene.
}

} // namespace Game::WorldView
