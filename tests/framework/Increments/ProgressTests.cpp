/*
 * Checks two progress counters that move towards a target. IntProgress owns plain numbers, clamps
 * them between 0 and the target, and keeps a full state that only Reset clears.
 * IntChangeableProgress works on a currency and a value that live outside it, listens to both, and
 * judges fullness again when either changes. Both report a change of the full state through an
 * event, and the tests compare what was fired as well as the final numbers.
 */
#include "framework/Currencies/IntCurrency.h"
#include "framework/Increments/IntChangeableProgress.h"
#include "framework/Increments/IntProgress.h"
#include "framework/Values/IntValue.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Vorn::Common::Progress;
using Vorn::Common::Currency::IntCurrency;
using Vorn::Common::Values::IntValue;

TEST(IntProgress, ClampsFillsOnceAndResets) {
    struct Step {
        char op; // 'a' add, 'r' reset
        std::int32_t amount;
        std::int32_t current;
        std::vector<bool> fired;
    };
    // The full state and the number are separate: after adding -10 the current is 0, but the state
    // is still full, so the first Reset fires false. The second Reset finds nothing to clear and
    // stays silent. Adding 2 and then 1 reaches 3 again and fires true a second time.
    const std::vector<Step> steps = {
        {'a', 5, 3, {true}},  {'a', 1, 3, {}}, {'a', -10, 0, {}}, // Add never clears the full state
        {'r', 0, 0, {false}}, {'r', 0, 0, {}}, {'a', 2, 2, {}},   {'a', 1, 3, {true}},
    };
    IntProgress progress(0, 3);
    std::vector<bool> fired;
    progress.Fulled().Subscribe([&](bool full) { fired.push_back(full); });
    for (const Step& step : steps) {
        // Emptied before a step, so the comparison sees only what that step fired.
        fired.clear();
        if (step.op == 'a') {
            progress.Add(step.amount);
        } else {
            progress.Reset();
        }
        EXPECT_EQ(progress.Current(), step.current);
        EXPECT_EQ(fired, step.fired);
    }
}

TEST(IntProgress, BuiltAtTargetStartsFullAndNegativeTargetFails) {
    EXPECT_TRUE(IntProgress(3, 3).IsFull());
    EXPECT_TRUE(IntProgress(9, 3).IsFull());
    EXPECT_FALSE(IntProgress(2, 3).IsFull());
    // With a target of 0 the start value already meets it, so an empty progress is full.
    EXPECT_TRUE(IntProgress(0, 0).IsFull());
    try {
        IntProgress(0, -1);
        ADD_FAILURE() << "a negative target must fail";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "'0' cannot be greater than -1.");
    }
}

TEST(IntChangeableProgress, CutsToTargetUnlessOverflowThenReportsAndFlags) {
    struct Case {
        bool overflow;
        std::int32_t add;
        std::int32_t current;
        bool full;
    };
    // With target 5, adding 8 is cut to 5 unless overflow is allowed, when 8 stays; both count as
    // full.
    const Case cases[] = {
        {false, 3, 3, false},
        {false, 5, 5, true},
        {false, 8, 5, true},
        {true, 8, 8, true},
    };
    for (const Case& c : cases) {
        IntCurrency current(0);
        IntValue target(5);
        IntChangeableProgress<IntValue> progress(current, target, c.overflow);
        std::vector<std::pair<std::int32_t, std::int32_t>> changed;
        std::vector<bool> fulls;
        progress.Changed().Subscribe([&](std::int32_t a, std::int32_t b) { changed.emplace_back(a, b); });
        progress.FullChanged().Subscribe([&](bool full) { fulls.push_back(full); });
        progress.Add(c.add);
        EXPECT_EQ(progress.Current().Value(), c.current);
        EXPECT_EQ(progress.IsFull(), c.full);
        EXPECT_EQ(progress.GetValues(), std::make_pair(c.current, 5));
        // back() on an empty vector is undefined, so the test has to stop here if nothing was
        // reported. Only the last pair is compared, which leaves open how many reports one Add
        // makes.
        ASSERT_FALSE(changed.empty());
        EXPECT_EQ(changed.back(), std::make_pair(c.current, 5));
        EXPECT_EQ(fulls, c.full ? std::vector<bool>{true} : std::vector<bool>{});
    }
}

TEST(IntChangeableProgress, TargetChangesRecheckAndDestroyedProgressLetsGo) {
    IntCurrency current(4);
    IntValue target(5);
    std::vector<bool> fulls;
    {
        IntChangeableProgress<IntValue> progress(current, target, false);
        progress.FullChanged().Subscribe([&](bool full) { fulls.push_back(full); });
        // The current amount stays at 4 throughout: target 4 makes it full, target 6 makes it not
        // full, and that gives the true and false expected below.
        target.Set(4);
        target.Set(6);
        EXPECT_EQ(progress.Current().Value(), 4);
    }
    EXPECT_EQ(fulls, (std::vector<bool>{true, false}));
    EXPECT_EQ(current.ValueChanged().SubscriberCount(), 0u);
    EXPECT_EQ(target.ValueChanged().SubscriberCount(), 0u);
    // The currency and the target outlive the progress. Changing both now would reach the
    // destroyed object if either subscription had survived.
    current.Add(10);
    target.Set(1);
}
