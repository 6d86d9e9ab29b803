/*
 * Listens to the tracked window's Opening from enable to disable, and to its Closing from one
 * opening to the next close; the handlers drive the current window's HidingController. SetWindows
 * has to run before OnEnable, which does the subscribing.
 */
#include "ui/Windows/WindowHidingTracking.h"

#include "ui/Windows/HidingAnimation.h"
#include "ui/Windows/Window.h"

namespace Game::UI::Windows {

void WindowHidingTracking::OnEnable() {
    if (_trackingWindow != nullptr) {
        _trackingWindow->Opening().Subscribe(this, &WindowHidingTracking::OnTrackedOpening);
    }
}

void WindowHidingTracking::OnDisable() {
    if (_trackingWindow != nullptr) {
        _trackingWindow->Opening().Unsubscribe(this, &WindowHidingTracking::OnTrackedOpening);
        _trackingWindow->Closing().Unsubscribe(this, &WindowHidingTracking::OnTrackedClosing);
    }
}

void WindowHidingTracking::OnTrackedOpening(Window& window) {
    if (_currentWindow != nullptr && _currentWindow->HidingController() != nullptr) {
        _currentWindow->HidingController()->Hide();
    }
    // Paired with the Unsubscribe in OnTrackedClosing, so repeated openings do not pile up
    // handlers.
    window.Closing().Subscribe(this, &WindowHidingTracking::OnTrackedClosing);
}

void WindowHidingTracking::OnTrackedClosing(Window& window) {
    window.Closing().Unsubscribe(this, &WindowHidingTracking::OnTrackedClosing);
    if (_currentWindow != nullptr && _currentWindow->HidingController() != nullptr) {
        _currentWindow->HidingController()->Show();
    }
}

} // namespace Game::UI::Windows
