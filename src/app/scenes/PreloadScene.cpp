#include "app/scenes/PreloadScene.h"

#include "startup/StartupScene.h"

namespace Game::App {

void BuildPreloadScene(Engine::Runtime& runtime) {
    // The state root, the savers and the preload window; the window loads the game scene behind it.
    Game::Startup::BuildPreloadScene(runtime);
}

} // namespace Game::App
