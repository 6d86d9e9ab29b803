/*
 * Binds the scene's rooms to their saved states by id and finds rooms by id. A room without a
 * state does not stop the others from being bound.
 */
#include "prison_world/Rooms/TotalRooms.h"

#include "engine/log/Log.h"
#include "prison_world/Rooms/Room.h"
#include "world_state/Rooms/RoomStateCollection.h"

namespace Game::GameWorld {

void TotalRooms::Init(Core::World::Rooms::RoomStateCollection& states) {
    for (Rooms::Room* room : _rooms) {
        if (room == nullptr) {
            continue;
        }
        Core::World::Rooms::RoomState* state = states.GetItem(room->Id());
        if (state == nullptr) {
            Engine::Log::Error("[Rooms] The room {} of the level has no configuration; it stays unbound",
                               room->Id());
            continue;
        }
        room->Init(*state);
    }
}

// Linear search that skips null entries; with duplicate ids the first in list order wins. The out
// parameter is written on both results.
bool TotalRooms::TryGetRoomById(int id, Rooms::Room*& room) const {
    for (Rooms::Room* candidate : _rooms) {
        if (candidate != nullptr && candidate->Id() == id) {
            room = candidate;
            return true;
        }
    }
    room = nullptr;
    return false;
}

} // namespace Game::GameWorld
