#include "rewards/Bonuses/FreeBuildReward.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace Game::Purchasing::Bonuses {

FreeBuildReward::FreeBuildReward(const Data::FreeBuildRewardStateData& record) {
    _cooldown.Add(record.Cooldown);
    const double left = SecondsLeft();
    if (left > CooldownSeconds) {
        Engine::Log::Warning(
            "[Rewards] The free build reward's wait of {:.0f} s is longer than {:.0f} s; cut", left,
            CooldownSeconds);
        _cooldown.Reduce(left - CooldownSeconds);
    }
}

double FreeBuildReward::SecondsLeft() const {
    if (!_cooldown.IsActive()) {
        return 0;
    }
    return std::max(0.0, Engine::Clock::SecondsBetween(Engine::Clock::Now(), _cooldown.EndTime()));
}

bool FreeBuildReward::Take() {
    if (!IsReady()) {
        return false;
    }
    if (_cooldown.IsActive()) {
        _cooldown.Stop(); // ended, and not yet told by the ticker: a new wait starts now, not at its end
    }
    _cooldown.Add(CooldownSeconds);
    return true;
}

} // namespace Game::Purchasing::Bonuses
