#pragma once
// A large double kept as mantissa and power of ten, so the saved mantissa stays within 15 digits.
//
// Supports: building from any double (zero, negatives, NaN and infinities are kept as the mantissa
// with order 0), and turning back into a double.
// Does not support: exact round trips of values above 1e15 (the division by a power of ten rounds).

#include <cstdint>

namespace Vorn::ScientificNotation {

struct ScientificNotationData {
    static constexpr std::int32_t Epsilon = 14;

    double Mantissa = 0.0;
    std::int32_t Order = 0;

    ScientificNotationData() = default;
    ScientificNotationData(double mantissa, std::int32_t order) : Mantissa(mantissa), Order(order) {}
    explicit ScientificNotationData(double value);

    // Mantissa × 10^Order, also when the order alone is past a double's range (1e-100 at order 400 is
    // 1e300); a value no double holds gives 0 or an infinity, never a fault.
    double ToDouble() const;

    friend bool operator==(const ScientificNotationData&, const ScientificNotationData&) = default;
};

} // namespace Vorn::ScientificNotation
