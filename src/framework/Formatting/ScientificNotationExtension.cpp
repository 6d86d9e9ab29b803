#include "framework/Formatting/ScientificNotationExtension.h"

#include "engine/log/Log.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fmt/format.h>
#include <string_view>

namespace Vorn::ScientificNotation {
namespace {

constexpr std::array<std::string_view, 4> StandartAbbr = {"K", "M", "B", "T"};
constexpr std::string_view LargeAbbr = "abcdefghijklmnopqrstuvwxyz";

std::string NonFinite(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    return value < 0 ? "-∞" : "∞";
}

// The leading decimal digits (at least five) of a whole, finite, non-negative double and its power of
// ten. They come from the shortest text that reads back as the same double, so an amount the player
// sees as round reads round: 1e23 is held as 99999999999999991611392, but its shortest text is "1e+23".
// Digits are cut, never rounded.
void LeadingDigits(double whole, std::string& digits, int& e) {
    if (whole < 9007199254740992.0) { // 2^53: every whole number is held exactly, its digits are its own
        digits = fmt::format_int(static_cast<std::uint64_t>(whole)).str();
        e = static_cast<int>(digits.size()) - 1;
        return;
    }
    char text[32]; // d.dddddddddddddddde+XXX at most
    const auto result = std::to_chars(text, text + sizeof text, whole, std::chars_format::scientific);
    *result.ptr = '\0';
    const std::string_view shortest(text, static_cast<std::size_t>(result.ptr - text));
    const std::size_t exponent = shortest.find('e');
    digits.assign(1, shortest[0]);
    if (shortest.size() > 1 && shortest[1] == '.') {
        digits.append(shortest.substr(2, exponent - 2));
    }
    e = std::atoi(text + exponent + 1);
    if (digits.size() < 5) {
        digits.resize(5, '0');
    }
}

// The abbreviated form behind every overload.
std::string Abbreviate(double value) {
    if (!std::isfinite(value)) {
        return NonFinite(value);
    }
    const bool negative = value < 0;
    const double magnitude = std::fabs(value);
    if (magnitude < 1000.0) {
        const double whole = std::floor(magnitude);
        // No "-0" for small negative amounts.
        const std::string_view sign = negative && whole != 0.0 ? "-" : "";
        return fmt::format("{}{}", sign, static_cast<int>(whole));
    }
    // Round to a whole number (halves to even, the default rounding mode) and take the power of ten
    // from the rounded digits, so 9999.6 reads "10.00K" and not "1.00K".
    std::string digits;
    int e = 0;
    LeadingDigits(std::nearbyint(magnitude), digits, e);
    const int g = (e + 1) % 3;
    const int index = (g != 0 ? 1 : 0) + (e + 1) / 3 - 2;
    const std::size_t integerDigits = g == 0 ? 3 : static_cast<std::size_t>(g);

    std::string result;
    result.reserve(digits.size() + 4);
    if (negative) {
        result += '-';
    }
    result.append(digits, 0, integerDigits);
    result += '.';
    result.append(digits, integerDigits, 2);
    if (index < static_cast<int>(StandartAbbr.size())) {
        result += StandartAbbr[static_cast<std::size_t>(index)];
    } else {
        const int r = index - 4;
        result += LargeAbbr[static_cast<std::size_t>(r / 26)];
        result += LargeAbbr[static_cast<std::size_t>(r % 26)];
    }
    return result;
}

// Rounds to the given decimals the way the game always has: scale, round halves to even, unscale.
double RoundDecimals(double value, int digits) {
    if (digits == 0) {
        return std::nearbyint(value);
    }
    const double power = std::pow(10.0, digits);
    const double scaled = value * power;
    if (!std::isfinite(scaled)) {
        return value;
    }
    return std::nearbyint(scaled) / power;
}

} // namespace

std::string ToScnString(std::int32_t value) {
    return Abbreviate(static_cast<double>(value));
}

std::string ToScnString(std::int64_t value) {
    return Abbreviate(static_cast<double>(value));
}

std::string ToScnString(double value) {
    return Abbreviate(value);
}

std::string ToScnString(double value, int digits) {
    if (!std::isfinite(value)) {
        return NonFinite(value);
    }
    if (std::fabs(value) >= 1000.0) {
        return Abbreviate(value);
    }
    if (digits < 0 || digits > 15) {
        Engine::Log::Warning("ToScnString: {} decimals is out of range 0..15; clamped", digits);
        digits = digits < 0 ? 0 : 15;
    }
    double rounded = RoundDecimals(value, digits);
    if (rounded == 0.0) {
        rounded = 0.0; // no "-0"
    }
    // The shortest text that reads back as the same double: no trailing zeros.
    return fmt::format("{}", rounded);
}

} // namespace Vorn::ScientificNotation
