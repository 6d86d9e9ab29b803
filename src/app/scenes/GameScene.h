#pragma once
// The placeholder game scene (build index 1): the prison grounds, empty for now.

namespace Engine {
class Runtime;
}

namespace Game::App {

constexpr int GameSceneIndex = 1;

void BuildGameScene(Engine::Runtime& runtime);

} // namespace Game::App
