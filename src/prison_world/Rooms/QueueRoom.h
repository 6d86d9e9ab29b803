#pragma once
// QueueRoom: a service room without a wait area (the infirmary, the laundry). Visitors go to the
// service, else to the furniture; the room is busy when its free places less the visitors at its
// entrance drop to 0, and free again as soon as they rise. It cannot give visitors back or load them.

#include "prison_world/Rooms/RoutingRoom.h"

namespace Game::GameWorld::Rooms {

class QueueRoom final : public RoutingRoom {
public:
    bool GivesVisitorsBack() const override { return false; }
    int GetFreePlacesCount() const override {
        return IsOpen() ? ServiceFreePlaces() + ContentFreePlaces() - EntranceCount() : 0;
    }
    bool TryAddVisitor(Visitor& visitor) override { return !IsBusy() && ToEntrance(visitor); }
    bool TryLoadVisitor(Visitor&) override { return false; }
    bool TryGetVisitor(Visitor*& visitor) override {
        visitor = nullptr;
        return false;
    }

protected:
    bool UsesService() const override { return true; }
    void OnInit() override;

    void OnEntranceLeft(Visitor& visitor) override {
        if (ToService(visitor) || ToContent(visitor)) {
            FireTakenAway(visitor);
        } else {
            FireDeniedEntry(visitor);
        }
    }
    void OnContentLeft(Visitor& visitor) override {
        if (!ToService(visitor)) {
            FireDeniedEntry(visitor);
        }
    }
    void OnServiceLeft(Visitor& visitor) override;

private:
    void RecomputeBusy() { SetIsBusy(ServiceFreePlaces() + ContentFreePlaces() - EntranceCount() <= 0); }
};

} // namespace Game::GameWorld::Rooms
