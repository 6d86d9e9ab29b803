#include "framework/Formatting/ScientificNotationData.h"
#include "framework/Formatting/ScientificNotationExtension.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

using Vorn::ScientificNotation::ScientificNotationData;
using Vorn::ScientificNotation::ToScnString;

struct ScnCase {
    double Value;
    const char* Expected;
};

// The name of the n-th power of a thousand (1 = K).
std::string NameOf(int n) {
    if (n <= 4) {
        return std::string(1, "KMBT"[n - 1]);
    }
    return {static_cast<char>('a' + (n - 5) / 26), static_cast<char>('a' + (n - 5) % 26)};
}

TEST(ToScnStringTest, RoundAmountsReadRoundAcrossTheWholeNameRange) {
    // k x 10^e for every name up to the largest double; 1e23 is held as 99999999999999991611392.
    for (int e = 3; e <= 308; ++e) {
        for (int k = 1; k <= 9; ++k) {
            const double value = std::strtod((std::to_string(k) + "e" + std::to_string(e)).c_str(), nullptr);
            if (!std::isfinite(value)) {
                break;
            }
            const std::string expected =
                std::to_string(k) + std::string(static_cast<std::size_t>(e % 3), '0') + ".00" + NameOf(e / 3);
            EXPECT_EQ(ToScnString(value), expected) << k << "e" << e;
        }
    }
    EXPECT_EQ(ToScnString(1e23), "100.00ac");
    EXPECT_EQ(ToScnString(3e177), "3.00cc");
}

TEST(ToScnStringTest, AbbreviatedFormOfWholeNumbers) {
    const ScnCase cases[] = {
        {0, "0"},
        {999, "999"},
        // Below a thousand the whole part is kept (cut); from a thousand on the amount is rounded.
        {999.4, "999"},
        {999.5, "999"},
        {999.99, "999"},
        {-999.99, "-999"},
        {1000, "1.00K"},
        {1000.49, "1.00K"},
        {1999.5, "2.00K"}, // half to even
        {9999.4, "9.99K"},
        {1234, "1.23K"},
        {1239.9, "1.24K"}, // rounded to whole, then cut
        {12345, "12.34K"},
        {123456, "123.45K"},
        {1234567, "1.23M"},
        {1.5e12, "1.50T"},
        {1e15, "1.00aa"},
        {2.5e16, "25.00aa"},
        {1e18, "1.00ab"},
        {1e93, "1.00ba"},
        {-1500, "-1.50K"},
        {-1234, "-1.23K"},
        {-5.5, "-5"},
        {-0.5, "0"},
        // Rounding that carries into a new digit moves the name too.
        {9999.6, "10.00K"},
        {999999.5, "1.00M"},
        {999999.4, "999.99K"},
        {1000.5, "1.00K"}, // half to even
        {std::numeric_limits<double>::max(), "179.76dt"},
        // Past 2^53 the digits are those of the shortest text that reads back the same, cut.
        {9223372036854775808.0, "9.22ab"},
        {1e19, "10.00ab"},
        {1.2345e20, "123.45ab"},
        {123449999999999983616.0, "123.44ab"}, // the double just below 1.2345e20
        {9.99999e20, "999.99ab"},
        {7.7e100, "77.00bc"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {std::numeric_limits<double>::infinity(), "∞"},
        {-std::numeric_limits<double>::infinity(), "-∞"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToScnString(c.Value), c.Expected) << c.Value;
        // At a thousand and above the form with decimals is the same text.
        if (std::fabs(c.Value) >= 1000 || !std::isfinite(c.Value)) {
            EXPECT_EQ(ToScnString(c.Value, 2), c.Expected) << c.Value;
        }
        // The long form goes through the same double form.
        if (std::isfinite(c.Value) && std::fabs(c.Value) < 9e18 && c.Value == std::trunc(c.Value)) {
            EXPECT_EQ(ToScnString(static_cast<std::int64_t>(c.Value)), c.Expected) << c.Value;
        }
    }
}

TEST(ToScnStringTest, IntFormWritesTheWholePartBelowAThousand) {
    EXPECT_EQ(ToScnString(std::int32_t{0}), "0");
    EXPECT_EQ(ToScnString(std::int32_t{-5}), "-5");
    EXPECT_EQ(ToScnString(std::int32_t{999}), "999");
    EXPECT_EQ(ToScnString(std::numeric_limits<std::int32_t>::min()), "-2.14B");
    EXPECT_EQ(ToScnString(std::numeric_limits<std::int64_t>::max()), "9.22ab");
}

TEST(ToScnStringTest, DoubleFormBelowAThousandRoundsToDecimals) {
    struct Case {
        double Value;
        int Digits;
        const char* Expected;
    };
    const Case cases[] = {
        {45.678, 1, "45.7"}, {45.678, 2, "45.68"}, {12.5, 2, "12.5"},  {12.0, 2, "12"},  {45.5, 2, "45.5"},
        {2.5, 0, "2"},       {3.5, 0, "4"},        {0.125, 2, "0.12"}, {-0.001, 2, "0"}, {-5.5, 1, "-5.5"},
        {1500, 2, "1.50K"},  {999.4, 0, "999"},    {5.25, -1, "5"},    {1.5, 99, "1.5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToScnString(c.Value, c.Digits), c.Expected) << c.Value << " digits " << c.Digits;
    }
}

TEST(ScientificNotationDataTest, SplitsLargeValuesAndKeepsSmallOnes) {
    struct Case {
        double Value;
        double Mantissa;
        std::int32_t Order;
    };
    const Case cases[] = {
        {1e20, 1e14, 6},
        {1.5e20, 1.5e14, 6},
        {12345.5, 12345.5, 0},
        {1e14, 1e14, 0},
        {1e15, 1e14, 1},
        {99999999999999.0, 99999999999999.0, 0},
        {999999999999999.0, 999999999999999.0, 0}, // exactly 14 whole powers of ten
        {1e22, 1e14, 8},
        {0, 0, 0},
        {-1e20, -1e20, 0},
        {0.001, 0.001, 0},
    };
    for (const auto& c : cases) {
        const ScientificNotationData data(c.Value);
        EXPECT_EQ(data.Order, c.Order) << c.Value;
        EXPECT_DOUBLE_EQ(data.Mantissa, c.Mantissa) << c.Value;
        EXPECT_DOUBLE_EQ(data.ToDouble(), c.Value) << c.Value;
    }
}

TEST(ScientificNotationDataTest, OddNumbersHaveDefinedResults) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(std::isnan(ScientificNotationData(nan).Mantissa));
    EXPECT_EQ(ScientificNotationData(nan).Order, 0);
    EXPECT_EQ(ScientificNotationData(inf).Mantissa, inf);
    EXPECT_EQ(ScientificNotationData(inf).Order, 0);

    const double max = std::numeric_limits<double>::max();
    const ScientificNotationData largest(max);
    EXPECT_EQ(largest.Order, 294);
    EXPECT_NEAR(largest.ToDouble() / max, 1.0, 1e-15);

    // A damaged record with an order past a double's range reads as an infinity or 0, not a fault.
    EXPECT_EQ(ScientificNotationData(1.0, 5000).ToDouble(), inf);
    EXPECT_EQ(ScientificNotationData(1.0, -5000).ToDouble(), 0.0);
}

} // namespace
