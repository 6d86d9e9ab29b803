#pragma once
// A room that takes no one: always busy, no places, no visitors. The power and water rooms, the
// security office and the janitor room are such rooms.

#include "prison_world/Rooms/Room.h"

namespace Game::GameWorld::Rooms {

class EmptyRoom final : public Room {
public:
    Core::World::Rooms::RoomState* State() const override { return _state; }
    void SetState(Core::World::Rooms::RoomState* state) override { _state = state; }
    Delegates::VisitorSink& VisitorLeft() override { return _visitorLeft; }
    Delegates::VisitorSink& VisitorTakenAway() override { return _visitorTakenAway; }
    Delegates::VisitorSink& VisitorDeniedEntry() override { return _visitorDeniedEntry; }
    int VisitorCount() const override { return 0; }
    void Init(Core::World::Rooms::RoomState& state) override {
        BindState(state);
        SetIsBusy(true);
    }
    int GetFreePlacesCount() const override { return 0; }
    bool TryAddVisitor(Visitors::Common::Visitor&) override { return false; }
    bool TryLoadVisitor(Visitors::Common::Visitor&) override { return false; }
    bool TryGetVisitor(Visitors::Common::Visitor*& visitor) override {
        visitor = nullptr;
        return false;
    }

private:
    Core::World::Rooms::RoomState* _state = nullptr;
    Delegates::VisitorLeft _visitorLeft;
    Delegates::VisitorTakenAway _visitorTakenAway;
    Delegates::VisitorDeniedEntry _visitorDeniedEntry;
};

} // namespace Game::GameWorld::Rooms
