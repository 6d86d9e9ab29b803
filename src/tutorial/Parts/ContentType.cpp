/*
 * Turns a content kind and an id into the matching unit's state in a room, passing a null room
 * through as nullptr.
 */
#include "tutorial/Parts/ContentType.h"

#include "engine/core/GameObject.h"
#include "world_state/Rooms/RoomContentState.h"
#include "world_state/Rooms/RoomState.h"
#include "world_state/Service/ServiceState.h"

namespace Game::Tutorial {

Improved::ImprovedState* FindContentTarget(Core::World::Rooms::RoomState* room, ContentType type, int id) {
    if (room == nullptr) {
        return nullptr;
    }
    switch (type) {
    case ContentType::ServicePlace:
        return room->Service().GetItem(id);
    case ContentType::RoomContent:
        return room->Content().GetItem(id);
    }
    // Reached only by a value outside the two enumerators, such as 2 cast to ContentType.
    return nullptr;
}

} // namespace Game::Tutorial
