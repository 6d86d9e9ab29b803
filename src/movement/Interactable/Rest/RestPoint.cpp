/*
 * Takes a visitor through reservation, walk, rest and exit. TryAddVisitor reserves the point and
 * passes the visitor to the entry spot, whose VisitorLeft starts the rest; TryLoadVisitor goes
 * straight to the rest. The timer's stop then moves the visitor to the exit, while TryGetVisitor
 * can break in earlier and uses _isResting to tell the walk from the rest. Setup has to come
 * before Init, which subscribes to the entry spot it finds.
 */
#include "movement/Interactable/Rest/RestPoint.h"

#include "movement/Visitors/Visitor.h"
#include "movement/Visitors/VisitorMovement.h"

namespace Game::Interactable::Rest {

void RestPoint::Init(const Common::InteractTimeValue& interactTime) {
    SetIsOpen(true);
    _interactTime = &interactTime;
    if (_timer == nullptr) {
        _timer = std::make_unique<Vorn::Time::Timer::ProgressTimer>();
    }
    // The flag keeps a repeated Init from subscribing twice, which would start the rest twice for
    // one arrival.
    if (!_listening && _inputPoint != nullptr) {
        _inputPoint->VisitorLeft().Subscribe(this, &RestPoint::OnInputLeft);
        _listening = true;
    }
}

// The entry spot belongs to the same piece and goes in the same destruction.
void RestPoint::OnDestroy() {
    if (_listening) {
        _inputPoint->VisitorLeft().Unsubscribe(this, &RestPoint::OnInputLeft);
        _listening = false;
    }
    _timerStopped.Disconnect();
    _timer.reset();
}

bool RestPoint::Reserve(Common::Visitor& visitor) {
    if (IsBusy()) {
        return false;
    }
    _visitor = &visitor;
    SetIsBusy(true);
    return true;
}

bool RestPoint::TryAddVisitor(Common::Visitor& visitor) {
    // Reserve stands last because it changes state: when the entry spot is missing or busy, the
    // point stays unreserved.
    if (_inputPoint == nullptr || _inputPoint->IsBusy() || !Reserve(visitor)) {
        return false;
    }
    _inputPoint->TryAddVisitor(visitor);
    return true;
}

bool RestPoint::TryLoadVisitor(Common::Visitor& visitor) {
    if (!Reserve(visitor)) {
        return false;
    }
    if (_restPoint != nullptr) {
        visitor.Movement().SetPosition(*_restPoint, false);
    }
    StartRest();
    return true;
}

void RestPoint::OnInputLeft(Common::Visitor& visitor) {
    if (&visitor != _visitor) {
        return;
    }
    if (_restPoint != nullptr) {
        visitor.Movement().SetPosition(*_restPoint, false);
    }
    StartRest();
}

void RestPoint::StartRest() {
    _isResting = true;
    OnVisitorTakenAway();
    // With no timer running, the rest lasts until TryGetVisitor ends it.
    if (_isInfiniteTime || _timer == nullptr) {
        return;
    }
    // Subscribed before the start, so a timer that stops at once is still heard.
    _timerStopped = _timer->Stopped().Subscribe([this] { OnTimerStopped(); });
    _timer->Start(_interactTime != nullptr ? _interactTime->Value() : 0.0, 0.0);
}

void RestPoint::ToOutput(Common::Visitor& visitor) {
    if (_outputPoint != nullptr) {
        visitor.Movement().SetPosition(*_outputPoint, true);
    } else {
        visitor.Movement().SetActive(true);
    }
}

void RestPoint::OnTimerStopped() {
    _timerStopped.Disconnect();
    // Cleared before the departure is announced, so whoever reacts to it sees the rest as over.
    _isResting = false;
    if (_visitor != nullptr) {
        ToOutput(*_visitor);
    }
    OnVisitorLeft();
}

bool RestPoint::TryGetVisitor(Common::Visitor*& visitor) {
    visitor = _visitor;
    if (!IsBusy() || visitor == nullptr) {
        visitor = nullptr;
        return false;
    }
    if (!_isResting) {
        // Still on its way to the entry spot: it stops where it is.
        Common::Visitor* walking = nullptr;
        _inputPoint->TryGetVisitor(walking);
    } else {
        if (!_isInfiniteTime && _timer != nullptr && _timer->IsActive()) {
            // Disconnected before Stop; otherwise a Stopped raised by it would run OnTimerStopped
            // and report a departure for a visitor the caller is taking.
            _timerStopped.Disconnect();
            _timer->Stop();
        }
        _timerStopped.Disconnect();
        ToOutput(*visitor);
    }
    _isResting = false;
    _visitor = nullptr;
    SetIsBusy(false);
    return true;
}

} // namespace Game::Interactable::Rest
