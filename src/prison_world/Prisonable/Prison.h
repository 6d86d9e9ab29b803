#pragma once
// Prison: the sectors of the prison in the designers' order (the order of first-fit placement). It
// places each admitted prisoner, rebuilds the saved prisoners at start, sends everyone to the task the
// schedule names and releases prisoners.
//
// A task change stops every sector first and only then sends them all to the new task, so a room shared
// by sectors is not emptied by a later sector. A released prisoner's bookkeeping follows its own
// sector, block and cell ids, so a shared room never lowers another block's counts.

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"
#include "prison_world/Prisonable/IPrisonerPlacement.h"
#include "prison_world/World.h"

#include <vector>

namespace Game::Core::World::Prisonable {
class PrisonState;
}
namespace Game::Core::World::Schedule {
class ScheduleState;
}
namespace Game::Visitors::Common {
class Visitor;
}
namespace Game::Visitors::Detainable {
class Prisoner;
}

namespace Game::GameWorld::Prisonable {

class PrisonSector;
class PrisonBlock;
class PrisonOutsideWay;
using Visitor = Visitors::Common::Visitor;
using Prisoner = Visitors::Detainable::Prisoner;

class Prison final : public Engine::Behaviour, public IWorldPrison, public IPrisonerPlacement {
public:
    // Scene data, before Init.
    void Setup(PrisonOutsideWay* outsideWay, std::vector<PrisonSector*> sectors) {
        _outsideWay = outsideWay;
        _sectors = std::move(sectors);
    }
    void SetStates(Core::World::Prisonable::PrisonState* prisonState,
                   Core::World::Schedule::ScheduleState* schedule) {
        _prisonState = prisonState;
        _scheduleState = schedule;
    }
    const std::vector<PrisonSector*>& Sectors() const { return _sectors; }
    PrisonSector* GetSectorById(int id) const;
    Core::World::Prisonable::PrisonState* State() const { return _prisonState; }

    void Init() override;
    void LoadPrisoners() override;
    // First fit over the sectors; the prisoner then walks the sector's way in. False: no place.
    bool TryAddPrisoner(Prisoner& prisoner) override;
    // Places the prison can fill now: free places of the open cells of open blocks of open sectors.
    int GetFreePlaces() const override;
    void PrisonersRelease(int count);
    bool TryGetVisitor(Visitor*& visitor);
    // Sends every prisoner to the task now in force (what a schedule change does).
    void ApplyScheduleTask();

protected:
    void OnDestroy() override { _scheduleChanged.Disconnect(); }

private:
    void Forget(Prisoner& prisoner);

    PrisonOutsideWay* _outsideWay = nullptr;
    std::vector<PrisonSector*> _sectors;
    Core::World::Prisonable::PrisonState* _prisonState = nullptr;
    Core::World::Schedule::ScheduleState* _scheduleState = nullptr;
    Vorn::ScopedConnection _scheduleChanged;
};

} // namespace Game::GameWorld::Prisonable
