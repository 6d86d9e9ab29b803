#pragma once
// Arithmetic shared by the increments, written so every input has a defined result.

#include "framework/Common/IntegerArithmetic.h"
#include "framework/Common/NumberConversions.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace Vorn::Common::Increments::Math {

// The most upgrades a linear budget count ever answers.
inline constexpr std::int32_t MaxCountIteration = 10000;

inline constexpr const char* NotImplementedMessage = "The method or operation is not implemented.";

// min that lets NaN through (as the C# one does) instead of answering the other operand.
inline double Min(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return a < b ? a : b;
}

// Logarithm of a to base b, with the C# special cases (NaN for base 1, base 0 or +inf).
inline double Log(double a, double b) {
    if (std::isnan(a) || std::isnan(b) || b == 1.0) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (a != 1.0 && (b == 0.0 || std::isinf(b))) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return std::log(a) / std::log(b);
}

// base^exponent in 32-bit wrapping integers (exponent >= 0); squaring gives the same wrapped
// result as repeated multiplication.
inline std::int32_t WrappingPower(std::int32_t base, std::int32_t exponent) {
    std::uint32_t result = 1;
    std::uint32_t factor = static_cast<std::uint32_t>(base);
    for (std::uint32_t e = static_cast<std::uint32_t>(exponent); e != 0; e >>= 1) {
        if ((e & 1u) != 0) {
            result *= factor;
        }
        factor *= factor;
    }
    return static_cast<std::int32_t>(result);
}

// The curves: the value `steps` increases above `base`. The int forms wrap in 32 bits.
inline double LinearAt(double base, double increase, std::int32_t steps) {
    return base + increase * steps;
}
inline std::int32_t LinearAt(std::int32_t base, std::int32_t increase, std::int32_t steps) {
    return Vorn::Common::Arithmetic::WrappingAdd(base,
                                                 Vorn::Common::Arithmetic::WrappingMultiply(increase, steps));
}
inline double PowerAt(double base, double increase, std::int32_t steps) {
    return base * std::pow(increase, steps);
}
inline std::int32_t PowerAt(std::int32_t base, std::int32_t increase, std::int32_t steps) {
    return Vorn::Common::Arithmetic::WrappingMultiply(base, WrappingPower(increase, steps));
}

// Pays the next values start, start + inc, ... from the budget until the next one is more than
// what is left; at most kMaxCountIteration. A budget below start buys 0; NaN buys nothing.
inline std::int32_t LinearCountIteration(double budget, double start, double increase) {
    if (std::isnan(budget) || budget < start) {
        return 0;
    }
    double left = budget;
    double next = start;
    std::int32_t count = 0;
    do {
        left -= next;
        next += increase;
        ++count;
    } while (count < MaxCountIteration && !(next > left));
    return count;
}

inline std::int32_t LinearCountIteration(double budget, std::int32_t start, std::int32_t increase) {
    if (std::isnan(budget) || budget < start) {
        return 0;
    }
    double left = budget;
    std::int32_t next = start;
    std::int32_t count = 0;
    do {
        left -= next;
        next = Vorn::Common::Arithmetic::WrappingAdd(next, increase);
        ++count;
    } while (count < MaxCountIteration && !(next > left));
    return count;
}

// floor(log base inc of ((inc - 1) * budget / start + 1)), the closed form of a geometric budget.
// NaN gives 0, a huge answer the int maximum, and a negative one (a negative budget) 0.
inline std::int32_t PowerCountIteration(double budget, double start, double increase) {
    const double count = std::floor(Log((increase - 1.0) * budget / start + 1.0, increase));
    const std::int32_t whole = Vorn::Common::Convert::TruncateToInt(count);
    return whole < 0 ? 0 : whole;
}

} // namespace Vorn::Common::Increments::Math
