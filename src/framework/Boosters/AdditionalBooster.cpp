#include "framework/Boosters/AdditionalBooster.h"

namespace Vorn::Boosters {

AdditionalBooster::AdditionalBooster(double additionalValue,
                                     Vorn::Common::Values::IValue<double>& originalValue)
    : _additionalValue(additionalValue), _originalValue(&originalValue) {
    _connection = originalValue.ValueChanged().Subscribe(_lifetime.Guard([this](double) { Recalculate(); }));
    Recalculate();
}

void AdditionalBooster::SetActive(bool isActive) {
    if (_isActive == isActive) {
        return;
    }
    _isActive = isActive;
    _activeChanged.Invoke(isActive);
}

void AdditionalBooster::Recalculate() {
    _value = _originalValue->Value() + _additionalValue;
    _valueChanged.Invoke(_value);
}

} // namespace Vorn::Boosters
