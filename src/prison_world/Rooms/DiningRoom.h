#pragma once
// DiningRoom: the food counters (the service), the tables (the content) and a wait area. A prisoner
// queues for food, eats at a table and leaves; a served diner who finds every table taken leaves at
// once and the next waiting diner is called to the counter. The shipped showers route the same way
// (service, then content, then leave), so they can give their visitors back at a task change too.
//
// A diner that reaches the entrance when neither the counters nor the wait area take it leaves at once
// (VisitorLeft), so it is sent back to its cell instead of standing in no place.

#include "prison_world/Rooms/RoutingRoom.h"

namespace Game::GameWorld::Rooms {

class DiningRoom final : public RoutingRoom {
public:
    bool GivesVisitorsBack() const override { return true; }
    int GetFreePlacesCount() const override {
        return IsOpen() ? ServiceFreePlaces() + ContentFreePlaces() - EntranceCount() : 0;
    }
    bool TryAddVisitor(Visitor& visitor) override {
        return IsOpen() && !IsBusy() && !WaitAreaIsFull() && ToEntrance(visitor);
    }
    bool TryLoadVisitor(Visitor& visitor) override {
        if (!IsOpen() || IsBusy() || WaitAreaIsFull()) {
            return false;
        }
        return LoadService(visitor) || LoadWaitArea(visitor) || LoadContent(visitor);
    }
    bool TryGetVisitor(Visitor*& visitor) override {
        return FromEntrance(visitor) || FromWaitArea(visitor) || FromContent(visitor) || FromService(visitor);
    }

protected:
    bool UsesService() const override { return true; }
    bool UsesWaitArea() const override { return true; }
    void OnInit() override { SetIsBusy(false); }

    void OnEntranceLeft(Visitor& visitor) override {
        if (ToService(visitor) || ToWaitArea(visitor)) {
            FireTakenAway(visitor);
        } else {
            FireLeft(visitor);
        }
    }
    // A diner the counters refuse after its wait waits again.
    void OnWaitAreaLeft(Visitor& visitor) override {
        if (!ToService(visitor) && !ToWaitArea(visitor)) {
            FireDeniedEntry(visitor);
        }
    }
    void OnServiceLeft(Visitor& visitor) override {
        if (!ToContent(visitor)) {
            FireLeft(visitor);
        }
        Visitor* next = nullptr;
        if (FromWaitArea(next)) {
            OnWaitAreaLeft(*next);
        }
    }
    void OnContentLeft(Visitor& visitor) override { FireLeft(visitor); }
};

} // namespace Game::GameWorld::Rooms
