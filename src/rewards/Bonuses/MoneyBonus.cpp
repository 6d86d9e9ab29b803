#include "rewards/Bonuses/MoneyBonus.h"

#include "engine/random/Random.h"
#include "prison_world/Managers/ManagerWork.h"
#include "rewards/Reward/Profit/MoneyProfitCalculator.h"

namespace Game::Purchasing::Bonuses {

MoneyBonus::MoneyBonus() : _nextSentenceTime(Engine::Clock::UtcNow().AddSeconds(CanceledPauseTimeSeconds)) {}

bool MoneyBonus::IsReady() const {
    return Engine::Clock::UtcNow() >= _nextSentenceTime;
}

double MoneyBonus::SecondsUntilReady() const {
    const double left = Engine::Clock::SecondsBetween(Engine::Clock::UtcNow(), _nextSentenceTime);
    return left > 0.0 ? left : 0.0;
}

double MoneyBonus::GetReward(const GameWorld::Managers::IMoneyProfitCalculator* calculator) const {
    const double minutes = Engine::Random::Game().Range(MinMinutes, MaxMinutes);
    if (calculator == nullptr) {
        return Reward::Profit::MoneyProfitCalculator::Minimum * minutes;
    }
    return calculator->Calculate(minutes);
}

void MoneyBonus::OnWatched() {
    _nextSentenceTime = Engine::Clock::UtcNow().AddSeconds(PauseTimeSeconds);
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
