/*
 * Exercises values that derive their number from other values: converting wrappers, groups that
 * combine members through a rule, a double with a swappable source, and one that also reports its
 * previous number. The tests change a source, then compare the derived number and often the exact
 * list of notifications. Several also read a source's subscriber count, which shows whether a
 * swap, a removal or a destruction really ended the subscription.
 */
#include "framework/Values/Changeable/ChangeableDoubleValue.h"
#include "framework/Values/Changeable/ChangeableDoubleValueGroup.h"
#include "framework/Values/DoubleValue.h"
#include "framework/Values/Groups/DoubleValueGroup.h"
#include "framework/Values/Groups/IntValueGroup.h"
#include "framework/Values/Groups/LongValueGroup.h"
#include "framework/Values/Groups/MatchGroups.h"
#include "framework/Values/IntValue.h"
#include "framework/Values/LongValue.h"
#include "framework/Values/VariableDoubleValue.h"
#include "framework/Values/Wrappers/DoubleToIntValueWrapper.h"
#include "framework/Values/Wrappers/IntToDoubleValueWrapper.h"
#include "framework/Values/Wrappers/IntToLongValueWrapper.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace Vorn::Common::Values;
using namespace Vorn::Common::Values::Groups;
using namespace Vorn::Common::Values::Groups::MatchGroup;
using namespace Vorn::Common::Values::Wrappers;
using namespace Vorn::Common::Values::Changeable;

namespace {

// Records what a value reports from construction on. The handler captures this, so the object must
// keep its address while connected.
template <class T> struct Seen {
    std::vector<T> Values;
    // Declared after Values so that it is created last and destroyed first; the handler then never
    // meets a list that is not alive.
    Vorn::ScopedConnection Connection;
    explicit Seen(IValue<T>& value)
        : Connection(value.ValueChanged().Subscribe([this](T v) { Values.push_back(v); })) {}
};

} // namespace

TEST(Wrappers, DoubleToIntTruncatesAndFiresOnEverySourceChange) {
    DoubleValue source(-2.9);
    DoubleToIntValueWrapper wrapper(source);
    // Truncation goes toward zero; rounding down would give -3.
    EXPECT_EQ(wrapper.Value(), -2);
    Seen<std::int32_t> seen(wrapper);
    // Six sets must give six notifications, even where 2.2, 2.7 and 2.9 all become 2. The last two
    // have no int counterpart: 1e300 is held at the int maximum and NaN becomes 0.
    for (double v : {2.2, 2.7, 2.9, -0.5, 1e300, std::numeric_limits<double>::quiet_NaN()}) {
        source.Set(v);
    }
    EXPECT_EQ(seen.Values,
              (std::vector<std::int32_t>{2, 2, 2, 0, std::numeric_limits<std::int32_t>::max(), 0}));
}

TEST(Wrappers, IntToDoubleSwapsSourceAndLeavesTheOldOne) {
    IntToDoubleValueWrapper wrapper; // its own IntValue(0)
    EXPECT_EQ(wrapper.Value(), 0.0);
    Seen<double> seen(wrapper);
    IntValue first(7), second(7);
    // Seen listens to the wrapper, not to a source, so it stays connected across both swaps. The
    // list is 7 and 7 from the swaps, then 7 - 10 = -3 from second.
    wrapper.SetValue(first);
    wrapper.SetValue(second); // same number still fires
    first.Set(100);           // no longer followed
    second.Add(-10);
    EXPECT_EQ(seen.Values, (std::vector<double>{7.0, 7.0, -3.0}));
    EXPECT_EQ(first.ValueChanged().SubscriberCount(), 0u);
}

TEST(Wrappers, IntToLongIsExact) {
    IntValue source(std::numeric_limits<std::int32_t>::min());
    IntToLongValueWrapper wrapper(source);
    // The minimum is the telling input: a conversion that lost the sign would give 2147483648.
    EXPECT_EQ(wrapper.Value(), std::int64_t{std::numeric_limits<std::int32_t>::min()});
    Seen<std::int64_t> seen(wrapper);
    source.Set(5);
    source.Set(5);
    EXPECT_EQ(seen.Values, (std::vector<std::int64_t>{5, 5}));
}

TEST(Wrappers, DestroyedWrapperIsNotCalledBackAndOutlivesItsSourceSafely) {
    DoubleValue source(1.0);
    {
        DoubleToIntValueWrapper wrapper(source);
        EXPECT_EQ(source.ValueChanged().SubscriberCount(), 1u);
    }
    EXPECT_EQ(source.ValueChanged().SubscriberCount(), 0u);
    source.Set(3.0); // would touch freed memory under the sanitizer if still subscribed

    auto owned = std::make_unique<IntValue>(1);
    IntToLongValueWrapper outliving(*owned);
    // The wrapper must still answer 1 after this, so its number has to be kept in the wrapper and
    // not read from the source on demand.
    owned.reset(); // the wrapper's disconnect must not reach the dead source
    EXPECT_EQ(outliving.Value(), 1);
}

TEST(MatchGroups, RulesOverMembersInOrder) {
    struct Case {
        const char* name;
        // A shared pointer, because the vector is filled from an initializer list, whose elements
        // are copied.
        std::shared_ptr<IMatchGroup<double>> rule;
        std::vector<double> members;
        double expected;
    };
    const std::vector<Case> cases = {
        {"addition empty", std::make_shared<AdditionDoubleMatchGroup>(), {}, 0.0},
        {"addition", std::make_shared<AdditionDoubleMatchGroup>(), {1.5, 2.0}, 3.5},
        {"average", std::make_shared<AverageDoubleMatchGroup>(), {1.0, 2.0, 6.0}, 3.0},
        {"multiplication empty", std::make_shared<MultiplicationMatchGroup>(), {}, 1.0},
        {"multiplication", std::make_shared<MultiplicationMatchGroup>(), {2.0, 0.5}, 1.0},
        {"multiplication zero", std::make_shared<MultiplicationMatchGroup>(), {2.0, 0.0, 3.0}, 0.0},
    };
    for (const Case& c : cases) {
        // The rule works on plain pointers, so this vector owns the members. Each lives in its own
        // allocation, which keeps the pointers valid while the vector grows.
        std::vector<std::unique_ptr<DoubleValue>> owned;
        std::vector<IValue<double>*> members;
        for (double v : c.members) {
            owned.push_back(std::make_unique<DoubleValue>(v));
            members.push_back(owned.back().get());
        }
        EXPECT_DOUBLE_EQ(c.rule->Recalculate(members), c.expected) << c.name;
    }
    // Caught by hand because the message is checked too; ADD_FAILURE covers the case where nothing
    // is thrown.
    try {
        AverageDoubleMatchGroup().Recalculate({});
        ADD_FAILURE() << "there is no mean of nothing";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Sequence contains no elements");
    }

    IntValue big(std::numeric_limits<std::int32_t>::max()), one(1), minusOne(-1);
    EXPECT_EQ(AdditionIntMatchGroup().Recalculate({}), 0);
    // max - 1 still fits and must not throw. The rule differs here from IntValue::Add, which wraps
    // around at the same limits.
    EXPECT_EQ(AdditionIntMatchGroup().Recalculate({&big, &minusOne}),
              std::numeric_limits<std::int32_t>::max() - 1);
    try {
        AdditionIntMatchGroup().Recalculate({&big, &one});
        ADD_FAILURE() << "an int sum beyond the range must fail";
    } catch (const std::overflow_error& error) {
        EXPECT_STREQ(error.what(), "Arithmetic operation resulted in an overflow.");
    }
}

TEST(DoubleValueGroup, AddDefersRecalculationAndMemberChangesRecomputeInFull) {
    DoubleValueGroup group(std::make_unique<AdditionDoubleMatchGroup>());
    Seen<double> seen(group);
    DoubleValue a(1.5), b(2.0);
    IntValue c(10);
    // With false the members join without a recomputation, so the group still reads 0 until
    // Recalculate makes it 1.5 + 2.0 = 3.5.
    group.Add(a, false).Add(b, false);
    EXPECT_TRUE(seen.Values.empty());
    EXPECT_EQ(group.Value(), 0.0);
    group.Recalculate();
    EXPECT_EQ(group.Value(), 3.5);
    b.Set(4.0);
    EXPECT_EQ(seen.Values, (std::vector<double>{3.5, 5.5}));
    b.Set(4.0); // unchanged result still fires
    // The int member joins the double sum at once: 1.5 + 4 + 10 = 15.5, and 25.5 after c becomes
    // 20.
    group.Add(c, true);
    c.Set(20);
    EXPECT_EQ(seen.Values, (std::vector<double>{3.5, 5.5, 5.5, 15.5, 25.5}));
}

TEST(DoubleValueGroup, RemoveTakesFirstOccurrenceAndUnsubscribes) {
    DoubleValueGroup group(std::make_unique<AdditionDoubleMatchGroup>());
    DoubleValue a(1.0), b(2.0);
    group.Add(a, false).Add(b, false).Add(a, true); // a counts twice
    EXPECT_EQ(group.Value(), 4.0);
    EXPECT_EQ(a.ValueChanged().SubscriberCount(), 2u);
    // Takes out one of the two entries for a, and one subscription with it: 1 + 2 + 1 = 4 falls to
    // 3.
    group.Remove(a, true);
    EXPECT_EQ(group.Value(), 3.0);
    EXPECT_EQ(a.ValueChanged().SubscriberCount(), 1u);
    group.Remove(a, false);
    EXPECT_EQ(group.Value(), 3.0); // not recomputed
    Seen<double> seen(group);
    a.Set(50.0); // no longer a member: the group does not follow
    EXPECT_TRUE(seen.Values.empty());
    // This recomputation catches up with the removal before it, leaving only b at 2.
    group.Remove(a, true); // absent: only recomputes
    EXPECT_EQ(seen.Values, (std::vector<double>{2.0}));
}

TEST(DoubleValueGroup, DestroyedGroupLeavesItsMembers) {
    DoubleValue a(1.0);
    IntValue b(2);
    {
        DoubleValueGroup group(std::make_unique<MultiplicationMatchGroup>());
        // The second Add recomputes over all members, including a, which joined without one: 1 * 2
        // = 2.
        group.Add(a, false).Add(b, true);
        EXPECT_EQ(group.Value(), 2.0);
    }
    EXPECT_EQ(a.ValueChanged().SubscriberCount(), 0u);
    EXPECT_EQ(b.ValueChanged().SubscriberCount(), 0u);
    a.Set(3.0);
    b.Set(4);
}

TEST(IntAndLongValueGroups, FollowMembersAndOverflowFails) {
    IntValueGroup ints(std::make_unique<AdditionIntMatchGroup>());
    Seen<std::int32_t> seen(ints);
    IntValue a(2), b(3);
    ints.Add(a, false).Add(b, true);
    // Setting the number a already has still makes the group report 5 again.
    a.Set(2);
    EXPECT_EQ(seen.Values, (std::vector<std::int32_t>{5, 5}));
    IntValue big(std::numeric_limits<std::int32_t>::max());
    // Joins without a recomputation, so Add does not throw and the overflow of 2 + 3 + max is left
    // for the direct call.
    ints.Add(big, false);
    // Asked directly rather than through a member's firing, which an exception would cut short.
    EXPECT_THROW(ints.Recalculate(), std::overflow_error);
    EXPECT_EQ(ints.Value(), 5); // the failed recomputation stored nothing

    // A rule written for this test; the group needs nothing more than the IMatchGroup interface.
    struct LongSum : IMatchGroup<std::int64_t> {
        std::int64_t Recalculate(const std::vector<IValue<std::int64_t>*>& values) const override {
            std::int64_t sum = 0;
            for (auto* v : values) {
                sum += v->Value();
            }
            return sum;
        }
    };
    LongValueGroup longs(std::make_unique<LongSum>());
    LongValue x(1), y(2);
    // y joins without a recomputation, so the value is 1 although y holds 2. Its next change
    // brings in its full number, not just the difference.
    longs.Add(x, true).Add(y, false);
    EXPECT_EQ(longs.Value(), 1);
    y.Set(std::int64_t{1} << 40);
    EXPECT_EQ(longs.Value(), 1 + (std::int64_t{1} << 40));
}

TEST(VariableDoubleValue, MirrorsSwapsAndFiresOnceOnSwap) {
    DoubleValue first(4.0), second(4.0);
    VariableDoubleValue<DoubleValue> variable(first);
    EXPECT_EQ(variable.Value(), 4.0);
    Seen<double> seen(variable);
    first.Set(5.0);
    // The variable stands at 5 and second holds 4, so the swap reports 4, and reports it once.
    variable.Set(second); // same number as before the swap still fires
    first.Set(99.0);      // old source no longer followed
    second.Set(6.0);
    EXPECT_EQ(seen.Values, (std::vector<double>{5.0, 4.0, 6.0}));
    EXPECT_EQ(first.ValueChanged().SubscriberCount(), 0u);
}

TEST(ChangeableDoubleValue, ReportsLastAndCurrentAfterValueChanged) {
    DoubleValue first(10.0), second(3.0);
    ChangeableDoubleValue<IValue<double>> value(first);
    std::vector<std::string> order;
    // The cast to int keeps the text short: to_string on a double would give "12.000000".
    value.ValueChanged().Subscribe([&](double v) { order.push_back("value " + std::to_string(int(v))); });
    value.Changed().Subscribe([&](double last, double current) {
        order.push_back("changed " + std::to_string(int(last)) + "->" + std::to_string(int(current)));
    });
    first.Set(12.0);
    // A swap is reported like any other change, with the number of the old source as the last one:
    // 12 to 3.
    value.Set(second);
    EXPECT_EQ(order, (std::vector<std::string>{"value 12", "changed 10->12", "value 3", "changed 12->3"}));
}

TEST(ChangeableDoubleValueGroup, RunningTotalByDifference) {
    DoubleValue sourceA(10.0), sourceB(5.0), sourceC(1.0);
    ChangeableDoubleValue<IValue<double>> a(sourceA), b(sourceB);
    ChangeableDoubleValueGroup group;
    Seen<double> seen(group);
    group.Add(a).Add(b);
    EXPECT_EQ(group.Value(), 15.0);
    // The total moves by the change alone: 15 + (12 - 10) = 17. The swap below works the same way:
    // 17 + (1 - 12) = 6.
    sourceA.Set(12.0);
    EXPECT_EQ(group.Value(), 17.0);
    a.Set(sourceC); // swapping a member's source moves the total by the difference
    EXPECT_EQ(group.Value(), 6.0);
    // Subtracts the number b holds now: 6 - 5 = 1.
    group.Remove(b);
    EXPECT_EQ(group.Value(), 1.0);
    // If b were still followed, this would add 95 to the total and one more entry to the list.
    sourceB.Set(100.0);
    group.Remove(b); // absent: total untouched, nothing fired
    EXPECT_EQ(seen.Values, (std::vector<double>{10.0, 15.0, 17.0, 6.0, 1.0}));
}
