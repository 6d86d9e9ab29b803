/*
 * Spreads visitors over a list of points by trying them in order, and passes the points'
 * departures on as its own. A busy change at a point recomputes the place's busy flag. SetPoints
 * has to come before Init, which wires the points up.
 */
#include "movement/Interactable/Inspection/InspectionPlace.h"

namespace Game::Interactable::Inspection {

void InspectionPlace::Init(const Common::InteractTimeValue& interactionTime) {
    // Keeps a repeated Init from subscribing twice to the same points.
    Disconnect();
    for (Common::InteractionPoint* point : _interactionPoints) {
        point->Init(interactionTime);
        point->BusyChanged().Subscribe(this, &InspectionPlace::OnPointBusy);
        point->VisitorLeft().Subscribe(this, &InspectionPlace::OnPointLeft);
    }
    _initialized = true;
    // Sets the starting value; later ones come through OnPointBusy.
    UpdateBusy();
}

void InspectionPlace::Disconnect() {
    if (!_initialized) {
        return;
    }
    for (Common::InteractionPoint* point : _interactionPoints) {
        point->BusyChanged().Unsubscribe(this, &InspectionPlace::OnPointBusy);
        point->VisitorLeft().Unsubscribe(this, &InspectionPlace::OnPointLeft);
    }
    _initialized = false;
}

// The points are children of the place's piece and go in the same destruction.
void InspectionPlace::OnDestroy() {
    Disconnect();
}

void InspectionPlace::UpdateBusy() {
    // Starting from true makes a place without points busy, so it refuses visitors. One busy and
    // one free point give true && false, so the place stays available.
    bool busy = true;
    for (const Common::InteractionPoint* point : _interactionPoints) {
        busy = busy && point->IsBusy();
    }
    SetIsBusy(busy);
}

bool InspectionPlace::TryAddVisitor(Common::Visitor& visitor) {
    if (!IsOpen() || IsBusy()) {
        return false;
    }
    for (Common::InteractionPoint* point : _interactionPoints) {
        if (point->TryAddVisitor(visitor)) {
            return true;
        }
    }
    return false;
}

bool InspectionPlace::TryLoadVisitor(Common::Visitor& visitor) {
    if (!IsOpen() || IsBusy()) {
        return false;
    }
    for (Common::InteractionPoint* point : _interactionPoints) {
        if (point->TryLoadVisitor(visitor)) {
            return true;
        }
    }
    return false;
}

bool InspectionPlace::TryGetVisitor(Common::Visitor*& visitor) {
    // Neither open nor busy state is checked, so a closed place can still be emptied.
    for (Common::InteractionPoint* point : _interactionPoints) {
        if (point->TryGetVisitor(visitor)) {
            return true;
        }
    }
    visitor = nullptr;
    return false;
}

} // namespace Game::Interactable::Inspection
