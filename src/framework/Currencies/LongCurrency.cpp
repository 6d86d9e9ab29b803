/*
 * Applies amounts of either sign to a 64-bit balance, storing the wrapped result before events
 * fire.
 */
#include "framework/Currencies/LongCurrency.h"

#include "framework/Common/IntegerArithmetic.h"

namespace Vorn::Common::Currency {

using Vorn::Common::Arithmetic::WrappingAdd;
using Vorn::Common::Arithmetic::WrappingSubtract;

void LongCurrency::Set(std::int64_t value) {
    _value = value;
    _valueChanged.Invoke(_value);
}

void LongCurrency::Add(std::int64_t value) {
    _value = WrappingAdd(_value, value);
    _valueChanged.Invoke(_value);
    // The sign is passed on: Add(-5) on 20 fires ValueChanged(15), then Added(-5).
    _added.Invoke(value);
}

void LongCurrency::AddSilent(std::int64_t value) {
    _value = WrappingAdd(_value, value);
    _valueChanged.Invoke(_value);
}

bool LongCurrency::TrySpend(std::int64_t value) {
    // A negative price passes when the balance covers it: TrySpend(-5) on 10 leaves 15.
    if (_value < value) {
        _failedSpend.Invoke(WrappingSubtract(value, _value));
        return false;
    }
    _value = WrappingSubtract(_value, value);
    _valueChanged.Invoke(_value);
    return true;
}

} // namespace Vorn::Common::Currency
