/*
 * Keeps a 32-bit balance with wrapping arithmetic; each change is stored before its events fire,
 * so handlers read the new balance.
 */
#include "framework/Currencies/IntCurrency.h"

#include "framework/Common/IntegerArithmetic.h"

#include <stdexcept>

namespace Vorn::Common::Currency {

using Vorn::Common::Arithmetic::WrappingAdd;
using Vorn::Common::Arithmetic::WrappingSubtract;

void IntCurrency::Set(std::int32_t value) {
    _value = value;
    _valueChanged.Invoke(_value);
}

void IntCurrency::Add(std::int32_t value) {
    if (value < 0) {
        throw std::invalid_argument(kNegativeAmountMessage);
    }
    _value = WrappingAdd(_value, value);
    _valueChanged.Invoke(_value);
    // Follows ValueChanged and carries the amount put in, not the balance: adding 5 to 20 fires
    // ValueChanged(25), then Added(5).
    _added.Invoke(value);
}

void IntCurrency::AddSilent(std::int32_t value) {
    if (value < 0) {
        throw std::invalid_argument(kNegativeAmountMessage);
    }
    _value = WrappingAdd(_value, value);
    _valueChanged.Invoke(_value);
}

bool IntCurrency::TrySpend(std::int32_t value) {
    if (_value < value) {
        // Reports the shortfall: a balance of 3 and a price of 10 give 7, and the balance stays 3.
        _failedSpend.Invoke(WrappingSubtract(value, _value));
        return false;
    }
    // A negative price is not refused: it raises the balance (without Added).
    _value = WrappingSubtract(_value, value);
    _valueChanged.Invoke(_value);
    return true;
}

} // namespace Vorn::Common::Currency
