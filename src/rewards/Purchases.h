#pragma once
// Purchases: the saved state of the reward bonuses, built from its record after the world and before
// the global bonuses, registered as the instance for the rest of the run.

#include "framework/Update/Singleton.h"
#include "rewards/Bonuses/AdsBonuses.h"

namespace Game::Purchasing {

class Purchases final : public Vorn::Update::Singleton<Purchases> {
public:
    explicit Purchases(const Data::PurchasesStateData& record) : _adsBonuses(record.AdsBonuses) {
        SetInstance(this);
    }
    Purchases(const Purchases&) = delete;
    Purchases& operator=(const Purchases&) = delete;

    Bonuses::AdsBonuses& AdsBonuses() { return _adsBonuses; }
    Data::PurchasesStateData GetStateData() const { return {_adsBonuses.GetStateData()}; }

private:
    Bonuses::AdsBonuses _adsBonuses;
};

} // namespace Game::Purchasing
