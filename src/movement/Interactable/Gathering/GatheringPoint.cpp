/*
 * Hands the visitor on once it faces the spot's way, or gives it back early through Release.
 */
#include "movement/Interactable/Gathering/GatheringPoint.h"

namespace Game::Interactable::Gathering {

void GatheringPoint::OnFaced(Visitor& visitor) {
    _visitorLeft.Invoke(visitor);
    // A listener may have emptied or refilled the spot meanwhile; a different visitor must keep
    // its reservation.
    if (_visitor == &visitor) {
        _visitor = nullptr;
        SetIsBusy(false);
    }
}

bool GatheringPoint::TryGetVisitor(Visitor*& visitor) {
    if (!IsBusy() || _visitor == nullptr) {
        visitor = nullptr;
        return false;
    }
    visitor = Release();
    return true;
}

} // namespace Game::Interactable::Gathering
