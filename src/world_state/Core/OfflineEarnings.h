#pragma once
// How much of its income the prison earns while the game is closed, and for how long at most:
// Multiplier = 0.5 + saved bonus + temporary bonuses; Time = 4 hours + saved bonus + temporary bonuses.
// Also the offline reward's limits: whole seconds away, capped at Time, nothing under a minute.

#include "framework/Boosters/Booster.h"
#include "framework/Boosters/FoldingBoosterGroup.h"
#include "saving/Records/SystemRecords.h"

namespace Game::Core {

class OfflineEarnings {
public:
    OfflineEarnings(double multiplier, int time);
    OfflineEarnings(const OfflineEarnings&) = delete;
    OfflineEarnings& operator=(const OfflineEarnings&) = delete;

    double Multiplier() const;
    double Time() const; // seconds
    Vorn::Boosters::Groups::FoldingBoosterGroup& TempBonusMultiplier() { return _tempBonusMultiplier; }
    Vorn::Boosters::Groups::FoldingBoosterGroup& TempBonusTime() { return _tempBonusTime; }
    bool IsReceived() const { return _isReceived; }
    // Seconds the game was closed before this run, measured when the state was loaded (now minus the
    // saved date); 0 for a new game, and for a clock set back. The offline offer pays from it.
    double SecondsAway() const { return _secondsAway; }
    void SetSecondsAway(double seconds) { _secondsAway = seconds > 0 ? seconds : 0; }
    void Receive() { _isReceived = true; }
    Data::OfflineEarningsStateData GetStateData() const { return {_bonusMultiplier, _bonusTime}; }

    // Whole seconds away that count: min(away, Time) truncated; 0 when under a minute.
    long long CountedSeconds(double secondsAway) const;
    // Money for that time: max(10, fullProfitPerHour) × Multiplier × minutes; 0 under a minute.
    double Reward(double secondsAway, double fullProfitPerHour) const;

private:
    static constexpr float BaseMultiplier = 0.5f;
    static constexpr int BaseTime = 14400; // seconds
    double _bonusMultiplier;
    int _bonusTime; // seconds
    Vorn::Boosters::Booster _multiplierBase{0.0, false};
    Vorn::Boosters::Booster _timeBase{0.0, false};
    Vorn::Boosters::Groups::FoldingBoosterGroup _tempBonusMultiplier;
    Vorn::Boosters::Groups::FoldingBoosterGroup _tempBonusTime;
    bool _isReceived = false;
    double _secondsAway = 0; // seconds
};

} // namespace Game::Core
