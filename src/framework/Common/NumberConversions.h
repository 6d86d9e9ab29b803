#pragma once
// Checked conversions from double to the game's integer types.
//
// A plain C++ cast of NaN, an infinity or a double beyond the target's range is undefined
// behaviour; every double-to-int/long conversion of the framework goes through these instead.
// They truncate toward zero like a C# cast and give a defined answer for every double:
//   - NaN gives 0;
//   - a value at or beyond the top of the range (including +infinity) gives the type's maximum;
//   - a value at or beyond the bottom (including -infinity) gives the type's minimum.
// This is the saturating form (as in current .NET), not the x86 "integer indefinite" value
// (int.MinValue for everything out of range), so a huge budget means "as many as possible"
// rather than a negative count.

#include <cmath>
#include <cstdint>
#include <limits>

namespace Vorn::Common::Convert {

inline std::int32_t TruncateToInt(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= 2147483648.0) { // 2^31, exact as a double
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value <= -2147483649.0) { // anything above this truncates into range
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

inline std::int64_t TruncateToLong(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= 9223372036854775808.0) { // 2^63, exact as a double
        return std::numeric_limits<std::int64_t>::max();
    }
    if (value < -9223372036854775808.0) { // -2^63 itself is in range
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(value);
}

} // namespace Vorn::Common::Convert
