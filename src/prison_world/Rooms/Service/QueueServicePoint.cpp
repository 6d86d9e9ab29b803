/*
 * Runs a timed service on the head of a queue. An added visitor joins the queue; when the head is
 * reached the state is told to serve, and its Serviced event frees the head. The visitor that
 * leaves the queue goes to the output point or, without one, straight out through VisitorLeft.
 * Until a queue is set and the bound state is open, the point refuses visitors and reports no free
 * places.
 */
#include "prison_world/Rooms/Service/QueueServicePoint.h"

#include "engine/log/Log.h"
#include "movement/Interactable/Gathering/GatheringPlace.h"
#include "movement/Interactable/Queueable/QueueBehaviour.h"
#include "world_state/Service/ServicePointState.h"

namespace Game::GameWorld::Rooms::Service {

void QueueServicePoint::Init(ServicePointState& state) {
    BindState(state);
    _serviced = state.Serviced().Subscribe([this] { OnServiced(); });
    if (_queue == nullptr) {
        Engine::Log::Error("[Service] Queue point {} on '{}' has no queue", Id(), Name());
    } else {
        _reached = _queue->Reached().Subscribe([this] { OnReached(); });
        _queueLeft = _queue->VisitorLeft().Subscribe([this](Visitor& v) { OnQueueLeft(v); });
        _queueCount = _queue->VisitorCountValueChanged().Subscribe([this](int n) { OnQueueCountChanged(n); });
    }
    if (_outputPoint != nullptr) {
        _outputLeft = _outputPoint->VisitorLeft().Subscribe([this](Visitor& v) { _visitorLeft.Invoke(v); });
    }
    FireInitialized();
}

void QueueServicePoint::OnDestroy() {
    _serviced.Disconnect();
    _reached.Disconnect();
    _queueLeft.Disconnect();
    _queueCount.Disconnect();
    _outputLeft.Disconnect();
}

bool QueueServicePoint::IsOpen() const {
    return _state != nullptr && _state->IsOpen() && _queue != nullptr;
}

bool QueueServicePoint::IsFree() const {
    return IsOpen() && _queue->IsFree();
}

int QueueServicePoint::GetFreePlacesCount() const {
    return IsOpen() ? _queue->GetFreePointCount() : 0;
}

bool QueueServicePoint::TryAddVisitor(Visitor& visitor) {
    return IsOpen() && _queue->TryAddVisitor(visitor);
}

bool QueueServicePoint::TryLoadVisitor(Visitor& visitor) {
    return IsOpen() && _queue->TryLoadVisitor(visitor);
}

bool QueueServicePoint::TryGetVisitor(Visitor*& visitor) {
    visitor = nullptr;
    // A visitor at the output point has already left the queue, so taking it does not touch the
    // running service.
    if (_outputPoint != nullptr && _outputPoint->TryGetVisitor(visitor)) {
        return true;
    }
    if (_queue == nullptr || !_queue->TryGetVisitor(visitor)) {
        visitor = nullptr;
        return false;
    }
    // The queue gives from its tail, so the head has gone once nobody remains. With 3 in line and
    // an empty output point, the first two calls leave the service running and the third stops it.
    if (_queue->VisitorCount() == 0 && _state != nullptr) {
        _state->SilentStop(); // the head was taken while being served
    }
    return true;
}

void QueueServicePoint::OnReached() {
    // An active timer is left to run, so a visitor reaching the head during a countdown does not
    // restart it.
    if (_state != nullptr && !_state->Timer().IsActive()) {
        _state->Serve();
    }
}

void QueueServicePoint::OnServiced() {
    if (_queue != nullptr) {
        _queue->ToFree(); // an empty head (a timer resumed with nobody) changes nothing
    }
}

void QueueServicePoint::OnQueueLeft(Visitor& visitor) {
    // With an output point, VisitorLeft is held back until that point lets the visitor go; the
    // subscription made in Init passes it on.
    if (_outputPoint != nullptr) {
        _outputPoint->TryAddVisitor(visitor);
    } else {
        _visitorLeft.Invoke(visitor);
    }
}

} // namespace Game::GameWorld::Rooms::Service
