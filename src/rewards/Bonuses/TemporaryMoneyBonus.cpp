/*
 * Keeps a money booster in step with a timer: the timer's start and stop events switch it, and the
 * constructor and Activate check again after adding time.
 */
#include "rewards/Bonuses/TemporaryMoneyBonus.h"

#include "engine/log/Log.h"

#include <cmath>

namespace Game::Purchasing::Bonuses {

TemporaryMoneyBonus::TemporaryMoneyBonus(const Data::TemporaryMoneyBonusStateData& record) {
    // Both handlers are connected before the saved time is added, so a start raised by that Add
    // reaches the booster.
    _started = _timer.Started().Subscribe([this] { _moneyBonus.SetActive(true); });
    _stopped = _timer.Stopped().Subscribe([this] { _moneyBonus.SetActive(false); });
    _timer.Add(record.TimerData);
    if (_timer.IsActive() && !_moneyBonus.IsActive()) {
        _moneyBonus.SetActive(true);
    }
}

void TemporaryMoneyBonus::Activate(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0) {
        Engine::Log::Error("[Rewards] The double-profit bonus was asked to add {} s; refused", seconds);
        return;
    }
    // The cap is per call, not on the total: 100,000 s adds 86,400 s.
    if (seconds > MaxAddedSeconds) {
        Engine::Log::Warning("[Rewards] The double-profit bonus was asked to add {} s; {} s are added",
                             seconds, MaxAddedSeconds);
        seconds = MaxAddedSeconds;
    }
    _timer.Add(seconds);
    if (_timer.IsActive() && !_moneyBonus.IsActive()) {
        _moneyBonus.SetActive(true);
    }
}

} // namespace Game::Purchasing::Bonuses
