/*
 * Turns time away into money: Reward takes the payable seconds from CountedSeconds, which caps
 * them at Time, and scales the profit by Multiplier.
 */
#include "world_state/Core/OfflineEarnings.h"

#include <algorithm>
#include <cmath>

namespace Game::Core {

OfflineEarnings::OfflineEarnings(double multiplier, int time)
    : _bonusMultiplier(multiplier), _bonusTime(time), _tempBonusMultiplier(_multiplierBase),
      _tempBonusTime(_timeBase) {}

double OfflineEarnings::Multiplier() const {
    return _bonusMultiplier + BaseMultiplier + _tempBonusMultiplier.Value();
}

double OfflineEarnings::Time() const {
    return _tempBonusTime.Value() + _bonusTime + BaseTime;
}

long long OfflineEarnings::CountedSeconds(double secondsAway) const {
    if (!(secondsAway > 0)) {
        return 0; // a clock set back, or NaN, is no time away
    }
    // The cap is applied before the cast, so a huge value cannot overflow it. With Time at 14400,
    // 20000 counts as 14400, 90.7 as 90 and 59.9 as 0.
    const auto seconds = static_cast<long long>(std::trunc(std::min(secondsAway, Time())));
    return seconds < 60 ? 0 : seconds;
}

double OfflineEarnings::Reward(double secondsAway, double fullProfitPerHour) const {
    const long long seconds = CountedSeconds(secondsAway);
    if (seconds == 0) {
        return 0;
    }
    // A profit under 10, or NaN, counts as 10: profit 4, Multiplier 0.5 and 120 seconds give 10 *
    // 0.5 * 2 = 10.
    return std::max(10.0, fullProfitPerHour) * Multiplier() * (static_cast<double>(seconds) / 60.0);
}

} // namespace Game::Core
