#pragma once
// Adds a room's content to its scene object from the level: the content of the room's kind and one
// piece per content piece, bound to the interaction places the level built. Init with the room's
// content state binds it to the game state.

namespace Engine {
class GameObject;
}
namespace Game::Level {
struct RoomLayout;
struct RoomPlaces;
} // namespace Game::Level

namespace Game::GameWorld::Rooms::Content {

class RoomContent;

RoomContent& BuildRoomContent(Engine::GameObject& room, const Level::RoomLayout& layout,
                              const Level::RoomPlaces& places);

} // namespace Game::GameWorld::Rooms::Content
