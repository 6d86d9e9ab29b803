/*
 * Checks a reward, fits it to what the currency can hold, adds it and then announces the amount
 * really added. Money and gems part after the shared checks, since money is a floating-point
 * amount and gems are a whole int count. Awake registers the object both as the singleton and as
 * the missions' reward path; Setup must supply the world before anything can be paid.
 */
#include "rewards/Reward/RewardAccrual.h"

#include "engine/log/Log.h"
#include "world_state/Core/WorldState.h"
#include "world_state/Shared/GameCurrency.h"

#include <cmath>
#include <limits>

namespace Game::Purchasing::Reward {

void RewardAccrual::OnAwake() {
    SetInstance(this);
    Core::World::Missions::IRewardAccrual::SetCurrent(this);
}

void RewardAccrual::OnDestroy() {
    // Cleared only if still ours, so a later object that took over the registration keeps it.
    if (Core::World::Missions::IRewardAccrual::Current() == this) {
        Core::World::Missions::IRewardAccrual::SetCurrent(nullptr);
    }
}

void RewardAccrual::Setup(Core::World::WorldState* world,
                          const GameWorld::Managers::ITemporaryMoneyBonus* moneyBonus) {
    _world = world;
    // A second Setup destroys the previous calculator, so pointers taken from it earlier must not
    // be kept.
    _calculator = std::make_unique<Profit::MoneyProfitCalculator>(
        world != nullptr ? &world->Business() : nullptr, moneyBonus);
}

bool RewardAccrual::Accrue(RewardType type, double reward) {
    if (type != RewardType::SoftCurrency && type != RewardType::HardCurrency) {
        return false;
    }
    if (_world == nullptr) {
        Engine::Log::Error("[Rewards] A reward of {} came before the world was loaded; nothing is paid",
                           reward);
        return false;
    }
    // Infinite money passes here and is clamped below; infinite gems are refused.
    if (std::isnan(reward) || reward < 0.0 || (std::isinf(reward) && type == RewardType::HardCurrency)) {
        Engine::Log::Error("[Rewards] A reward of {} was refused", reward);
        return false;
    }
    auto& currency = _world->Currency();
    if (type == RewardType::SoftCurrency) {
        const double room = std::numeric_limits<double>::max() - currency.Money().Value();
        // Written as a negated comparison so that a NaN room also enters the branch, where it
        // becomes 0.
        if (!(reward <= room)) {
            Engine::Log::Warning(
                "[Rewards] A money reward of {} is more than the purse can hold; it is clamped", reward);
            reward = room > 0.0 ? room : 0.0;
        }
        currency.Money().Add(reward);
        _paid.Invoke(type, reward);
        return true;
    }
    const double gems = std::trunc(reward);
    const int held = currency.Gems().Value();
    // Worked out in double, so the subtraction cannot overflow. With 2147483600 gems held the room
    // is 47, and a reward of 100 grants 47. A negative count is treated as 0, which keeps the room
    // within int for the cast below.
    const double room = static_cast<double>(std::numeric_limits<int>::max()) - (held > 0 ? held : 0);
    double granted = gems;
    if (gems > room) {
        Engine::Log::Warning("[Rewards] A gem reward of {} is more than the gem count can hold; {} are added",
                             reward, room);
        granted = room;
    }
    currency.Gems().Add(static_cast<int>(granted));
    _paid.Invoke(type, granted);
    return true;
}

} // namespace Game::Purchasing::Reward
