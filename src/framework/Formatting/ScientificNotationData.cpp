#include "framework/Formatting/ScientificNotationData.h"

#include "framework/Formatting/DecimalExponent.h"

#include <cmath>

namespace Vorn::ScientificNotation {

ScientificNotationData::ScientificNotationData(double value) {
    // Zero, negatives and non-numbers have no finite positive logarithm and are stored as they are.
    if (!(value > 0.0) || !std::isfinite(value)) {
        Mantissa = value;
        Order = 0;
        return;
    }
    const int e = Detail::DecimalExponent(value);
    if (e < Epsilon) {
        Mantissa = value;
        Order = 0;
        return;
    }
    Order = e - Epsilon;
    Mantissa = value / std::pow(10.0, Order);
}

double ScientificNotationData::ToDouble() const {
    if (Order == 0) {
        return Mantissa;
    }
    return Mantissa * std::pow(10.0, static_cast<double>(Order));
}

} // namespace Vorn::ScientificNotation
