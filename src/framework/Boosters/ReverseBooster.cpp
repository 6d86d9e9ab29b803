#include "framework/Boosters/ReverseBooster.h"

namespace Vorn::Boosters {

ReverseBooster::ReverseBooster(Vorn::Common::Values::IValue<double>& originalValue)
    : _originalValue(&originalValue) {
    _connection = originalValue.ValueChanged().Subscribe(_lifetime.Guard([this](double) { Recalculate(); }));
    Recalculate();
}

void ReverseBooster::Recalculate() {
    const double value = _baseValue - _originalValue->Value();
    SetValue(value <= 0.0 ? kMinimum : value);
}

} // namespace Vorn::Boosters
