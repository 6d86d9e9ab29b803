#include "framework/Capacity/IntValueCapacityTracker.h"

namespace Vorn::Common::Capacity {

IntValueCapacityTracker::IntValueCapacityTracker(Source& value, Source& maxValue)
    : _value(&value), _maxValue(&maxValue) {
    _onValue = value.ValueChanged().Subscribe(
        _lifetime.Guard([this](std::int32_t) { _valueChanged.Invoke(_value); }));
    _onMaxValue = maxValue.ValueChanged().Subscribe(
        _lifetime.Guard([this](std::int32_t) { _maxValueChanged.Invoke(_maxValue); }));
}

std::string IntValueCapacityTracker::ToString() const {
    return std::to_string(_value->Value()) + "/" + std::to_string(_maxValue->Value());
}

} // namespace Vorn::Common::Capacity
