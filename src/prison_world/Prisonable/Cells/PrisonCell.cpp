/*
 * Tracks the two places of a cell separately from where its prisoners physically are.
 * TrySelectFreePlace and TryToFree change the number of places taken, while the load, move and
 * stop methods only shift prisoners in and out of the room and the beds. Changes of the busy and
 * open states go out as events, which PrisonCells uses to judge the whole block.
 */
#include "prison_world/Prisonable/Cells/PrisonCell.h"

#include "movement/Interactable/Common/InteractionPointGroup.h"
#include "movement/Visitors/Prisoner.h"
#include "prison_world/Rooms/Room.h"
#include "world_state/Rooms/RoomState.h"
#include "world_state/Schedule/ScheduleConfig.h"

#include <algorithm>

namespace Game::GameWorld::Prisonable::Cells {

int PrisonCell::Id() const {
    return _room != nullptr ? _room->Id() : 0;
}

bool PrisonCell::IsOpen() const {
    return _room != nullptr && _room->IsOpen();
}

void PrisonCell::Init() {
    if (_sleepPlace != nullptr) {
        _sleepPlace->Init();
    }
    if (_room != nullptr && _room->State() != nullptr) {
        // Passes the room's opening on as the cell's own event, so listeners need not know the
        // room state.
        _roomOpened = _room->State()->OpenChanged().Subscribe(
            [this](Core::World::Rooms::RoomState&, bool isOpen) { _openChanged.Invoke(isOpen); });
    }
}

void PrisonCell::SetIsBusy(bool isBusy) {
    if (_isBusy == isBusy) {
        return;
    }
    _isBusy = isBusy;
    _busyChanged.Invoke(isBusy);
}

void PrisonCell::SetVisitorCount(int count) {
    _visitorCount = std::max(0, count);
    // The limit matches CellCapacity: 1 taken is not busy, 2 is. Both must change together.
    SetIsBusy(_visitorCount > 1);
}

int PrisonCell::GetFreePlaces() const {
    return std::max(0, CellCapacity - _visitorCount);
}

bool PrisonCell::TrySelectFreePlace(Prisoner& prisoner) {
    if (!IsOpen() || IsBusy()) {
        return false;
    }
    // PrisonCells later finds the prisoner's cell by this id, so it is set before any busy event
    // goes out.
    prisoner.CellId = Id();
    ++_visitorCount;
    if (_visitorCount >= CellCapacity) {
        SetIsBusy(true);
    }
    return true;
}

bool PrisonCell::TryLoadPrisoner(Prisoner& prisoner, TaskType taskType) {
    if (!IsOpen()) {
        return false;
    }
    switch (taskType) {
    case TaskType::RestInCell:
        // IsOpen has already ruled out a missing room.
        return _room->TryLoadVisitor(prisoner);
    case TaskType::Sleep:
        return _sleepPlace != nullptr && _sleepPlace->TryLoadVisitor(prisoner);
    default:
        return false;
    }
}

// Going from 2 to 1 also clears the busy state and fires its event. The prisoner's CellId is not
// touched.
bool PrisonCell::TryToFree() {
    if (_visitorCount == 0) {
        return false;
    }
    SetVisitorCount(_visitorCount - 1);
    return true;
}

// Each call takes one visitor out, so the loops run until the room and the beds are empty. The
// visitors are not destroyed and their places stay reserved.
void PrisonCell::StopPrisoners() {
    Visitor* visitor = nullptr;
    while (_room != nullptr && _room->TryGetVisitor(visitor)) {
    }
    while (_sleepPlace != nullptr && _sleepPlace->TryGetVisitor(visitor)) {
    }
}

// Looks in the cell room only, not in the beds.
bool PrisonCell::TryGetVisitor(Visitor*& visitor) {
    visitor = nullptr;
    return _room != nullptr && _room->TryGetVisitor(visitor);
}

bool PrisonCell::MoveToInside(Prisoner& prisoner) {
    return _room != nullptr && _room->TryAddVisitor(prisoner);
}

bool PrisonCell::MoveToSleep(Prisoner& prisoner) {
    return _sleepPlace != nullptr && _sleepPlace->TryAddVisitor(prisoner);
}

} // namespace Game::GameWorld::Prisonable::Cells
