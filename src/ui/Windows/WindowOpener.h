#pragma once
// Buttons that open windows: each record's button opens its window (wired when set up, whether or
// not the opener's object is active).

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"

#include <vector>

namespace Game::UI::Widgets {
class Button;
}

namespace Game::UI::Windows {

class Window;

struct WindowData {
    Window* Target = nullptr;
    Widgets::Button* OpenButton = nullptr;
};

class WindowOpener final : public Engine::Behaviour {
public:
    void SetWindows(std::vector<WindowData> windows);

private:
    std::vector<WindowData> _windows;
    std::vector<Vorn::ScopedConnection> _connections;
};

} // namespace Game::UI::Windows
