#pragma once
// Wires the rewards and the windows around them into the game scene: the reward accrual (also the
// missions' reward path), the money bonus and double-profit windows with their HUD buttons, the
// missions window with its badge and its "go there" to the rooms, the offline earnings offer, the
// rate-the-game prompt and the prompts queued at start. The start-up steps are the scene
// initializer's entries; the designers' values come from "Game/Configs/WindowsConfig".

namespace Engine {
class Runtime;
}
namespace Game::Core {
class GameInfo;
}
namespace Game::UI::GameWindows {
struct GameUi;
}
namespace Game::WorldView {
struct LevelSelection;
}

namespace Game::App {

void BuildRewardWindows(Engine::Runtime& runtime, Core::GameInfo& gameInfo, const UI::GameWindows::GameUi& ui,
                        const WorldView::LevelSelection& selection);

} // namespace Game::App
