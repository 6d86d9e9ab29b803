/*
 * Turns each change of a double source into an int change, converting and storing before firing,
 * so listeners that call Value() see the new number.
 */
#include "framework/Values/Wrappers/DoubleToIntValueWrapper.h"

#include "framework/Common/NumberConversions.h"

namespace Vorn::Common::Values::Wrappers {

DoubleToIntValueWrapper::DoubleToIntValueWrapper(IValue<double>& value) {
    _connection = value.ValueChanged().Subscribe(_lifetime.Guard([this](double v) { OnSourceChanged(v); }));
    // Takes the start value; nobody can be subscribed yet.
    OnSourceChanged(value.Value());
}

void DoubleToIntValueWrapper::OnSourceChanged(double value) {
    _value = Vorn::Common::Convert::TruncateToInt(value);
    _valueChanged.Invoke(_value);
}

} // namespace Vorn::Common::Values::Wrappers
