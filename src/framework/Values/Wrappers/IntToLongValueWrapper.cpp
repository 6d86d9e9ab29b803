/*
 * Widens each change of an int source to 64 bits; the constructor subscribes, then runs the same
 * handler once to take the start value.
 */
#include "framework/Values/Wrappers/IntToLongValueWrapper.h"

namespace Vorn::Common::Values::Wrappers {

IntToLongValueWrapper::IntToLongValueWrapper(IValue<std::int32_t>& value) {
    _connection =
        value.ValueChanged().Subscribe(_lifetime.Guard([this](std::int32_t v) { OnSourceChanged(v); }));
    OnSourceChanged(value.Value());
}

void IntToLongValueWrapper::OnSourceChanged(std::int32_t value) {
    _value = value;
    _valueChanged.Invoke(_value);
}

} // namespace Vorn::Common::Values::Wrappers
