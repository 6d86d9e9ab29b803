/*
 * Turns configuration texts into numbers and vectors, and time units into seconds. Number texts
 * are trimmed, lose one leading plus and must then be consumed whole by std::from_chars; the
 * vector parsers build on the int parser, so they share its rules and exceptions.
 */
#include "framework/Extensions/ConversionExtension.h"

#include "framework/Common/IntegerArithmetic.h"

#include <cctype>
#include <charconv>
#include <limits>
#include <stdexcept>
#include <string>
#include <system_error>

namespace Vorn::Common::Extensions {
namespace {

constexpr const char* FormatMessage = "The input string was not in a correct format: ";

std::string_view Trim(std::string_view text) {
    // std::isspace is undefined for negative values other than EOF, so a plain char, which may be
    // signed, is cast first.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

// std::from_chars takes a leading minus but no plus. A lone "+" and "+-5" are left as they are, so
// that parsing refuses them.
std::string_view SkipPlus(std::string_view text) {
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') {
        text.remove_prefix(1);
    }
    return text;
}

} // namespace

double ConversionExtension::FromMinutesToSeconds(std::int32_t minutes) {
    // The product wraps in 32 bits before it widens to double: 35791394 minutes give 2147483640,
    // but 35791395 give -2147483596.
    return Arithmetic::WrappingMultiply(minutes, 60);
}

double ConversionExtension::FromHoursToSeconds(std::int32_t hours) {
    return Arithmetic::WrappingMultiply(hours, 3600);
}

std::int32_t ConversionExtension::ToInt(std::string_view text) {
    const std::string_view trimmed = SkipPlus(Trim(text));
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    // Tested before the leftover check, so "99999999999x" also reports out of range rather than a
    // bad format.
    if (error == std::errc::result_out_of_range) {
        throw std::out_of_range("The value was too large or too small for an int: " + std::string(text));
    }
    // Comparing end with the end of the text refuses trailing characters, as in "12abc".
    if (error != std::errc{} || end != trimmed.data() + trimmed.size() || trimmed.empty()) {
        throw std::invalid_argument(FormatMessage + std::string(text));
    }
    return value;
}

double ConversionExtension::ToDouble(std::string_view text) {
    const std::string_view trimmed = SkipPlus(Trim(text));
    double value = 0.0;
    const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    // A value beyond a double's range reads as an infinity with its sign, as the platform parse does.
    if (error == std::errc::result_out_of_range && end == trimmed.data() + trimmed.size()) {
        // std::from_chars reports overflow and underflow with the same error and leaves value
        // unchanged, so the exponent's sign decides: "-1e400" gives minus infinity, "1e-400" gives
        // 0.
        const std::size_t e = trimmed.find_first_of("eE");
        const bool tiny = e != std::string_view::npos && e + 1 < trimmed.size() && trimmed[e + 1] == '-';
        const double magnitude = tiny ? 0.0 : std::numeric_limits<double>::infinity();
        return trimmed.front() == '-' ? -magnitude : magnitude;
    }
    if (error != std::errc{} || end != trimmed.data() + trimmed.size() || trimmed.empty()) {
        throw std::invalid_argument(FormatMessage + std::string(text));
    }
    return value;
}

Vector2Int ConversionExtension::ToVector2Int(std::string_view text) {
    const std::size_t split = text.find(';');
    if (split == std::string_view::npos) {
        throw std::invalid_argument(FormatMessage + std::string(text));
    }
    const std::string_view first = text.substr(0, split);
    std::string_view second = text.substr(split + 1);
    second = second.substr(0, second.find(';')); // only the first two parts count
    // ToInt trims each part, so " 3 ; 4;9" gives (3, 4), while an empty part, as in "3;", throws.
    return Vector2Int{ToInt(first), ToInt(second)};
}

// Parses through integers, so a fractional part such as "1.5;2" is refused, and magnitudes above
// 16777216 may round when cast to float.
Vector2 ConversionExtension::ToVector2(std::string_view text) {
    const Vector2Int v = ToVector2Int(text);
    return Vector2{static_cast<float>(v.x), static_cast<float>(v.y)};
}

} // namespace Vorn::Common::Extensions
