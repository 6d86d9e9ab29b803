/*
 * Makes a room's content items from configuration and saved records and sums their bonuses in
 * _base, to which _profit applies the boosters. Since _profit is built on both groups, it is
 * created once the sum is ready and released first.
 */
#include "world_state/Rooms/RoomContentState.h"

#include "framework/Values/Groups/MatchGroups.h"
#include "world_state/Shared/RecordMatching.h"

namespace Game::Core::World::Rooms {

using Vorn::Common::Values::Groups::MatchGroup::AdditionDoubleMatchGroup;

RoomContentState::RoomContentState(int visitorCount,
                                   const std::vector<Improved::Data::ImprovedStateData>& records,
                                   const std::vector<Improved::Data::ImprovedConfig>& configs)
    : VisitorCount(visitorCount), _base(std::make_unique<AdditionDoubleMatchGroup>()) {
    for (const auto& config : configs) {
        auto record = FindRecord(records, config.Id);
        record.Id = config.Id;
        if (auto* item = AddItem(config.Id, std::make_unique<Improved::ImprovedState>(record, config))) {
            _base.Add(item->Bonus(), false);
        }
    }
    // Summed once, after the last item: bonuses of 10 and 5 give a base of 15.
    _base.Recalculate();
    _profit = std::make_unique<ProfitValue>(_base, _boosters);
    // An empty collection has no first item to read, so a room without content keeps the Null
    // type.
    if (Count() > 0) {
        _profitType = begin()->Config().BonusType;
    }
}

// The profit value leaves the groups before the items it sums go away.
RoomContentState::~RoomContentState() {
    _profit.reset();
}

std::vector<Improved::Data::ImprovedStateData> RoomContentState::GetStateData() const {
    std::vector<Improved::Data::ImprovedStateData> list;
    // The list holds the items alone; VisitorCount is not in it.
    for (const auto& item : *this) {
        list.push_back(item.GetStateData());
    }
    return list;
}

} // namespace Game::Core::World::Rooms
