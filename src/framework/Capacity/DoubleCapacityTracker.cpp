/*
 * Keeps a current and a maximum double and derives a full flag from them. Both setters store
 * before they fire, so a listener that reads the tracker sees the new number. The flag is
 * refreshed through the tracker's own subscriptions to its two single-number events, not by the
 * setters directly.
 */
#include "framework/Capacity/DoubleCapacityTracker.h"

#include "framework/Formatting/ScientificNotationExtension.h"

namespace Vorn::Common::Capacity {

DoubleCapacityTracker::DoubleCapacityTracker(double value, double maxValue) {
    SetValue(value);
    SetMaxValue(maxValue);
    // The tracker's own event is the only one it subscribes to, so these need no disconnecting.
    _valueChanged.Subscribe([this](double) { UpdateFull(); });
    _maxValueChanged.Subscribe([this](double) { UpdateFull(); });
}

void DoubleCapacityTracker::SetValue(double value) {
    _value = value;
    _valueChanged.Invoke(_value);
    _valuesChanged.Invoke(_value, _maxValue);
}

void DoubleCapacityTracker::SetMaxValue(double value) {
    _maxValue = value;
    _maxValueChanged.Invoke(_maxValue);
    _valuesChanged.Invoke(_value, _maxValue);
}

void DoubleCapacityTracker::UpdateFull() {
    // Going from 9/10 to 10/10 flips the flag and fires true; a further step to 11/10 fires
    // nothing.
    const bool full = _value >= _maxValue;
    if (full == _isFull) {
        return;
    }
    _isFull = full;
    _fullChanged.Invoke(full);
}

std::string DoubleCapacityTracker::ToString() const {
    return Vorn::ScientificNotation::ToScnString(_value) + "/" +
           Vorn::ScientificNotation::ToScnString(_maxValue);
}

} // namespace Vorn::Common::Capacity
