#pragma once
// PrisonSector: a group of blocks behind one way from the admission room. It counts the prisoners
// assigned to it (written to its state, which keeps the prison's total) and is busy when every block
// is. Loading at start rebuilds its saved prisoners at once, first fit over its blocks.

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"

#include <vector>

namespace Game::Core::World::Prisonable {
class PrisonSectorState;
}
namespace Game::Core::World::Schedule::Data {
struct ScheduleTaskConfig;
enum class ScheduleTaskType : std::int32_t;
} // namespace Game::Core::World::Schedule::Data
namespace Game::Visitors::Common {
class Visitor;
}
namespace Game::Visitors::Detainable {
class Prisoner;
}
namespace Game::Ways {
class Way;
}

namespace Game::GameWorld::Prisonable {

class PrisonBlock;
using Visitor = Visitors::Common::Visitor;
using Prisoner = Visitors::Detainable::Prisoner;

class PrisonSector final : public Engine::Behaviour {
public:
    // Scene data, before Init.
    void Setup(int id, Ways::Way* insideWay, std::vector<PrisonBlock*> blocks) {
        _id = id;
        _insideWay = insideWay;
        _prisonBlocks = std::move(blocks);
    }
    int Id() const { return _id; }
    const std::vector<PrisonBlock*>& Blocks() const { return _prisonBlocks; }
    PrisonBlock* GetBlockById(int id) const;
    Core::World::Prisonable::PrisonSectorState* State() const { return _state; }
    bool IsBusy() const { return _isBusy; }
    Vorn::Sink<bool>& BusyChanged() { return _busyChanged; }
    int VisitorCount() const { return _visitorCount; }
    void SetVisitorCount(int count);

    void Init(Core::World::Prisonable::PrisonSectorState& state);
    void LoadVisitors(const Core::World::Schedule::Data::ScheduleTaskConfig& task);
    bool TrySelectFreePlace(Prisoner& prisoner);
    // Free places of its open blocks; 0 while the sector is closed.
    int GetFreePlaces() const;
    void StopPrisoners();
    void StartTask(Core::World::Schedule::Data::ScheduleTaskType taskType);
    // A prisoner out of a block in random order (the designers' order stays as it is).
    bool TryGetVisitor(Visitor*& visitor);
    void MoveToPlace(Prisoner& prisoner);

protected:
    void OnDestroy() override { _connections.clear(); }

private:
    void SetIsBusy(bool isBusy);
    void OnBlockBusyChanged(bool isBusy);
    void OnInsideWayLeft(Visitor& visitor);

    int _id = 0;
    Ways::Way* _insideWay = nullptr;
    std::vector<PrisonBlock*> _prisonBlocks;
    Core::World::Prisonable::PrisonSectorState* _state = nullptr;
    bool _isBusy = false;
    int _visitorCount = 0;
    Vorn::Event<bool> _busyChanged;
    std::vector<Vorn::ScopedConnection> _connections;
};

} // namespace Game::GameWorld::Prisonable
