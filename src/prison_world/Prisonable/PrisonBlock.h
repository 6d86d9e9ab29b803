#pragma once
// PrisonBlock: one block of cells with the rooms the schedule sends its prisoners to (its bathroom,
// its dining room, its yard; the shipped ones are shared by every block). It holds every prisoner
// assigned to it in order of assignment; a prisoner still walking in from admission (IsBusy) is left
// out of schedule moves.
//
// Only the block whose id is a leaver's BlockId sends it back to its cell from a shared bathroom or
// dining room, so every block hears a shared room but only the prisoner's own looks up its cell.

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"

#include <vector>

namespace Game::Core::World::Prisonable {
class PrisonBlockState;
}
namespace Game::Core::World::Schedule::Data {
enum class ScheduleTaskType : std::int32_t;
}
namespace Game::Visitors::Common {
class Visitor;
}
namespace Game::Visitors::Detainable {
class Prisoner;
}
namespace Game::Ways {
class Way;
}
namespace Game::GameWorld::Rooms {
class Room;
}

namespace Game::GameWorld::Prisonable {

namespace Cells {
class PrisonCells;
}
using Visitor = Visitors::Common::Visitor;
using Prisoner = Visitors::Detainable::Prisoner;
using TaskType = Core::World::Schedule::Data::ScheduleTaskType;

class PrisonBlock final : public Engine::Behaviour {
public:
    struct Rooms {
        GameWorld::Rooms::Room* Bathroom = nullptr;
        GameWorld::Rooms::Room* DiningRoom = nullptr;
        GameWorld::Rooms::Room* PrisonYardRoom = nullptr;
    };
    // Scene data, before Init.
    void Setup(int id, Ways::Way* insideWay, Cells::PrisonCells* cells, Rooms rooms) {
        _id = id;
        _insideWay = insideWay;
        _prisonCells = cells;
        _rooms = rooms;
    }
    int Id() const { return _id; }
    Cells::PrisonCells* PrisonCells() const { return _prisonCells; }
    const Rooms& BlockRooms() const { return _rooms; }
    Core::World::Prisonable::PrisonBlockState* State() const { return _state; }
    bool IsBusy() const { return _isBusy; }
    Vorn::Sink<bool>& BusyChanged() { return _busyChanged; }
    // Every prisoner assigned to the block, walking in or not.
    const std::vector<Prisoner*>& Prisoners() const { return _prisoners; }

    void Init(Core::World::Prisonable::PrisonBlockState& state);
    bool TryLoadPrisoner(Prisoner& prisoner, TaskType taskType);
    bool TrySelectFreePlace(Prisoner& prisoner);
    int GetFreePlaces() const;
    void StopPrisoners();
    void StartTask(TaskType taskType);
    // Takes a prisoner out for release: from the cells, else the yard, else the dining room (any
    // block's prisoner, for a shared room).
    bool TryGetVisitor(Visitor*& visitor);
    // The released prisoner's bookkeeping: out of the list, its cell place freed.
    void Forget(Prisoner& prisoner);
    void MoveToPlace(Prisoner& prisoner);
    void MoveToCell(Prisoner& prisoner);

protected:
    void OnDestroy() override { _connections.clear(); }

private:
    void SetIsBusy(bool isBusy);
    void OnInsideWayLeft(Visitor& visitor);
    void OnRoomLeft(Visitor& visitor);
    bool ToRoom(GameWorld::Rooms::Room* room, Prisoner& prisoner);

    int _id = 0;
    Ways::Way* _insideWay = nullptr;
    Cells::PrisonCells* _prisonCells = nullptr;
    Rooms _rooms;
    Core::World::Prisonable::PrisonBlockState* _state = nullptr;
    bool _isBusy = false;
    Vorn::Event<bool> _busyChanged;
    std::vector<Prisoner*> _prisoners;
    std::vector<Vorn::ScopedConnection> _connections;
};

} // namespace Game::GameWorld::Prisonable
