/*
 * Ties each opening to one timed routine, whose id _wait holds while it is pending.
 */
#include "ui/Windows/BlockWindow.h"

namespace Game::UI::Windows {

void BlockWindow::Open() {
    Window::Open();
    if (_wait) {
        StopRoutine(_wait);
    }
    _wait = StartRoutine(WaitAndClose());
}

void BlockWindow::Close() {
    if (_wait) {
        StopRoutine(_wait);
        _wait = {};
    }
    Window::Close();
}

Engine::Routine BlockWindow::WaitAndClose() {
    co_await Engine::WaitForSeconds{CloseAfterSeconds};
    // Cleared first, so Close doesn't stop the routine it runs in.
    _wait = {};
    Close();
}

} // namespace Game::UI::Windows
