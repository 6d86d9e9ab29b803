/*
 * Turns numbers, prices, durations and marker templates into player-facing text. Format walks a
 * template and hands each usable marker to Formatted, which relies on the small helpers to read,
 * group or plainly print the value. A marker that can't be filled stays in the output as written,
 * so a bad template shows up in the text and doesn't stop the rest. Only the duration texts
 * consult the current Localization, for their unit names.
 */
#include "ui/Localization/TextFormat.h"

#include "framework/Formatting/ScientificNotationExtension.h"
#include "ui/Localization/Localization.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <optional>

namespace Game::UI {
namespace {

std::optional<double> AsNumber(const FormatArg& value) {
    if (const auto* i = std::get_if<std::int64_t>(&value)) {
        return static_cast<double>(*i);
    }
    if (const auto* d = std::get_if<double>(&value)) {
        return *d;
    }
    const std::string& text = std::get<std::string>(value);
    double parsed = 0.0;
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, parsed);
    // The whole string has to be a number: "12" passes, while "12 kg" and " 5" give nullopt.
    if (error != std::errc() || ptr != end || text.empty()) {
        return std::nullopt;
    }
    return parsed;
}

std::string Plain(const FormatArg& value) {
    if (const auto* i = std::get_if<std::int64_t>(&value)) {
        return TextFormat::NumberText(*i);
    }
    if (const auto* d = std::get_if<double>(&value)) {
        return TextFormat::NumberText(*d);
    }
    return std::get<std::string>(value);
}

std::string Grouped(std::string digits) {
    // digits: an optional '-', whole part, optional fraction.
    const std::size_t start = digits.starts_with('-') ? 1 : 0;
    std::size_t end = digits.find('.');
    if (end == std::string::npos) {
        end = digits.size();
    }
    // Works from the decimal point leftwards, so an insertion doesn't shift the positions still to
    // come. "-1234567.50" becomes "-1234,567.50", then "-1,234,567.50". Counting from start keeps
    // a comma from following the minus: "-123" is unchanged.
    for (std::size_t i = end; i > start + 3; i -= 3) {
        digits.insert(i - 3, 1, ',');
    }
    return digits;
}

// The value written with a format such as "F2"; nullopt when the format is not understood.
std::optional<std::string> Formatted(const FormatArg& value, std::string_view pattern) {
    if (pattern.empty()) {
        return Plain(value);
    }
    const char letter = static_cast<char>(pattern[0] & ~0x20); // upper case, ASCII letters only
    // A negative count means none was given: F, N and P then use two decimals, and D adds no
    // padding.
    int digits = -1;
    if (pattern.size() > 1) {
        auto [ptr, error] = std::from_chars(pattern.data() + 1, pattern.data() + pattern.size(), digits);
        if (error != std::errc() || ptr != pattern.data() + pattern.size() || digits > 20) {
            return std::nullopt;
        }
    }
    const std::optional<double> number = AsNumber(value);
    // Tested before the value, so an unknown letter fails even for a word: "X2" gives nullopt,
    // whereas "F2" on "abc" gives "abc".
    if (letter != 'F' && letter != 'D' && letter != 'N' && letter != 'P') {
        return std::nullopt;
    }
    if (!number || !std::isfinite(*number)) {
        return Plain(value); // a numeric format on a word shows the word
    }
    switch (letter) {
    case 'F':
        return fmt::format("{:.{}f}", *number, digits < 0 ? 2 : digits);
    case 'N':
        return Grouped(fmt::format("{:.{}f}", *number, digits < 0 ? 2 : digits));
    case 'P':
        // The value is a fraction here: 0.256 gives "25.60%". PercentText, by contrast, takes a
        // number already in percent.
        return fmt::format("{:.{}f}%", *number * 100.0, digits < 0 ? 2 : digits);
    default: { // 'D': whole numbers only, zero-padded
        const double whole = std::trunc(*number);
        // The limit lies just under the int64 maximum, so the cast below can't overflow. A
        // fraction such as 2.5 is refused, not rounded.
        if (whole != *number || std::fabs(whole) > 9.2e18) {
            return std::nullopt;
        }
        const auto n = static_cast<std::int64_t>(whole);
        const int width = digits < 0 ? 0 : digits;
        // The sign is written apart so that the width counts digits only: D3 turns -5 into "-005".
        // Negating as unsigned is defined for every int64.
        if (n < 0) {
            return fmt::format("-{:0{}}", std::uint64_t{0} - static_cast<std::uint64_t>(n), width);
        }
        return fmt::format("{:0{}}", n, width);
    }
    }
}

} // namespace

// Finite prices under 1000 are rounded down first, so 12.9 is passed on as 12. Larger ones,
// infinities and NaN go through unrounded.
std::string TextFormat::PriceText(double price) {
    if (std::isfinite(price) && std::fabs(price) < 1000.0) {
        return Vorn::ScientificNotation::ToScnString(std::floor(price), 0);
    }
    return Vorn::ScientificNotation::ToScnString(price);
}

std::string TextFormat::PercentText(double percent) {
    std::string text = Vorn::ScientificNotation::ToScnString(percent, 1);
    text.push_back('%');
    return text;
}

std::string TextFormat::DurationText(double seconds) {
    const auto unit = [](const char* key, const char* fallback) {
        auto* localization = Localization::Instance();
        // Without a Localization instance the built-in short unit is used.
        return localization != nullptr ? localization->GetValue(key) : std::string(fallback);
    };
    // Rounds up, so 0.2 s left still reads as 1 and 59.2 s becomes a full minute. The tiny
    // subtraction keeps float noise just above a whole second from adding another. Negative,
    // infinite and NaN input counts as 0.
    const std::int64_t t =
        std::isfinite(seconds) && seconds > 0 ? std::int64_t(std::ceil(seconds - 1e-9)) : 0;
    const auto part = [&](std::int64_t n, const char* key, const char* fallback) {
        return fmt::format("{} {}", n, unit(key, fallback));
    };
    const auto two = [&](std::int64_t a, const char* aKey, const char* aFallback, std::int64_t b,
                         const char* bKey, const char* bFallback) {
        std::string text = part(a, aKey, aFallback);
        // A zero second unit is dropped: 3600 s shows "1 h" with the fallback names.
        if (b > 0) {
            text.append(" ").append(part(b, bKey, bFallback));
        }
        return text;
    };
    if (t < 60) {
        return part(t, "short.second", "s");
    }
    if (t < 3600) {
        return two(t / 60, "medium.minute", "min", t % 60, "short.second", "s");
    }
    if (t < 86400) {
        return two(t / 3600, "short.hour", "h", t / 60 % 60, "medium.minute", "min");
    }
    // At most two units are shown and the rest is cut off: 90000 s is 1 day and 25 % 24 = 1 hour,
    // while in the branch above 3725 s gives 1 hour and 2 minutes, losing 5 seconds.
    return two(t / 86400, "short.day", "d", t / 3600 % 24, "short.hour", "h");
}

std::string TextFormat::NumberText(std::int64_t value) {
    return fmt::format("{}", value);
}

std::string TextFormat::NumberText(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    if (value == 0.0) {
        return "0"; // also -0
    }
    return fmt::format("{}", value);
}

std::string TextFormat::Format(std::string_view format, std::span<const FormatArg> values) {
    std::string out;
    out.reserve(format.size() + 16);
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        // Doubled braces must be caught before markers, so "{{0}}" comes out as the literal "{0}".
        // A single closing brace is copied like any other character.
        if (c == '{' && i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
            out += '}';
            i += 2;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        const std::size_t close = format.find('}', i + 1);
        if (close == std::string_view::npos) {
            out.append(format.substr(i)); // an unclosed marker is text
            break;
        }
        // For "{0:F2}" the index text is "0" and the pattern "F2"; with no colon the pattern is
        // empty and the value is printed plainly.
        const std::string_view inner = format.substr(i + 1, close - i - 1);
        const std::size_t colon = inner.find(':');
        const std::string_view indexText = inner.substr(0, colon);
        const std::string_view pattern =
            colon == std::string_view::npos ? std::string_view() : inner.substr(colon + 1);
        std::size_t index = 0;
        auto [ptr, error] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        std::optional<std::string> filled;
        // The index must be digits throughout and within range: "{name}", or "{5}" with two
        // values, stays as written.
        if (!indexText.empty() && error == std::errc() && ptr == indexText.data() + indexText.size() &&
            index < values.size()) {
            filled = Formatted(values[index], pattern);
        }
        if (filled) {
            // Only the template is scanned, so braces inside a filled value are not expanded.
            out += *filled;
        } else {
            out.append(format.substr(i, close - i + 1)); // shown as written
        }
        i = close + 1;
    }
    return out;
}

// Collects the markers with the same brace rules as Format, but without checking the index or
// pattern. Repeats are kept, and sorting makes word order irrelevant: "{1} of {0:F2}" and "{0:F2}:
// {1}" give equal lists. An unclosed marker ends the scan.
std::vector<std::string> TextFormat::Markers(std::string_view format) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < format.size()) {
        if ((format[i] == '{' || format[i] == '}') && i + 1 < format.size() && format[i + 1] == format[i]) {
            i += 2;
            continue;
        }
        if (format[i] == '{') {
            const std::size_t close = format.find('}', i + 1);
            if (close == std::string_view::npos) {
                break;
            }
            out.emplace_back(format.substr(i, close - i + 1));
            i = close + 1;
            continue;
        }
        ++i;
    }
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace Game::UI
