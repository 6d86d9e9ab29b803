#pragma once
// Takes the player from a shortage panel to the room that makes the missing utility: the camera is
// blocked, the window the panel sits in closes, then the energy (or water) room is selected, and the
// camera is free again once that room's window (or, while the room is still closed, its opening
// window) has opened.
//
// Supports: every display of the scene (Watch); a locked window (nothing happens: the camera is not
// blocked and no handler stays behind); a missing selectable (the camera is unblocked at once).
// Does not support: going to a room other than the energy and the water room.

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"

#include <vector>

namespace Game::CameraControl {
class CameraMovement;
}
namespace Game::Selectable {
class RoomSelectable;
}

namespace Game::UI::Windows {
class Window;
}

namespace Game::UI::Windows::Room {

class UtilitiesRequiredDisplay;

class RequiredUnilitiesChecker final : public Engine::Behaviour {
public:
    void Setup(Window* roomWindow, Window* roomOpeningWindow, Selectable::RoomSelectable* energyRoom,
               Selectable::RoomSelectable* waterRoom, CameraControl::CameraMovement* cameraMovement) {
        _roomWindow = roomWindow;
        _roomOpeningWindow = roomOpeningWindow;
        _energyRoomSelectable = energyRoom;
        _waterRoomSelectable = waterRoom;
        _cameraMovement = cameraMovement;
    }
    void Watch(UtilitiesRequiredDisplay& display);

protected:
    void OnDestroy() override;

private:
    void GoTo(Window& window, Selectable::RoomSelectable* target);
    void OnWindowClosed();
    void Unblock();

    Window* _roomWindow = nullptr;
    Window* _roomOpeningWindow = nullptr;
    Selectable::RoomSelectable* _energyRoomSelectable = nullptr;
    Selectable::RoomSelectable* _waterRoomSelectable = nullptr;
    CameraControl::CameraMovement* _cameraMovement = nullptr;
    Selectable::RoomSelectable* _target = nullptr;
    std::vector<Vorn::ScopedConnection> _displays;
    Vorn::ScopedConnection _closed, _opened, _openingOpened;
};

} // namespace Game::UI::Windows::Room
