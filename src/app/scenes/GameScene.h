#pragma once
// The game scene (build index 1): the start-up objects that initialize the scene, and the prison.

namespace Engine {
class Runtime;
}

namespace Game::App {

constexpr int GameSceneIndex = 1;

void BuildGameScene(Engine::Runtime& runtime);

} // namespace Game::App
