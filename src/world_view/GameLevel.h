#pragma once
// The prison of the game scene: the walking side built from the shipped layout, with its look, the
// debug overlay (the camera comes with LevelSelection.h).

namespace Engine {
class Runtime;
}
namespace Game::Level {
class LevelRoot;
struct LevelLayout;
} // namespace Game::Level
namespace Game::Core::World {
class WorldState;
}

#include <memory>
#include <string>

namespace Game::WorldView {

// The shipped level, and the folder its navigation mesh is cached in (the preload warms it).
constexpr const char* GameLevelPath = "Levels/Prison";
std::string NavMeshCacheFolder();

// Builds the walking side of the given layout (the start-up parses "Levels/Prison") into the current
// scene; nullptr (logged) without a usable layout.
Game::Level::LevelRoot* BuildGameLevel(Engine::Runtime& runtime,
                                       const std::shared_ptr<const Game::Level::LevelLayout>& layout);
// Adds the look to a built level: rooms and sites, countdowns, the service timers and the managers.
// The look follows the given game state (nullptr: drawn as the layout says, nothing on offer); the
// state must outlive the scene.
void DrawGameLevel(Engine::Runtime& runtime, Game::Level::LevelRoot& level,
                   Game::Core::World::WorldState* world);

} // namespace Game::WorldView
