/*
 * Joins several service points into one place: visitors are spread over the points, and counts,
 * leave events and the busy flag are gathered back from them. Init has to run first, as it looks
 * up the place's state, binds each point to its own state by id and subscribes to the point's
 * events. From then on a point's events are passed on as the place's own, except busy changes,
 * which only update a flag kept here.
 */
#include "prison_world/Rooms/Service/ServicePlace.h"

#include "engine/log/Log.h"
#include "framework/Extensions/ListExtension.h"
#include "prison_world/Rooms/Service/ServicePoint.h"
#include "world_state/Service/ServiceState.h"

namespace Game::GameWorld::Rooms::Service {

void ServicePlace::Init(Core::World::Rooms::Service::ServiceState& state) {
    _placeState = state.GetItem(_id);
    // Returning here leaves the place state null, so IsOpen stays false and no point is bound or
    // subscribed to.
    if (_placeState == nullptr) {
        Engine::Log::Error("[Service] Place {} on '{}' has no state; it stays closed", _id, Name());
        return;
    }
    SetImprovedState(_placeState);
    _connections.emplace_back(
        _placeState->OpenChanged().Subscribe([this](bool open) { _openChanged.Invoke(open); }));
    for (ServicePoint* point : _points) {
        auto* pointState = [&]() -> Core::World::Rooms::Service::ServicePointState* {
            for (auto* candidate : state.GetPoints()) {
                if (candidate->Id() == point->Id()) {
                    return candidate;
                }
            }
            return nullptr;
        }();
        // Only this point is skipped; the remaining ones are still bound.
        if (pointState == nullptr) {
            Engine::Log::Error("[Service] Point {} of place {} on '{}' has no state", point->Id(), _id,
                               Name());
            continue;
        }
        point->Init(*pointState);
        _connections.emplace_back(
            point->VisitorLeft().Subscribe([this](Visitor& v) { _visitorLeft.Invoke(v); }));
        _connections.emplace_back(
            point->BusyChanged().Subscribe([this](bool busy) { OnPointBusyChanged(busy); }));
        _connections.emplace_back(
            point->VisitorCountValueChanged().Subscribe([this] { _visitorCountChanged.Invoke(); }));
    }
    // Passing true forces the full scan, so the flag is right even if a point became busy in its
    // Init, before the subscriptions above existed.
    OnPointBusyChanged(true);
}

bool ServicePlace::IsOpen() const {
    return _placeState != nullptr && _placeState->IsOpen();
}

int ServicePlace::VisitorCount() const {
    int count = 0;
    for (const ServicePoint* point : _points) {
        count += point->VisitorCount();
    }
    return count;
}

// One free point is enough to make the place free, so false needs no scan, while true only says
// that one point filled up. With three points and two busy the scan yields false; once the third
// is busy it yields true. A place without points is never busy.
void ServicePlace::OnPointBusyChanged(bool isBusy) {
    if (!isBusy) {
        _isBusy = false;
        return;
    }
    bool all = !_points.empty();
    for (const ServicePoint* point : _points) {
        all = all && point->IsBusy();
    }
    _isBusy = all;
}

int ServicePlace::GetFreePlacesCount() const {
    int count = 0;
    for (const ServicePoint* point : _points) {
        count += point->GetFreePlacesCount();
    }
    return count;
}

bool ServicePlace::TryAddVisitor(Visitor& visitor) {
    // Shuffles the member list itself, so an index into Points() means nothing after this call;
    // look points up by id.
    Vorn::Common::Extensions::ListExtension::Shuffle(_points);
    for (ServicePoint* point : _points) {
        if (point->TryAddVisitor(visitor)) {
            return true;
        }
    }
    return false;
}

bool ServicePlace::TryLoadVisitor(Visitor& visitor) {
    Vorn::Common::Extensions::ListExtension::Shuffle(_points);
    for (ServicePoint* point : _points) {
        if (point->TryLoadVisitor(visitor)) {
            return true;
        }
    }
    return false;
}

bool ServicePlace::TryGetVisitor(Visitor*& visitor) {
    for (ServicePoint* point : _points) {
        if (point->TryGetVisitor(visitor)) {
            return true;
        }
    }
    visitor = nullptr;
    return false;
}

ServicePoint* ServicePlace::GetPointById(int id) const {
    for (ServicePoint* point : _points) {
        if (point->Id() == id) {
            return point;
        }
    }
    return nullptr;
}

} // namespace Game::GameWorld::Rooms::Service
