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
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr std::int32_t iMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t iMin = std::numeric_limits<std::int32_t>::min();
    struct Case {
        double in;
        std::int32_t out;
    };
    const Case ints[] = {
        {2.9, 2},
        {-2.9, -2},
        {0.0, 0},
        {-0.0, 0},
        {std::nan(""), 0},
        {inf, iMax},
        {-inf, iMin},
        {2147483647.9, iMax},
        {2147483648.0, iMax},
        {1e300, iMax},
        {-2147483648.9, iMin},
        {-2147483649.0, iMin},
        {-1e300, iMin},
    };
    for (const Case& c : ints) {
        EXPECT_EQ(TruncateToInt(c.in), c.out) << c.in;
    }
    constexpr std::int64_t lMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t lMin = std::numeric_limits<std::int64_t>::min();
    struct LongCase {
        double in;
        std::int64_t out;
    };
    const LongCase longs[] = {
        {-7.5, -7},
        {1e15 + 0.5, 1000000000000000},
        {std::nan(""), 0},
        {inf, lMax},
        {-inf, lMin},
        {9223372036854775808.0, lMax},
        {-9223372036854775808.0, lMin},
        {-1e300, lMin},
    };
    for (const LongCase& c : longs) {
        EXPECT_EQ(TruncateToLong(c.in), c.out) << c.in;
    }
}

TEST(IntegerArithmetic, WrapsOrThrowsAsAsked) {
    using namespace Vorn::Common::Arithmetic;
    constexpr std::int32_t iMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t iMin = std::numeric_limits<std::int32_t>::min();
    EXPECT_EQ(WrappingAdd(iMax, 1), iMin);
    EXPECT_EQ(WrappingSubtract(iMin, 1), iMax);
    EXPECT_EQ(WrappingMultiply(65536, 65536), 0);
    EXPECT_EQ(WrappingMultiply(iMin, -1), iMin);
    EXPECT_EQ(WrappingAdd(std::numeric_limits<std::int64_t>::max(), std::int64_t{1}),
              std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(CheckedAdd(iMax - 1, 1), iMax);
    EXPECT_THROW(CheckedAdd(iMax, 1), std::overflow_error);
    EXPECT_THROW(CheckedAdd(iMin, -1), std::overflow_error);
}
