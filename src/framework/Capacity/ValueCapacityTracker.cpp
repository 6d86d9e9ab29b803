/*
 * Relays each source's change event as the tracker's own, passing on the source pointer and
 * dropping the new number.
 */
#include "framework/Capacity/ValueCapacityTracker.h"

namespace Vorn::Common::Capacity {

template <class T>
ValueCapacityTracker<T>::ValueCapacityTracker(Source& value, Source& maxValue)
    : _value(&value), _maxValue(&maxValue) {
    // Guard turns this callback into a no-op once _lifetime is gone, even within a firing already
    // under way.
    _onValue = value.ValueChanged().Subscribe(_lifetime.Guard([this](T) { _valueChanged.Invoke(_value); }));
    _onMaxValue =
        maxValue.ValueChanged().Subscribe(_lifetime.Guard([this](T) { _maxValueChanged.Invoke(_maxValue); }));
}

template class ValueCapacityTracker<double>;
template class ValueCapacityTracker<std::int32_t>;

} // namespace Vorn::Common::Capacity
