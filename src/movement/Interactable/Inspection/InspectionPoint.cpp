/*
 * Takes one visitor through walk, arrival, timed use and departure. TryAddVisitor claims the point
 * and starts the walk, the Stopped event leads to OnArrived, and BeginUse starts the timer whose
 * end reports the visitor as left. TryGetVisitor can cut this chain short, so it drops the
 * subscriptions of every stage.
 */
#include "movement/Interactable/Inspection/InspectionPoint.h"

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "movement/Visitors/Visitor.h"
#include "movement/Visitors/VisitorMovement.h"

namespace Game::Interactable::Inspection {

void InspectionPoint::Init(const Common::InteractTimeValue& interactTime) {
    if (_timer == nullptr) {
        _timer = std::make_unique<Vorn::Time::Timer::ProgressTimer>();
    }
    SetIsOpen(true);
    // Only the address is kept, so the object must outlive the uses; its value is read anew at
    // each BeginUse.
    _interactTime = &interactTime;
}

void InspectionPoint::OnDestroy() {
    _stopped.Disconnect();
    _timerStopped.Disconnect();
    _timer.reset();
}

bool InspectionPoint::TryAddVisitor(Common::Visitor& visitor) {
    if (IsBusy()) {
        return false;
    }
    // Claimed before the walk, so nobody else gets the spot while the visitor is on its way.
    SetIsBusy(true);
    _visitor = &visitor;
    auto& movement = visitor.Movement();
    movement.Move(GetGameObject().Position());
    _stopped = movement.Stopped().Subscribe([this](Common::Visitor& v) {
        // One arrival per walk: a later stop must not begin the use again.
        _stopped.Disconnect();
        OnArrived(v);
    });
    return true;
}

bool InspectionPoint::TryLoadVisitor(Common::Visitor& visitor) {
    if (IsBusy()) {
        return false;
    }
    visitor.Movement().SetPosition(GetGameObject(), true);
    return TryAddVisitor(visitor);
}

void InspectionPoint::OnArrived(Common::Visitor&) {
    BeginUse();
}

void InspectionPoint::BeginUse() {
    OnVisitorTakenAway();
    if (_isInfiniteTime || _timer == nullptr) {
        return;
    }
    const double base = _interactTime != nullptr ? _interactTime->Value() : 0.0;
    // A base of 10 gives between 8.5 and 11.5 seconds.
    const double seconds = base * Engine::Random::Game().Range(MinUseFactor, MaxUseFactor);
    _timerStopped = _timer->Stopped().Subscribe([this] { OnTimerStopped(); });
    _timer->Start(seconds, 0.0);
}

void InspectionPoint::OnTimerStopped() {
    _timerStopped.Disconnect();
    OnVisitorLeft();
}

bool InspectionPoint::TryGetVisitor(Common::Visitor*& visitor) {
    visitor = _visitor;
    if (!IsBusy() || visitor == nullptr) {
        visitor = nullptr;
        return false;
    }
    if (!_isInfiniteTime && _timer != nullptr && _timer->IsActive()) {
        // Dropped first, so stopping the timer cannot pass for the end of the use.
        _timerStopped.Disconnect();
        _timer->Stop();
    }
    _timerStopped.Disconnect();
    DropTurn();
    auto& movement = visitor->Movement();
    if (AlwaysStopOnTakeOut() || movement.IsMoving() || _stopped.IsConnected()) {
        // Cut before Stop, or the halt could be taken for an arrival and begin a use.
        _stopped.Disconnect();
        movement.Stop();
    }
    _visitor = nullptr;
    SetIsBusy(false);
    return true;
}

// RotateInspectionPoint
void RotateInspectionPoint::OnArrived(Common::Visitor& visitor) {
    auto& movement = visitor.Movement();
    _turned = movement.ActionCompleted().Subscribe([this](Common::Visitor&) {
        _turned.Disconnect();
        BeginUse();
    });
    movement.Rotate(GetGameObject().Rotation());
}

} // namespace Game::Interactable::Inspection
