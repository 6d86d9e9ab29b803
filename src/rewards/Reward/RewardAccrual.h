#pragma once
// RewardAccrual: the one path rewards take into the currencies. Money is added to the money
// currency, gems (truncated toward zero) to the gem currency; other reward types grant nothing.
//
// Supports: amounts that are NaN, infinite or negative (refused, logged); gem amounts beyond what the
// gem count can still hold (clamped so the sum never wraps, logged); money beyond the largest finite
// amount (clamped, logged). MoneyProfitCalculator, built once the world is set.
// While it lives it is the missions' reward path too.
// Does not support: more than one world at a time (the last Setup wins).

#include "framework/Update/SingletonBehaviour.h"
#include "rewards/Reward/Profit/MoneyProfitCalculator.h"
#include "rewards/Reward/RewardType.h"
#include "world_state/Missions/GeneralMissions.h"

#include <memory>

namespace Game::Core::World {
class WorldState;
}

namespace Game::Purchasing::Reward {

class RewardAccrual final : public Vorn::Update::SingletonBehaviour<RewardAccrual>,
                            public Core::World::Missions::IRewardAccrual {
public:
    // The loaded world and the running ×2 bonus (may be null: nothing is taken out).
    void Setup(Core::World::WorldState* world, const GameWorld::Managers::ITemporaryMoneyBonus* moneyBonus);

    // False when nothing was paid (no world, a refused amount, a type that grants nothing).
    bool Accrue(RewardType type, double reward);
    // The missions' rewards take the same path (registered while this object lives).
    void Accrue(RewardType type, int amount) override { Accrue(type, static_cast<double>(amount)); }
    // Fires after a reward was paid (its type and the amount added).
    Vorn::Sink<RewardType, double>& Paid() { return _paid; }
    // Null until Setup.
    Profit::MoneyProfitCalculator* MoneyProfitCalculator() { return _calculator.get(); }

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    Core::World::WorldState* _world = nullptr;
    std::unique_ptr<Profit::MoneyProfitCalculator> _calculator;
    Vorn::Event<RewardType, double> _paid;
};

} // namespace Game::Purchasing::Reward
