#pragma once
// Seconds as the game's duration texts ("01h : 02m", "1d : 01h", "45.5s", "12:05").
//
// Supports: every TimeFormat (a value outside the enumeration writes as OnlyMinutes); unit texts read
// from the current localization at each use under "short.day", "short.hour", "short.minute",
// "short.second" and "medium.minute"; negative durations (each part keeps the sign: "-05");
// NaN and infinities are written as 0 seconds; huge values saturate at the 64-bit (or, where the
// text is 32-bit, the 32-bit) range.
// Does not support: plural forms or localized digit shapes.

#include "framework/Formatting/TimeFormat.h"

#include <string>

namespace Vorn::Time {

class TimeConvertor {
public:
    static std::string ToString(double seconds, TimeFormat type);
    // The TwoValuesWithText text with 32-bit whole seconds.
    static std::string GetStringTime(double seconds);
};

} // namespace Vorn::Time
