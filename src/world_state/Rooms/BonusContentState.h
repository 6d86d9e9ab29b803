#pragma once
// Bonus items of a room (bought once each; only a save record can hold a bought flag today) and
// the room's profit multiplier they make: 1 + the sum of the bought items' bonuses.

#include "framework/Boosters/Booster.h"
#include "framework/Boosters/FoldingBoosterGroup.h"
#include "framework/Collections/ItemCollection.h"
#include "framework/Events/Event.h"
#include "saving/Records/WorldRecords.h"
#include "world_state/Rooms/RoomConfig.h"

#include <memory>
#include <vector>

namespace Game::Core::World::Rooms::BonusContent {

class BonusImprovedState {
public:
    BonusImprovedState(const Data::BonusImprovedStateData& record, const Data::BonusImprovedConfig& config);

    int Id() const { return _config.Id; }
    const Data::BonusImprovedConfig& Config() const { return _config; }
    // Fires whenever the flag is set true, also when it already was.
    Vorn::Sink<>& Purchased() { return _purchased; }
    bool IsPurchased() const { return _isPurchased; }
    void SetIsPurchased(bool value);
    void Purchase();
    Vorn::Boosters::Booster& Bonus() { return _bonus; }
    Data::BonusImprovedStateData GetStateData() const { return {_config.Id, _isPurchased}; }

private:
    Vorn::Event<> _purchased;
    const Data::BonusImprovedConfig& _config;
    bool _isPurchased = false;
    Vorn::Boosters::Booster _bonus;
};

class BonusContentState final : public Vorn::ItemCollection<BonusImprovedState> {
public:
    BonusContentState(const std::vector<Data::BonusImprovedStateData>& records,
                      const std::vector<Data::BonusImprovedConfig>& configs);

    bool IsEmpty() const { return _isEmpty; }
    Vorn::Boosters::Groups::FoldingBoosterGroup& Bonus() { return _bonus; }
    std::vector<Data::BonusImprovedStateData> GetStateData() const;

private:
    Vorn::Boosters::Groups::FoldingBoosterGroup _bonus{true};
    bool _isEmpty = true;
};

} // namespace Game::Core::World::Rooms::BonusContent
