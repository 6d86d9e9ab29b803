#pragma once
// PrisonYardRoom: the yard. Visitors alternate between the yard's places and its wait area until they
// are taken out; nobody leaves the yard by itself. Taking visitors out empties the wait area too, so a
// prisoner sent on to the next task is not called back into the yard by its wait area later.

#include "prison_world/Rooms/RoutingRoom.h"

namespace Game::GameWorld::Rooms {

class PrisonYardRoom final : public RoutingRoom {
public:
    bool GivesVisitorsBack() const override { return true; }
    int GetFreePlacesCount() const override { return ContentFreePlaces() - EntranceCount(); }
    bool TryAddVisitor(Visitor& visitor) override { return !IsBusy() && ToEntrance(visitor); }
    bool TryLoadVisitor(Visitor& visitor) override { return LoadContent(visitor) || LoadWaitArea(visitor); }
    bool TryGetVisitor(Visitor*& visitor) override {
        return FromEntrance(visitor) || FromContent(visitor) || FromWaitArea(visitor);
    }

protected:
    bool UsesWaitArea() const override { return true; }
    void OnEntranceLeft(Visitor& visitor) override {
        if (ToContent(visitor) || ToWaitArea(visitor)) {
            FireTakenAway(visitor);
        }
    }
    void OnContentLeft(Visitor& visitor) override { ToWaitArea(visitor); }
    void OnWaitAreaLeft(Visitor& visitor) override {
        if (!ToContent(visitor)) {
            ToWaitArea(visitor);
        }
    }
};

} // namespace Game::GameWorld::Rooms
