#pragma once
// WaitAreaQueueContentRoom: furniture with a wait area in front and no service. Visitors go to the
// furniture, else wait; each visitor done with the furniture leaves and the next waiting one is called.
//
// A waiting visitor the furniture refuses (its wait timed out, or it was called while the furniture
// filled up) goes back into the wait area instead of standing in no place, so a room that counts its
// visitors (the admission) always holds what it counted.

#include "prison_world/Rooms/RoutingRoom.h"

namespace Game::GameWorld::Rooms {

class WaitAreaQueueContentRoom final : public RoutingRoom {
public:
    bool GivesVisitorsBack() const override { return true; }
    int GetFreePlacesCount() const override { return IsOpen() ? ContentFreePlaces() - EntranceCount() : 0; }
    bool TryAddVisitor(Visitor& visitor) override {
        return IsOpen() && !IsBusy() && !WaitAreaIsFull() && ToEntrance(visitor);
    }
    bool TryLoadVisitor(Visitor& visitor) override { return LoadContent(visitor) || LoadWaitArea(visitor); }
    bool TryGetVisitor(Visitor*& visitor) override {
        return FromEntrance(visitor) || FromWaitArea(visitor) || FromContent(visitor);
    }

protected:
    bool UsesWaitArea() const override { return true; }
    void OnInit() override { SetIsBusy(false); }

    void OnEntranceLeft(Visitor& visitor) override {
        if (ToContent(visitor) || ToWaitArea(visitor)) {
            FireTakenAway(visitor);
        } else {
            FireLeft(visitor);
        }
    }
    void OnContentLeft(Visitor& visitor) override {
        FireLeft(visitor);
        Visitor* next = nullptr;
        if (FromWaitArea(next)) {
            OnWaitAreaLeft(*next);
        }
    }
    void OnWaitAreaLeft(Visitor& visitor) override {
        if (!ToContent(visitor) && !ToWaitArea(visitor)) {
            FireLeft(visitor);
        }
    }
};

} // namespace Game::GameWorld::Rooms
