/*
 * Moves the player from a shortage panel to a room through a chain of one-shot waits. GoTo stores
 * the target, blocks the camera and closes the window; OnWindowClosed selects the target; Unblock
 * frees the camera when either watched window opens.
 */
#include "ui/Windows/Room/RequiredUnilitiesChecker.h"

#include "camera_input/CameraControl/CameraMovement.h"
#include "camera_input/Selectable/RoomSelectable.h"
#include "ui/Windows/Room/UtilitiesRequiredDisplay.h"
#include "ui/Windows/Window.h"

namespace Game::UI::Windows::Room {

void RequiredUnilitiesChecker::Watch(UtilitiesRequiredDisplay& display) {
    _displays.emplace_back(display.RequireEnergySelected().Subscribe(
        [this](Window& window) { GoTo(window, _energyRoomSelectable); }));
    _displays.emplace_back(display.RequireWaterSelected().Subscribe(
        [this](Window& window) { GoTo(window, _waterRoomSelectable); }));
}

void RequiredUnilitiesChecker::GoTo(Window& window, Selectable::RoomSelectable* target) {
    if (window.IsLocked()) {
        return; // it would not close: leave the camera as it is and wait for nothing
    }
    _closed.Disconnect();
    _target = target;
    if (_cameraMovement != nullptr) {
        _cameraMovement->SetBlock(true);
    }
    // Subscribed before Close, so a closing reported inside that call is still heard.
    _closed = window.Closed().Subscribe([this](Window&) { OnWindowClosed(); });
    window.Close();
}

void RequiredUnilitiesChecker::OnWindowClosed() {
    // One-shot: a later closing of the same window must not select a room again.
    _closed.Disconnect();
    if (_target == nullptr) {
        Unblock();
        return;
    }
    // Whichever window the selection opens frees the camera once it is open.
    if (_roomWindow != nullptr) {
        _opened = _roomWindow->Opened().Subscribe([this](Window&) { Unblock(); });
    }
    if (_roomOpeningWindow != nullptr) {
        _openingOpened = _roomOpeningWindow->Opened().Subscribe([this](Window&) { Unblock(); });
    }
    // The member is cleared before Select, so a new target stored during that call is not wiped
    // afterwards.
    Selectable::RoomSelectable* target = _target;
    _target = nullptr;
    target->Select();
    // If both windows are still in state Close, no Opened is on its way and the camera would stay
    // blocked.
    const bool opening =
        (_roomWindow != nullptr && _roomWindow->State() != Selectable::StateWindow::Close) ||
        (_roomOpeningWindow != nullptr && _roomOpeningWindow->State() != Selectable::StateWindow::Close);
    if (!opening) {
        Unblock(); // the selection opened nothing
    }
}

void RequiredUnilitiesChecker::Unblock() {
    _opened.Disconnect();
    _openingOpened.Disconnect();
    if (_cameraMovement != nullptr) {
        _cameraMovement->SetBlock(false);
    }
}

// The handlers capture this, so they are dropped with the object.
void RequiredUnilitiesChecker::OnDestroy() {
    _displays.clear();
    _closed.Disconnect();
    _opened.Disconnect();
    _openingOpened.Disconnect();
}

} // namespace Game::UI::Windows::Room
