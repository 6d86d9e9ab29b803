// Index (grep "\[SECTION\]"):
//   PrisonPlaceCounter
//   PrisonBlockState
//   PrisonSectorState

#include "world_state/Prison/PrisonBlockState.h"

#include "engine/log/Log.h"
#include "framework/Values/Groups/MatchGroups.h"
#include "world_state/Rooms/RoomStateCollection.h"
#include "world_state/Shared/RecordMatching.h"

namespace Game::Core::World::Prisonable {

using Vorn::Common::Values::Groups::MatchGroup::AdditionIntMatchGroup;

// [SECTION] PrisonPlaceCounter

void PrisonPlaceCounter::AddRoom(Rooms::RoomState& room) {
    // An open room counts at once and is not watched. The counter keeps no list of rooms it has
    // counted, so the same open room passed twice would count twice.
    if (room.IsOpen()) {
        AddPlaces();
        return;
    }
    auto connection = std::make_unique<Vorn::ScopedConnection>();
    // The handler needs its own connection to end it. The connection is on the heap, so this
    // address holds when _pending grows and moves its pointers.
    auto* raw = connection.get();
    *raw = room.OpenChanged().Subscribe([this, raw](Rooms::RoomState&, bool isOpen) {
        if (!isOpen) {
            return;
        }
        // Ends the watch at the first opening, so closing and reopening the room later adds
        // nothing. The spent connection object stays in _pending as long as the counter lives.
        raw->Disconnect();
        AddPlaces();
    });
    _pending.push_back(std::move(connection));
}

void PrisonPlaceCounter::AddPlaces() {
    // Each room raises the event by itself: filling from three open rooms reports 2, 4 and 6, not
    // just 6.
    _value += CountPlacesForRoom;
    _valueChanged.Invoke(_value);
}

// [SECTION] PrisonBlockState

PrisonBlockState::PrisonBlockState(const Data::PrisonBlockStateData& record,
                                   const Data::PrisonBlockConfig& config, Rooms::RoomStateCollection& rooms)
    : _isOpen(config.IsOpen || record.IsOpen), _config(config), _rooms(rooms),
      _opening(record.OpenTimer, fmt::format("PrisonBlockState {}", config.Id), [this] { OnBuilt(); }) {
    int first = 0;
    int last = 0;
    _hasCellRange = Data::TryParseCellIds(config.CellIds, first, last);
    if (_hasCellRange) {
        // Both ends belong to the range: "4-6" gives rooms 4, 5 and 6.
        for (int id = first; id <= last; ++id) {
            _cellRoomIds.push_back(id);
        }
    } else if (!config.CellIds.empty()) {
        Engine::Log::Warning("PrisonBlockState {}: CellIds \"{}\" is not a range; the level's cells are used",
                             Id(), config.CellIds);
    }
    if (_isOpen) {
        FillPlaceCounter();
    }
    // Restored after the cell list is made, since the callback given to _opening ends in
    // FillPlaceCounter, which reads that list.
    _opening.Restore(_isOpen);
}

PrisonBlockState::~PrisonBlockState() = default;

void PrisonBlockState::Build() {
    _opening.Build(_isOpen, static_cast<double>(_config.OpenTime));
}

void PrisonBlockState::OnBuilt() {
    if (_isOpen) {
        return; // places are filled once, on the closed-to-open change
    }
    // The flag changes before the event, so a handler that asks IsOpen sees true. The places
    // follow after it, so the same handler still reads the place count from before the opening.
    _isOpen = true;
    _openChanged.Invoke(*this, true);
    FillPlaceCounter();
}

void PrisonBlockState::UseLevelCells(const std::vector<int>& cellRoomIds) {
    // An empty list from the level leaves _cellRoomIds empty, so a later call can still supply the
    // cells.
    if (_hasCellRange || !_cellRoomIds.empty()) {
        return; // the configured range holds, or the level's cells are in use already
    }
    _cellRoomIds = cellRoomIds;
    // A block that opened without cells had an empty list to fill from, so nothing is counted
    // twice here. A closed block just keeps the ids until OnBuilt.
    if (_isOpen) {
        FillPlaceCounter();
    }
}

void PrisonBlockState::FillPlaceCounter() {
    for (int id : _cellRoomIds) {
        // An id in the range with no such room is passed over and gives no places.
        if (auto* room = _rooms.GetItem(id)) {
            _placeCounter.AddRoom(*room);
        }
    }
}

// [SECTION] PrisonSectorState

PrisonSectorState::PrisonSectorState(const Data::PrisonSectorStateData& record,
                                     const Data::PrisonSectorConfig& config,
                                     Rooms::RoomStateCollection& rooms)
    : _config(config), _placeCounter(std::make_unique<AdditionIntMatchGroup>()),
      _opening(record.OpenTimer, fmt::format("PrisonSectorState {}", config.Id),
               [this] { SetIsOpen(true); }) {
    // The configuration decides which blocks exist. A saved block whose id is no longer configured
    // is not looked up, and so drops out of the next save.
    for (const auto& blockConfig : config.Blocks) {
        auto blockRecord = FindRecord(record.Content, blockConfig.Id);
        blockRecord.Id = blockConfig.Id;
        if (auto* block = AddItem(blockConfig.Id,
                                  std::make_unique<PrisonBlockState>(blockRecord, blockConfig, rooms))) {
            _placeCounter.Add(block->PlaceCounter(), false);
        }
    }
    // One sum after all blocks are in: blocks with 3 and 1 open cell rooms hold 6 and 2 places, so
    // the sector has 8.
    _placeCounter.Recalculate();
    // Either source opens the sector, so a saved "closed" does not shut one that the configuration
    // opens.
    _isOpen = config.IsOpen || record.IsOpen;
    _visitorCount = record.VisitorCount;
    _opening.Restore(_isOpen);
}

PrisonSectorState::~PrisonSectorState() = default;

void PrisonSectorState::SetVisitorCount(int count) {
    // Stored before the event, because PrisonState answers it by reading VisitorCount from every
    // sector.
    _visitorCount = count;
    _visitorCountChanged.Invoke();
}

void PrisonSectorState::SetIsOpen(bool isOpen) {
    if (_isOpen == isOpen) {
        return;
    }
    _isOpen = isOpen;
    _openChanged.Invoke(*this, isOpen);
}

void PrisonSectorState::Build() {
    _opening.Build(_isOpen, static_cast<double>(_config.OpenTime));
}

// Places are not saved: they are counted again from the open cell rooms on loading.
Data::PrisonSectorStateData PrisonSectorState::GetStateData() const {
    Data::PrisonSectorStateData data;
    data.Id = _config.Id;
    data.IsOpen = _isOpen;
    data.OpenTimer = _opening.GetData();
    data.VisitorCount = _visitorCount;
    for (const auto& block : *this) {
        data.Content.push_back(block.GetStateData());
    }
    return data;
}

} // namespace Game::Core::World::Prisonable
