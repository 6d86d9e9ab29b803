#pragma once
// RoutingRoom: the base of the room kinds that route visitors through their inner parts: the entrance
// where they gather, the service group where they are served, the content (the furniture) and the
// wait area where they wait when the rest is full. A kind that does not use a part leaves it empty.
//
// Init binds the improvement, the service (for kinds that have one) and the content to the room's
// state and subscribes the kind's routing handlers to the leavers of every part it uses.

#include "prison_world/Rooms/Room.h"

#include <vector>

namespace Game::Interactable::Gathering {
class GatheringPlace;
}
namespace Game::Interactable::Wait {
class WaitAreaBehaviour;
}
namespace Game::GameWorld::Rooms::Service {
class ServiceGroup;
}
namespace Game::GameWorld::Rooms::Content {
class RoomContent;
}

namespace Game::GameWorld::Rooms {

using Visitor = Visitors::Common::Visitor;

class RoutingRoom : public Room {
public:
    // Scene data, before Init.
    void SetEntrance(Interactable::Gathering::GatheringPlace* entrance) { _entrance = entrance; }
    void SetServiceGroup(Service::ServiceGroup* serviceGroup) { _serviceGroup = serviceGroup; }
    void SetContent(Content::RoomContent* content) { _content = content; }
    void SetWaitArea(Interactable::Wait::WaitAreaBehaviour* waitArea) { _waitArea = waitArea; }
    Interactable::Gathering::GatheringPlace* Entrance() const { return _entrance; }
    Service::ServiceGroup* ServiceGroup() const { return _serviceGroup; }
    Content::RoomContent* Content() const { return _content; }
    Interactable::Wait::WaitAreaBehaviour* WaitArea() const { return _waitArea; }

    Core::World::Rooms::RoomState* State() const override { return _state; }
    void SetState(Core::World::Rooms::RoomState* state) override { _state = state; }
    Delegates::VisitorSink& VisitorLeft() override { return _visitorLeft; }
    Delegates::VisitorSink& VisitorTakenAway() override { return _visitorTakenAway; }
    Delegates::VisitorSink& VisitorDeniedEntry() override { return _visitorDeniedEntry; }

    void Init(Core::World::Rooms::RoomState& state) override;
    int VisitorCount() const override;
    // Whether the kind can give its visitors back when a task ends (the schedule's rooms must).
    virtual bool GivesVisitorsBack() const = 0;

protected:
    void OnDestroy() override { _connections.clear(); }

    // Which parts the kind uses.
    virtual bool UsesService() const { return false; }
    virtual bool UsesWaitArea() const { return false; }
    // Work a kind adds at the end of Init.
    virtual void OnInit() {}

    virtual void OnEntranceLeft(Visitor&) {}
    virtual void OnServiceLeft(Visitor&) {}
    virtual void OnContentLeft(Visitor&) {}
    virtual void OnWaitAreaLeft(Visitor&) {}

    // The parts' operations; a missing part refuses and gives nothing.
    bool ToEntrance(Visitor& visitor);
    bool ToService(Visitor& visitor);
    bool ToContent(Visitor& visitor);
    bool ToWaitArea(Visitor& visitor);
    bool LoadService(Visitor& visitor);
    bool LoadContent(Visitor& visitor);
    bool LoadWaitArea(Visitor& visitor);
    bool FromEntrance(Visitor*& visitor);
    bool FromService(Visitor*& visitor);
    bool FromContent(Visitor*& visitor);
    bool FromWaitArea(Visitor*& visitor);
    bool WaitAreaIsFull() const;
    bool ServiceIsBusy() const;
    bool ContentIsBusy() const;
    int EntranceCount() const;
    int ServiceFreePlaces() const;
    int ContentFreePlaces() const;

    void FireLeft(Visitor& visitor) { _visitorLeft.Invoke(visitor); }
    void FireTakenAway(Visitor& visitor) { _visitorTakenAway.Invoke(visitor); }
    void FireDeniedEntry(Visitor& visitor) { _visitorDeniedEntry.Invoke(visitor); }

    std::vector<Vorn::ScopedConnection> _connections;

private:
    Interactable::Gathering::GatheringPlace* _entrance = nullptr;
    Service::ServiceGroup* _serviceGroup = nullptr;
    Content::RoomContent* _content = nullptr;
    Interactable::Wait::WaitAreaBehaviour* _waitArea = nullptr;
    Core::World::Rooms::RoomState* _state = nullptr;
    Delegates::VisitorLeft _visitorLeft;
    Delegates::VisitorTakenAway _visitorTakenAway;
    Delegates::VisitorDeniedEntry _visitorDeniedEntry;
};

} // namespace Game::GameWorld::Rooms
