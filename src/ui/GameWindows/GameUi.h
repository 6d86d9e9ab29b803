#pragma once
// The interface of the game scene: the game's look on Dear ImGui, the window register with its Back
// key, the HUD, the windows the field's taps open (the room window and the three opening windows) and
// the prisoners window. The windows' start-up steps are entries of the scene's initializer (run at
// once when the scene has none).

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

namespace Game::UI::Windows::Room {
class RoomWindow;
}
namespace Game::UI::Windows::Prisoners {
class PrisonersWindow;
}
namespace Game::UI::Windows::Opening {
class RoomOpeningWindow;
class PrisonBlockOpeningWindow;
class PrisonSectorOpeningWindow;
} // namespace Game::UI::Windows::Opening

namespace Game::UI::GameWindows {

struct GameUi {
    Windows::WindowActivity* Activity = nullptr;
    Hud::Hud* Hud = nullptr;
    // The windows a tap on the field opens; null while no game state is loaded.
    Windows::Room::RoomWindow* Room = nullptr;
    Windows::Opening::RoomOpeningWindow* RoomOpening = nullptr;
    Windows::Opening::PrisonBlockOpeningWindow* BlockOpening = nullptr;
    Windows::Opening::PrisonSectorOpeningWindow* SectorOpening = nullptr;
    // The HUD's prisoners button opens it; null while no game state is loaded.
    Windows::Prisoners::PrisonersWindow* Prisoners = nullptr;
};

// Builds it into the current scene; the Back key is switched on when `initialized` fires.
GameUi BuildGameUi(Engine::Runtime& runtime, Vorn::Sink<>* initialized);

} // namespace Game::UI::GameWindows
