/*
 * Keeps a collider's enabled state equal to IsServing. The first Bind waits for the point's state,
 * then each timer start or stop runs Follow, which asks again instead of remembering what changed.
 */
#include "world_view/ServicePointTap.h"

#include "engine/physics/Collider.h"
#include "prison_world/Rooms/Service/ServicePoint.h"

namespace Game::WorldView {

bool ServicePointTap::IsServing() const {
    return _point != nullptr && _point->State() != nullptr && _point->Timer().IsActive();
}

void ServicePointTap::Awake() {
    if (_point == nullptr) {
        return;
    }
    // Subscribed before the state is checked: a point without one reaches Bind later, and a point
    // that has one binds at once.
    _initialized = _point->Initialized().Subscribe([this] { Bind(); });
    if (_point->State() != nullptr) {
        Bind();
    }
    Follow();
}

void ServicePointTap::OnDestroy() {
    _initialized.Disconnect();
    _started.Disconnect();
    _stopped.Disconnect();
}

void ServicePointTap::Bind() {
    _initialized.Disconnect();
    Vorn::Time::Timer::ITimer& timer = _point->Timer();
    _started = timer.Started().Subscribe([this] { Follow(); });
    _stopped = timer.Stopped().Subscribe([this] { Follow(); });
    Follow();
}

void ServicePointTap::Follow() {
    if (_collider != nullptr) {
        _collider->SetEnabled(IsServing());
    }
}

} // namespace Game::WorldView
