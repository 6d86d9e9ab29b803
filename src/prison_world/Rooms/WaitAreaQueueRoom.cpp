/*
 * Routes visitors between entrance, service, furniture and wait area. Each handler runs when a
 * visitor leaves one of these and tries the next places in order of preference; the To calls
 * report whether the visitor was taken.
 */
#include "prison_world/Rooms/WaitAreaQueueRoom.h"

#include "prison_world/Rooms/Service/ServiceGroup.h"

namespace Game::GameWorld::Rooms {

void WaitAreaQueueRoom::OnEntranceLeft(Visitor& visitor) {
    if (ToService(visitor) || ToContent(visitor) || ToWaitArea(visitor)) {
        FireTakenAway(visitor);
    } else {
        FireDeniedEntry(visitor);
    }
}

void WaitAreaQueueRoom::OnContentLeft(Visitor& visitor) {
    if (!ToService(visitor)) {
        BackToWait(visitor);
    }
    Visitor* next = nullptr;
    // The furniture is checked first because FromWaitArea already takes the visitor out, so a
    // refused one must be put back.
    if (!ContentIsBusy() && FromWaitArea(next) && !ToContent(*next)) {
        BackToWait(*next);
    }
}

void WaitAreaQueueRoom::OnWaitAreaLeft(Visitor& visitor) {
    if (!ToService(visitor) && !ToContent(visitor)) {
        BackToWait(visitor);
    }
}

void WaitAreaQueueRoom::OnServiceLeft(Visitor& visitor) {
    FireLeft(visitor);
    FillService();
}

void WaitAreaQueueRoom::FillService() {
    Service::ServiceGroup* service = ServiceGroup();
    // Each round hands one visitor to the service (its free places fall) or stops.
    while (service != nullptr && !service->IsBusy() && service->GetFreePlacesCount() != 0) {
        Visitor* next = nullptr;
        // Furniture goes before the wait area. With one visitor seated and others waiting, the
        // seated one is served and OnContentLeft seats a waiting one, whom the next round takes.
        if (FromContent(next)) {
            OnContentLeft(*next);
        } else if (FromWaitArea(next)) {
            if (!ToService(*next) && !ToContent(*next)) {
                BackToWait(*next);
                return; // the service refused: filling would go round for ever
            }
        } else {
            return;
        }
    }
}

void WaitAreaQueueRoom::BackToWait(Visitor& visitor) {
    if (!ToWaitArea(visitor)) {
        FireDeniedEntry(visitor);
    }
}

} // namespace Game::GameWorld::Rooms
