/*
 * Passes admission, schedule changes and releases down from the prison to its sectors. Placement
 * asks the sectors in list order, while a release asks a shuffled copy. Setup and SetStates come
 * before Init, which gives the sectors their saved state and subscribes to the schedule;
 * LoadPrisoners comes after it and passes over sectors without a state.
 */
#include "prison_world/Prisonable/Prison.h"

#include "engine/log/Log.h"
#include "framework/Extensions/ListExtension.h"
#include "movement/Visitors/Prisoner.h"
#include "prison_world/Prisonable/PrisonBlock.h"
#include "prison_world/Prisonable/PrisonOutsideWay.h"
#include "prison_world/Prisonable/PrisonSector.h"
#include "world_state/Prison/PrisonState.h"
#include "world_state/Schedule/ScheduleState.h"

namespace Game::GameWorld::Prisonable {

PrisonSector* Prison::GetSectorById(int id) const {
    for (PrisonSector* sector : _sectors) {
        if (sector->Id() == id) {
            return sector;
        }
    }
    return nullptr;
}

void Prison::Init() {
    if (_prisonState == nullptr || _scheduleState == nullptr) {
        Engine::Log::Error("[Prison] No prison or schedule state; the prison stays empty");
        return;
    }
    for (PrisonSector* sector : _sectors) {
        Core::World::Prisonable::PrisonSectorState* state = _prisonState->GetItem(sector->Id());
        if (state == nullptr) {
            Engine::Log::Error("[Prison] Sector {} has no state; it stays empty", sector->Id());
            continue;
        }
        sector->Init(*state);
    }
    _scheduleChanged = _scheduleState->Changed().Subscribe([this] { ApplyScheduleTask(); });
}

void Prison::LoadPrisoners() {
    if (_scheduleState == nullptr || _scheduleState->TaskConfig() == nullptr) {
        return;
    }
    for (PrisonSector* sector : _sectors) {
        if (sector->State() != nullptr) {
            sector->LoadVisitors(*_scheduleState->TaskConfig());
        }
    }
}

bool Prison::TryAddPrisoner(Prisoner& prisoner) {
    // The sector that selected the place must also start the walk, and the search ends there so
    // that no second place is taken.
    for (PrisonSector* sector : _sectors) {
        if (sector->TrySelectFreePlace(prisoner)) {
            sector->MoveToPlace(prisoner);
            return true;
        }
    }
    return false;
}

int Prison::GetFreePlaces() const {
    int free = 0;
    for (const PrisonSector* sector : _sectors) {
        free += sector->GetFreePlaces();
    }
    return free;
}

void Prison::ApplyScheduleTask() {
    const auto* task = _scheduleState != nullptr ? _scheduleState->TaskConfig() : nullptr;
    if (task == nullptr) {
        return;
    }
    for (PrisonSector* sector : _sectors) {
        sector->StopPrisoners();
    }
    for (PrisonSector* sector : _sectors) {
        sector->StartTask(task->TaskType);
    }
}

void Prison::PrisonersRelease(int count) {
    // The count is an upper limit. With 5 asked for and 2 prisoners that can be taken out, two go
    // and the third TryGetVisitor fails and ends the loop.
    for (int i = 0; i < count && _prisonState != nullptr && _prisonState->VisitorCount().Value() != 0; ++i) {
        Visitor* visitor = nullptr;
        if (!TryGetVisitor(visitor)) {
            return;
        }
        if (_outsideWay != nullptr) {
            _outsideWay->Release(*visitor);
        } else {
            visitor->Destroy();
        }
    }
}

bool Prison::TryGetVisitor(Visitor*& visitor) {
    visitor = nullptr;
    std::vector<PrisonSector*> sectors = _sectors; // the designers' order stays the first-fit order
    Vorn::Common::Extensions::ListExtension::Shuffle(sectors);
    for (PrisonSector* sector : sectors) {
        if (!sector->TryGetVisitor(visitor)) {
            continue;
        }
        // The books are settled before the caller sends the visitor out or destroys it, while its
        // ids can still be read.
        if (auto* prisoner = dynamic_cast<Prisoner*>(visitor)) {
            Forget(*prisoner);
        }
        return true;
    }
    return false;
}

void Prison::Forget(Prisoner& prisoner) {
    // The ids may point away from the sector that handed the prisoner over. If a dining room
    // shared with sector 1 yields a prisoner of sector 2, sector 2 goes from 8 to 7 and sector 1
    // keeps its count.
    PrisonSector* sector = GetSectorById(prisoner.SectorId);
    if (sector == nullptr) {
        return;
    }
    sector->SetVisitorCount(sector->VisitorCount() - 1);
    if (PrisonBlock* block = sector->GetBlockById(prisoner.BlockId)) {
        block->Forget(prisoner);
    }
}

} // namespace Game::GameWorld::Prisonable
