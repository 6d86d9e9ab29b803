/*
 * Publishes 1 minus a source value, computed at construction and again at each source change.
 */
#include "framework/Boosters/ReverseBooster.h"

namespace Vorn::Boosters {

ReverseBooster::ReverseBooster(Vorn::Common::Values::IValue<double>& originalValue)
    : _originalValue(&originalValue) {
    _connection = originalValue.ValueChanged().Subscribe(_lifetime.Guard([this](double) { Recalculate(); }));
    Recalculate();
}

void ReverseBooster::Recalculate() {
    const double value = BaseValue - _originalValue->Value();
    // A source of 0.25 gives 0.75, while 1.0 or 1.5 gives 0.0001.
    SetValue(value <= 0.0 ? Minimum : value);
}

} // namespace Vorn::Boosters
