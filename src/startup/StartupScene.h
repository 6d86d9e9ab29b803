#pragma once
// The preload scene's objects: the game state root, the save singleton, the autosave, the update
// dispatcher (all surviving the change to the game scene) and the preload window with its screen.

namespace Engine {
class Runtime;
}

namespace Game::Startup {

// Builds the preload scene (build index 0) into the runtime. The save folder is the app's persistent
// data folder (Engine::AppInfo, which --data-dir sets).
void BuildPreloadScene(Engine::Runtime& runtime);

// The game scene's start-up objects (the ticker and the pause measure, the Initializer with its
// GameInfoInitializer, and the start of the world clock), for its builder.
void BuildGameSceneStartup(Engine::Runtime& runtime);

} // namespace Game::Startup
