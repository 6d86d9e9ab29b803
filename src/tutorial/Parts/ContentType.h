#pragma once
// What a content step aims at in a room: one of its service places or one of its content pieces.

#include <string_view>

namespace Game::Core::World::Rooms {
class RoomState;
}
namespace Game::Improved {
class ImprovedState;
}

namespace Game::Tutorial {

enum class ContentType { ServicePlace = 0, RoomContent = 1 };

// The unit with that id in the room's service places or content pieces; nullptr when there is none.
Improved::ImprovedState* FindContentTarget(Core::World::Rooms::RoomState* room, ContentType type, int id);

} // namespace Game::Tutorial
