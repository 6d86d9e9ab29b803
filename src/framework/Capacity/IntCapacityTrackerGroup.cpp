/*
 * Presents many integer trackers as one by storing the sums of their numbers. A member's
 * ValueChanged re-sums only the current values and its MaxValueChanged only the maxima, while
 * Recalculate does both.
 */
#include "framework/Capacity/IntCapacityTrackerGroup.h"

#include "framework/Common/IntegerArithmetic.h"

#include <algorithm>

namespace Vorn::Common::Capacity {

using Vorn::Common::Arithmetic::CheckedAdd;

// The member is followed at once, but with isRecalculate false the stored sums leave it out until
// the next recomputation. A tracker added twice counts twice.
void IntCapacityTrackerGroup::AddTrackable(ICapacityTrackable<std::int32_t>& trackable, bool isRecalculate) {
    _trackables.push_back(Member{
        &trackable,
        trackable.ValueChanged().Subscribe(_lifetime.Guard([this](std::int32_t) { RecalculateValue(); })),
        trackable.MaxValueChanged().Subscribe(
            _lifetime.Guard([this](std::int32_t) { RecalculateMaxValue(); }))});
    if (isRecalculate) {
        Recalculate();
    }
}

void IntCapacityTrackerGroup::RemoveTrackable(ICapacityTrackable<std::int32_t>& trackable,
                                              bool isRecalculate) {
    const auto it = std::find_if(_trackables.begin(), _trackables.end(),
                                 [&](const Member& member) { return member.Trackable == &trackable; });
    if (it == _trackables.end()) {
        return;
    }
    // Only the first match goes, so a tracker added twice stays in once.
    _trackables.erase(it); // disconnects both
    if (isRecalculate) {
        Recalculate();
    }
}

void IntCapacityTrackerGroup::Recalculate() {
    // Adding a 2/5 member to a group at 3/10 fires MaxValueChanged at 3/15, then ValueChanged at
    // 5/15.
    RecalculateMaxValue();
    RecalculateValue();
}

void IntCapacityTrackerGroup::RecalculateValue() {
    std::int32_t sum = 0;
    for (const Member& member : _trackables) {
        sum = CheckedAdd(sum, member.Trackable->Value());
    }
    // The total is built in a local, so when CheckedAdd throws, the old value stays and nothing
    // fires.
    _value = sum;
    _valueChanged.Invoke(_value);
}

void IntCapacityTrackerGroup::RecalculateMaxValue() {
    std::int32_t sum = 0;
    for (const Member& member : _trackables) {
        sum = CheckedAdd(sum, member.Trackable->MaxValue());
    }
    _maxValue = sum;
    _maxValueChanged.Invoke(_maxValue);
}

std::string IntCapacityTrackerGroup::ToString() const {
    return std::to_string(_value) + "/" + std::to_string(_maxValue);
}

} // namespace Vorn::Common::Capacity
