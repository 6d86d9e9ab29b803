/*
 * Checks a condition that tells whether a current value is still below its maximum. Changes to
 * either IntValue pass through the tracker to the condition, which fires only when its answer
 * flips.
 */
#include "framework/Conditions/IntValueCapacityTrackerCondition.h"
#include "framework/Values/IntValue.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

using Vorn::Common::Capacity::IntValueCapacityTracker;
using Vorn::Common::Conditions::IntValueCapacityTrackerCondition;
using Vorn::Common::Values::IntValue;

TEST(IntValueCapacityTrackerConditionTest, CorrectWhileRoomIsLeft) {
    IntValue current(1);
    IntValue maximum(2);
    IntValueCapacityTracker tracker(current, maximum);
    IntValueCapacityTrackerCondition condition(tracker);
    EXPECT_TRUE(condition.IsCorrect()); // evaluated when built

    std::vector<bool> fired;
    auto connection = condition.CorrectChanged().Subscribe([&](bool v) { fired.push_back(v); });
    // The pairs run 2/2, 2/2, 2/3, 2/4, 5/4. The answer flips at the first, third and last, and a
    // value above the maximum counts as full too.
    current.Set(2); // full
    current.Set(2); // still full: no event
    maximum.Set(3); // room again
    maximum.Set(4);
    current.Set(5);
    EXPECT_EQ(fired, (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(condition.IsCorrect());
    connection.Disconnect();
}

TEST(IntValueCapacityTrackerConditionTest, CannotBeSwitchedOff) {
    IntValue current(0);
    IntValue maximum(0);
    IntValueCapacityTracker tracker(current, maximum);
    IntValueCapacityTrackerCondition condition(tracker);
    // Zero of zero leaves no room.
    EXPECT_FALSE(condition.IsCorrect());
    // Even switching it on is refused, so no caller can take SetActive as supported.
    EXPECT_THROW(condition.SetActive(true), std::logic_error);
}

} // namespace
