/*
 * Pins down when the basic value holders notify their subscribers and with which arguments. The
 * bool and open-state holders stay silent when set to what they already hold, while the int, long
 * and double holders fire on every set. Each notification test records the calls in order and
 * compares the whole list, so a surplus call fails as surely as a missing one.
 */
#include "framework/Common/Openable.h"
#include "framework/Values/BoolValue.h"
#include "framework/Values/DoubleValue.h"
#include "framework/Values/IntValue.h"
#include "framework/Values/LongValue.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

using namespace Vorn::Common::Values;

namespace {

// Subscribed by address and member pointer, so a recorder must stay alive and in place while its
// holder can still fire.
template <class T> struct Recorder {
    std::vector<T> Seen;
    void On(T value) { Seen.push_back(value); }
};

class TestOpenable : public Vorn::Common::Openable {
public:
    using Openable::SetIsOpen;
};

} // namespace

TEST(ValueHolders, BoolFiresOnlyOnChangeNumbersOnEverySet) {
    BoolValue flag;
    Recorder<bool> flags;
    flag.ValueChanged().Subscribe(&flags, &Recorder<bool>::On);
    // The flag starts false, so of these five sets only the first, third and fifth change it.
    for (bool v : {true, true, false, false, true}) {
        flag.Set(v);
    }
    EXPECT_EQ(flags.Seen, (std::vector<bool>{true, false, true}));

    IntValue number(5);
    Recorder<std::int32_t> ints;
    number.ValueChanged().Subscribe(&ints, &Recorder<std::int32_t>::On);
    number.Set(5);
    number.Set(5);
    EXPECT_EQ(ints.Seen, (std::vector<std::int32_t>{5, 5}));

    LongValue big(3);
    Recorder<std::int64_t> longs;
    big.ValueChanged().Subscribe(&longs, &Recorder<std::int64_t>::On);
    // 1 << 40 does not fit in 32 bits, so a narrowing anywhere on the way to the handler would
    // show.
    big.Set(std::int64_t{1} << 40);
    big.Set(std::int64_t{1} << 40);
    EXPECT_EQ(longs.Seen, (std::vector<std::int64_t>{std::int64_t{1} << 40, std::int64_t{1} << 40}));

    DoubleValue real(1.5);
    Recorder<double> doubles;
    real.ValueChanged().Subscribe(&doubles, &Recorder<double>::On);
    real.Set(1.5);
    real.Set(2.5);
    EXPECT_EQ(doubles.Seen, (std::vector<double>{1.5, 2.5}));
}

TEST(ValueHolders, BoolBuiltTrueStartsTrue) {
    EXPECT_TRUE(BoolValue(true).Value());
    EXPECT_FALSE(BoolValue(false).Value());
}

TEST(ValueHolders, IntAddFiresTotalThenAmountAndWraps) {
    struct Case {
        std::int32_t start, add, total;
    };
    // Adding 0 still fires both events. The last two rows leave the range: max + 1 becomes min,
    // and min - 1 becomes max.
    const Case cases[] = {
        {4, 3, 7},
        {4, 0, 4},
        {4, -10, -6},
        {std::numeric_limits<std::int32_t>::max(), 1, std::numeric_limits<std::int32_t>::min()},
        {std::numeric_limits<std::int32_t>::min(), -1, std::numeric_limits<std::int32_t>::max()},
    };
    for (const Case& c : cases) {
        IntValue value(c.start);
        // Both handlers write to one list, which is what makes their relative order visible.
        std::vector<std::string> order;
        value.ValueChanged().Subscribe(
            [&](std::int32_t v) { order.push_back("changed " + std::to_string(v)); });
        value.Added().Subscribe([&](std::int32_t v) { order.push_back("added " + std::to_string(v)); });
        value.Add(c.add);
        EXPECT_EQ(value.Value(), c.total);
        EXPECT_EQ(order, (std::vector<std::string>{"changed " + std::to_string(c.total),
                                                   "added " + std::to_string(c.add)}));
    }
}

TEST(ValueHolders, OpenableFiresOnlyOnChange) {
    TestOpenable door;
    Recorder<bool> seen;
    door.OpenChanged().Subscribe(&seen, &Recorder<bool>::On);
    // The door starts closed, so the leading false is silent.
    for (bool v : {false, true, true, false}) {
        door.SetIsOpen(v);
    }
    EXPECT_EQ(seen.Seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(door.IsOpen());
}
