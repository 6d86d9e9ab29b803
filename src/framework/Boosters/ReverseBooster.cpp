#include "framework/Boosters/ReverseBooster.h"

namespace Vorn::Boosters {

ReverseBooster::ReverseBooster(Vorn::Common::Values::IValue<double>& originalValue)
    : _originalValue(&originalValue) {
    _connection = originalValue.ValueChanged().Subscribe(_lifetime.Guard([this](double) { Recalculate(); }));
    Recalculate();
}

void ReverseBooster::SetActive(bool isActive) {
    if (_isActive == isActive) {
        return;
    }
    _isActive = isActive;
    _activeChanged.Invoke(isActive);
}

void ReverseBooster::Recalculate() {
    const double value = _baseValue - _originalValue->Value();
    _value = value <= 0.0 ? kMinimum : value;
    _valueChanged.Invoke(_value);
}

} // namespace Vorn::Boosters
