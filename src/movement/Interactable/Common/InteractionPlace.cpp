/*
 * Keeps a place's open and busy flags; the new state is stored before firing, so listeners asking
 * back read it.
 */
#include "movement/Interactable/Common/InteractionPlace.h"

namespace Game::Interactable::Common {

void InteractionPlace::SetIsOpen(bool isOpen) {
    if (_isOpen != isOpen) {
        _isOpen = isOpen;
        _openChanged.Invoke(isOpen);
    }
}

void InteractionPlace::SetIsBusy(bool isBusy) {
    if (_isBusy != isBusy) {
        _isBusy = isBusy;
        _busyChanged.Invoke(isBusy);
    }
}

} // namespace Game::Interactable::Common
