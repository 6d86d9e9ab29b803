#pragma once
// The bonuses the reward buttons grant: the saved 20-minute ×2, the unsaved money bonus, and the saved
// wait between two free build rewards.

#include "rewards/Bonuses/FreeBuildReward.h"
#include "rewards/Bonuses/MoneyBonus.h"
#include "rewards/Bonuses/TemporaryMoneyBonus.h"

namespace Game::Purchasing::Bonuses {

class AdsBonuses final {
public:
    explicit AdsBonuses(const Data::AdsBonusesStateData& record)
        : _temporaryMoneyBonus(record.TemporaryMoneyBonus), _freeBuildReward(record.FreeBuildReward) {}
    AdsBonuses(const AdsBonuses&) = delete;
    AdsBonuses& operator=(const AdsBonuses&) = delete;

    Bonuses::TemporaryMoneyBonus& TemporaryMoneyBonus() { return _temporaryMoneyBonus; }
    Bonuses::MoneyBonus& MoneyBonus() { return _moneyBonus; }
    Bonuses::FreeBuildReward& FreeBuildReward() { return _freeBuildReward; }
    Data::AdsBonusesStateData GetStateData() const {
        return {_temporaryMoneyBonus.GetStateData(), _freeBuildReward.GetStateData()};
    }

private:
    Bonuses::TemporaryMoneyBonus _temporaryMoneyBonus;
    Bonuses::MoneyBonus _moneyBonus;
    Bonuses::FreeBuildReward _freeBuildReward;
};

} // namespace Game::Purchasing::Bonuses
