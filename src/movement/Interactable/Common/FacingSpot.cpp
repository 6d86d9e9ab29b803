/*
 * Runs a visitor's arrival as a chain of one-shot subscriptions: WalkHere reserves the spot and
 * starts the walk, the stop starts the turn, and the completed turn calls OnFaced. Release can
 * break the chain at either stage.
 */
#include "movement/Interactable/Common/FacingSpot.h"

#include "engine/core/GameObject.h"
#include "movement/Visitors/Visitor.h"
#include "movement/Visitors/VisitorMovement.h"

namespace Game::Interactable::Common {

void FacingSpot::SetIsBusy(bool isBusy) {
    if (_isBusy != isBusy) {
        _isBusy = isBusy;
        _busyChanged.Invoke(isBusy);
    }
}

void FacingSpot::OnDestroy() {
    _stopped.Disconnect();
    _turned.Disconnect();
}

bool FacingSpot::WalkHere(Visitor& visitor) {
    if (_isBusy) {
        return false;
    }
    // Busy fires before the visitor is stored, so a BusyChanged listener does not find the new one
    // in CurrentVisitor yet.
    SetIsBusy(true);
    _visitor = &visitor;
    auto& movement = visitor.Movement();
    movement.Move(GetGameObject().Position());
    _stopped = movement.Stopped().Subscribe([this](Visitor& v) { OnStopped(v); });
    return true;
}

void FacingSpot::OnStopped(Visitor& visitor) {
    _stopped.Disconnect();
    auto& movement = visitor.Movement();
    _turned = movement.ActionCompleted().Subscribe([this](Visitor& v) { OnTurned(v); });
    movement.Rotate(GetGameObject().Rotation());
}

void FacingSpot::OnTurned(Visitor& visitor) {
    _turned.Disconnect();
    OnFaced(visitor);
}

FacingSpot::Visitor* FacingSpot::Release() {
    // Both subscriptions go before Stop, so a Stopped event raised by it is not mistaken for an
    // arrival.
    _stopped.Disconnect();
    _turned.Disconnect();
    Visitor* visitor = _visitor;
    if (visitor != nullptr) {
        visitor->Movement().Stop();
    }
    _visitor = nullptr;
    SetIsBusy(false);
    return visitor;
}

} // namespace Game::Interactable::Common
