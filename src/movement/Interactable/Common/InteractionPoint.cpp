/*
 * Keeps the open and busy state of a point and announces its visitor's start of use and departure.
 */
#include "movement/Interactable/Common/InteractionPoint.h"

#include "movement/Visitors/Visitor.h"

namespace Game::Interactable::Common {

void InteractionPoint::SetIsOpen(bool isOpen) {
    if (_isOpen != isOpen) {
        _isOpen = isOpen;
        _openChanged.Invoke(isOpen);
    }
}

void InteractionPoint::SetIsBusy(bool isBusy) {
    if (_isBusy != isBusy) {
        _isBusy = isBusy;
        _busyChanged.Invoke(isBusy);
    }
}

// The visitor is copied and the point freed first, so a VisitorLeft listener already finds it free
// and can refill it.
void InteractionPoint::OnVisitorLeft() {
    Visitor* visitor = _visitor;
    _visitor = nullptr;
    SetIsBusy(false);
    if (visitor != nullptr) {
        _visitorLeft.Invoke(*visitor);
    }
}

void InteractionPoint::OnVisitorTakenAway() {
    if (_visitor != nullptr) {
        _visitorTakenAway.Invoke(*_visitor);
    }
}

} // namespace Game::Interactable::Common
