#include "movement/Interactable/Gathering/GatheringPoint.h"

#include "engine/core/GameObject.h"
#include "movement/Visitors/Visitor.h"
#include "movement/Visitors/VisitorMovement.h"

namespace Game::Interactable::Gathering {

void GatheringPoint::SetIsBusy(bool isBusy) {
    if (_isBusy != isBusy) {
        _isBusy = isBusy;
        _busyChanged.Invoke(isBusy);
    }
}

void GatheringPoint::OnDestroy() {
    _stopped.Disconnect();
    _turned.Disconnect();
}

bool GatheringPoint::TryAddVisitor(Visitor& visitor) {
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

void GatheringPoint::OnStopped(Visitor& visitor) {
    _stopped.Disconnect();
    auto& movement = visitor.Movement();
    _turned = movement.ActionCompleted().Subscribe([this](Visitor& v) { OnTurned(v); });
    movement.Rotate(GetGameObject().Rotation());
}

void GatheringPoint::OnTurned(Visitor& visitor) {
    _turned.Disconnect();
    _visitorLeft.Invoke(visitor);
    if (_visitor == &visitor) {
        _visitor = nullptr;
        SetIsBusy(false);
    }
}

bool GatheringPoint::TryGetVisitor(Visitor*& visitor) {
    visitor = _visitor;
    if (!_isBusy || visitor == nullptr) {
        visitor = nullptr;
        return false;
    }
    _stopped.Disconnect();
    _turned.Disconnect();
    visitor->Movement().Stop();
    _visitor = nullptr;
    SetIsBusy(false);
    return true;
}

} // namespace Game::Interactable::Gathering
