#pragma once
// PrisonCells: the cells of one block in the designers' order (ascending ids), which is the order of
// first-fit placement. Busy when no open cell has a free place; a cell that opens makes the cells free
// again at once, so the next prisoners are placed instead of turned away.
//
// Cells are offered for purchase one at a time in id order: the first closed cell is shown; when it
// opens the cell with the next id is shown, and so on.

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"

#include <vector>

namespace Game::Visitors::Common {
class Visitor;
}
namespace Game::Visitors::Detainable {
class Prisoner;
}
namespace Game::Core::World::Schedule::Data {
enum class ScheduleTaskType : std::int32_t;
}

namespace Game::GameWorld::Prisonable::Cells {

class PrisonCell;

class PrisonCells final : public Engine::Behaviour {
public:
    void SetCells(std::vector<PrisonCell*> cells) { _cells = std::move(cells); } // scene data
    const std::vector<PrisonCell*>& Cells() const { return _cells; }
    bool IsBusy() const { return _isBusy; }
    Vorn::Sink<bool>& BusyChanged() { return _busyChanged; }
    PrisonCell* NextClosedCell() const { return _nextClosedCell; }

    void Init();
    bool TrySelectFreePlace(Visitors::Detainable::Prisoner& prisoner);
    bool TryLoadPrisoner(Visitors::Detainable::Prisoner& prisoner,
                         Core::World::Schedule::Data::ScheduleTaskType taskType);
    // The first cell with that room id, or nullptr.
    PrisonCell* GetCellById(int id) const;
    // Free places of the open cells.
    int GetFreePlaces() const;
    bool MoveToPlace(Visitors::Detainable::Prisoner& prisoner);
    bool MoveToSleep(Visitors::Detainable::Prisoner& prisoner);
    void StopPrisoners();
    bool TryGetVisitor(Visitors::Common::Visitor*& visitor);

protected:
    void OnDestroy() override {
        _connections.clear();
        _nextOpened.Disconnect();
    }

private:
    void SetIsBusy(bool isBusy);
    void RecomputeBusy();
    void OnCellBusyChanged(bool isBusy);
    void OfferNext(PrisonCell* cell);

    std::vector<PrisonCell*> _cells;
    bool _isBusy = false;
    PrisonCell* _nextClosedCell = nullptr;
    Vorn::Event<bool> _busyChanged;
    std::vector<Vorn::ScopedConnection> _connections;
    Vorn::ScopedConnection _nextOpened;
};

} // namespace Game::GameWorld::Prisonable::Cells
