/*
 * Mirrors a swappable int source as a double; building and swapping both go through SetValue,
 * which rewires the subscription and then pulls the current number.
 */
#include "framework/Values/Wrappers/IntToDoubleValueWrapper.h"

namespace Vorn::Common::Values::Wrappers {

IntToDoubleValueWrapper::IntToDoubleValueWrapper() : _ownSource(std::make_unique<IntValue>(0)) {
    SetValue(*_ownSource);
}

IntToDoubleValueWrapper::IntToDoubleValueWrapper(IValue<std::int32_t>& value) {
    SetValue(value);
}

void IntToDoubleValueWrapper::SetValue(IValue<std::int32_t>& value) {
    // The old source is dropped first, so its later changes cannot overwrite the new one's value.
    _connection.Disconnect();
    _baseValue = &value;
    _connection =
        value.ValueChanged().Subscribe(_lifetime.Guard([this](std::int32_t v) { OnSourceChanged(v); }));
    OnSourceChanged(value.Value());
}

void IntToDoubleValueWrapper::OnSourceChanged(std::int32_t value) {
    _value = static_cast<double>(value);
    _valueChanged.Invoke(_value);
}

} // namespace Vorn::Common::Values::Wrappers
