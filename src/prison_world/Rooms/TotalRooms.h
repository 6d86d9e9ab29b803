#pragma once
// Every room of the scene, in the designers' order, and the one place that binds them to their
// states at start (before the prison, which looks its cells' rooms up).
//
// Supports: Init over the room collection (a room whose id has no state is logged and left unbound),
// the first room with an id, enumeration.
// Does not support: rooms added after Init.

#include "engine/core/Behaviour.h"

#include <vector>

namespace Game::Core::World::Rooms {
class RoomStateCollection;
}
namespace Game::GameWorld::Rooms {
class Room;
}

namespace Game::GameWorld {

class TotalRooms final : public Engine::Behaviour {
public:
    // Scene data.
    void SetRooms(std::vector<Rooms::Room*> rooms) { _rooms = std::move(rooms); }
    const std::vector<Rooms::Room*>& GetRooms() const { return _rooms; }

    void Init(Core::World::Rooms::RoomStateCollection& states);
    // False (and room null) when no room has the id.
    bool TryGetRoomById(int id, Rooms::Room*& room) const;

private:
    std::vector<Rooms::Room*> _rooms;
};

} // namespace Game::GameWorld
