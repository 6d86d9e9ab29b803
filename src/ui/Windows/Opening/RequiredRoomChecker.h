#pragma once
// Takes the player from the required-room panel to that room: the camera is blocked, the opening window
// closes, then the required room is selected (its room window, or its opening window while it is
// still closed) and the camera is free again at once. With no selectable for that room the camera
// flies back and is freed; a locked window changes nothing.

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"

#include <vector>

namespace Game::CameraControl {
class CameraMovement;
}
namespace Game::Selectable {
class RoomSelectable;
}
namespace Game::Core::World::Rooms {
class RoomState;
}
namespace Game::UI::Windows {
class Window;
}

namespace Game::UI::Windows::Opening {

class BuildRoomRequiredDisplay;

class RequiredRoomChecker final : public Engine::Behaviour {
public:
    void Setup(BuildRoomRequiredDisplay* display, CameraControl::CameraMovement* cameraMovement,
               std::vector<Selectable::RoomSelectable*> roomSelectables);

protected:
    void OnDestroy() override;

private:
    void OnRequireRoomSelected(Window& window, Core::World::Rooms::RoomState& room);
    void OnWindowClosed();

    CameraControl::CameraMovement* _cameraMovement = nullptr;
    std::vector<Selectable::RoomSelectable*> _roomSelectables;
    int _targetRoom = 0;
    Vorn::ScopedConnection _selected, _closed;
};

} // namespace Game::UI::Windows::Opening
