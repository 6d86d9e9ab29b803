#pragma once
// The whole power of ten of a positive finite double (floor of its base-10 logarithm), exact at
// the powers of ten themselves where the logarithm alone may round across the boundary.

#include <cmath>

namespace Vorn::Detail {

inline int DecimalExponent(double positiveFinite) {
    int e = static_cast<int>(std::floor(std::log10(positiveFinite)));
    if (std::pow(10.0, e) > positiveFinite) {
        --e;
    } else if (e < 308 && std::pow(10.0, e + 1) <= positiveFinite) {
        ++e;
    }
    return e;
}

} // namespace Vorn::Detail
