#pragma once

#include "framework/Capacity/ICapacityTrackable.h"
#include "framework/Common/Lifetime.h"
#include "framework/Events/Event.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vorn::Common::Capacity {

// The sums of the current values and of the maxima of many trackers. Each recomputation walks all
// members (a 32-bit sum; leaving the range throws std::overflow_error), stores and fires, also when
// unchanged. A recalculation does the maximum first, then the current value. Starts at 0/0.
// Owns its list, not its members.
class IntCapacityTrackerGroup : public ICapacityTrackable<std::int32_t> {
public:
    IntCapacityTrackerGroup() = default;

    Vorn::Sink<std::int32_t>& ValueChanged() override { return _valueChanged; }
    Vorn::Sink<std::int32_t>& MaxValueChanged() override { return _maxValueChanged; }
    std::int32_t Value() const override { return _value; }
    std::int32_t MaxValue() const override { return _maxValue; }

    void AddTrackable(ICapacityTrackable<std::int32_t>& trackable, bool isRecalculate);
    // Does nothing when the member is not there.
    void RemoveTrackable(ICapacityTrackable<std::int32_t>& trackable, bool isRecalculate);
    void Recalculate();
    // "current/max"
    std::string ToString() const override;

private:
    struct Member {
        ICapacityTrackable<std::int32_t>* Trackable;
        Vorn::ScopedConnection OnValue;
        Vorn::ScopedConnection OnMaxValue;
    };

    void RecalculateValue();
    void RecalculateMaxValue();

    Vorn::Event<std::int32_t> _valueChanged;
    Vorn::Event<std::int32_t> _maxValueChanged;
    std::int32_t _value = 0;
    std::int32_t _maxValue = 0;
    std::vector<Member> _trackables;
    Vorn::Common::Lifetime _lifetime;
};

} // namespace Vorn::Common::Capacity
