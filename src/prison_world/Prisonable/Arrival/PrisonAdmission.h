#pragma once
// PrisonAdmission: the admission room's bookkeeping. It admits a prisoner only while the room holds
// fewer than 24 and the prison has places it can fill for everyone admitted; each prisoner the room
// hands on is placed by the prison, or destroyed when no cell is free. The count is saved and the
// room's prisoners are rebuilt from it at start.

#include "engine/core/Behaviour.h"
#include "framework/Initialization/Interfaces.h"
#include "movement/Delegates/VisitorDelegates.h"
#include "prison_world/Prisonable/IPrisonerPlacement.h"
#include "prison_world/World.h"

namespace Game::Core::World::Prisonable {
class PrisonState;
}
namespace Game::GameWorld::Rooms {
class Room;
}

namespace Game::GameWorld::Prisonable::Arrival {

class PrisonAdmission final : public Engine::Behaviour, public IWorldAdmission {
public:
    static constexpr int MaxVisitors = 24;

    // Scene data.
    void Setup(Rooms::Room* admissionsRoom, IPrisonerPlacement* prison,
               Core::World::Prisonable::PrisonState* prisonState) {
        _admissionsRoom = admissionsRoom;
        _prison = prison;
        _prisonState = prisonState;
    }
    Rooms::Room* Room() const { return _admissionsRoom; }
    int VisitorCount() const { return _visitorCount; }
    void SetVisitorCount(int count);

    void LoadVisitors() override;
    int GetFreePlaces() const;
    bool TryAddVisitor(Visitors::Common::Visitor& visitor);

protected:
    void OnEnable() override;
    void OnDisable() override { _roomLeft.Disconnect(); }

private:
    void OnRoomLeft(Visitors::Common::Visitor& visitor);

    Rooms::Room* _admissionsRoom = nullptr;
    IPrisonerPlacement* _prison = nullptr;
    Core::World::Prisonable::PrisonState* _prisonState = nullptr;
    int _visitorCount = 0;
    Vorn::ScopedConnection _roomLeft;
};

} // namespace Game::GameWorld::Prisonable::Arrival
