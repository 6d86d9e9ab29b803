#pragma once
// Building the prison world's scene objects from the level layout: the room of each kind with its
// entrance, wait area and service; the prison's sectors, blocks and cells; the release, the patrols;
// the admission and the van road. BuildPrisonWorld calls these in its named steps. A layout that names
// a piece the level did not build gets a developer message naming it and the piece is left out.

#include <vector>

namespace Engine {
class GameObject;
class Runtime;
} // namespace Engine
namespace Game::Level {
class LevelRoot;
struct RoomLayout;
struct RoomPlaces;
} // namespace Game::Level
namespace Game::Core::World {
class WorldState;
}
namespace Game::Core::World::Rooms {
class RoomState;
}

namespace Game::GameWorld {

class TotalRooms;
namespace Rooms {
class Room;
}
namespace Prisonable {
class Prison;
class PrisonersRelease;
namespace Arrival {
class PrisonAdmission;
class PrisonArrival;
} // namespace Arrival
} // namespace Prisonable

namespace Build {

// The room class the layout names, with its entrance, wait area and service group (not yet bound).
Rooms::Room& MakeRoom(Engine::Runtime& runtime, Engine::GameObject& object, const Level::RoomLayout& layout,
                      const Level::RoomPlaces* places, const Core::World::Rooms::RoomState* state);

struct PrisonParts {
    Prisonable::Prison* Prison = nullptr;
    Prisonable::PrisonersRelease* Release = nullptr;
};
PrisonParts BuildPrison(Engine::Runtime& runtime, Engine::GameObject& root, Level::LevelRoot& level,
                        Core::World::WorldState& state, const TotalRooms& rooms);

// The admission room: where the vans' prisoners are admitted.
inline constexpr int AdmissionRoomId = 101;

struct ArrivalParts {
    Prisonable::Arrival::PrisonAdmission* Admission = nullptr;
    Prisonable::Arrival::PrisonArrival* Arrival = nullptr;
};
ArrivalParts BuildArrival(Engine::Runtime& runtime, Engine::GameObject& root, Level::LevelRoot& level,
                          Core::World::WorldState& state, const TotalRooms& rooms,
                          Prisonable::Prison* prison);

void BuildPatrols(Engine::Runtime& runtime, Engine::GameObject& root, Level::LevelRoot& level);

} // namespace Build
} // namespace Game::GameWorld
