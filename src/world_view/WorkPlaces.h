#pragma once
// The places on the field where money is made, as the player sees and taps them:
//  - every service point shows its service timer as a bar over it while it serves, and is the
//    tappable "service:<room>/<point>" (point ids as the room's service state numbers them, from 1
//    over its places in order) that a tap speeds up while it serves, with the coins;
//  - every manager stands as a figure with its coins, the tappable "manager:<n>" (n from 1).
// The prison world puts the timers, speed-ups and coins on them (PrisonWorld.h); this adds the look
// and the taps. Headless nothing here is drawn; the taps and the UI dump work the same.

namespace Engine {
class GameObject;
class Runtime;
} // namespace Engine
namespace Game::Level {
class LevelRoot;
}

namespace Game::WorldView {

// The bars over the service points, and the managers' figures. Before the scene's objects wake.
void DrawWorkPlaces(Engine::Runtime& runtime, Game::Level::LevelRoot& level);
// The service points' and managers' colliders and tappables.
void AddWorkPlaceTappables(Engine::Runtime& runtime, Game::Level::LevelRoot& level);

} // namespace Game::WorldView
