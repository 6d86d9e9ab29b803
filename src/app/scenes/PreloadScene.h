#pragma once
// The placeholder preload scene (build index 0): a title and a loading bar, then the game scene.

namespace Engine {
class Runtime;
}

namespace Game::App {

constexpr int PreloadSceneIndex = 0;

void BuildPreloadScene(Engine::Runtime& runtime);

} // namespace Game::App
