#pragma once
// PrisonCellRoom: a cell. A prisoner who reaches the entrance goes to the furniture and keeps moving
// from piece to piece until it is taken out; nobody leaves a cell by itself.

#include "prison_world/Rooms/RoutingRoom.h"

namespace Game::GameWorld::Rooms {

class PrisonCellRoom final : public RoutingRoom {
public:
    bool GivesVisitorsBack() const override { return true; }
    int GetFreePlacesCount() const override { return ContentFreePlaces() - EntranceCount(); }
    bool TryAddVisitor(Visitor& visitor) override { return !IsBusy() && ToEntrance(visitor); }
    bool TryLoadVisitor(Visitor& visitor) override { return LoadContent(visitor); }
    bool TryGetVisitor(Visitor*& visitor) override { return FromEntrance(visitor) || FromContent(visitor); }

protected:
    void OnEntranceLeft(Visitor& visitor) override {
        ToContent(visitor);
        FireTakenAway(visitor);
    }
    void OnContentLeft(Visitor& visitor) override { ToContent(visitor); }
};

} // namespace Game::GameWorld::Rooms
