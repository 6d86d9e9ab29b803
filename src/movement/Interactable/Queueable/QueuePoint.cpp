#include "movement/Interactable/Queueable/QueuePoint.h"

#include "engine/core/GameObject.h"
#include "movement/Visitors/Visitor.h"
#include "movement/Visitors/VisitorMovement.h"

namespace Game::Interactable::Queueable {

void QueuePoint::SetIsBusy(bool isBusy) {
    if (_isBusy != isBusy) {
        _isBusy = isBusy;
        _busyChanged.Invoke(isBusy);
    }
}

void QueuePoint::OnDestroy() {
    _stopped.Disconnect();
    _turned.Disconnect();
}

bool QueuePoint::TryAddVisitor(Visitor& visitor) {
    if (_isBusy) {
        return false;
    }
    SetIsBusy(true);
    _visitor = &visitor;
    auto& movement = visitor.Movement();
    movement.Move(GetGameObject().Position());
    _stopped = movement.Stopped().Subscribe([this](Visitor& v) { OnStopped(v); });
    return true;
}

bool QueuePoint::TryLoadVisitor(Visitor& visitor) {
    if (_isBusy) {
        return false;
    }
    visitor.Movement().SetPosition(GetGameObject(), true);
    return TryAddVisitor(visitor);
}

void QueuePoint::OnStopped(Visitor& visitor) {
    _stopped.Disconnect();
    auto& movement = visitor.Movement();
    _turned = movement.ActionCompleted().Subscribe([this](Visitor& v) { OnTurned(v); });
    movement.Rotate(GetGameObject().Rotation());
}

void QueuePoint::OnTurned(Visitor&) {
    _turned.Disconnect();
    FireReached();
}

Visitor* QueuePoint::ToFree() {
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

} // namespace Game::Interactable::Queueable
