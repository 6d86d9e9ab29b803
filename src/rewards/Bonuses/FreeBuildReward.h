#pragma once
// FreeBuildReward: the opening windows' free reward (minutes off a build) can be taken once, then
// again only after a wait of CooldownSeconds on the wall clock, shared by every build. Without the
// wait the free button would finish every short build at once: the player would never wait on a build,
// never choose which build to speed up, and the gems would have nothing to do.
//
// Supports: the wait restored from the save (a wait longer than CooldownSeconds, from a changed clock
// or a damaged save, is cut to it, logged); Take (false while waiting); the time left.
// Does not support: a wait per build.

#include "framework/Timers/TimeTimer.h"
#include "saving/Records/PurchasesRecords.h"

namespace Game::Purchasing::Bonuses {

class FreeBuildReward final {
public:
    static constexpr double CooldownSeconds = 600; // 10 minutes between two free rewards

    explicit FreeBuildReward(const Data::FreeBuildRewardStateData& record);
    FreeBuildReward(const FreeBuildReward&) = delete;
    FreeBuildReward& operator=(const FreeBuildReward&) = delete;

    bool IsReady() const { return SecondsLeft() <= 0; }
    // Seconds until it can be taken again; 0 when it can.
    double SecondsLeft() const;
    // The reward is taken: the wait starts. False (nothing changes) while still waiting.
    bool Take();

    Vorn::Time::Timer::TimeTimer& Cooldown() { return _cooldown; }
    Data::FreeBuildRewardStateData GetStateData() const { return {_cooldown.GetData()}; }

private:
    Vorn::Time::Timer::TimeTimer _cooldown;
};

} // namespace Game::Purchasing::Bonuses
