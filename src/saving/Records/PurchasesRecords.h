#pragma once
// Save records of the money bonuses. Plain value structs; JSON form in saving/Json/SaveJson.h.

#include "framework/Timers/TimerData.h"

namespace Game::Purchasing::Data {

struct TemporaryMoneyBonusStateData {
    Vorn::Time::Timer::TimerData TimerData;

    friend bool operator==(const TemporaryMoneyBonusStateData&,
                           const TemporaryMoneyBonusStateData&) = default;
};

struct AdsBonusesStateData {
    TemporaryMoneyBonusStateData TemporaryMoneyBonus;

    friend bool operator==(const AdsBonusesStateData&, const AdsBonusesStateData&) = default;
};

struct PurchasesStateData {
    AdsBonusesStateData AdsBonuses;

    friend bool operator==(const PurchasesStateData&, const PurchasesStateData&) = default;
};

} // namespace Game::Purchasing::Data
