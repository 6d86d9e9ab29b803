#pragma once
// Prison blocks and sectors: bought, built on a wall-clock timer, open once and for good. A block
// offers two places per open cell room of its CellIds range (or, when that range does not read, of
// the cells the level gives it); a sector's places are its blocks'.

#include "framework/Collections/ItemCollection.h"
#include "framework/Events/Event.h"
#include "framework/Timers/TimeTimer.h"
#include "framework/Values/Groups/IntValueGroup.h"
#include "saving/Records/WorldRecords.h"
#include "world_state/Prison/PrisonConfig.h"
#include "world_state/Shared/TimedOpening.h"

#include <memory>
#include <vector>

namespace Game::Core::World::Rooms {
class RoomState;
class RoomStateCollection;
} // namespace Game::Core::World::Rooms

namespace Game::Core::World::Prisonable {

// Two places per open cell room; a closed room adds its two when it opens.
class PrisonPlaceCounter final : public Vorn::Common::Values::IValue<int> {
public:
    Vorn::Sink<int>& ValueChanged() override { return _valueChanged; }
    int Value() const override { return _value; }
    void AddRoom(Rooms::RoomState& room);

private:
    void AddPlaces();

    static constexpr int CountPlacesForRoom = 2;
    Vorn::Event<int> _valueChanged;
    int _value = 0;
    std::vector<std::unique_ptr<Vorn::ScopedConnection>> _pending; // rooms not yet open
};

class PrisonBlockState {
public:
    // rooms: where the block finds its cell rooms.
    PrisonBlockState(const Data::PrisonBlockStateData& record, const Data::PrisonBlockConfig& config,
                     Rooms::RoomStateCollection& rooms);
    ~PrisonBlockState();
    PrisonBlockState(const PrisonBlockState&) = delete;
    PrisonBlockState& operator=(const PrisonBlockState&) = delete;

    int Id() const { return _config.Id; }
    const Data::PrisonBlockConfig& Config() const { return _config; }
    Vorn::Sink<PrisonBlockState&, bool>& OpenChanged() { return _openChanged; }
    bool IsOpen() const { return _isOpen; }
    Vorn::Time::Timer::TimeTimer& OpenTimer() { return _opening.Timer(); }
    PrisonPlaceCounter& PlaceCounter() { return _placeCounter; }

    // Starts building; ignored (logged) when open or already building.
    void Build();
    // The cell room ids whose places the block counts: its CellIds range, or the level's cells.
    const std::vector<int>& CellRoomIds() const { return _cellRoomIds; }
    // Whether the block's CellIds range reads; a block whose range does not takes the level's cells.
    bool HasCellRange() const { return _hasCellRange; }
    // The cells the level gives the block, used only when its CellIds range does not read (and only
    // once): the block then counts their places, so its places and the prisoners in its cells agree.
    void UseLevelCells(const std::vector<int>& cellRoomIds);
    Data::PrisonBlockStateData GetStateData() const { return {_config.Id, _isOpen, _opening.GetData()}; }

private:
    void OnBuilt();
    void FillPlaceCounter();

    Vorn::Event<PrisonBlockState&, bool> _openChanged;
    bool _isOpen = false;
    const Data::PrisonBlockConfig& _config;
    std::vector<int> _cellRoomIds;
    bool _hasCellRange = false;
    Rooms::RoomStateCollection& _rooms;
    PrisonPlaceCounter _placeCounter;
    TimedOpening _opening;
};

class PrisonSectorState final : public Vorn::ItemCollection<PrisonBlockState> {
public:
    PrisonSectorState(const Data::PrisonSectorStateData& record, const Data::PrisonSectorConfig& config,
                      Rooms::RoomStateCollection& rooms);
    ~PrisonSectorState() override;

    int Id() const { return _config.Id; }
    const Data::PrisonSectorConfig& Config() const { return _config; }
    Vorn::Sink<PrisonSectorState&, bool>& OpenChanged() { return _openChanged; }
    bool IsOpen() const { return _isOpen; }
    Vorn::Sink<>& VisitorCountChanged() { return _visitorCountChanged; }
    int VisitorCount() const { return _visitorCount; }
    void SetVisitorCount(int count); // fires every time
    Vorn::Time::Timer::TimeTimer& OpenTimer() { return _opening.Timer(); }
    Vorn::Common::Values::Groups::IntValueGroup& PlaceCounter() { return _placeCounter; }

    // Starts building; ignored (logged) when open or already building.
    void Build();
    Data::PrisonSectorStateData GetStateData() const;

private:
    void SetIsOpen(bool isOpen);

    Vorn::Event<PrisonSectorState&, bool> _openChanged;
    Vorn::Event<> _visitorCountChanged;
    bool _isOpen = false;
    int _visitorCount = 0;
    const Data::PrisonSectorConfig& _config;
    Vorn::Common::Values::Groups::IntValueGroup _placeCounter;
    TimedOpening _opening;
};

} // namespace Game::Core::World::Prisonable
