/*
 * Keeps the room's busy flag in step with the visitor counts of its service, content and entrance,
 * and offers a place freed in the service to a visitor sitting in the content.
 */
#include "prison_world/Rooms/QueueRoom.h"

#include "movement/Interactable/Gathering/GatheringPlace.h"
#include "prison_world/Rooms/Content/RoomContent.h"
#include "prison_world/Rooms/Service/ServiceGroup.h"

namespace Game::GameWorld::Rooms {

void QueueRoom::OnInit() {
    if (ServiceGroup() != nullptr) {
        _connections.emplace_back(
            ServiceGroup()->VisitorCountValueChanged().Subscribe([this] { RecomputeBusy(); }));
    }
    if (Content() != nullptr) {
        _connections.emplace_back(
            Content()->VisitorCountValueChanged().Subscribe([this] { RecomputeBusy(); }));
    }
    if (Entrance() != nullptr) {
        _connections.emplace_back(
            Entrance()->VisitorCountValueChanged().Subscribe([this](int) { RecomputeBusy(); }));
    }
    // The subscriptions react to later changes, so the first value is computed here.
    RecomputeBusy();
}

void QueueRoom::OnServiceLeft(Visitor& visitor) {
    FireLeft(visitor);
    Visitor* next = nullptr;
    // The busy check must come first, because FromContent already takes the visitor out of its
    // place. OnContentLeft is then called by hand to route it to the service.
    if (!ServiceIsBusy() && FromContent(next)) {
        OnContentLeft(*next);
    }
}

} // namespace Game::GameWorld::Rooms
