#pragma once

#include "framework/Capacity/ICapacityTrackable.h"
#include "framework/Common/IFullable.h"
#include "framework/Events/Event.h"

#include <string>

namespace Vorn::Common::Capacity {

// A current/maximum pair of doubles with a full flag (current >= max).
// Order of events on a change of either number: its own event (ValueChanged or MaxValueChanged),
// whose first subscriber is the full test (FullChanged, only when the flag flips, so it comes
// before the other subscribers), then ValuesChanged(current, max).
// Built through the same setters before the full test is subscribed, so a tracker built full
// reports not full until its first change.
class DoubleCapacityTracker : public ICapacityTrackable<double>, public Vorn::Common::IFullable {
public:
    DoubleCapacityTracker(double value, double maxValue);

    Vorn::Sink<double, double>& ValuesChanged() { return _valuesChanged; }
    Vorn::Sink<double>& ValueChanged() override { return _valueChanged; }
    Vorn::Sink<double>& MaxValueChanged() override { return _maxValueChanged; }
    Vorn::Sink<bool>& FullChanged() override { return _fullChanged; }
    double Value() const override { return _value; }
    double MaxValue() const override { return _maxValue; }
    bool IsFull() const override { return _isFull; }

    void Add(double value) { SetValue(_value + value); }
    void SetValue(double value);
    void SetMaxValue(double value);
    // value / max; a maximum of 0 gives infinity or NaN.
    double GetProgress() const { return _value / _maxValue; }
    // Both numbers in the abbreviated form without decimals, joined by "/".
    std::string ToString() const override;

private:
    void UpdateFull();

    Vorn::Event<double, double> _valuesChanged;
    Vorn::Event<double> _valueChanged;
    Vorn::Event<double> _maxValueChanged;
    Vorn::Event<bool> _fullChanged;
    double _value = 0.0;
    double _maxValue = 0.0;
    bool _isFull = false;
};

} // namespace Vorn::Common::Capacity
