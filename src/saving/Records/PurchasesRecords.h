#pragma once
// Save records of the money bonuses. Plain value structs; JSON form in saving/Json/SaveJson.h.

#include "framework/Timers/TimerData.h"

namespace Game::Purchasing::Data {

struct TemporaryMoneyBonusStateData {
    Vorn::Time::Timer::TimerData TimerData;

    friend bool operator==(const TemporaryMoneyBonusStateData&,
                           const TemporaryMoneyBonusStateData&) = default;
};

// The free build reward's wait until it can be taken again (none in older saves: it is ready).
struct FreeBuildRewardStateData {
    Vorn::Time::Timer::TimerData Cooldown;

    friend bool operator==(const FreeBuildRewardStateData&, const FreeBuildRewardStateData&) = default;
};

struct AdsBonusesStateData {
    TemporaryMoneyBonusStateData TemporaryMoneyBonus;
    FreeBuildRewardStateData FreeBuildReward;

    friend bool operator==(const AdsBonusesStateData&, const AdsBonusesStateData&) = default;
};

struct PurchasesStateData {
    AdsBonusesStateData AdsBonuses;

    friend bool operator==(const PurchasesStateData&, const PurchasesStateData&) = default;
};

} // namespace Game::Purchasing::Data
