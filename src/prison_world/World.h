#pragma once
// World: starts the prison world in its fixed order.
//
//   Init (a start-up step): the rooms are bound to their states, then the prison is initialized;
//   on the initializer's Initialized: the prisoners are rebuilt from the saved counts, then the
//   admission's visitors, then the van arrival starts, and last the shared ticker is switched on, so
//   no resumed timer runs before the rebuilt visitors stand at their points.
//
// The prison, the admission and the arrival plug in through the three small roles below; a world
// without them (a level that has no prison yet) still binds its rooms and starts the ticker.
// Does not support: a second start (Init runs once per scene).

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"
#include "framework/Initialization/Interfaces.h"

namespace Game::Core::World {
class WorldState;
}

namespace Game::GameWorld {

class TotalRooms;

// The prison as the world starts it.
class IWorldPrison {
public:
    virtual ~IWorldPrison() = default;
    virtual void Init() = 0;
    virtual void LoadPrisoners() = 0;
};

// The admission room as the world starts it.
class IWorldAdmission {
public:
    virtual ~IWorldAdmission() = default;
    virtual void LoadVisitors() = 0;
};

// The van arrival as the world starts it.
class IWorldArrival {
public:
    virtual ~IWorldArrival() = default;
    virtual void Init() = 0;
};

class World final : public Engine::Behaviour, public Vorn::Initialization::IInitiation {
public:
    // Scene data, set before Init.
    void SetWorldState(Core::World::WorldState* state) { _worldState = state; }
    void SetTotalRooms(TotalRooms* totalRooms) { _totalRooms = totalRooms; }
    void SetPrison(IWorldPrison* prison) { _prison = prison; }
    void SetAdmission(IWorldAdmission* admission) { _prisonAdmission = admission; }
    void SetArrival(IWorldArrival* arrival) { _prisonArrival = arrival; }

    void Init() override;
    bool IsStarted() const { return _isStarted; }

protected:
    void OnDestroy() override { _initialized.Disconnect(); }

private:
    void BindRooms();
    void InitPrison();
    void OnInitialized();
    void LoadPrisoners();
    void LoadAdmission();
    void InitArrival();
    void StartTicker();

    Core::World::WorldState* _worldState = nullptr;
    TotalRooms* _totalRooms = nullptr;
    IWorldPrison* _prison = nullptr;
    IWorldAdmission* _prisonAdmission = nullptr;
    IWorldArrival* _prisonArrival = nullptr;
    Vorn::ScopedConnection _initialized;
    bool _isInitializing = false;
    bool _isStarted = false;
};

} // namespace Game::GameWorld
