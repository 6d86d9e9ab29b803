#pragma once

#include "framework/Boosters/FoldingBoosterGroup.h"
#include "framework/Currencies/DoubleCurrency.h"

namespace Vorn::Boosters::Currency {

// A DoubleCurrency whose earnings can be multiplied by its own booster group (a
// FoldingBoosterGroup(true), so 1.0 until boosters are added to it).
class BoosterDoubleCurrency : public Vorn::Common::Currency::DoubleCurrency {
public:
    explicit BoosterDoubleCurrency(double value);

    using DoubleCurrency::Add;
    // With isBoosterConsider the amount is first multiplied by the group's value; the ordinary
    // Add follows, so the negative-amount check and Added see the boosted amount.
    void Add(double value, bool isBoosterConsider);

    Vorn::Boosters::Groups::FoldingBoosterGroup& BoosterGroup() { return _boosterGroup; }

private:
    Vorn::Boosters::Groups::FoldingBoosterGroup _boosterGroup{true};
};

} // namespace Vorn::Boosters::Currency
