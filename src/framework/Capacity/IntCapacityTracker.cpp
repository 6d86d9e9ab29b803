/*
 * Changes a current and a maximum integer by signed amounts. Each number has its own event, fired
 * after the sum is stored, even when the amount is 0.
 */
#include "framework/Capacity/IntCapacityTracker.h"

#include "framework/Common/IntegerArithmetic.h"

namespace Vorn::Common::Capacity {

void IntCapacityTracker::ChangeValue(std::int32_t amount) {
    // Adding 1 to 2147483647 gives -2147483648.
    _value = Vorn::Common::Arithmetic::WrappingAdd(_value, amount);
    _valueChanged.Invoke(_value);
}

void IntCapacityTracker::ChangeMaxValue(std::int32_t amount) {
    _maxValue = Vorn::Common::Arithmetic::WrappingAdd(_maxValue, amount);
    _maxValueChanged.Invoke(_maxValue);
}

std::string IntCapacityTracker::ToString() const {
    return std::to_string(_value) + "/" + std::to_string(_maxValue);
}

} // namespace Vorn::Common::Capacity
