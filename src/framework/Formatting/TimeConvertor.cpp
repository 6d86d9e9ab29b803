/*
 * Splits a duration into days, hours, minutes and seconds and joins the parts a format asks for
 * with localized unit texts. Two paths run side by side: multi-part formats use whole seconds
 * truncated toward zero, while single-number formats round the original double. Unit texts are
 * looked up again on each call, so nothing is cached between calls.
 */
#include "framework/Formatting/TimeConvertor.h"

#include "framework/Common/NumberConversions.h"
#include "framework/Formatting/ILocalization.h"
#include "framework/Formatting/ScientificNotationExtension.h"

#include <cmath>
#include <cstdint>
#include <fmt/format.h>

namespace Vorn::Time {
namespace {

constexpr std::int64_t Minute = 60;
constexpr std::int64_t Hour = 3600;
constexpr std::int64_t Day = 86400;

std::string Unit(const char* key) {
    return ILocalization::Current().GetValue(key);
}

// "{n:D2}": at least two digits, zero-padded, a minus sign in front of the padding (-5 -> "-05").
std::string D2(std::int64_t n) {
    if (n < 0) {
        // Through unsigned so the most negative value has a magnitude too.
        const auto magnitude = std::uint64_t{0} - static_cast<std::uint64_t>(n);
        return fmt::format("-{:02}", magnitude);
    }
    return fmt::format("{:02}", n);
}

// Whole-number rounding of a double (halves to even), written in plain digits.
std::string RoundedDigits(double value) {
    double rounded = std::nearbyint(value);
    // A small negative such as -0.17 rounds to -0.0, which would print as "-0". It compares equal
    // to 0.0, so this assignment drops the sign.
    if (rounded == 0.0) {
        rounded = 0.0;
    }
    return fmt::format("{:.0f}", rounded);
}

// Picks the two largest units by size and drops the rest without rounding: 3725 seconds give 01
// hours and 02 minutes, and the last 5 seconds are lost. Division and remainder keep the sign, so
// -65 gives -01 minutes and -05 seconds.
std::string TwoValuesWithText(std::int64_t t) {
    const std::int64_t d = t / Day;
    const std::int64_t h = t / Hour % 24;
    const std::int64_t m = t / Minute % 60;
    const std::int64_t s = t % 60;
    if (t >= Day) {
        return fmt::format("{}{} : {}{}", d, Unit("short.day"), D2(h), Unit("short.hour"));
    }
    if (t >= Hour) {
        return fmt::format("{}{} : {}{}", D2(h), Unit("short.hour"), D2(m), Unit("short.minute"));
    }
    return fmt::format("{}{} : {}{}", D2(m), Unit("short.minute"), D2(s), Unit("short.second"));
}

} // namespace

std::string TimeConvertor::ToString(double seconds, TimeFormat type) {
    // Replaced in seconds itself, not just in t, because the rounded formats below divide seconds
    // directly.
    if (!std::isfinite(seconds)) {
        seconds = 0.0;
    }
    const std::int64_t t = Common::Convert::TruncateToLong(seconds);
    const std::int64_t d = t / Day;
    // Evaluated left to right, total hours first and then the part within the day: 93784 seconds
    // give d = 1, h = 26 % 24 = 2, m = 1563 % 60 = 3 and s = 4.
    const std::int64_t h = t / Hour % 24;
    const std::int64_t m = t / Minute % 60;
    const std::int64_t s = t % 60;

    switch (type) {
    case TimeFormat::MinutesWithText:
        // Halves go to the even neighbour, so 90 seconds (1.5) and 150 seconds (2.5) both read 2.
        return RoundedDigits(seconds / 60.0) + Unit("short.minute");
    case TimeFormat::MinutesWithMediumText:
        return RoundedDigits(seconds / 60.0) + Unit("medium.minute");
    case TimeFormat::HoursWithText:
        return fmt::format("{}{}", RoundedDigits(seconds / 3600.0), Unit("short.hour"));
    case TimeFormat::TwoValuesWithText:
        return TwoValuesWithText(t);
    case TimeFormat::ThreeValuesWithText:
        // From one day up the window shifts to days, hours and minutes, and seconds are no longer
        // shown.
        if (t >= Day) {
            return fmt::format("{}{} : {}{} : {}{}", d, Unit("short.day"), D2(h), Unit("short.hour"), D2(m),
                               Unit("short.minute"));
        }
        return fmt::format("{}{} : {}{} : {}{}", D2(h), Unit("short.hour"), D2(m), Unit("short.minute"),
                           D2(s), Unit("short.second"));
    case TimeFormat::UpToTwoValuesWithText:
        // Uses the untruncated seconds, so 45.5 keeps its fraction. Negative durations also take
        // this branch, whatever their size.
        if (t < Minute) {
            return ScientificNotation::ToScnString(seconds, 2) + Unit("short.second");
        }
        return TwoValuesWithText(t);
    case TimeFormat::OnlyHoursMinutes:
        // Hours are not reduced by whole days: 90000 seconds read "25:00".
        return fmt::format("{}:{}", D2(t / Hour), D2(m));
    case TimeFormat::HoursMinutesWithText: {
        // Total hours again, so a day and an hour count as 25, while m stays the minute within the
        // hour.
        const std::int32_t totalHours = Common::Convert::TruncateToInt(seconds / 3600.0);
        return fmt::format("{}{} : {}{}", D2(totalHours), Unit("short.hour"), D2(m), Unit("short.minute"));
    }
    case TimeFormat::TwoValues:
        if (t >= Day) {
            return fmt::format("{}:{}", D2(d), D2(h));
        }
        if (t >= Hour) {
            return fmt::format("{}:{}", D2(h), D2(m));
        }
        return fmt::format("{}:{}", D2(m), D2(s));
    case TimeFormat::OnlyMinutes:
    default:
        return RoundedDigits(seconds / 60.0);
    }
}

std::string TimeConvertor::GetStringTime(double seconds) {
    if (!std::isfinite(seconds)) {
        seconds = 0.0;
    }
    // Saturating at 2147483647 seconds caps the text at 24855 days and 03 hours.
    return TwoValuesWithText(Common::Convert::TruncateToInt(seconds));
}

} // namespace Vorn::Time
