#pragma once
// What every part is given right before it starts: the game state as the tutorial sees it.

namespace Game::Core::World {
class WorldState;
}

namespace Game::Tutorial {

class ITutorialProgress;

struct TutorialContext {
    Core::World::WorldState* World = nullptr; // money, rooms, world time; null without a game state
    ITutorialProgress* Progress = nullptr;    // the saved completed flag
};

} // namespace Game::Tutorial
