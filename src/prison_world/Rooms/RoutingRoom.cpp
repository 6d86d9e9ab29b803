/*
 * Binds a room's inner parts to its state and wraps them in null-checked helpers from which the
 * room kinds build their routes. Init subscribes one handler per part, so a visitor leaving a part
 * comes back to the kind, which picks the next one. The To helpers add a visitor, the Load helpers
 * use the part's load call instead, and the From helpers take a visitor out. A part that is
 * missing or not used by the kind refuses visitors and counts zero places.
 */
#include "prison_world/Rooms/RoutingRoom.h"

#include "movement/Interactable/Gathering/GatheringPlace.h"
#include "movement/Interactable/Wait/WaitAreaBehaviour.h"
#include "prison_world/Rooms/Content/RoomContent.h"
#include "prison_world/Rooms/Service/ServiceGroup.h"
#include "world_state/Rooms/RoomState.h"

namespace Game::GameWorld::Rooms {

void RoutingRoom::Init(Core::World::Rooms::RoomState& state) {
    // This fires StateBound before the service and the content are initialized, so its listeners
    // must not count on those parts yet.
    BindState(state);
    if (UsesService() && _serviceGroup != nullptr) {
        _serviceGroup->Init(state.Service());
        _connections.emplace_back(
            _serviceGroup->VisitorLeft().Subscribe([this](Visitor& v) { OnServiceLeft(v); }));
    }
    if (_content != nullptr) {
        _content->Init(state.Content());
        _connections.emplace_back(
            _content->VisitorLeft().Subscribe([this](Visitor& v) { OnContentLeft(v); }));
    }
    if (_entrance != nullptr) {
        _connections.emplace_back(
            _entrance->VisitorLeft().Subscribe([this](Visitor& v) { OnEntranceLeft(v); }));
    }
    if (UsesWaitArea() && _waitArea != nullptr) {
        _connections.emplace_back(
            _waitArea->VisitorLeft().Subscribe([this](Visitor& v) { OnWaitAreaLeft(v); }));
    }
    // Runs after the parts are bound, so a kind can read their counts here, as QueueRoom does for
    // its first busy flag.
    OnInit();
}

// Visitors in the wait area are left out: 2 at the entrance, 3 in the content and 1 in the service
// give 6, however many are waiting.
int RoutingRoom::VisitorCount() const {
    int count = EntranceCount() + (_content != nullptr ? _content->VisitorCount() : 0);
    if (UsesService() && _serviceGroup != nullptr) {
        count += _serviceGroup->VisitorCount();
    }
    return count;
}

bool RoutingRoom::ToEntrance(Visitor& visitor) {
    return _entrance != nullptr && _entrance->TryAddVisitor(visitor);
}
bool RoutingRoom::ToService(Visitor& visitor) {
    return UsesService() && _serviceGroup != nullptr && _serviceGroup->TryAddVisitor(visitor);
}
bool RoutingRoom::ToContent(Visitor& visitor) {
    return _content != nullptr && _content->TryAddVisitor(visitor);
}
bool RoutingRoom::ToWaitArea(Visitor& visitor) {
    return UsesWaitArea() && _waitArea != nullptr && _waitArea->TryAddVisitor(visitor);
}
bool RoutingRoom::LoadService(Visitor& visitor) {
    return UsesService() && _serviceGroup != nullptr && _serviceGroup->TryLoadVisitor(visitor);
}
bool RoutingRoom::LoadContent(Visitor& visitor) {
    return _content != nullptr && _content->TryLoadVisitor(visitor);
}
bool RoutingRoom::LoadWaitArea(Visitor& visitor) {
    return UsesWaitArea() && _waitArea != nullptr && _waitArea->TryLoadVisitor(visitor);
}
bool RoutingRoom::FromEntrance(Visitor*& visitor) {
    // Cleared first, so a missing part leaves null and not the caller's old pointer.
    visitor = nullptr;
    return _entrance != nullptr && _entrance->TryGetVisitor(visitor);
}
bool RoutingRoom::FromService(Visitor*& visitor) {
    visitor = nullptr;
    return UsesService() && _serviceGroup != nullptr && _serviceGroup->TryGetVisitor(visitor);
}
bool RoutingRoom::FromContent(Visitor*& visitor) {
    visitor = nullptr;
    return _content != nullptr && _content->TryGetVisitor(visitor);
}
bool RoutingRoom::FromWaitArea(Visitor*& visitor) {
    visitor = nullptr;
    return UsesWaitArea() && _waitArea != nullptr && _waitArea->TryGetNextVisitor(visitor);
}
bool RoutingRoom::WaitAreaIsFull() const {
    return UsesWaitArea() && _waitArea != nullptr && _waitArea->IsFull();
}
bool RoutingRoom::ServiceIsBusy() const {
    // A missing service counts as busy, so a kind that checks this first, as QueueRoom does, does
    // not pull a visitor out of the content with no service to go to.
    return !UsesService() || _serviceGroup == nullptr || _serviceGroup->IsBusy();
}
bool RoutingRoom::ContentIsBusy() const {
    return _content == nullptr || _content->IsBusy();
}
int RoutingRoom::EntranceCount() const {
    return _entrance != nullptr ? _entrance->VisitorCount() : 0;
}
int RoutingRoom::ServiceFreePlaces() const {
    // Reads FreePlaces and not GetFreePlacesCount, so asking for the number does not change the
    // group's busy flag or fire its event. The result may be negative.
    return UsesService() && _serviceGroup != nullptr ? _serviceGroup->FreePlaces() : 0;
}
int RoutingRoom::ContentFreePlaces() const {
    return _content != nullptr ? _content->GetFreePlacesCount() : 0;
}

} // namespace Game::GameWorld::Rooms
