/*
 * Keeps the opened windows in order and sends Back to the newest one. Add also subscribes to the
 * window's Closing, which takes it off the list, so Close needs no call back here.
 */
#include "ui/Windows/WindowActivity.h"

#include "engine/input/Input.h"
#include "ui/Windows/Window.h"

namespace Game::UI::Windows {

void WindowActivity::Update() {
    if (_isActive && Engine::Input::BackPressed()) {
        CloseLastWindow();
    }
}

void WindowActivity::SwitchOnWith(Vorn::Sink<>& initialized) {
    _initialized = initialized.Subscribe([this] {
        _isActive = true;
        _initialized.Disconnect();
    });
}

void WindowActivity::CloseLastWindow() {
    if (!_windows.empty()) {
        _windows.back()->Close();
    }
}

void WindowActivity::Add(Window& window) {
    _windows.push_back(&window);
    _closing.emplace_back(&window, window.Closing().Subscribe([this](Window& w) { OnWindowClosed(w); }));
}

void WindowActivity::OnWindowClosed(Window& window) {
    // Going backwards, an erase does not shift entries still to be visited; every registration of
    // the window goes.
    for (std::size_t i = _windows.size(); i-- > 0;) {
        if (_windows[i] == &window) {
            _windows.erase(_windows.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    std::erase_if(_closing, [&window](const auto& entry) { return entry.first == &window; });
}

} // namespace Game::UI::Windows
