#include "app/scenes/PreloadScene.h"

#include "app/scenes/NavMeshPrewarm.h"
#include "engine/core/Runtime.h"
#include "startup/StartupScene.h"
#include "world_view/GameLevel.h"

namespace Game::App {

void BuildPreloadScene(Engine::Runtime& runtime) {
    // The state root, the savers and the preload window; the window loads the game scene behind it.
    Game::Startup::BuildPreloadScene(runtime);
    // A first start's navigation mesh is built into the cache while the loading screen waits.
    runtime.CreateObject("Navigation Prewarm")
        .AddComponent<NavMeshPrewarm>()
        .Setup(WorldView::GameLevelPath, WorldView::NavMeshCacheFolder());
}

} // namespace Game::App
