/*
 * Holds one visitor from acceptance until TryGetVisitor takes it out, so the point is busy during
 * the walk too.
 */
#include "movement/Interactable/Wait/WaitPoint.h"

#include "engine/core/GameObject.h"
#include "movement/Visitors/Visitor.h"
#include "movement/Visitors/VisitorMovement.h"

namespace Game::Interactable::Wait {

bool WaitPoint::TryAddVisitor(Common::Visitor& visitor) {
    if (IsBusy()) {
        return false;
    }
    SetIsBusy(true);
    _visitor = &visitor;
    auto& movement = visitor.Movement();
    movement.Move(GetGameObject().Position());
    _stopped = movement.Stopped().Subscribe([this](Common::Visitor& v) {
        // One use only: later stops must not turn the visitor again.
        _stopped.Disconnect();
        v.Movement().Rotate(GetGameObject().Rotation());
    });
    return true;
}

bool WaitPoint::TryLoadVisitor(Common::Visitor& visitor) {
    if (IsBusy()) {
        return false;
    }
    // Placed first, then passed through the normal add, which reserves the point and sets up the
    // turn.
    visitor.Movement().SetPosition(GetGameObject(), true);
    return TryAddVisitor(visitor);
}

bool WaitPoint::TryGetVisitor(Common::Visitor*& visitor) {
    visitor = _visitor;
    if (!IsBusy() || visitor == nullptr) {
        visitor = nullptr;
        return false;
    }
    // Disconnected before Stop, so being taken out does not count as arriving.
    _stopped.Disconnect();
    visitor->Movement().Stop();
    _visitor = nullptr;
    SetIsBusy(false);
    return true;
}

} // namespace Game::Interactable::Wait
