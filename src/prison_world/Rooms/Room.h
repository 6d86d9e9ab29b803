#pragma once
// Room: the scene side of one bought-and-upgraded unit of the prison (a cell, the showers, the dining
// room, the yard, admission, a service room), bound to its RoomState by id. Each kind routes the
// visitors that enter it through its inner parts; this base holds what every kind shares.
//
// Supports: the id, the state (bound by Init), the room's own improvement, the busy flag (its event
// fires only on a change), the open flag of the state, the place protocol of every place.
// Does not support: a room without a state; a kind that takes nobody returns false everywhere.

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"
#include "movement/Visitors/IVisitorAdditive.h"

namespace Game::Core::World::Rooms {
class RoomState;
}

namespace Game::GameWorld::Rooms::Common {
class RoomImprovement;
}

namespace Game::GameWorld::Rooms {

class Room : public Engine::Behaviour, public Visitors::IVisitorAdditive {
public:
    // Scene data, set before Init.
    void SetId(int id) { _id = id; }
    int Id() const { return _id; }
    void SetImprovement(Common::RoomImprovement* improvement) { _improvement = improvement; }
    Common::RoomImprovement* Improvement() const { return _improvement; }

    Vorn::Sink<bool>& BusyChanged() { return _busyChanged; }
    // Fired once the room is bound to its state (at the start of Init), for the parts made before that.
    Vorn::Sink<>& StateBound() { return _stateBound; }
    bool IsBusy() const { return _isBusy; }
    // False while no state is bound.
    bool IsOpen() const;

    virtual Core::World::Rooms::RoomState* State() const = 0;
    virtual void SetState(Core::World::Rooms::RoomState* state) = 0;
    virtual Delegates::VisitorSink& VisitorDeniedEntry() = 0;
    virtual int VisitorCount() const = 0;
    // Binds the room to its state: the improvement, then the kind's own parts.
    virtual void Init(Core::World::Rooms::RoomState& state) = 0;
    // May be negative: visitors already at the entrance count against the places.
    virtual int GetFreePlacesCount() const = 0;

protected:
    void SetIsBusy(bool isBusy);
    // Every kind starts its Init with this: the state and the room's own improvement.
    void BindState(Core::World::Rooms::RoomState& state);

private:
    int _id = 0;
    Common::RoomImprovement* _improvement = nullptr;
    Vorn::Event<bool> _busyChanged;
    Vorn::Event<> _stateBound;
    bool _isBusy = false;
};

} // namespace Game::GameWorld::Rooms
