/*
 * Each source change re-reads the source and sets the sum afresh, so the addition never piles up:
 * with addition 5, source 10 gives 15, then 20 gives 25.
 */
#include "framework/Boosters/AdditionalBooster.h"

namespace Vorn::Boosters {

AdditionalBooster::AdditionalBooster(double additionalValue,
                                     Vorn::Common::Values::IValue<double>& originalValue)
    : _additionalValue(additionalValue), _originalValue(&originalValue) {
    _connection = originalValue.ValueChanged().Subscribe(_lifetime.Guard([this](double) { Recalculate(); }));
    Recalculate();
}

void AdditionalBooster::Recalculate() {
    SetValue(_originalValue->Value() + _additionalValue);
}

} // namespace Vorn::Boosters
