#pragma once

#include "framework/Capacity/ICapacityTrackable.h"
#include "framework/Common/Lifetime.h"
#include "framework/Events/Event.h"
#include "framework/Values/IValue.h"

#include <string>

namespace Vorn::Common::Capacity {

// A current/maximum pair made of two double sources. Its events carry the source that changed.
// The sources must outlive their use; the tracker disconnects when destroyed.
class DoubleValueCapacityTracker : public ICapacityTrackable<Vorn::Common::Values::IValue<double>*> {
public:
    using Source = Vorn::Common::Values::IValue<double>;

    DoubleValueCapacityTracker(Source& value, Source& maxValue);

    Vorn::Sink<Source*>& ValueChanged() override { return _valueChanged; }
    Vorn::Sink<Source*>& MaxValueChanged() override { return _maxValueChanged; }
    Source* Value() const override { return _value; }
    Source* MaxValue() const override { return _maxValue; }

    // current >= max, read at each call.
    bool IsFull() const { return _value->Value() >= _maxValue->Value(); }
    // "current/max", each in the general number form (shortest round-trip text, "1E+15" style
    // from 15 integer digits and from 0.00001 down).
    std::string ToString() const override;

private:
    Vorn::Event<Source*> _valueChanged;
    Vorn::Event<Source*> _maxValueChanged;
    Source* _value;
    Source* _maxValue;
    Vorn::ScopedConnection _onValue;
    Vorn::ScopedConnection _onMaxValue;
    Vorn::Common::Lifetime _lifetime;
};

// The general number form of a double used by the tracker's text ("2.5", "1E+15", "NaN", "∞").
std::string ToGeneralString(double value);

} // namespace Vorn::Common::Capacity
