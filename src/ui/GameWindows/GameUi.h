#pragma once
// The interface of the game scene: the game's look on Dear ImGui, the window register with its Back
// key, the HUD and the windows the field's taps open.

namespace Engine {
class Runtime;
}
namespace Vorn {
template <class... Args> class Sink;
}

namespace Game::UI::Windows {
class WindowActivity;
}
namespace Game::UI::Hud {
class Hud;
}

namespace Game::UI::GameWindows {

class SiteWindow;

struct GameUi {
    Windows::WindowActivity* Activity = nullptr;
    Hud::Hud* Hud = nullptr;
    SiteWindow* Site = nullptr;
};

// Builds it into the current scene; the Back key is switched on when `initialized` fires.
GameUi BuildGameUi(Engine::Runtime& runtime, Vorn::Sink<>* initialized);

} // namespace Game::UI::GameWindows
