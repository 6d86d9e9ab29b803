#pragma once

#include "framework/Capacity/ICapacityTrackable.h"
#include "framework/Common/Lifetime.h"
#include "framework/Events/Event.h"
#include "framework/Values/IValue.h"

#include <cstdint>

namespace Vorn::Common::Capacity {

// A current/maximum pair made of two sources of T. Its events carry the source that changed, not
// a number. The sources must outlive their use; the tracker disconnects when destroyed. The
// derived types give the text form. Built for double and std::int32_t only.
template <class T> class ValueCapacityTracker : public ICapacityTrackable<Vorn::Common::Values::IValue<T>*> {
public:
    using Source = Vorn::Common::Values::IValue<T>;

    Vorn::Sink<Source*>& ValueChanged() override { return _valueChanged; }
    Vorn::Sink<Source*>& MaxValueChanged() override { return _maxValueChanged; }
    Source* Value() const override { return _value; }
    Source* MaxValue() const override { return _maxValue; }

    // current >= max, read at each call.
    bool IsFull() const { return _value->Value() >= _maxValue->Value(); }

protected:
    ValueCapacityTracker(Source& value, Source& maxValue);

private:
    Vorn::Event<Source*> _valueChanged;
    Vorn::Event<Source*> _maxValueChanged;
    Source* _value;
    Source* _maxValue;
    Vorn::ScopedConnection _onValue;
    Vorn::ScopedConnection _onMaxValue;
    Vorn::Common::Lifetime _lifetime;
};

extern template class ValueCapacityTracker<double>;
extern template class ValueCapacityTracker<std::int32_t>;

} // namespace Vorn::Common::Capacity
