#pragma once
// PrisonCell: one cell of a block, holding two prisoners. A place is reserved when a prisoner is
// assigned (before it arrives) and kept while it lives in the block; the cell is busy with both places
// taken. Its room is the cell room the prisoners move about in; its beds are the sleep place.
//
// Stopping the cell at a task change empties the cell room and the beds, so no prisoner is held by a
// bed and another place at once; the places stay taken.

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"

namespace Game::Visitors::Common {
class Visitor;
}
namespace Game::Visitors::Detainable {
class Prisoner;
}
namespace Game::Interactable {
class InteractionPointGroup;
}
namespace Game::GameWorld::Rooms {
class Room;
}
namespace Game::Core::World::Schedule::Data {
enum class ScheduleTaskType : std::int32_t;
}

namespace Game::GameWorld::Prisonable::Cells {

class PrisonCellViewing;
using Visitor = Visitors::Common::Visitor;
using Prisoner = Visitors::Detainable::Prisoner;
using TaskType = Core::World::Schedule::Data::ScheduleTaskType;

class PrisonCell final : public Engine::Behaviour {
public:
    static constexpr int CellCapacity = 2;

    // Scene data, before Init.
    void Setup(Rooms::Room* room, PrisonCellViewing* viewing,
               Interactable::InteractionPointGroup* sleepPlace) {
        _room = room;
        _viewing = viewing;
        _sleepPlace = sleepPlace;
    }
    Rooms::Room* Room() const { return _room; }
    PrisonCellViewing* Viewing() const { return _viewing; }
    Interactable::InteractionPointGroup* SleepPlace() const { return _sleepPlace; }

    int Id() const;
    bool IsOpen() const;
    bool IsBusy() const { return _isBusy; }
    int VisitorCount() const { return _visitorCount; }
    void SetVisitorCount(int count);
    Vorn::Sink<bool>& BusyChanged() { return _busyChanged; }
    Vorn::Sink<bool>& OpenChanged() { return _openChanged; }

    void Init();
    int GetFreePlaces() const;
    // Reserves a place for the prisoner (its CellId becomes this cell's).
    bool TrySelectFreePlace(Prisoner& prisoner);
    // Places the prisoner at once for the task: in the cell room or in a bed.
    bool TryLoadPrisoner(Prisoner& prisoner, TaskType taskType);
    // Cancels a reservation.
    bool TryToFree();
    void StopPrisoners();
    bool TryGetVisitor(Visitor*& visitor);
    bool MoveToInside(Prisoner& prisoner);
    bool MoveToSleep(Prisoner& prisoner);

protected:
    void OnDestroy() override { _roomOpened.Disconnect(); }

private:
    void SetIsBusy(bool isBusy);

    Rooms::Room* _room = nullptr;
    PrisonCellViewing* _viewing = nullptr;
    Interactable::InteractionPointGroup* _sleepPlace = nullptr;
    bool _isBusy = false;
    int _visitorCount = 0; // places taken: reserved or occupied
    Vorn::Event<bool> _busyChanged;
    Vorn::Event<bool> _openChanged;
    Vorn::ScopedConnection _roomOpened;
};

} // namespace Game::GameWorld::Prisonable::Cells
