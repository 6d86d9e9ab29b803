/*
 * Leads a tapped room through its windows, together with the camera, the shown flag and the picked
 * unit's highlight. A closed room gets the opening window; if the room is open by the time that
 * window has closed, the room window follows. An open room goes straight to the room window, where
 * each picked unit is matched to its selector on the field. The camera position is remembered once
 * at the start, before any flight, and is returned to when the sequence ends with a window
 * closing.
 */
#include "camera_input/Selectable/RoomSelectable.h"

#include "camera_input/CameraControl/CameraMovement.h"
#include "camera_input/Improved/ImprovedPlaceSelector.h"
#include "camera_input/Selectable/ISelectionWindow.h"
#include "world_state/Improved/ImprovedState.h"
#include "world_state/Rooms/RoomState.h"

namespace Game::Selectable {

void RoomSelectable::SetPlaces(std::vector<Improved::ImprovedPlaceSelector*> servicePlaces,
                               std::vector<Improved::ImprovedPlaceSelector*> contentPlaces) {
    _servicePlaces = std::move(servicePlaces);
    _contentPlaces = std::move(contentPlaces);
    // The joined list serves OnUnitSelected, where a picked unit may be of either sort; the
    // separate lists serve lookups by id, so a service and a content place may share a number.
    _places = _servicePlaces;
    _places.insert(_places.end(), _contentPlaces.begin(), _contentPlaces.end());
}

bool RoomSelectable::WindowsClosed() const {
    return IsFullyClosed(_roomOpeningWindow) && IsFullyClosed(_roomWindow);
}
bool RoomSelectable::IsRoomOpen() const {
    return _room != nullptr && _room->IsOpen();
}
int RoomSelectable::RoomId() const {
    return _room != nullptr ? _room->Id() : 0;
}
bool RoomSelectable::CheckRoom(int roomId) const {
    return _room != nullptr && _room->Id() == roomId;
}

void RoomSelectable::Select() {
    if (_room == nullptr || !WindowsClosed()) {
        return;
    }
    if (_cameraMovement != nullptr) {
        // Remembered before either branch, because the unit flights and the return after a
        // purchase rely on this position.
        _cameraMovement->RememberCurrentPosition();
    }
    if (IsRoomOpen()) {
        OpenRoomWindow();
        return;
    }
    if (_cameraMovement != nullptr) {
        _cameraMovement->MoveToTarget(_closedRoomCameraTargetPoint, false);
    }
    if (_roomOpeningWindow != nullptr) {
        // Two events are needed: the start of closing ends an unsuccessful visit, while the end of
        // closing is the moment the room window may open.
        _openingClosing = _roomOpeningWindow->ClosingStarted().Subscribe([this] { OnOpeningClosing(); });
        _openingClosed = _roomOpeningWindow->ClosingFinished().Subscribe([this] { OnOpeningClosed(); });
        _roomOpeningWindow->ShowTarget(SelectionTarget::Room, RoomId());
        SetShown(true);
        _roomOpeningWindow->Open();
    }
}

void RoomSelectable::SetShown(bool shown) {
    // Listeners hear only real changes. When a purchase leads on to the room window, the flag is
    // already true and the second SetShown(true) raises no event.
    if (_shown != shown) {
        _shown = shown;
        _shownChanged.Invoke(shown);
    }
}

void RoomSelectable::OpenRoomWindow() {
    if (_roomWindow == nullptr) {
        return;
    }
    // Subscribed before Open, so a unit reported while the window opens is handled too. A window
    // that lists no units returns null here.
    if (Vorn::Sink<Improved::ImprovedState&>* display = _roomWindow->UnitSelected()) {
        _displaySelected =
            display->Subscribe([this](Improved::ImprovedState& state) { OnUnitSelected(state); });
    }
    _roomWindow->ShowTarget(SelectionTarget::Room, RoomId());
    SetShown(true);
    _roomWindow->Open();
    _roomWindowClosing = _roomWindow->ClosingStarted().Subscribe([this] { OnRoomWindowClosing(); });
    OnSelected();
}

void RoomSelectable::SelectService(int serviceId) {
    SelectFrom(_servicePlaces, serviceId);
}
void RoomSelectable::SelectContent(int contentId) {
    SelectFrom(_contentPlaces, contentId);
}

void RoomSelectable::SelectFrom(const std::vector<Improved::ImprovedPlaceSelector*>& list, int id) {
    if (!IsRoomOpen() || !WindowsClosed()) {
        return;
    }
    if (_cameraMovement != nullptr) {
        _cameraMovement->RememberCurrentPosition();
    }
    Improved::ImprovedPlaceSelector* found = nullptr;
    for (Improved::ImprovedPlaceSelector* selector : list) {
        // A selector without a state reports id 0, so the state is checked first to keep a request
        // for id 0 from matching it.
        if (selector != nullptr && selector->GetImprovedState() != nullptr && selector->Id() == id) {
            found = selector;
            break;
        }
    }
    // The window opens even when no place has the id; only the pick is skipped then.
    OpenRoomWindow();
    if (found != nullptr) {
        if (_roomWindow != nullptr) {
            _roomWindow->SelectUnit(*found->GetImprovedState());
        }
        // Called directly so that the highlight and flight don't depend on the window reporting a
        // pick made by code. If it does report it, the second run just deselects and reselects the
        // same selector.
        OnUnitSelected(*found->GetImprovedState());
    }
}

void RoomSelectable::OnUnitSelected(Improved::ImprovedState& state) {
    // The old highlight goes first, so at most one place is selected, and none if the new unit has
    // no place.
    if (_currentPlaceSelector != nullptr) {
        _currentPlaceSelector->Deselect();
        _currentPlaceSelector = nullptr;
    }
    for (Improved::ImprovedPlaceSelector* selector : _places) {
        // Matched by the state's address, not its id, since the joined list may hold equal ids.
        if (selector != nullptr && selector->GetImprovedState() == &state) {
            _currentPlaceSelector = selector;
            break;
        }
    }
    if (_currentPlaceSelector == nullptr) {
        return; // a unit without a place on the field: no highlight, no flight
    }
    _currentPlaceSelector->Select();
    if (_cameraMovement != nullptr && _currentPlaceSelector->CameraTargetPoint() != nullptr) {
        _cameraMovement->MoveToTarget(_currentPlaceSelector->CameraTargetPoint(), false);
    }
}

void RoomSelectable::OnOpeningClosing() {
    _openingClosing.Disconnect();
    if (IsRoomOpen()) {
        return; // just bought: the room window follows once this one has closed
    }
    SetShown(false);
    if (_cameraMovement != nullptr) {
        _cameraMovement->ReturnToRememberedPosition();
    }
}

void RoomSelectable::OnOpeningClosed() {
    _openingClosed.Disconnect();
    if (IsRoomOpen()) {
        OpenRoomWindow(); // just bought: straight on to the room window, the camera already remembered
    }
    // With no room window, no later closing event would clear the flag. For a room not bought it
    // is already false, and this call changes nothing.
    if (_roomWindow == nullptr) {
        SetShown(false);
    }
}

void RoomSelectable::OnRoomWindowClosing() {
    _displaySelected.Disconnect();
    _roomWindowClosing.Disconnect();
    // Deselected and cleared here so that the next visit starts without a current place.
    if (_currentPlaceSelector != nullptr) {
        _currentPlaceSelector->Deselect();
        _currentPlaceSelector = nullptr;
    }
    if (_cameraMovement != nullptr) {
        _cameraMovement->ReturnToRememberedPosition();
    }
    SetShown(false);
    OnDeselected();
}

void RoomSelectable::OnDestroy() {
    // All four handlers capture this object, so none may stay connected to a window that outlives
    // it.
    _displaySelected.Disconnect();
    _roomWindowClosing.Disconnect();
    _openingClosing.Disconnect();
    _openingClosed.Disconnect();
    SelectableGroup::OnDestroy();
}

} // namespace Game::Selectable
