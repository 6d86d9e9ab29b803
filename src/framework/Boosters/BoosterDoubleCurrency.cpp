/*
 * Multiplies by the group's value at the moment of the call, so 10 at 1.5 passes 15 to the base
 * Add.
 */
#include "framework/Boosters/BoosterDoubleCurrency.h"

namespace Vorn::Boosters::Currency {

BoosterDoubleCurrency::BoosterDoubleCurrency(double value) : DoubleCurrency(value) {}

void BoosterDoubleCurrency::Add(double value, bool isBoosterConsider) {
    if (isBoosterConsider) {
        value = value * _boosterGroup.Value();
    }
    DoubleCurrency::Add(value);
}

} // namespace Vorn::Boosters::Currency
