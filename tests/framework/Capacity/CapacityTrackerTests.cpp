/*
 * Checks trackers that pair a current value with a maximum. Some own their numbers and fire
 * signals when these change; others read two outside values and pass on their notifications. A
 * group sums several trackers, follows them, and fires its totals. The order of signals is part of
 * the contract, so the tests write the events into one log and compare it whole. The text form is
 * covered too, both the shortened one and the general number form.
 */
#include "framework/Capacity/DoubleCapacityTracker.h"
#include "framework/Capacity/DoubleValueCapacityTracker.h"
#include "framework/Capacity/IntCapacityTracker.h"
#include "framework/Capacity/IntCapacityTrackerGroup.h"
#include "framework/Capacity/IntValueCapacityTracker.h"
#include "framework/Values/DoubleValue.h"
#include "framework/Values/IntValue.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Vorn::Common::Capacity;
using Vorn::Common::Values::DoubleValue;
using Vorn::Common::Values::IntValue;

TEST(IntCapacityTracker, ChangesByAmountsWithoutClamping) {
    IntCapacityTracker tracker(3, 4);
    std::vector<std::string> log;
    tracker.ValueChanged().Subscribe([&](int v) { log.push_back("value " + std::to_string(v)); });
    tracker.MaxValueChanged().Subscribe([&](int v) { log.push_back("max " + std::to_string(v)); });
    // Neither end is clamped: 3 + 5 = 8 passes the maximum of 4, and 8 - 20 = -12 goes below zero.
    // A change of 0 still fires.
    tracker.ChangeValue(5);
    tracker.ChangeMaxValue(-1);
    tracker.ChangeValue(-20);
    tracker.ChangeValue(0);
    EXPECT_EQ(log, (std::vector<std::string>{"value 8", "max 3", "value -12", "value -12"}));
    EXPECT_EQ(tracker.ToString(), "-12/3");
}

TEST(DoubleCapacityTracker, FullTestRunsFirstThenOthersThenValuesChanged) {
    DoubleCapacityTracker tracker(9, 10);
    std::vector<std::string> log;
    tracker.FullChanged().Subscribe([&](bool full) { log.push_back(full ? "full" : "not full"); });
    tracker.ValueChanged().Subscribe([&](double v) { log.push_back("value " + std::to_string(int(v))); });
    tracker.MaxValueChanged().Subscribe([&](double v) { log.push_back("max " + std::to_string(int(v))); });
    tracker.ValuesChanged().Subscribe([&](double v, double m) {
        log.push_back("values " + std::to_string(int(v)) + "/" + std::to_string(int(m)));
    });

    // 9 + 1 reaches the maximum of 10. The full flag is settled and announced first, so handlers
    // of the later signals already see it up to date.
    tracker.Add(1);
    EXPECT_EQ(log, (std::vector<std::string>{"full", "value 10", "values 10/10"}));
    log.clear();
    tracker.SetValue(11); // still full: no FullChanged
    // Raising the maximum to 12 leaves 11 below it, so the tracker stops being full and says so
    // before the new maximum is announced.
    tracker.SetMaxValue(12);
    EXPECT_EQ(log,
              (std::vector<std::string>{"value 11", "values 11/10", "not full", "max 12", "values 11/12"}));
    EXPECT_FALSE(tracker.IsFull());
    EXPECT_DOUBLE_EQ(tracker.GetProgress(), 11.0 / 12.0);
}

TEST(DoubleCapacityTracker, BuiltFullReportsNotFullUntilFirstChange) {
    // The constructor does not work out the full flag, so 10 of 10 starts as not full.
    DoubleCapacityTracker tracker(10, 10);
    EXPECT_FALSE(tracker.IsFull());
    std::vector<bool> seen;
    tracker.FullChanged().Subscribe([&](bool full) { seen.push_back(full); });
    // The same maximum is enough to trigger the test; the flag then flips to true and fires once.
    tracker.SetMaxValue(10);
    EXPECT_TRUE(tracker.IsFull());
    EXPECT_EQ(seen, (std::vector<bool>{true}));
    EXPECT_EQ(tracker.ToString(), "10/10");
    tracker.SetValue(1500);
    // From the thousands on, the text is shortened with a suffix and two decimals; small numbers
    // such as 10 stay plain.
    EXPECT_EQ(tracker.ToString(), "1.50K/10");
}

TEST(IntCapacityTrackerGroup, SumsMembersMaxFirstAndRemoves) {
    IntCapacityTracker first(2, 5), second(3, 4);
    IntCapacityTrackerGroup group;
    std::vector<std::string> log;
    group.ValueChanged().Subscribe([&](int v) { log.push_back("value " + std::to_string(v)); });
    group.MaxValueChanged().Subscribe([&](int v) { log.push_back("max " + std::to_string(v)); });
    // With false the member joins without a recalculation, so nothing fires; the next Add with
    // true then brings in both members at once.
    group.AddTrackable(first, false);
    EXPECT_TRUE(log.empty());
    group.AddTrackable(second, true);
    EXPECT_EQ(group.ToString(), "5/9");
    first.ChangeValue(1);
    second.ChangeMaxValue(0);
    // The sums are 5 + 4 = 9 and 2 + 3 = 5, maximum first. After that a member's change fires just
    // the matching total: value 3 + 3 = 6, and max 9 again for a change of zero.
    EXPECT_EQ(log, (std::vector<std::string>{"max 9", "value 5", "value 6", "max 9"}));

    log.clear();
    IntCapacityTracker stranger(1, 1);
    group.RemoveTrackable(stranger, true); // absent: nothing at all
    EXPECT_TRUE(log.empty());
    group.RemoveTrackable(first, true);
    // Taking out first, now at 3/5, leaves 6 - 3 = 3 and 9 - 5 = 4.
    EXPECT_EQ(group.ToString(), "3/4");
    first.ChangeValue(10); // no longer followed
    EXPECT_EQ(log, (std::vector<std::string>{"max 4", "value 3"}));
    EXPECT_EQ(first.ValueChanged().SubscriberCount(), 0u);
    EXPECT_EQ(first.MaxValueChanged().SubscriberCount(), 0u);
}

TEST(IntCapacityTrackerGroup, OverflowIsAnError) {
    IntCapacityTracker big(std::numeric_limits<std::int32_t>::max(), 0), one(1, 0);
    IntCapacityTrackerGroup group;
    // Both members join without a recalculation, so the sum of the largest 32-bit value and 1 is
    // first formed in Recalculate, where the exception is expected.
    group.AddTrackable(big, false);
    group.AddTrackable(one, false);
    EXPECT_THROW(group.Recalculate(), std::overflow_error);
}

TEST(ValueCapacityTrackers, FireWithTheSourceAndReadFullOnEachCall) {
    IntValue current(3), maximum(4);
    IntValueCapacityTracker ints(current, maximum);
    std::vector<Vorn::Common::Values::IValue<int>*> seen;
    // These signals carry a pointer to the source that changed, not the new number, so the test
    // compares addresses.
    ints.ValueChanged().Subscribe([&](auto* source) { seen.push_back(source); });
    ints.MaxValueChanged().Subscribe([&](auto* source) { seen.push_back(source); });
    current.Set(4);
    // The maximum already is 4; the repeated set must still be passed on.
    maximum.Set(4);
    EXPECT_EQ(seen, (std::vector<Vorn::Common::Values::IValue<int>*>{&current, &maximum}));
    EXPECT_TRUE(ints.IsFull());
    EXPECT_EQ(ints.ToString(), "4/4");

    DoubleValue value(2.5), max(1e15);
    DoubleValueCapacityTracker doubles(value, max);
    EXPECT_FALSE(doubles.IsFull());
    EXPECT_EQ(doubles.ToString(), "2.5/1E+15");
}

TEST(ValueCapacityTrackers, GeneralNumberForm) {
    struct Case {
        double in;
        const char* out;
    };
    // The cases sit on both sides of the switch to exponent form: 0.0001 stays plain and 0.00001
    // does not, while a 15-digit number stays plain and 1e15 does not. The exponent has a sign and
    // at least two digits.
    const Case cases[] = {
        {0.0, "0"},
        {12.0, "12"},
        {-12.5, "-12.5"},
        {0.1, "0.1"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1.5e300, "1.5E+300"},
        {1.0 / 3.0, "0.3333333333333333"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {std::numeric_limits<double>::infinity(), "∞"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToGeneralString(c.in), c.out) << c.in;
    }
}

TEST(ValueCapacityTrackers, DestroyedTrackerLeavesItsSources) {
    // The inner scope ends the tracker while both sources are still alive, so their subscriber
    // counts can be read afterwards.
    IntValue current(1), maximum(2);
    { IntValueCapacityTracker tracker(current, maximum); }
    EXPECT_EQ(current.ValueChanged().SubscriberCount(), 0u);
    EXPECT_EQ(maximum.ValueChanged().SubscriberCount(), 0u);
}
