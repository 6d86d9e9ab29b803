#include "framework/Currencies/DoubleCurrency.h"

#include <cmath>
#include <stdexcept>

namespace Vorn::Common::Currency {

void DoubleCurrency::Set(double value) {
    _value = value;
    _valueChanged.Invoke(_value);
}

void DoubleCurrency::Add(double value) {
    if (value < 0.0) {
        throw std::invalid_argument(NegativeAmountMessage);
    }
    _value += value;
    _valueChanged.Invoke(_value);
    _added.Invoke(value);
}

void DoubleCurrency::AddSilent(double value) {
    if (value < 0.0) {
        throw std::invalid_argument(NegativeAmountMessage);
    }
    _value += value;
    _valueChanged.Invoke(_value);
}

bool DoubleCurrency::CheckSpend(double value) const {
    return std::floor(_value) >= std::floor(value);
}

bool DoubleCurrency::TrySpend(double value) {
    if (!CheckSpend(value)) {
        _failedSpend.Invoke(std::floor(value) - std::floor(_value));
        return false;
    }
    _value -= std::floor(value);
    _valueChanged.Invoke(_value);
    return true;
}

} // namespace Vorn::Common::Currency
