#include "app/scenes/GameScene.h"

#include "app/level/GameLevel.h"
#include "app/level/LevelSelection.h"
#include "engine/camera/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "startup/StartupScene.h"

namespace Game::App {

void BuildGameScene(Engine::Runtime& runtime) {
    Startup::BuildGameSceneStartup(runtime);
    Game::Level::LevelRoot* level = Level::BuildGameLevel(runtime);
    if (level != nullptr) {
        Level::BuildLevelSelection(runtime, *level);
    } else {
        // Without a usable layout the game still runs (the state goes on earning); show the grass.
        Engine::Log::Error("[Game] The prison layout could not be built; the game scene is empty");
        Engine::GameObject& camera = runtime.CreateObject("Main Camera");
        auto& view = camera.AddComponent<Engine::Camera>();
        view.SetOrthographicSize(9);
        view.SetBackgroundColor(Engine::Color::Hex(0x3E5C3A));
    }
}

} // namespace Game::App
