/*
 * Serves one visitor at a time by tying an interaction point, which holds the visitor, to a point
 * state, which runs the service. An accepted visitor marks the point busy, its arrival starts the
 * service, and either the completed service or the interaction point letting go ends in Release.
 * TryGetVisitor is the other way out: it hands the visitor to the caller and does not fire
 * VisitorLeft.
 */
#include "prison_world/Rooms/Service/SingleServicePoint.h"

#include "engine/log/Log.h"
#include "movement/Interactable/Common/InteractionPoint.h"
#include "world_state/Service/ServicePointState.h"

namespace Game::GameWorld::Rooms::Service {

void SingleServicePoint::Init(ServicePointState& state) {
    BindState(state);
    _serviced = state.Serviced().Subscribe([this] { OnServiced(); });
    if (_interactionPoint == nullptr) {
        Engine::Log::Error("[Service] Point {} on '{}' has no interaction point", Id(), Name());
    } else {
        _interactionPoint->Init(state.ServiceTime());
        _arrived = _interactionPoint->VisitorTakenAway().Subscribe([this](Visitor& v) { OnArrived(v); });
        _pointLeft = _interactionPoint->VisitorLeft().Subscribe([this](Visitor& v) { OnPointLeft(v); });
    }
    // Comes last, since listeners such as the timer display read the bound state as soon as this
    // fires.
    FireInitialized();
}

void SingleServicePoint::OnDestroy() {
    _serviced.Disconnect();
    _arrived.Disconnect();
    _pointLeft.Disconnect();
}

int SingleServicePoint::GetFreePlacesCount() const {
    return _state != nullptr && _state->IsOpen() && _interactionPoint != nullptr &&
                   !_interactionPoint->IsBusy()
               ? 1
               : 0;
}

// Shared by adding and loading, which differ only in the interaction point call. Count and busy
// flag change only after that call accepts, so a refusal leaves no trace.
bool SingleServicePoint::Accept(Visitor& visitor, bool load) {
    if (_state == nullptr || !_state->IsOpen() || _interactionPoint == nullptr ||
        _interactionPoint->IsBusy()) {
        return false;
    }
    const bool accepted =
        load ? _interactionPoint->TryLoadVisitor(visitor) : _interactionPoint->TryAddVisitor(visitor);
    if (!accepted) {
        return false;
    }
    SetVisitorCount(1);
    SetIsBusy(true);
    return true;
}

bool SingleServicePoint::TryAddVisitor(Visitor& visitor) {
    return Accept(visitor, false);
}

bool SingleServicePoint::TryLoadVisitor(Visitor& visitor) {
    return Accept(visitor, true);
}

bool SingleServicePoint::TryGetVisitor(Visitor*& visitor) {
    visitor = nullptr;
    if (!IsBusy() || _interactionPoint == nullptr || !_interactionPoint->TryGetVisitor(visitor)) {
        visitor = nullptr;
        return false;
    }
    if (_state != nullptr) {
        _state->SilentStop();
    }
    SetVisitorCount(0);
    SetIsBusy(false);
    return true;
}

void SingleServicePoint::OnArrived(Visitor&) {
    if (_state != nullptr) {
        _state->Serve(); // a timer resumed from the save keeps running
    }
}

// Takes the visitor out of the interaction point before releasing it, so the spot is already empty
// when listeners hear that the visitor left.
void SingleServicePoint::OnServiced() {
    Visitor* visitor = nullptr;
    if (_interactionPoint != nullptr && !_interactionPoint->TryGetVisitor(visitor)) {
        visitor = nullptr; // nobody stands at the point: only the count and the busy flag change
    }
    Release(visitor);
}

void SingleServicePoint::OnPointLeft(Visitor& visitor) {
    Release(&visitor);
}

// Count and flag are reset before the event: a listener may send the next visitor here at once,
// and a later reset would wipe out that visitor's count and busy flag. A null visitor resets both
// without firing.
void SingleServicePoint::Release(Visitor* visitor) {
    SetVisitorCount(0);
    SetIsBusy(false);
    if (visitor != nullptr) {
        _visitorLeft.Invoke(*visitor);
    }
}

} // namespace Game::GameWorld::Rooms::Service
