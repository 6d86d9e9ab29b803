/*
 * Pins down what happens at the edges of number conversion and integer sums, where plain C++ casts
 * and signed arithmetic are undefined. Conversions cut toward zero, turn NaN into 0 and stop at
 * the limits of the target type. Sums either wrap around or throw, depending on the function
 * called.
 */
#include "framework/Common/IntegerArithmetic.h"
#include "framework/Common/NumberConversions.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>

TEST(NumberConversions, TruncateTowardZeroWithDefinedOddCases) {
    using Vorn::Common::Convert::TruncateToInt;
    using Vorn::Common::Convert::TruncateToLong;
    constexpr double Inf = std::numeric_limits<double>::infinity();
    constexpr std::int32_t IntMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t IntMin = std::numeric_limits<std::int32_t>::min();
    struct Case {
        double in;
        std::int32_t out;
    };
    // 2147483647.9 and -2147483648.9 still fit once the fraction is cut. 2147483648.0 and
    // -2147483649.0 are the first whole values outside the range and stop at the limit.
    const Case ints[] = {
        {2.9, 2},
        {-2.9, -2},
        {0.0, 0},
        {-0.0, 0},
        {std::nan(""), 0},
        {Inf, IntMax},
        {-Inf, IntMin},
        {2147483647.9, IntMax},
        {2147483648.0, IntMax},
        {1e300, IntMax},
        {-2147483648.9, IntMin},
        {-2147483649.0, IntMin},
        {-1e300, IntMin},
    };
    for (const Case& c : ints) {
        EXPECT_EQ(TruncateToInt(c.in), c.out) << c.in;
    }
    constexpr std::int64_t LongMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t LongMin = std::numeric_limits<std::int64_t>::min();
    struct LongCase {
        double in;
        std::int64_t out;
    };
    // A double cannot hold LongMax exactly; the nearest is 2^63, one too many, so it stops at
    // LongMax. -2^63 is LongMin itself and fits.
    const LongCase longs[] = {
        {-7.5, -7},
        {1e15 + 0.5, 1000000000000000},
        {std::nan(""), 0},
        {Inf, LongMax},
        {-Inf, LongMin},
        {9223372036854775808.0, LongMax},
        {-9223372036854775808.0, LongMin},
        {-1e300, LongMin},
    };
    for (const LongCase& c : longs) {
        EXPECT_EQ(TruncateToLong(c.in), c.out) << c.in;
    }
}

TEST(IntegerArithmetic, WrapsOrThrowsAsAsked) {
    using namespace Vorn::Common::Arithmetic;
    constexpr std::int32_t IntMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t IntMin = std::numeric_limits<std::int32_t>::min();
    EXPECT_EQ(WrappingAdd(IntMax, 1), IntMin);
    EXPECT_EQ(WrappingSubtract(IntMin, 1), IntMax);
    // 65536 * 65536 is 2^32, whose low 32 bits are all zero.
    EXPECT_EQ(WrappingMultiply(65536, 65536), 0);
    // The true product 2^31 is one above IntMax and wraps back to IntMin.
    EXPECT_EQ(WrappingMultiply(IntMin, -1), IntMin);
    EXPECT_EQ(WrappingAdd(std::numeric_limits<std::int64_t>::max(), std::int64_t{1}),
              std::numeric_limits<std::int64_t>::min());
    // Reaching the limit exactly is allowed; only passing it throws, at either end.
    EXPECT_EQ(CheckedAdd(IntMax - 1, 1), IntMax);
    EXPECT_THROW(CheckedAdd(IntMax, 1), std::overflow_error);
    EXPECT_THROW(CheckedAdd(IntMin, -1), std::overflow_error);
}
