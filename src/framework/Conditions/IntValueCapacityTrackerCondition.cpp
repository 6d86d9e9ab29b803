/*
 * Caches whether a tracker's current value is below its maximum, recomputing the answer through
 * one private step at construction and after either value's change event.
 */
#include "framework/Conditions/IntValueCapacityTrackerCondition.h"

#include <stdexcept>

namespace Vorn::Common::Conditions {

IntValueCapacityTrackerCondition::IntValueCapacityTrackerCondition(
    Capacity::IntValueCapacityTracker& capacityTracker)
    : _capacityTracker(&capacityTracker) {
    using Source = Capacity::IntValueCapacityTracker::Source;
    _onValue = capacityTracker.ValueChanged().Subscribe([this](Source*) { Evaluate(); });
    _onMaxValue = capacityTracker.MaxValueChanged().Subscribe([this](Source*) { Evaluate(); });
    // _isCorrect starts false, so a tracker that is already full fires nothing here.
    Evaluate();
}

void IntValueCapacityTrackerCondition::SetActive(bool) {
    throw std::logic_error("The method or operation is not implemented.");
}

void IntValueCapacityTrackerCondition::Evaluate() {
    const bool result = _capacityTracker->Value()->Value() < _capacityTracker->MaxValue()->Value();
    if (result == _isCorrect) {
        return;
    }
    // Stored before firing, so a handler that calls IsCorrect reads the new answer.
    _isCorrect = result;
    _correctChanged.Invoke(result);
}

} // namespace Vorn::Common::Conditions
