#pragma once
// TemporaryMoneyBonus: the 20-minute double profit. A wall-clock timer restored from the save, and a
// booster of 2 that is active exactly while the timer runs (at once when a running timer is loaded).
// Each Activate adds 1,200 s; a second press during a running bonus extends it, up to
// MaxStackedSeconds left: the free button would otherwise bank a day of ×2 in a minute of presses
// (58 presses gave 19 h), and the player would never need to come back to it.
//
// Supports: Activate(seconds) with a non-finite, negative or huge amount (refused or clamped to a
// day, logged), time beyond the cap cut off (CanActivate says whether a press adds its full time),
// the managers' view (IsActive, Value).
// Does not support: taking time off the bonus.

#include "framework/Boosters/Booster.h"
#include "framework/Timers/TimeTimer.h"
#include "prison_world/Managers/ManagerWork.h"
#include "saving/Records/PurchasesRecords.h"

namespace Game::Purchasing::Bonuses {

class TemporaryMoneyBonus final : public GameWorld::Managers::ITemporaryMoneyBonus {
public:
    static constexpr int BonusTime = 1200;             // seconds per press
    static constexpr double MaxAddedSeconds = 86400.0; // one press never adds more than a day
    static constexpr double MaxStackedSeconds = 7200;  // the most ×2 time that can be left at once

    explicit TemporaryMoneyBonus(const Data::TemporaryMoneyBonusStateData& record);
    TemporaryMoneyBonus(const TemporaryMoneyBonus&) = delete;
    TemporaryMoneyBonus& operator=(const TemporaryMoneyBonus&) = delete;

    Vorn::Time::Timer::TimeTimer& Timer() { return _timer; }
    const Vorn::Time::Timer::TimeTimer& Timer() const { return _timer; }
    Vorn::Boosters::Booster& MoneyBonus() { return _moneyBonus; }

    void Activate() { Activate(BonusTime); }
    // Adds the time, cut to what keeps the time left within MaxStackedSeconds (nothing when it is full).
    void Activate(double seconds);
    // A press now would add its whole BonusTime.
    bool CanActivate() const { return SecondsLeft() + BonusTime <= MaxStackedSeconds; }
    double SecondsLeft() const;

    bool IsActive() const override { return _timer.IsActive(); }
    double Value() const override { return _moneyBonus.Value(); }

    Data::TemporaryMoneyBonusStateData GetStateData() const { return {_timer.GetData()}; }

private:
    Vorn::Boosters::Booster _moneyBonus{2.0, false};
    Vorn::Time::Timer::TimeTimer _timer;
    Vorn::ScopedConnection _started;
    Vorn::ScopedConnection _stopped;
};

} // namespace Game::Purchasing::Bonuses
