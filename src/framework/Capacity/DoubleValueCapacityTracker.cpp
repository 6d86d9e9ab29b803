/*
 * Writes a pair of double sources as text in a general number form. ToGeneralString settles NaN,
 * the infinities and zero first, then takes the shortest scientific digits, splits them into sign,
 * digits and exponent, and lays them out again in plain or E notation.
 */
#include "framework/Capacity/DoubleValueCapacityTracker.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace Vorn::Common::Capacity {

std::string DoubleValueCapacityTracker::ToString() const {
    return ToGeneralString(Value()->Value()) + "/" + ToGeneralString(MaxValue()->Value());
}

std::string ToGeneralString(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "∞" : "-∞";
    }
    if (value == 0.0) {
        return std::signbit(value) ? "-0" : "0";
    }
    // The shortest digits that read back as the same double, as d.ddde±x.
    char buffer[64];
    // The shortest scientific form of a double needs at most 24 characters, so the buffer cannot
    // run out.
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::scientific);
    std::string text(buffer, result.ptr);
    std::string sign;
    if (text[0] == '-') {
        sign = "-";
        text.erase(0, 1);
    }
    // An 'e' is certain to be found, because only finite values get this far.
    const auto e = text.find('e');
    const int exponent = std::atoi(text.c_str() + e + 1);
    std::string digits = text.substr(0, e);
    if (digits.size() > 1) {
        digits.erase(1, 1); // the point
    }
    // 1e15 becomes "1E+15" and 0.000025 becomes "2.5E-05", while 0.0001 stays in plain form.
    if (exponent >= 15 || exponent < -4) {
        std::string mantissa = digits.substr(0, 1);
        if (digits.size() > 1) {
            mantissa += "." + digits.substr(1);
        }
        const int magnitude = std::abs(exponent);
        return sign + mantissa + "E" + (exponent < 0 ? "-" : "+") + (magnitude < 10 ? "0" : "") +
               std::to_string(magnitude);
    }
    if (exponent < 0) {
        // 0.0025 has digits "25" and exponent -3, so two zeros go after the point.
        return sign + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= integerDigits) {
        // 1500 has digits "15" and exponent 3, so two zeros fill it up to four integer digits.
        return sign + digits + std::string(integerDigits - digits.size(), '0');
    }
    return sign + digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
}

} // namespace Vorn::Common::Capacity
