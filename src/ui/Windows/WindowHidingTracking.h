#pragma once
// Fades a window out while another one is laid over it: the tracked window's Opening hides it, the
// tracked window's Closing (its start, not its end) shows it again.

#include "engine/core/Behaviour.h"

namespace Game::UI::Windows {

class Window;

class WindowHidingTracking final : public Engine::Behaviour {
public:
    void SetWindows(Window* currentWindow, Window* trackingWindow) {
        _currentWindow = currentWindow;
        _trackingWindow = trackingWindow;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTrackedOpening(Window& window);
    void OnTrackedClosing(Window& window);

    Window* _currentWindow = nullptr;
    Window* _trackingWindow = nullptr;
};

} // namespace Game::UI::Windows
