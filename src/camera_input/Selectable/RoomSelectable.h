#pragma once
// A room on the field. Tapped while not yet bought, it flies the camera to the building site and
// opens the opening window (bought there, the room window follows at once); tapped while open, it
// opens the room window and flies to each unit the player picks there, highlighting it. When the
// window starts closing the camera flies back.
//
// Supports: nothing while either window is not fully closed; SelectService / SelectContent (the
// mission guidance's way in); CheckRoom. A missing window, selector or camera target skips that step
// (no highlight, no flight) instead of failing.

#include "framework/Collections/SelectableBehaviour.h"
#include "framework/Events/Event.h"
#include "prison_world/Handlers/MissionSolveHandler.h"

#include <vector>

namespace Game::Core::World::Rooms {
class RoomState;
}
namespace Game::CameraControl {
class CameraMovement;
class CameraTargetPoint;
} // namespace Game::CameraControl
namespace Game::Improved {
class ImprovedPlaceSelector;
class ImprovedState;
} // namespace Game::Improved

namespace Game::Selectable {

class ISelectionWindow;

// It is what the missions' "go there" selects (the handlers' IRoomSelectable).
class RoomSelectable final : public Vorn::Common::Selectable::SelectableGroup,
                             public Handlers::IRoomSelectable {
public:
    void SetRoom(Core::World::Rooms::RoomState* room) { _room = room; }
    void SetWindows(ISelectionWindow* openingWindow, ISelectionWindow* roomWindow) {
        _roomOpeningWindow = openingWindow;
        _roomWindow = roomWindow;
    }
    void SetCameraMovement(CameraControl::CameraMovement* movement) { _cameraMovement = movement; }
    void SetClosedRoomCameraTargetPoint(CameraControl::CameraTargetPoint* point) {
        _closedRoomCameraTargetPoint = point;
    }
    void SetPlaces(std::vector<Improved::ImprovedPlaceSelector*> servicePlaces,
                   std::vector<Improved::ImprovedPlaceSelector*> contentPlaces);

    void Select() override;
    void SelectService(int serviceId) override;
    void SelectContent(int contentId) override;
    bool CheckRoom(int roomId) const;
    Improved::ImprovedPlaceSelector* CurrentPlaceSelector() const { return _currentPlaceSelector; }
    // Whether a window (the opening window or the room window) shows this room: on from the tap
    // until that window starts closing (through a purchase straight on to the room window). The
    // field outlines the room while it is on.
    bool IsShown() const { return _shown; }
    Vorn::Sink<bool>& ShownChanged() { return _shownChanged; }

protected:
    void OnDestroy() override;

private:
    bool WindowsClosed() const;
    bool IsRoomOpen() const;
    int RoomId() const;
    void OpenRoomWindow();
    void SelectFrom(const std::vector<Improved::ImprovedPlaceSelector*>& list, int id);
    void OnUnitSelected(Improved::ImprovedState& state);
    void OnOpeningClosing();
    void OnOpeningClosed();
    void OnRoomWindowClosing();
    void SetShown(bool shown);

    Core::World::Rooms::RoomState* _room = nullptr;
    ISelectionWindow* _roomOpeningWindow = nullptr;
    ISelectionWindow* _roomWindow = nullptr;
    CameraControl::CameraMovement* _cameraMovement = nullptr;
    CameraControl::CameraTargetPoint* _closedRoomCameraTargetPoint = nullptr;
    std::vector<Improved::ImprovedPlaceSelector*> _places;
    std::vector<Improved::ImprovedPlaceSelector*> _servicePlaces;
    std::vector<Improved::ImprovedPlaceSelector*> _contentPlaces;
    Improved::ImprovedPlaceSelector* _currentPlaceSelector = nullptr;
    Vorn::ScopedConnection _displaySelected;
    Vorn::ScopedConnection _roomWindowClosing;
    Vorn::ScopedConnection _openingClosing;
    Vorn::ScopedConnection _openingClosed;
    bool _shown = false;
    Vorn::Event<bool> _shownChanged;
};

} // namespace Game::Selectable
