#pragma once
// Hands the game scene's sound events to the game sounds: the van's arrival plays Van, and every
// reward paid (through the reward path, or the offline earnings' collect) plays Collect. A scene
// without one of them (no prison yet, no audio) simply has that sound silent.

namespace Engine {
class Runtime;
}

namespace Game::App {

void WireGameSounds(Engine::Runtime& runtime);

} // namespace Game::App
