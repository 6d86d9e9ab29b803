/*
 * Treats the cells of a block as one: it finds places, sends each prisoner to its own cell and
 * reports whether the block is full. TrySelectFreePlace stores a cell id in the prisoner, and the
 * later load and move calls look the cell up by that id, so a place must be selected first. Events
 * from the cells keep the busy state current, and the chain in OfferNext shows the next closed
 * cell for purchase.
 */
#include "prison_world/Prisonable/Cells/PrisonCells.h"

#include "movement/Visitors/Prisoner.h"
#include "prison_world/Prisonable/Cells/PrisonCell.h"
#include "prison_world/Prisonable/Cells/PrisonCellViewing.h"

namespace Game::GameWorld::Prisonable::Cells {

// With cells 1 and 2 open and 3 and 4 closed, the loop shows 1 and 2, hides 3 and 4 and remembers
// 3, which OfferNext then shows again.
void PrisonCells::Init() {
    for (PrisonCell* cell : _cells) {
        cell->Init();
        _connections.emplace_back(
            cell->BusyChanged().Subscribe([this](bool busy) { OnCellBusyChanged(busy); }));
        // A cell bought in a full block frees the block at once (cell, cells, block, sector).
        _connections.emplace_back(cell->OpenChanged().Subscribe([this](bool open) {
            if (open) {
                RecomputeBusy();
            }
        }));
        if (cell->IsOpen()) {
            if (cell->Viewing() != nullptr) {
                cell->Viewing()->Preview();
            }
        } else {
            if (cell->Viewing() != nullptr) {
                cell->Viewing()->Hide();
            }
            if (_nextClosedCell == nullptr) {
                _nextClosedCell = cell;
            }
        }
    }
    OfferNext(_nextClosedCell);
}

// Moves the offer along by id: when cell 3 opens, cell 4 is shown and watched. This relies on
// consecutive ids; when no cell has the next id, the offer ends.
void PrisonCells::OfferNext(PrisonCell* cell) {
    _nextOpened.Disconnect();
    _nextClosedCell = cell;
    if (cell == nullptr) {
        return;
    }
    if (cell->Viewing() != nullptr) {
        cell->Viewing()->Preview();
    }
    _nextOpened =
        cell->OpenChanged().Subscribe([this](bool) { OfferNext(GetCellById(_nextClosedCell->Id() + 1)); });
}

void PrisonCells::SetIsBusy(bool isBusy) {
    if (_isBusy == isBusy) {
        return;
    }
    _isBusy = isBusy;
    _busyChanged.Invoke(isBusy);
}

// A closed cell is never free here, so a block with no open cell, or no cells at all, counts as
// busy.
void PrisonCells::RecomputeBusy() {
    bool anyFree = false;
    for (const PrisonCell* cell : _cells) {
        anyFree = anyFree || (cell->IsOpen() && !cell->IsBusy());
    }
    SetIsBusy(!anyFree);
}

// One full cell does not fill the block, so the others are checked; one freed cell is enough to
// clear the state without a scan.
void PrisonCells::OnCellBusyChanged(bool isBusy) {
    if (isBusy) {
        RecomputeBusy();
    } else {
        SetIsBusy(false);
    }
}

// Cells fill in list order: with two empty open cells, the first two prisoners share the first and
// the third gets the second.
bool PrisonCells::TrySelectFreePlace(Visitors::Detainable::Prisoner& prisoner) {
    for (PrisonCell* cell : _cells) {
        if (cell->TrySelectFreePlace(prisoner)) {
            return true;
        }
    }
    return false;
}

bool PrisonCells::TryLoadPrisoner(Visitors::Detainable::Prisoner& prisoner,
                                  Core::World::Schedule::Data::ScheduleTaskType taskType) {
    PrisonCell* cell = GetCellById(prisoner.CellId);
    return cell != nullptr && cell->TryLoadPrisoner(prisoner, taskType);
}

// Null for an id outside this block, which makes the load and move calls return false.
PrisonCell* PrisonCells::GetCellById(int id) const {
    for (PrisonCell* cell : _cells) {
        if (cell->Id() == id) {
            return cell;
        }
    }
    return nullptr;
}

// An open cell with 1 taken, an empty open one and a closed one give 1 + 2 + 0 = 3.
int PrisonCells::GetFreePlaces() const {
    int free = 0;
    for (const PrisonCell* cell : _cells) {
        free += cell->IsOpen() ? cell->GetFreePlaces() : 0;
    }
    return free;
}

bool PrisonCells::MoveToPlace(Visitors::Detainable::Prisoner& prisoner) {
    PrisonCell* cell = GetCellById(prisoner.CellId);
    return cell != nullptr && cell->MoveToInside(prisoner);
}

bool PrisonCells::MoveToSleep(Visitors::Detainable::Prisoner& prisoner) {
    PrisonCell* cell = GetCellById(prisoner.CellId);
    return cell != nullptr && cell->MoveToSleep(prisoner);
}

void PrisonCells::StopPrisoners() {
    for (PrisonCell* cell : _cells) {
        cell->StopPrisoners();
    }
}

// Takes from the first cell whose room holds someone; sleepers in beds are not found.
bool PrisonCells::TryGetVisitor(Visitors::Common::Visitor*& visitor) {
    for (PrisonCell* cell : _cells) {
        if (cell->TryGetVisitor(visitor)) {
            return true;
        }
    }
    visitor = nullptr;
    return false;
}

} // namespace Game::GameWorld::Prisonable::Cells
