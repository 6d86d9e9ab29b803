/*
 * Keeps a wall-clock timer and a ×2 booster in step. The timer's Started and Stopped events switch
 * the booster, and both the constructor and Activate check it again after adding time.
 */
#include "rewards/Bonuses/TemporaryMoneyBonus.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>

namespace Game::Purchasing::Bonuses {

TemporaryMoneyBonus::TemporaryMoneyBonus(const Data::TemporaryMoneyBonusStateData& record) {
    // Subscribed before the saved time is added, so a Started or Stopped raised while restoring
    // already reaches the booster.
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
    if (seconds > MaxAddedSeconds) {
        Engine::Log::Warning("[Rewards] The double-profit bonus was asked to add {} s; {} s are added",
                             seconds, MaxAddedSeconds);
        seconds = MaxAddedSeconds;
    }
    // With 6600 s left the room is 600 s, so a press of 1200 s adds 600.
    const double room = MaxStackedSeconds - SecondsLeft();
    if (room <= 0) {
        Engine::Log::Info("[Rewards] The double profit already has {:.0f} s left, the most it holds",
                          SecondsLeft());
        return;
    }
    seconds = std::min(seconds, room);
    // The timer can still count as active past its end time. Stopping it first keeps the added
    // time from being appended to an end already in the past, which would shorten the bonus.
    if (_timer.IsActive() && SecondsLeft() <= 0) {
        _timer.Stop(); // ended, and not yet told by the ticker: the new time counts from now
    }
    _timer.Add(seconds);
    if (_timer.IsActive() && !_moneyBonus.IsActive()) {
        _moneyBonus.SetActive(true);
    }
}

double TemporaryMoneyBonus::SecondsLeft() const {
    if (!_timer.IsActive()) {
        return 0;
    }
    return std::max(0.0, Engine::Clock::SecondsBetween(Engine::Clock::Now(), _timer.EndTime()));
}

} // namespace Game::Purchasing::Bonuses
