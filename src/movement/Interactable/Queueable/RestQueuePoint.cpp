/*
 * Runs a spot with two stages: a visitor is handed to the entry spot to walk, and when that spot
 * reports it gone, it is placed at the rest spot and Reached fires. The busy flag and _visitor are
 * set at acceptance, so they cover the walk as well as the rest. ToFree ends whichever stage is
 * running.
 */
#include "movement/Interactable/Queueable/RestQueuePoint.h"

#include "movement/Visitors/Visitor.h"
#include "movement/Visitors/VisitorMovement.h"

namespace Game::Interactable::Queueable {

void RestQueuePoint::Setup(Gathering::GatheringPoint* inputPoint, const Engine::GameObject* restPoint,
                           const Engine::GameObject* outputPoint) {
    // Setup may run again, so the former entry spot is dropped first; otherwise its departures
    // would still call this point.
    if (_inputPoint != nullptr) {
        _inputPoint->VisitorLeft().Unsubscribe(this, &RestQueuePoint::OnInputLeft);
    }
    _inputPoint = inputPoint;
    _restPoint = restPoint;
    _outputPoint = outputPoint;
    if (_inputPoint != nullptr) {
        _inputPoint->VisitorLeft().Subscribe(this, &RestQueuePoint::OnInputLeft);
    }
}

void RestQueuePoint::OnDestroy() {
    if (_inputPoint != nullptr) {
        _inputPoint->VisitorLeft().Unsubscribe(this, &RestQueuePoint::OnInputLeft);
        _inputPoint = nullptr;
    }
    QueuePoint::OnDestroy();
}

bool RestQueuePoint::TryAddVisitor(Visitor& visitor) {
    if (IsBusy() || _inputPoint == nullptr || _inputPoint->IsBusy()) {
        return false;
    }
    // Recorded before the hand-over, because OnInputLeft ignores a departure that does not match
    // _visitor.
    _visitor = &visitor;
    SetIsBusy(true);
    _inputPoint->TryAddVisitor(visitor);
    return true;
}

void RestQueuePoint::OnInputLeft(Visitor& visitor) {
    if (&visitor != _visitor) {
        return;
    }
    if (_restPoint != nullptr) {
        visitor.Movement().SetPosition(*_restPoint, false);
    }
    FireReached();
}

bool RestQueuePoint::TryLoadVisitor(Visitor& visitor) {
    if (IsBusy()) {
        return false;
    }
    _visitor = &visitor;
    SetIsBusy(true);
    if (_outputPoint != nullptr) {
        visitor.Movement().SetPosition(*_outputPoint, true);
    }
    return true;
}

Visitor* RestQueuePoint::ToFree() {
    Visitor* visitor = _visitor;
    if (visitor != nullptr) {
        Visitor* walking = nullptr;
        // Once the visitor rests, the entry spot may be empty or hold somebody else, so it is
        // emptied only if it still has this one.
        if (_inputPoint != nullptr && _inputPoint->CurrentVisitor() == visitor) {
            _inputPoint->TryGetVisitor(walking);
        }
        if (_outputPoint != nullptr) {
            visitor->Movement().SetPosition(*_outputPoint, true);
        } else {
            // Without an exit spot the visitor keeps its position and is just made active again.
            visitor->Movement().SetActive(true);
        }
    }
    _visitor = nullptr;
    SetIsBusy(false);
    return visitor;
}

} // namespace Game::Interactable::Queueable
