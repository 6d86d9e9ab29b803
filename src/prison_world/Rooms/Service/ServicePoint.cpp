/*
 * Shared part of the service points: it picks the timer to show and keeps the busy flag and
 * visitor count in step with their events.
 */
#include "prison_world/Rooms/Service/ServicePoint.h"

#include "world_state/Service/ServicePointState.h"

namespace Game::GameWorld::Rooms::Service {

Vorn::Time::Timer::ITimer& ServicePoint::Timer() {
    if (_state != nullptr) {
        return _state->Timer();
    }
    return _idleTimer;
}

void ServicePoint::SetIsBusy(bool isBusy) {
    if (_isBusy == isBusy) {
        return;
    }
    // Stored before the event, because the place rescans IsBusy of its points inside the handler.
    _isBusy = isBusy;
    _busyChanged.Invoke(isBusy);
}

void ServicePoint::SetVisitorCount(int count) {
    _visitorCount = count;
    if (_state != nullptr) {
        _state->VisitorCount = count;
    }
    _visitorCountChanged.Invoke();
}

} // namespace Game::GameWorld::Rooms::Service
