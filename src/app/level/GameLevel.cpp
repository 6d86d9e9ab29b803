#include "app/level/GameLevel.h"

#include "app/level/LevelDrawing.h"
#include "app/level/LevelViews.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "movement/Level/LevelRoot.h"

namespace Game::App::Level {

Game::Level::LevelRoot* BuildGameLevel(Engine::Runtime& runtime) {
    std::optional<Game::Level::LevelLayout> layout = Game::Level::LoadLevel("Levels/Prison");
    if (!layout) {
        Engine::Log::Error("[Level] No usable level layout at 'Levels/Prison'; the prison is empty");
        return nullptr;
    }
    Engine::Runtime::BuildScope scope(runtime);
    Game::Level::BuildOptions options;
    options.DecorateFigure = DrawFigure;
    Game::Level::LevelRoot* level = Game::Level::BuildLevel(runtime, *layout, options);
    Engine::GameObject& root = level->GetGameObject();

    for (const Game::Level::RoomLayout& room : level->Layout().Rooms) {
        if (Engine::GameObject* object = level->FindRoom(room.Id)) {
            DrawRoom(*object, room);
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

    Engine::GameObject& camera = runtime.CreateObject("Main Camera", &root);
    const auto& targets = level->Layout().CameraTargets;
    const Engine::Vector3 at = targets.empty() ? Engine::Vector3{} : targets.front().At;
    camera.SetPosition(at);
    auto& view = camera.AddComponent<Engine::Camera>();
    view.SetOrthographicSize(targets.empty() ? 20.0f : targets.front().Size);
    view.SetBackgroundColor(Engine::Color::Hex(0x5B7F4A)); // grass beyond the walls
    camera.AddComponent<CameraControl>().SetLimits(4.0f, 90.0f, -80.0f, -50.0f, 170.0f, 40.0f);
    return level;
}

} // namespace Game::App::Level
