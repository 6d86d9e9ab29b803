#include "framework/Currencies/DoubleCurrency.h"

#include "engine/log/Log.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Vorn::Common::Currency {

double DoubleCurrency::Sum(double value) const {
    constexpr double Largest = std::numeric_limits<double>::max();
    const double sum = _value + value;
    if (!(sum > Largest)) {
        return sum;
    }
    // A balance at infinity would read as nothing in the save and show as "∞"; keep it at the largest
    // amount, and say so once on reaching it (not on every later payment).
    if (_value < Largest) {
        Engine::Log::Warning("[Currency] Adding {} to {} goes past the largest amount; it is kept at {}",
                             value, _value, Largest);
    }
    return Largest;
}

void DoubleCurrency::Set(double value) {
    _value = value;
    _valueChanged.Invoke(_value);
}

void DoubleCurrency::Add(double value) {
    if (value < 0.0) {
        throw std::invalid_argument(NegativeAmountMessage);
    }
    _value = Sum(value);
    _valueChanged.Invoke(_value);
    _added.Invoke(value);
}

void DoubleCurrency::AddSilent(double value) {
    if (value < 0.0) {
        throw std::invalid_argument(NegativeAmountMessage);
    }
    _value = Sum(value);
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
