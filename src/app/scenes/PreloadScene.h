#pragma once
// The preload scene (build index 0): the game state root, the savers and the preload window, which
// loads the game scene in the background (src/startup/StartupScene.h).

namespace Engine {
class Runtime;
}

namespace Game::App {

constexpr int PreloadSceneIndex = 0;

void BuildPreloadScene(Engine::Runtime& runtime);

} // namespace Game::App
