/*
 * Binds a click handler to each record that has both a window and a button.
 */
#include "ui/Windows/WindowOpener.h"

#include "ui/Widgets/Button.h"
#include "ui/Windows/Window.h"

namespace Game::UI::Windows {

void WindowOpener::SetWindows(std::vector<WindowData> windows) {
    _windows = std::move(windows);
    _connections.clear();
    for (const WindowData& data : _windows) {
        if (data.Target == nullptr || data.OpenButton == nullptr) {
            continue;
        }
        // The lambda keeps this raw pointer, so the window must outlive the connection.
        Window* window = data.Target;
        _connections.emplace_back(data.OpenButton->Clicked().Subscribe([window] { window->Open(); }));
    }
}

} // namespace Game::UI::Windows
