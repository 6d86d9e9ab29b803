#pragma once
// What the game scene adds to the interface once the field's selectables exist: the reward buttons on
// the opening windows, the way from a shortage panel to the energy or water room, and the way from the
// required-room panel to that room.

namespace Engine {
class Runtime;
}
namespace Game::UI::GameWindows {
struct GameUi;
}
namespace Game::WorldView {
struct LevelSelection;
}

namespace Game::App {

void WireGameWindows(Engine::Runtime& runtime, const UI::GameWindows::GameUi& ui,
                     const WorldView::LevelSelection& selection);

} // namespace Game::App
