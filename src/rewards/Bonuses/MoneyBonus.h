#pragma once
// MoneyBonus: the offer of 8 to 11 minutes of the prison's profit from the side button. Not saved: at
// every start it is ready 60 s later; taking it pauses it for 120 s, turning it down for 60 s. The
// pauses follow the device clock. It is taken at most MostTakesPerHour times in any hour: the free
// button would otherwise pay its minutes of profit every two minutes, several times what the prison
// earns, and nothing the player builds would matter beside it.
//
// Supports: IsReady, GetReward (through the money profit calculator, never NaN), OnWatched (taken),
// OnCanceled (turned down; only while ready), Watched after either.
// Does not support: a saved pause (a restart always waits 60 s).

#include "engine/time/Clock.h"
#include "framework/Events/Event.h"

#include <deque>

namespace Game::GameWorld::Managers {
class IMoneyProfitCalculator;
}

namespace Game::Purchasing::Bonuses {

class MoneyBonus final {
public:
    static constexpr float MinMinutes = 8.0f, MaxMinutes = 11.0f;
    static constexpr int PauseTimeSeconds = 120;
    static constexpr int CanceledPauseTimeSeconds = 60;
    static constexpr int MostTakesPerHour = 3;

    MoneyBonus();
    MoneyBonus(const MoneyBonus&) = delete;
    MoneyBonus& operator=(const MoneyBonus&) = delete;

    Vorn::Sink<>& Watched() { return _watched; }
    // The designers' minutes of profit (MultiplierMinutes); a pair that is not two ascending positive
    // numbers is refused (logged) and the last one kept.
    void SetMultiplierMinutes(float min, float max);
    float MinMultiplierMinutes() const { return _minMinutes; }
    float MaxMultiplierMinutes() const { return _maxMinutes; }
    bool IsReady() const;
    double SecondsUntilReady() const;
    // calculator null: the minimum profit is used.
    double GetReward(const GameWorld::Managers::IMoneyProfitCalculator* calculator) const;
    void OnWatched();
    void OnCanceled();

private:
    Vorn::Event<> _watched;
    Engine::DateTime _nextSentenceTime;  // UTC
    std::deque<Engine::DateTime> _taken; // UTC, the takes of the last hour
    float _minMinutes = MinMinutes, _maxMinutes = MaxMinutes;
};

} // namespace Game::Purchasing::Bonuses
