#include "app/scenes/PreloadScene.h"

#include "app/level/GameLevel.h"
#include "app/scenes/NavMeshPrewarm.h"
#include "engine/core/Runtime.h"
#include "startup/StartupScene.h"

namespace Game::App {

void BuildPreloadScene(Engine::Runtime& runtime) {
    // The state root, the savers and the preload window; the window loads the game scene behind it.
    Game::Startup::BuildPreloadScene(runtime);
    // A first start's navigation mesh is built into the cache while the loading screen waits.
    runtime.CreateObject("Navigation Prewarm")
        .AddComponent<NavMeshPrewarm>()
        .Setup(Level::GameLevelPath, Level::NavMeshCacheFolder());
}

} // namespace Game::App
