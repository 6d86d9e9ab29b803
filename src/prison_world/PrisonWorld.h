#pragma once
// The prison world's entry points for the game scene.
//
// RegisterPrisonWorldTemplates: the templates this layer instantiates at run time.
// BuildPrisonWorld: binds the built level to the world state, as a list of named steps (PrisonWorld.cpp):
// the rooms with their openers, their content, the profit accrual and the night time, and the World that
// starts them in order (rooms, prison; then on Initialized: prisoners, admission, arrival, the ticker). The
// game scene calls it after building the level and before drawing it, inside its build scope; the start-up
// steps join the scene's Initializer (when there is one) after those already listed.

namespace Engine {
class Runtime;
}
namespace Game::Level {
class LevelRoot;
}
namespace Game::Core::World {
class WorldState;
}

namespace Game::GameWorld {

class World;

void RegisterPrisonWorldTemplates(Engine::Runtime& runtime);

// Returns the world's start-up object (under "Prison World").
World& BuildPrisonWorld(Engine::Runtime& runtime, Level::LevelRoot& level, Core::World::WorldState& state);

} // namespace Game::GameWorld
