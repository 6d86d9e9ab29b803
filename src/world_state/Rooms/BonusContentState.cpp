/*
 * Builds a room's bonus items from configuration and saved flags and gathers their boosters in one
 * group. Purchase both sets the flag and activates the booster; SetIsPurchased touches only the
 * flag and its event.
 */
#include "world_state/Rooms/BonusContentState.h"

#include "world_state/Shared/RecordMatching.h"

namespace Game::Core::World::Rooms::BonusContent {

BonusImprovedState::BonusImprovedState(const Data::BonusImprovedStateData& record,
                                       const Data::BonusImprovedConfig& config)
    : _config(config), _bonus(config.Bonus, record.IsPurchased) {
    // No one can have subscribed yet, so this event reaches nobody; the booster took the saved
    // flag in the initializer.
    SetIsPurchased(record.IsPurchased);
}

void BonusImprovedState::SetIsPurchased(bool value) {
    _isPurchased = value;
    if (value) {
        _purchased.Invoke();
    }
}

void BonusImprovedState::Purchase() {
    // The event fires before the booster is activated, so on a first purchase its handlers run
    // while the bonus is still off.
    SetIsPurchased(true);
    _bonus.SetActive(true);
}

BonusContentState::BonusContentState(const std::vector<Data::BonusImprovedStateData>& records,
                                     const std::vector<Data::BonusImprovedConfig>& configs) {
    for (const auto& config : configs) {
        auto record = FindRecord(records, config.Id);
        record.Id = config.Id;
        if (auto* item = AddItem(config.Id, std::make_unique<BonusImprovedState>(record, config))) {
            _bonus.Add(item->Bonus());
        }
    }
    // Counts the items really added, not the configured ones.
    _isEmpty = Count() == 0;
}

std::vector<Data::BonusImprovedStateData> BonusContentState::GetStateData() const {
    std::vector<Data::BonusImprovedStateData> list;
    for (const auto& item : *this) {
        list.push_back(item.GetStateData());
    }
    return list;
}

} // namespace Game::Core::World::Rooms::BonusContent
