#pragma once
// The one place game-wide profit boosters join the prisoners' profit: a mixed group (1 + additive
// boosters) × (multiplicative boosters) inside the multiplicative part of the total profit.

#include "framework/Boosters/MixedBoosterGroup.h"
#include "framework/Update/Singleton.h"

namespace Game::Core::World {
class WorldState;
}

namespace Game::Core {

enum class BonusType : int {
    Null = 0,
    Profit = 1,
    SubsidyProfit = 2,
    ServiceProfit = 3,
    DecorProfit = 4,
    ServiceSpeed = 5,
    TicketPrice = 6,
    OfflineEarningsProfit = 7,
    OfflineEarningsTime = 8,
};

class GlobalBonuses final : public Vorn::Update::Singleton<GlobalBonuses> {
public:
    // Made last when the state is built; links the bonus into the world's prisoners' profit.
    explicit GlobalBonuses(World::WorldState& world);
    ~GlobalBonuses();
    GlobalBonuses(const GlobalBonuses&) = delete;
    GlobalBonuses& operator=(const GlobalBonuses&) = delete;

    const Vorn::Common::Values::IValue<double>& ProfitBonus() const { return _profitBonus; }
    void Dispatch(World::WorldState& world);
    // Only Profit boosters are taken; every other type is ignored.
    void FoldingBoosterDispatch(Vorn::Boosters::Common::IBooster& booster, BonusType type);
    void MultiplyBoosterDispatch(Vorn::Boosters::Common::IBooster& booster, BonusType type);

private:
    Vorn::Boosters::Groups::MixedBoosterGroup _profitBonus;
    World::WorldState* _world = nullptr;
};

} // namespace Game::Core
