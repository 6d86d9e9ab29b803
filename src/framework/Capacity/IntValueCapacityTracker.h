#pragma once

#include "framework/Capacity/ICapacityTrackable.h"
#include "framework/Common/Lifetime.h"
#include "framework/Events/Event.h"
#include "framework/Values/IValue.h"

#include <cstdint>
#include <string>

namespace Vorn::Common::Capacity {

// A current/maximum pair made of two int sources. Its events carry the source that changed, not
// a number. The sources must outlive their use; the tracker disconnects when destroyed.
class IntValueCapacityTracker : public ICapacityTrackable<Vorn::Common::Values::IValue<std::int32_t>*> {
public:
    using Source = Vorn::Common::Values::IValue<std::int32_t>;

    IntValueCapacityTracker(Source& value, Source& maxValue);

    Vorn::Sink<Source*>& ValueChanged() override { return _valueChanged; }
    Vorn::Sink<Source*>& MaxValueChanged() override { return _maxValueChanged; }
    Source* Value() const override { return _value; }
    Source* MaxValue() const override { return _maxValue; }

    // current >= max, read at each call.
    bool IsFull() const { return _value->Value() >= _maxValue->Value(); }
    // "current/max"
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

} // namespace Vorn::Common::Capacity
