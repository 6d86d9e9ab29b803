/*
 * Leads the player from a window's required-room panel to the room in question, in two steps
 * joined by events. The display's signal stores the required room's id, blocks the camera and
 * closes the window; the Closed event then searches the selectables for that id. The selectables
 * are raw pointers not owned here, and null entries are skipped.
 */
#include "ui/Windows/Opening/RequiredRoomChecker.h"

#include "camera_input/CameraControl/CameraMovement.h"
#include "camera_input/Selectable/RoomSelectable.h"
#include "ui/Windows/Opening/BuildRoomRequiredDisplay.h"
#include "ui/Windows/Window.h"
#include "world_state/Rooms/RoomState.h"

namespace Game::UI::Windows::Opening {

void RequiredRoomChecker::Setup(BuildRoomRequiredDisplay* display,
                                CameraControl::CameraMovement* cameraMovement,
                                std::vector<Selectable::RoomSelectable*> roomSelectables) {
    _cameraMovement = cameraMovement;
    _roomSelectables = std::move(roomSelectables);
    // The earlier display is dropped first, so passing a null display leaves the checker listening
    // to none.
    _selected.Disconnect();
    if (display != nullptr) {
        _selected = display->RequireRoomSelected().Subscribe(
            [this](Window& window, Core::World::Rooms::RoomState& room) {
                OnRequireRoomSelected(window, room);
            });
    }
}

void RequiredRoomChecker::OnRequireRoomSelected(Window& window, Core::World::Rooms::RoomState& room) {
    if (window.IsLocked()) {
        return; // it would not close: the camera stays free and nothing waits for a close
    }
    _targetRoom = room.Config().RequiredRoomId;
    if (_cameraMovement != nullptr) {
        _cameraMovement->SetBlock(true);
    }
    _closed.Disconnect();
    // Subscribed before Close, so that a Closed raised during that very call is still heard.
    _closed = window.Closed().Subscribe([this](Window&) { OnWindowClosed(); });
    window.Close();
}

void RequiredRoomChecker::OnWindowClosed() {
    // One shot: later closes of the same window must not move the player.
    _closed.Disconnect();
    Selectable::RoomSelectable* target = nullptr;
    for (Selectable::RoomSelectable* selectable : _roomSelectables) {
        if (selectable != nullptr && selectable->CheckRoom(_targetRoom)) {
            target = selectable;
            // The first selectable that accepts the id wins.
            break;
        }
    }
    if (target == nullptr) {
        // Nowhere to go: the camera comes back from the site and the player has it again.
        if (_cameraMovement != nullptr) {
            _cameraMovement->SetBlock(false);
            _cameraMovement->ReturnToRememberedPosition();
        }
        return;
    }
    target->Select();
    if (_cameraMovement != nullptr) {
        _cameraMovement->SetBlock(false);
    }
}

void RequiredRoomChecker::OnDestroy() {
    _selected.Disconnect();
    _closed.Disconnect();
}

} // namespace Game::UI::Windows::Opening
