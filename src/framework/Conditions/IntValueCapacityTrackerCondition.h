#pragma once
// Correct while an int capacity tracker has room left (current below its maximum).
//
// Supports: evaluation when built and on every change of the tracker's current or maximum value;
// CorrectChanged fires only on a change.
// Does not support: SetActive (throws std::logic_error, as the condition cannot be switched off).
// The tracker must outlive the condition, or be left alone once gone; the subscriptions end with
// the condition.

#include "framework/Capacity/IntValueCapacityTracker.h"
#include "framework/Conditions/ICondition.h"

namespace Vorn::Common::Conditions {

class IntValueCapacityTrackerCondition final : public ICondition {
public:
    explicit IntValueCapacityTrackerCondition(Capacity::IntValueCapacityTracker& capacityTracker);
    IntValueCapacityTrackerCondition(const IntValueCapacityTrackerCondition&) = delete;
    IntValueCapacityTrackerCondition& operator=(const IntValueCapacityTrackerCondition&) = delete;

    Vorn::Sink<bool>& CorrectChanged() override { return _correctChanged; }
    bool IsCorrect() const override { return _isCorrect; }
    void SetActive(bool isActive) override;

private:
    void Evaluate();

    Vorn::Event<bool> _correctChanged;
    bool _isCorrect = false;
    Capacity::IntValueCapacityTracker* _capacityTracker;
    Vorn::ScopedConnection _onValue;
    Vorn::ScopedConnection _onMaxValue;
};

} // namespace Vorn::Common::Conditions
