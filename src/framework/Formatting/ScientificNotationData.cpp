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
    if (Order == 0 || Mantissa == 0.0) {
        return Mantissa;
    }
    if (Order >= -300 && Order <= 300) {
        return Mantissa * std::pow(10.0, static_cast<double>(Order));
    }
    // Past a double's own powers of ten: in two steps, so a small mantissa with a large order (1e-100
    // at 400) still gives its finite value; what no double holds gives an infinity or 0.
    const double half = static_cast<double>(Order / 2);
    return Mantissa * std::pow(10.0, half) * std::pow(10.0, static_cast<double>(Order) - half);
}

} // namespace Vorn::ScientificNotation
