/*
 * Times and sizes a one-off money offer. A single UTC instant decides readiness: the constructor,
 * a take and a refusal each move it forward, and IsReady compares the clock with it. Takes are
 * also kept in a queue in memory, which lets OnWatched stretch the pause once the hourly limit is
 * reached.
 */
#include "rewards/Bonuses/MoneyBonus.h"

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "prison_world/Managers/ManagerWork.h"
#include "rewards/Reward/Profit/MoneyProfitCalculator.h"

#include <cmath>

namespace Game::Purchasing::Bonuses {

MoneyBonus::MoneyBonus() : _nextSentenceTime(Engine::Clock::UtcNow().AddSeconds(CanceledPauseTimeSeconds)) {}

bool MoneyBonus::IsReady() const {
    return Engine::Clock::UtcNow() >= _nextSentenceTime;
}

double MoneyBonus::SecondsUntilReady() const {
    const double left = Engine::Clock::SecondsBetween(Engine::Clock::UtcNow(), _nextSentenceTime);
    return left > 0.0 ? left : 0.0;
}

// Draws new minutes on each call, so two calls can differ: keep the first result if an amount is
// both shown and paid. Without a calculator, 8 minutes give 10 × 8 = 80.
double MoneyBonus::GetReward(const GameWorld::Managers::IMoneyProfitCalculator* calculator) const {
    const double minutes = Engine::Random::Game().Range(_minMinutes, _maxMinutes);
    if (calculator == nullptr) {
        return Reward::Profit::MoneyProfitCalculator::Minimum * minutes;
    }
    return calculator->Calculate(minutes);
}

void MoneyBonus::SetMultiplierMinutes(float min, float max) {
    // The finite checks come first because comparisons with NaN are false and would let it
    // through.
    if (!std::isfinite(min) || !std::isfinite(max) || min <= 0.0f || max < min) {
        Engine::Log::Warning("[MoneyBonus] {} to {} minutes of profit is no bonus; {} to {} is kept", min,
                             max, _minMinutes, _maxMinutes);
        return;
    }
    _minMinutes = min;
    _maxMinutes = max;
}

void MoneyBonus::OnWatched() {
    const Engine::DateTime now = Engine::Clock::UtcNow();
    _nextSentenceTime = now.AddSeconds(PauseTimeSeconds);
    _taken.push_back(now);
    while (!_taken.empty() && Engine::Clock::SecondsBetween(_taken.front(), now) >= 3600) {
        _taken.pop_front();
    }
    // The hour's takes used up: ready again an hour after the first of them.
    if (int(_taken.size()) >= MostTakesPerHour && _taken.front().AddSeconds(3600) > _nextSentenceTime) {
        // Takes at 0, 120 and 240 s: the third would be ready at 360 s, but the first leaves the
        // hour at 3600 s, so that wins.
        _nextSentenceTime = _taken.front().AddSeconds(3600);
    }
    _watched.Invoke();
}

void MoneyBonus::OnCanceled() {
    if (!IsReady()) {
        return;
    }
    _nextSentenceTime = Engine::Clock::UtcNow().AddSeconds(CanceledPauseTimeSeconds);
    _watched.Invoke();
}

} // namespace Game::Purchasing::Bonuses
