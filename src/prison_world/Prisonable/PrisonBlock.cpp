/*
 * Keeps one block's prisoners assigned to cells while the schedule moves them between cells and
 * rooms. A new prisoner enters through TrySelectFreePlace, which reserves a place and marks it
 * busy, then MoveToPlace, whose walk ends in OnInsideWayLeft and clears the mark. A saved prisoner
 * enters through TryLoadPrisoner and is put straight where the task wants it. At a task change
 * StopPrisoners must run before StartTask, and Forget ends an assignment.
 */
#include "prison_world/Prisonable/PrisonBlock.h"

#include "movement/Visitors/Prisoner.h"
#include "movement/Ways/Way.h"
#include "prison_world/Prisonable/Cells/PrisonCell.h"
#include "prison_world/Prisonable/Cells/PrisonCells.h"
#include "prison_world/Rooms/Room.h"
#include "world_state/Prison/PrisonBlockState.h"
#include "world_state/Schedule/ScheduleConfig.h"

#include <algorithm>

namespace Game::GameWorld::Prisonable {

void PrisonBlock::Init(Core::World::Prisonable::PrisonBlockState& state) {
    _state = &state;
    if (_prisonCells != nullptr) {
        _prisonCells->Init();
        _connections.emplace_back(
            _prisonCells->BusyChanged().Subscribe([this](bool busy) { SetIsBusy(busy); }));
    }
    if (_insideWay != nullptr) {
        _connections.emplace_back(
            _insideWay->VisitorLeft().Subscribe([this](Visitor& v) { OnInsideWayLeft(v); }));
    }
    // Gives the block one subscription per room. The yard is not among the rooms heard, so this
    // class does not react when a visitor leaves it.
    auto hear = [this](GameWorld::Rooms::Room* room) {
        if (room != nullptr) {
            _connections.emplace_back(room->VisitorLeft().Subscribe([this](Visitor& v) { OnRoomLeft(v); }));
        }
    };
    hear(_rooms.Bathroom);
    if (_rooms.DiningRoom != _rooms.Bathroom) {
        hear(_rooms.DiningRoom); // one room serving both is heard once
    }
}

void PrisonBlock::SetIsBusy(bool isBusy) {
    // Repeated values stop here, so listeners hear real changes and not echoes.
    if (_isBusy == isBusy) {
        return;
    }
    _isBusy = isBusy;
    _busyChanged.Invoke(isBusy);
}

bool PrisonBlock::TryLoadPrisoner(Prisoner& prisoner, TaskType taskType) {
    // The place is taken by the last test, so a closed block takes none. From here on a failure
    // has to give the place back.
    if (_state == nullptr || !_state->IsOpen() || _prisonCells == nullptr ||
        !_prisonCells->TrySelectFreePlace(prisoner)) {
        return false;
    }
    bool loaded = false;
    switch (taskType) {
    case TaskType::Shower:
        loaded = _rooms.Bathroom != nullptr && _rooms.Bathroom->TryLoadVisitor(prisoner);
        break;
    case TaskType::Walk:
        loaded = _rooms.PrisonYardRoom != nullptr && _rooms.PrisonYardRoom->TryLoadVisitor(prisoner);
        break;
    case TaskType::Dining:
        loaded = _rooms.DiningRoom != nullptr && _rooms.DiningRoom->TryLoadVisitor(prisoner);
        break;
    case TaskType::Sleep:
    case TaskType::RestInCell:
        loaded = _prisonCells->TryLoadPrisoner(prisoner, taskType);
        break;
    default:
        break;
    }
    // A prisoner whose room is missing or refuses it, or whose task has no case above, rests in
    // its cell instead. If that fails too, the reserved place is freed and the prisoner does not
    // enter the list.
    if (!loaded && !_prisonCells->TryLoadPrisoner(prisoner, TaskType::RestInCell)) {
        if (Cells::PrisonCell* cell = _prisonCells->GetCellById(prisoner.CellId)) {
            cell->TryToFree();
        }
        return false;
    }
    prisoner.BlockId = _id;
    prisoner.IsBusy = false;
    _prisoners.push_back(&prisoner);
    return true;
}

bool PrisonBlock::TrySelectFreePlace(Prisoner& prisoner) {
    if (_state == nullptr || !_state->IsOpen() || IsBusy() || _prisonCells == nullptr ||
        !_prisonCells->TrySelectFreePlace(prisoner)) {
        return false;
    }
    // The mark keeps StartTask away from the prisoner until the walk in is over; a task sent
    // earlier would pull it off the way.
    prisoner.IsBusy = true;
    prisoner.BlockId = _id;
    _prisoners.push_back(&prisoner);
    return true;
}

int PrisonBlock::GetFreePlaces() const {
    return _state != nullptr && _state->IsOpen() && _prisonCells != nullptr ? _prisonCells->GetFreePlaces()
                                                                            : 0;
}

void PrisonBlock::StopPrisoners() {
    if (_state == nullptr || !_state->IsOpen()) {
        return;
    }
    if (_prisonCells != nullptr) {
        _prisonCells->StopPrisoners();
    }
    Visitor* visitor = nullptr;
    // Each call takes one visitor out, and the empty loop runs until the room has none to give. In
    // a shared room this takes out other blocks' prisoners as well.
    for (GameWorld::Rooms::Room* room : {_rooms.Bathroom, _rooms.DiningRoom, _rooms.PrisonYardRoom}) {
        while (room != nullptr && room->TryGetVisitor(visitor)) {
        }
    }
}

bool PrisonBlock::ToRoom(GameWorld::Rooms::Room* room, Prisoner& prisoner) {
    return room != nullptr && room->TryAddVisitor(prisoner);
}

void PrisonBlock::StartTask(TaskType taskType) {
    // A copy: a room may hand a prisoner straight back, and the list must not change under the loop.
    const std::vector<Prisoner*> prisoners = _prisoners;
    for (Prisoner* prisoner : prisoners) {
        if (prisoner->IsBusy) {
            continue;
        }
        switch (taskType) {
        case TaskType::Sleep:
            _prisonCells->MoveToSleep(*prisoner);
            break;
        case TaskType::RestInCell:
            MoveToCell(*prisoner);
            break;
        case TaskType::Shower:
            ToRoom(_rooms.Bathroom, *prisoner);
            break;
        case TaskType::Walk:
            ToRoom(_rooms.PrisonYardRoom, *prisoner);
            break;
        case TaskType::Dining:
            ToRoom(_rooms.DiningRoom, *prisoner);
            break;
        default:
            break; // the prisoners stay where they were stopped
        }
    }
}

bool PrisonBlock::TryGetVisitor(Visitor*& visitor) {
    visitor = nullptr;
    if (_state == nullptr || !_state->IsOpen()) {
        return false;
    }
    // The chain stops at the first place that yields a visitor, so one call takes out at most one.
    return (_prisonCells != nullptr && _prisonCells->TryGetVisitor(visitor)) ||
           (_rooms.PrisonYardRoom != nullptr && _rooms.PrisonYardRoom->TryGetVisitor(visitor)) ||
           (_rooms.DiningRoom != nullptr && _rooms.DiningRoom->TryGetVisitor(visitor));
}

void PrisonBlock::Forget(Prisoner& prisoner) {
    // Erasing a prisoner that is not in the list changes nothing.
    _prisoners.erase(std::remove(_prisoners.begin(), _prisoners.end(), &prisoner), _prisoners.end());
    if (_prisonCells != nullptr) {
        if (Cells::PrisonCell* cell = _prisonCells->GetCellById(prisoner.CellId)) {
            cell->TryToFree();
        }
    }
}

void PrisonBlock::MoveToPlace(Prisoner& prisoner) {
    if (_insideWay != nullptr) {
        _insideWay->AddVisitor(prisoner, nullptr);
    } else {
        // Without a way the walk counts as finished at once, which clears IsBusy and sends the
        // prisoner to its cell.
        OnInsideWayLeft(prisoner);
    }
}

void PrisonBlock::MoveToCell(Prisoner& prisoner) {
    if (_prisonCells != nullptr) {
        _prisonCells->MoveToPlace(prisoner);
    }
}

void PrisonBlock::OnInsideWayLeft(Visitor& visitor) {
    auto* prisoner = dynamic_cast<Prisoner*>(&visitor);
    // If blocks share a way, they all hear the leaver; the id leaves it to one of them.
    if (prisoner == nullptr || prisoner->BlockId != _id) {
        return;
    }
    prisoner->IsBusy = false;
    MoveToCell(*prisoner);
}

void PrisonBlock::OnRoomLeft(Visitor& visitor) {
    auto* prisoner = dynamic_cast<Prisoner*>(&visitor);
    // Forget leaves BlockId as it was, so the id alone would also match a released prisoner. The
    // list test keeps that one from being sent back to a cell.
    if (prisoner != nullptr && prisoner->BlockId == _id &&
        std::find(_prisoners.begin(), _prisoners.end(), prisoner) != _prisoners.end()) {
        MoveToCell(*prisoner);
    }
}

} // namespace Game::GameWorld::Prisonable
