/*
 * Spreads prisoners over an ordered list of blocks and mirrors the assigned count into the
 * sector's state. Init must run first, since without a state no prisoner is loaded, selected or
 * taken out. TrySelectFreePlace assigns a prisoner and stamps his SectorId; MoveToPlace then sends
 * him down the inside way, whose exit event hands him to the block named by his BlockId. Busy
 * events from the blocks drive the sector's own busy flag, which bars further selection.
 */
#include "prison_world/Prisonable/PrisonSector.h"

#include "engine/log/Log.h"
#include "framework/Extensions/ListExtension.h"
#include "movement/Visitors/Prisoner.h"
#include "movement/Visitors/VisitorCreator.h"
#include "movement/Ways/Way.h"
#include "prison_world/Prisonable/PrisonBlock.h"
#include "world_state/Prison/PrisonBlockState.h"
#include "world_state/Schedule/ScheduleConfig.h"

namespace Game::GameWorld::Prisonable {

PrisonBlock* PrisonSector::GetBlockById(int id) const {
    for (PrisonBlock* block : _prisonBlocks) {
        if (block->Id() == id) {
            return block;
        }
    }
    return nullptr;
}

void PrisonSector::SetVisitorCount(int count) {
    _visitorCount = count;
    if (_state != nullptr) {
        _state->SetVisitorCount(count);
    }
}

void PrisonSector::Init(Core::World::Prisonable::PrisonSectorState& state) {
    _state = &state;
    for (PrisonBlock* block : _prisonBlocks) {
        Core::World::Prisonable::PrisonBlockState* blockState = state.GetItem(block->Id());
        if (blockState == nullptr) {
            Engine::Log::Error("[Prison] Block {} of sector {} has no state; it stays empty", block->Id(),
                               _id);
            continue;
        }
        block->Init(*blockState);
        // The handler captures this, so the connection is kept in _connections and dropped in
        // OnDestroy.
        _connections.emplace_back(
            block->BusyChanged().Subscribe([this](bool busy) { OnBlockBusyChanged(busy); }));
    }
    if (_insideWay != nullptr) {
        _connections.emplace_back(
            _insideWay->VisitorLeft().Subscribe([this](Visitor& v) { OnInsideWayLeft(v); }));
    }
}

void PrisonSector::SetIsBusy(bool isBusy) {
    // Listeners hear only real changes; a repeated value raises no event.
    if (_isBusy == isBusy) {
        return;
    }
    _isBusy = isBusy;
    _busyChanged.Invoke(isBusy);
}

void PrisonSector::OnBlockBusyChanged(bool isBusy) {
    // One free block is enough to free the sector, so the others need no check. Turning busy needs
    // them all: with three blocks, the sector turns busy only when the third joins the other two.
    if (!isBusy) {
        SetIsBusy(false);
        return;
    }
    bool all = true;
    for (const PrisonBlock* block : _prisonBlocks) {
        all = all && block->IsBusy();
    }
    SetIsBusy(all);
}

void PrisonSector::LoadVisitors(const Core::World::Schedule::Data::ScheduleTaskConfig& task) {
    // Read before the reset, because SetVisitorCount(0) also overwrites the count in the state.
    // The count then climbs by one for each prisoner placed: with 12 saved and room for 10, the
    // 11th is destroyed, loading stops and the state holds 10.
    const int saved = _state != nullptr ? _state->VisitorCount() : 0;
    SetVisitorCount(0);
    if (_state == nullptr || !_state->IsOpen()) {
        return;
    }
    auto* creator = Visitors::PrisonerCreator::Instance();
    if (creator == nullptr) {
        Engine::Log::Error("[Prison] No prisoner creator in the scene; sector {} starts empty", _id);
        return;
    }
    for (int i = 0; i < saved; ++i) {
        Prisoner* prisoner = creator->Get();
        if (prisoner == nullptr) {
            return;
        }
        bool placed = false;
        for (PrisonBlock* block : _prisonBlocks) {
            if (block->TryLoadPrisoner(*prisoner, task.TaskType)) {
                placed = true;
                break;
            }
        }
        if (!placed) {
            prisoner->Destroy(); // the rest of the saved prisoners do not fit either
            return;
        }
        prisoner->SectorId = _id;
        SetVisitorCount(_visitorCount + 1);
    }
}

bool PrisonSector::TrySelectFreePlace(Prisoner& prisoner) {
    if (_state == nullptr || !_state->IsOpen() || IsBusy()) {
        return false;
    }
    // Blocks are tried in their set order, so earlier ones fill first; the count and SectorId
    // change only once a block has accepted.
    for (PrisonBlock* block : _prisonBlocks) {
        if (block->TrySelectFreePlace(prisoner)) {
            prisoner.SectorId = _id;
            SetVisitorCount(_visitorCount + 1);
            return true;
        }
    }
    return false;
}

int PrisonSector::GetFreePlaces() const {
    if (_state == nullptr || !_state->IsOpen()) {
        return 0;
    }
    int free = 0;
    for (const PrisonBlock* block : _prisonBlocks) {
        free += block->GetFreePlaces();
    }
    return free;
}

void PrisonSector::StopPrisoners() {
    for (PrisonBlock* block : _prisonBlocks) {
        block->StopPrisoners();
    }
}

void PrisonSector::StartTask(Core::World::Schedule::Data::ScheduleTaskType taskType) {
    for (PrisonBlock* block : _prisonBlocks) {
        block->StartTask(taskType);
    }
}

bool PrisonSector::TryGetVisitor(Visitor*& visitor) {
    visitor = nullptr;
    if (_state == nullptr || !_state->IsOpen()) {
        return false;
    }
    // Shuffling _prisonBlocks itself would alter the order in which loading and selection fill the
    // blocks.
    std::vector<PrisonBlock*> blocks = _prisonBlocks;
    Vorn::Common::Extensions::ListExtension::Shuffle(blocks);
    for (PrisonBlock* block : blocks) {
        if (block->TryGetVisitor(visitor)) {
            return true;
        }
    }
    return false;
}

void PrisonSector::MoveToPlace(Prisoner& prisoner) {
    if (_insideWay != nullptr) {
        _insideWay->AddVisitor(prisoner, nullptr);
    } else {
        // Without a way there is no walk to wait for, so the arrival handler runs directly.
        OnInsideWayLeft(prisoner);
    }
}

void PrisonSector::OnInsideWayLeft(Visitor& visitor) {
    auto* prisoner = dynamic_cast<Prisoner*>(&visitor);
    // Visitors who are not prisoners, or who carry another sector's id, are ignored, so sectors
    // given the same way would each take only their own. SectorId must therefore be set before the
    // walk starts.
    if (prisoner == nullptr || prisoner->SectorId != _id) {
        return;
    }
    if (PrisonBlock* block = GetBlockById(prisoner->BlockId)) {
        block->MoveToPlace(*prisoner);
    }
}

} // namespace Game::GameWorld::Prisonable
