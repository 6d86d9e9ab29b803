#pragma once
// The content items of a room and what they earn: Profit = (sum of the items' bonuses + the room
// improvement's bonus) × the active multipliers; ProfitType is the first item's bonus type.

#include "framework/Boosters/MultiplyBoosterGroup.h"
#include "framework/Boosters/VariableBoosterValue.h"
#include "framework/Collections/ItemCollection.h"
#include "framework/Values/Groups/DoubleValueGroup.h"
#include "world_state/Improved/ImprovedState.h"

#include <memory>
#include <vector>

namespace Game::Core::World::Rooms {

class RoomContentState final : public Vorn::ItemCollection<Improved::ImprovedState> {
public:
    using ProfitValue = Vorn::Boosters::VariableBoosterValue<Vorn::Common::Values::Groups::DoubleValueGroup,
                                                             Vorn::Boosters::Groups::MultiplyBoosterGroup>;

    RoomContentState(int visitorCount, const std::vector<Improved::Data::ImprovedStateData>& records,
                     const std::vector<Improved::Data::ImprovedConfig>& configs);
    ~RoomContentState() override;

    Improved::Data::ImprovedBonusType ProfitType() const { return _profitType; }
    ProfitValue& Profit() { return *_profit; }
    Vorn::Common::Values::Groups::DoubleValueGroup& ProfitBase() { return _base; }
    Vorn::Boosters::Groups::MultiplyBoosterGroup& ProfitBoosters() { return _boosters; }
    int VisitorCount = 0; // visitors inside the content, written by the scene

    std::vector<Improved::Data::ImprovedStateData> GetStateData() const;

private:
    Improved::Data::ImprovedBonusType _profitType = Improved::Data::ImprovedBonusType::Null;
    Vorn::Common::Values::Groups::DoubleValueGroup _base;
    Vorn::Boosters::Groups::MultiplyBoosterGroup _boosters;
    std::unique_ptr<ProfitValue> _profit;
};

} // namespace Game::Core::World::Rooms
