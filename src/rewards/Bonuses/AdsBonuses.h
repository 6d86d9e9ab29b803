#pragma once
// The bonuses the reward buttons grant: the saved 20-minute ×2 and the unsaved money bonus.

#include "rewards/Bonuses/MoneyBonus.h"
#include "rewards/Bonuses/TemporaryMoneyBonus.h"

namespace Game::Purchasing::Bonuses {

class AdsBonuses final {
public:
    explicit AdsBonuses(const Data::AdsBonusesStateData& record)
        : _temporaryMoneyBonus(record.TemporaryMoneyBonus) {}
    AdsBonuses(const AdsBonuses&) = delete;
    AdsBonuses& operator=(const AdsBonuses&) = delete;

    Bonuses::TemporaryMoneyBonus& TemporaryMoneyBonus() { return _temporaryMoneyBonus; }
    Bonuses::MoneyBonus& MoneyBonus() { return _moneyBonus; }
    Data::AdsBonusesStateData GetStateData() const { return {_temporaryMoneyBonus.GetStateData()}; }

private:
    Bonuses::TemporaryMoneyBonus _temporaryMoneyBonus;
    Bonuses::MoneyBonus _moneyBonus;
};

} // namespace Game::Purchasing::Bonuses
