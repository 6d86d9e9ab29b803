/*
 * Runs the selection of a block or sector that is not yet bought: Select sends the camera to it
 * and opens the window, and the window's closing event sends the camera back and deselects the
 * part. The base class holds this flow, while the block and sector classes supply the bought test,
 * the id and the kind.
 */
#include "camera_input/Selectable/PrisonPartSelectable.h"

#include "camera_input/CameraControl/CameraMovement.h"
#include "camera_input/Selectable/ISelectionWindow.h"
#include "world_state/Prison/PrisonBlockState.h"

namespace Game::Selectable {

void PrisonPartSelectable::Select() {
    if (IsBought() || !IsFullyClosed(_openingWindow)) {
        return;
    }
    if (_cameraMovement != nullptr) {
        _cameraMovement->MoveToTarget(_cameraTargetPoint, true);
    }
    if (_openingWindow != nullptr) {
        // Subscribed before Open, so a close that starts at once is still heard. This connection
        // is also what IsSelected reports.
        _closing = _openingWindow->ClosingStarted().Subscribe([this] { OnWindowClosing(); });
        _openingWindow->ShowTarget(Kind(), PartId());
        _openingWindow->Open();
    }
    OnSelected();
}

void PrisonPartSelectable::OnWindowClosing() {
    // Dropped first, so IsSelected is already false when OnDeselected runs.
    _closing.Disconnect();
    if (_cameraMovement != nullptr) {
        _cameraMovement->ReturnToRememberedPosition();
    }
    OnDeselected();
}

void PrisonPartSelectable::OnDestroy() {
    // The handler captures this object, so it must not stay subscribed after destruction.
    _closing.Disconnect();
    SelectableGroup::OnDestroy();
}

bool PrisonBlockSelectable::IsBought() const {
    // Without a state the part counts as bought, which makes Select do nothing.
    return _prisonBlock == nullptr || _prisonBlock->IsOpen();
}
int PrisonBlockSelectable::PartId() const {
    return _prisonBlock != nullptr ? _prisonBlock->Id() : 0;
}
bool PrisonSectorSelectable::IsBought() const {
    return _prisonSector == nullptr || _prisonSector->IsOpen();
}
int PrisonSectorSelectable::PartId() const {
    return _prisonSector != nullptr ? _prisonSector->Id() : 0;
}

} // namespace Game::Selectable

namespace Game::Selectable {
SelectionTarget PrisonBlockSelectable::Kind() const {
    return SelectionTarget::Block;
}
SelectionTarget PrisonSectorSelectable::Kind() const {
    return SelectionTarget::Sector;
}
} // namespace Game::Selectable
