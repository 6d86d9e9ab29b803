/*
 * Spreads a room's visitors over its service places in two stages. TryAddVisitor sends a visitor
 * to the gathering place, and its service place is chosen when it leaves there, in OnGathered.
 * Visitors still gathering are subtracted from the free points, so points already spoken for are
 * not offered again. GetFreePlacesCount also refreshes the busy flag, which is why the methods
 * that move visitors call it after the move and often ignore its result.
 */
#include "prison_world/Rooms/Service/ServiceGroup.h"

#include "engine/log/Log.h"
#include "movement/Interactable/Gathering/GatheringPlace.h"
#include "prison_world/Rooms/Service/ServicePlace.h"
#include "world_state/Service/ServiceState.h"

namespace Game::GameWorld::Rooms::Service {

void ServiceGroup::Init(Core::World::Rooms::Service::ServiceState& state) {
    _state = &state;
    if (_gatheringPlace != nullptr) {
        _connections.emplace_back(
            _gatheringPlace->VisitorLeft().Subscribe([this](Visitor& v) { OnGathered(v); }));
    } else {
        Engine::Log::Error("[Service] The service group on '{}' has no gathering place", Name());
    }
    for (ServicePlace* place : _servicePlaces) {
        place->Init(state);
        _connections.emplace_back(place->VisitorLeft().Subscribe([this](Visitor& v) { OnPlaceLeft(v); }));
        _connections.emplace_back(
            place->VisitorCountValueChanged().Subscribe([this] { _visitorCountChanged.Invoke(); }));
        if (!place->IsOpen() && place->PlaceState() != nullptr) {
            // Bought later: the new points count at once.
            _connections.emplace_back(place->OpenChanged().Subscribe([this](bool) { GetFreePlacesCount(); }));
        }
    }
    GetFreePlacesCount();
}

// Counts the visitors at the places and leaves out those still gathering, which FreePlaces does
// take into account.
int ServiceGroup::VisitorCount() const {
    int count = 0;
    for (const ServicePlace* place : _servicePlaces) {
        count += place->VisitorCount();
    }
    return count;
}

void ServiceGroup::SetIsBusy(bool isBusy) {
    // The frequent recounts all pass through here, so an unchanged flag must stay silent.
    if (_isBusy == isBusy) {
        return;
    }
    _isBusy = isBusy;
    _busyChanged.Invoke(isBusy);
}

int ServiceGroup::FreePlaces() const {
    int free = 0;
    for (const ServicePlace* place : _servicePlaces) {
        free += place->GetFreePlacesCount();
    }
    // Two places with 2 and 1 free points and 4 visitors gathering give 3 - 4 = -1, which
    // GetFreePlacesCount turns into busy.
    return free - (_gatheringPlace != nullptr ? _gatheringPlace->VisitorCount() : 0);
}

int ServiceGroup::GetFreePlacesCount() {
    const int free = FreePlaces();
    SetIsBusy(free <= 0);
    return free;
}

bool ServiceGroup::TryAddVisitor(Visitor& visitor) {
    // Recounts instead of reading the busy flag: a change in a place's visitor count fires the
    // group's count event but does not refresh the flag.
    if (_gatheringPlace == nullptr || GetFreePlacesCount() <= 0) {
        return false;
    }
    _gatheringPlace->TryAddVisitor(visitor);
    GetFreePlacesCount();
    return true;
}

bool ServiceGroup::TryLoadVisitor(Visitor& visitor) {
    // Loading skips the gathering stage. One place is tried, the least occupied; if it refuses, no
    // other is asked.
    ServicePlace* place = TryGetFreeServicePlace();
    const bool loaded = place != nullptr && place->TryLoadVisitor(visitor);
    GetFreePlacesCount();
    return loaded;
}

bool ServiceGroup::TryGetVisitor(Visitor*& visitor) {
    visitor = nullptr;
    bool taken = _gatheringPlace != nullptr && _gatheringPlace->TryGetVisitor(visitor);
    for (auto it = _servicePlaces.begin(); !taken && it != _servicePlaces.end(); ++it) {
        taken = (*it)->TryGetVisitor(visitor);
    }
    if (!taken) {
        visitor = nullptr;
        return false;
    }
    GetFreePlacesCount();
    return true;
}

ServicePlace* ServiceGroup::GetServicePlace(int id) const {
    for (ServicePlace* place : _servicePlaces) {
        if (place->Id() == id) {
            return place;
        }
    }
    return nullptr;
}

ServicePlace* ServiceGroup::TryGetFreeServicePlace() const {
    ServicePlace* candidate = nullptr;
    for (ServicePlace* place : _servicePlaces) {
        if (!place->IsOpen() || place->IsBusy()) {
            continue;
        }
        // The strict comparison keeps the earlier place on a tie: with 2, 1 and 1 visitors the
        // second place is chosen.
        if (candidate == nullptr || place->VisitorCount() < candidate->VisitorCount()) {
            candidate = place;
        }
    }
    return candidate;
}

void ServiceGroup::OnGathered(Visitor& visitor) {
    ServicePlace* place = TryGetFreeServicePlace();
    const bool placed = place != nullptr && place->TryAddVisitor(visitor);
    GetFreePlacesCount();
    if (!placed) {
        _visitorLeft.Invoke(visitor); // leaves unserved; the room routes it on
    }
}

void ServiceGroup::OnPlaceLeft(Visitor& visitor) {
    // Recounted before the event, because a room may read the busy flag in its handler: QueueRoom
    // checks ServiceIsBusy there to decide whether to send in the next visitor.
    GetFreePlacesCount();
    _visitorLeft.Invoke(visitor);
}

} // namespace Game::GameWorld::Rooms::Service
