/*
 * Holds the shared balance logic of the whole-number currencies: an optional sign check, wrapping
 * arithmetic, then events, fired once the new balance is stored.
 */
#include "framework/Currencies/WholeCurrency.h"

#include "framework/Common/IntegerArithmetic.h"

#include <stdexcept>

namespace Vorn::Common::Currency {

using Vorn::Common::Arithmetic::WrappingAdd;
using Vorn::Common::Arithmetic::WrappingSubtract;

template <class T> void WholeCurrency<T>::CheckAmount(T value) const {
    if (_refusesNegativeAmounts && value < 0) {
        throw std::invalid_argument(NegativeAmountMessage);
    }
}

template <class T> void WholeCurrency<T>::Set(T value) {
    _value = value;
    _valueChanged.Invoke(_value);
}

template <class T> void WholeCurrency<T>::Add(T value) {
    // Must come first, so that a refused amount leaves the balance alone and fires nothing.
    CheckAmount(value);
    _value = WrappingAdd(_value, value);
    _valueChanged.Invoke(_value);
    _added.Invoke(value);
}

template <class T> void WholeCurrency<T>::AddSilent(T value) {
    CheckAmount(value);
    _value = WrappingAdd(_value, value);
    _valueChanged.Invoke(_value);
}

template <class T> bool WholeCurrency<T>::TrySpend(T value) {
    // The same test as CheckSpend, negated; a price equal to the balance passes and leaves 0.
    if (_value < value) {
        _failedSpend.Invoke(WrappingSubtract(value, _value));
        return false;
    }
    // A negative price is not refused: it raises the balance (without Added).
    _value = WrappingSubtract(_value, value);
    _valueChanged.Invoke(_value);
    return true;
}

// The member bodies are visible only here, so these instantiations supply the code that the
// header's extern template declarations promise.
template class WholeCurrency<std::int32_t>;
template class WholeCurrency<std::int64_t>;

} // namespace Vorn::Common::Currency
