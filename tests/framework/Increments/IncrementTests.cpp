/*
 * Checks a Level counter and the linear and power increments that turn its number into a value. An
 * increment is built on a Level by reference and subscribes to it, so a Set on the level
 * recalculates the value and fires the increment's own event. Tables of factories run the same
 * loop over different formulas and compare whole sequences of values. The other tests cover the
 * queries built on the same curves: the value for a count, the sum of the next values, the
 * difference, and how many steps a budget pays for.
 */
#include "framework/Increments/DoubleLinearIncrement.h"
#include "framework/Increments/DoubleMaxPowerIncrement.h"
#include "framework/Increments/DoublePowerIncrement.h"
#include "framework/Increments/IntLinearIncrement.h"
#include "framework/Increments/IntMaxLinearIncrement.h"
#include "framework/Increments/IntPowerIncrement.h"
#include "framework/Increments/Level.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Vorn::Common::Increments;
using Vorn::Common::Upgrade::Level;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// The rows are written before any Level exists, so a row stores how to build its increment and the
// loop passes in the level later.
template <class T> using Factory = std::function<std::unique_ptr<IIncrement<T>>(Level&)>;

// Copies the arguments into the lambda, so a factory stays usable after the table row is built,
// but takes the level by reference: the level must outlive the increment. The return type comes
// from the decayed result of I's Value(), which lets one Make serve both the double and the
// std::int32_t factories.
template <class I, class... A> auto Make(A... args) {
    return [=](Level& level)
               -> std::unique_ptr<IIncrement<typename std::decay_t<decltype(std::declval<I>().Value())>>> {
        return std::make_unique<I>(level, args...);
    };
}

} // namespace

TEST(Level, SetCutsAtMaxWorsenStopsAtZeroAndEveryCallFires) {
    // The start value 7 is cut to the maximum 5 at construction, before there is a subscriber to
    // hear of it.
    Level level(7, 5);
    EXPECT_EQ(level.Value(), 5);
    EXPECT_TRUE(level.IsMax());
    std::vector<std::int32_t> seen;
    level.ValueChanged().Subscribe([&](std::int32_t v) { seen.push_back(v); });
    level.Upgrade(1); // at the maximum: stays, still fires
    level.Worsen(2);
    level.Worsen(10);
    level.Set(-3); // no lower bound on Set
    level.Set(4);
    // The first 5 is the Upgrade that changed nothing; then 5 - 2 = 3, and 3 - 10 stops at 0.
    EXPECT_EQ(seen, (std::vector<std::int32_t>{5, 3, 0, -3, 4}));
    EXPECT_FALSE(level.IsMax());
    // IsMax compares with the present maximum, so lowering that from 5 to 4 makes level 4 the top
    // without touching the level.
    level.MaxValue().Set(4);
    EXPECT_TRUE(level.IsMax());
}

TEST(Increments, DoubleValuesFollowTheLevel) {
    struct Case {
        const char* name;
        Factory<double> make;
        std::int32_t startLevel;
        std::vector<std::int32_t> levels; // each Set in turn
        std::vector<double> values;       // the start value, then the value after each Set
    };
    const double p = 1.15;
    // Without a zero level, the linear value is 10 + 5 * (level - 1), so level 3 gives 20, and
    // level 0 gives 0. With one, it is 10 + 5 * level, so level 3 gives 25. The power types answer
    // with the base at level 0 as well as at level 1. The row built at 5 spells out its products
    // step by step because the results are compared exactly, and another order of multiplication
    // could round differently.
    const std::vector<Case> cases = {
        {"linear", Make<DoubleLinearIncrement>(10.0, 5.0, false), 0, {1, 3, 3}, {0, 10, 20, 20}},
        {"linear zero level", Make<DoubleLinearIncrement>(10.0, 5.0, true), 0, {1, 3}, {10, 15, 25}},
        {"linear built high", Make<DoubleLinearIncrement>(10.0, 5.0, false), 4, {2, 0}, {25, 15, 0}},
        {"power built at 5",
         Make<DoublePowerIncrement>(100.0, p, false),
         5,
         {6, 7},
         {100 * std::pow(p, 4), 100 * std::pow(p, 4) * std::pow(p, 1),
          100 * std::pow(p, 4) * std::pow(p, 1) * std::pow(p, 1)}},
        {"power zero level",
         Make<DoublePowerIncrement>(100.0, 2.0, true),
         0,
         {1, 3, 2},
         {100, 200, 800, 400}},
        {"max power",
         Make<DoubleMaxPowerIncrement>(100.0, 150.0, 2.0, false),
         0,
         {1, 2, 3, 1},
         {100, 100, 150, 150, 100}},
        {"max power cap below base",
         Make<DoubleMaxPowerIncrement>(200.0, 150.0, 2.0, false),
         0,
         {1},
         {150, 150}},
    };
    for (const Case& c : cases) {
        Level level(c.startLevel, 100);
        auto increment = c.make(level);
        std::vector<double> fired;
        // Subscribed after construction, so the start value is not among the firings; the
        // comparison below skips the first expected value for that reason.
        increment->ValueChanged().Subscribe([&](double v) { fired.push_back(v); });
        std::vector<double> values{increment->Value()};
        for (std::int32_t l : c.levels) {
            // Setting 3 twice in the first row must fire twice, although the value stays 20.
            level.Set(l);
            values.push_back(increment->Value());
            EXPECT_EQ(increment->Level(), l) << c.name;
        }
        EXPECT_EQ(values, c.values) << c.name;
        EXPECT_EQ(fired, std::vector<double>(c.values.begin() + 1, c.values.end()))
            << c.name << ": one firing per change";
    }
}

TEST(Increments, IntValuesFollowTheLevelAndWrap) {
    struct Case {
        const char* name;
        Factory<std::int32_t> make;
        std::vector<std::int32_t> levels;
        std::vector<std::int32_t> values;
    };
    constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
    // Unlike the double type, the int linear type gives its base 10 at level 0. The capped row
    // reaches 10 + 5 * 3 = 25 at level 4 and is cut to 22, yet level 3 gives 20 again, so the cap
    // does not stick. In the wrapping power row, level 32 is 2^31, which reads as the minimum, and
    // level 33 is 2^32, which leaves 0.
    const std::vector<Case> cases = {
        {"linear", Make<IntLinearIncrement>(10, 5, false), {1, 3}, {10, 10, 20}},
        {"linear zero level", Make<IntLinearIncrement>(10, 5, true), {1, 3}, {10, 15, 25}},
        {"linear wraps",
         Make<IntLinearIncrement>(std::numeric_limits<std::int32_t>::max(), 1, false),
         {2},
         {std::numeric_limits<std::int32_t>::max(), Min}},
        {"max linear", Make<IntMaxLinearIncrement>(10, 22, 5, false), {1, 2, 4, 3}, {10, 10, 15, 22, 20}},
        {"max linear zero level", Make<IntMaxLinearIncrement>(10, 100, 5, true), {2}, {10, 20}},
        {"power", Make<IntPowerIncrement>(3, 2, false), {1, 2, 4, 3}, {3, 3, 6, 24, 12}},
        {"power zero level", Make<IntPowerIncrement>(3, 2, true), {1, 2}, {3, 6, 12}},
        {"power wraps", Make<IntPowerIncrement>(1, 2, false), {32, 33, 40}, {1, Min, 0, 0}},
    };
    for (const Case& c : cases) {
        Level level(0, 100);
        auto increment = c.make(level);
        std::vector<std::int32_t> values{increment->Value()};
        for (std::int32_t l : c.levels) {
            level.Set(l);
            values.push_back(increment->Value());
        }
        EXPECT_EQ(values, c.values) << c.name;
    }
}

TEST(Increments, ShopQueries) {
    struct Case {
        const char* name;
        Factory<double> make;
        std::int32_t level;
        std::int32_t count;
        double valueForCount, sum, difference;
    };
    // The sum starts at the value of the current level: linear level 3 is worth 20, so three steps
    // cost 20 + 25 + 30 = 75. The linear difference is the step times the count, 5 * 3 = 15. The
    // power difference is the value for the count minus the current value, so it is negative while
    // the count lies below the level: at level 2, count 1 gives 100 - 200.
    const std::vector<Case> cases = {
        {"linear count 0", Make<DoubleLinearIncrement>(10.0, 5.0, false), 3, 0, 0, 0, 0},
        {"linear count 1", Make<DoubleLinearIncrement>(10.0, 5.0, false), 3, 1, 10, 20, 5},
        {"linear count 3", Make<DoubleLinearIncrement>(10.0, 5.0, false), 3, 3, 20, 20 + 25 + 30, 15},
        {"linear zero level uses the plain curve", Make<DoubleLinearIncrement>(10.0, 5.0, true), 1, 2, 15,
         15 + 20, 10},
        {"power count 1", Make<DoublePowerIncrement>(100.0, 2.0, false), 2, 1, 100, 200, 100 - 200},
        {"power count 3", Make<DoublePowerIncrement>(100.0, 2.0, false), 2, 3, 400, 200.0 * 7, 400 - 200},
        {"max power count 1 is the capped value", Make<DoubleMaxPowerIncrement>(100.0, 150.0, 2.0, false), 3,
         1, 100, 150, 100 - 400},
        {"max power sums from the uncapped value", Make<DoubleMaxPowerIncrement>(100.0, 150.0, 2.0, false), 3,
         2, 200, 400.0 * 3, 200 - 400},
    };
    for (const Case& c : cases) {
        Level level(c.level, 100);
        auto increment = c.make(level);
        EXPECT_DOUBLE_EQ(increment->GetValueForCount(c.count), c.valueForCount) << c.name;
        EXPECT_DOUBLE_EQ(increment->GetSumValueForNextCount(c.count), c.sum) << c.name;
        EXPECT_DOUBLE_EQ(increment->GetDifferentValueForNextCount(c.count), c.difference) << c.name;
    }

    Level level(3, 100);
    IntLinearIncrement ints(level, 10, 5, false); // value 20
    EXPECT_EQ(ints.GetSumValueForNextCount(1), 20);
    EXPECT_EQ(ints.GetSumValueForNextCount(4), 20 + 25 + 30 + 35);
    EXPECT_EQ(ints.GetDifferentValueForNextCount(4), 20);
    // The closed form wraps exactly like the term-by-term sum.
    IntLinearIncrement huge(level, 2000000000, 1000000000, false);
    // Unsigned arithmetic wraps modulo 2^32 by definition, while signed overflow would be
    // undefined. The loop adds the terms one at a time as a reference for the closed form and
    // converts to signed only at the end.
    std::uint32_t expected = 0;
    for (std::uint32_t i = 0; i < 5; ++i) {
        expected += static_cast<std::uint32_t>(huge.Value()) + 1000000000u * i;
    }
    EXPECT_EQ(huge.GetSumValueForNextCount(5), static_cast<std::int32_t>(expected));

    IntMaxLinearIncrement capped(level, 10, 12, 5, false); // uncapped 20, value 12
    EXPECT_EQ(capped.Value(), 12);
    // A count of 1 is answered with the capped value 12, but from 2 on the sum runs along the
    // uncapped curve, 20 + 25.
    EXPECT_EQ(capped.GetSumValueForNextCount(1), 12);
    EXPECT_EQ(capped.GetSumValueForNextCount(2), 20 + 25);
    EXPECT_EQ(capped.GetValueForCount(3), 20);

    IntPowerIncrement power(level, 3, 2, false); // value 12
    EXPECT_EQ(power.GetValueForCount(4), 24);
    EXPECT_EQ(power.GetDifferentValueForNextCount(4), 12);
    // A try block is used because the message is checked as well as the type. ADD_FAILURE records
    // the failure and lets the test go on.
    try {
        power.GetSumValueForNextCount(2);
        ADD_FAILURE() << "the int power sum is not offered";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "The method or operation is not implemented.");
    }
    EXPECT_THROW(power.GetCountIterationForValue(100), std::logic_error);
}

TEST(Increments, BudgetCountsIncludingOddBudgets) {
    struct Case {
        const char* name;
        std::int32_t maxLevel;
        double budget;
        std::int32_t linear; // linear 10 + 5 per level, at level 1 (value 10)
        std::int32_t power;  // power 100 * 2 per level, at level 1 (value 100)
    };
    // A count that comes out as 0 because the budget pays for nothing is raised to 1, even at the
    // maximum level. With enough budget but no level left, the answer stays 0. The 750 row buys 15
    // linear steps because a 16th, costing 85, would bring 675 to 760. For 1e308 the power sum 100
    // * (2^n - 1) still fits at n = 1016 and no longer at 1017, while both linear types stop at
    // 10000.
    const Case cases[] = {
        {"pays 10, 15 is more than the 14 left", 100, 24, 1, 1},
        {"pays 10 and 15", 100, 25, 2, 1},
        {"too little: 0 becomes 1", 100, 5, 1, 1},
        {"closed form and a long run", 100, 750, 15, 3}, // 10 + ... + 80 = 675; 100 + 200 + 400 <= 750
        {"one level left", 2, 1e6, 1, 1},
        {"at the maximum with a budget", 1, 1e6, 0, 0},
        {"at the maximum without one", 1, 0, 1, 1},
        {"NaN buys nothing", 100, NaN, 1, 1},
        {"negative", 100, -50, 1, 1},
        {"minus infinity", 100, -Inf, 1, 1},
        {"infinity is capped by the levels left", 50, Inf, 49, 49},
        {"huge", 20000, 1e308, 10000, 1016},
        {"infinity without a level cap", std::numeric_limits<std::int32_t>::max(), Inf, 10000,
         std::numeric_limits<std::int32_t>::max() - 1},
    };
    for (const Case& c : cases) {
        Level level(1, c.maxLevel);
        DoubleLinearIncrement doubles(level, 10.0, 5.0, false);
        IntLinearIncrement ints(level, 10, 5, false);
        DoublePowerIncrement power(level, 100.0, 2.0, false);
        // At level 1 the value 100 is below the cap 120, and later steps are counted uncapped, so
        // this type must agree with the plain power type in these rows.
        DoubleMaxPowerIncrement capped(level, 100.0, 120.0, 2.0, false);
        EXPECT_EQ(doubles.GetCountIterationForValue(c.budget), c.linear) << c.name;
        EXPECT_EQ(ints.GetCountIterationForValue(c.budget), c.linear) << c.name;
        EXPECT_EQ(power.GetCountIterationForValue(c.budget), c.power) << c.name;
        EXPECT_EQ(capped.GetCountIterationForValue(c.budget), c.power) << c.name;
    }
    // The capped types count from the uncapped value.
    Level level(3, 100);
    IntMaxLinearIncrement capped(level, 10, 12, 5, false); // uncapped 20
    EXPECT_EQ(capped.GetCountIterationForValue(19), 1);    // below 20: 0 becomes 1
    // 45 pays for 20 + 25 exactly. Counting at the capped 12 would give 3 steps instead of 2.
    EXPECT_EQ(capped.GetCountIterationForValue(45), 2);
    DoubleMaxPowerIncrement cappedPower(level, 100.0, 150.0, 2.0, false); // uncapped 400
    // 400 + 800 = 1200 fits and the next step costs 1600. At the capped 150 the same budget would
    // pay for 8.
    EXPECT_EQ(cappedPower.GetCountIterationForValue(1300), 2);
}

TEST(Increments, DestroyedIncrementStopsFollowing) {
    Level level(1, 10);
    {
        DoublePowerIncrement increment(level, 100.0, 2.0, false);
        EXPECT_EQ(level.ValueChanged().SubscriberCount(), 1u);
    }
    EXPECT_EQ(level.ValueChanged().SubscriberCount(), 0u);
    // Fires the level once more after the increment is gone; a subscription left behind would call
    // into a destroyed object.
    level.Upgrade(1);
}
