#pragma once
// Unit conversions and parsers for configuration texts.
//
// Supports: seconds/minutes/hours conversions (the integer products wrap at 32 bits, as the game's
// int arithmetic does), "x;y" pairs of 32-bit integers, double and int texts (surrounding white space
// and a leading sign allowed), enumeration names through EnumTraits<T>, percentages.
// Bad text throws std::invalid_argument (std::out_of_range for an int beyond 32 bits) to the caller.
// Does not support: culture-specific separators, thousands grouping.

#include "framework/Extensions/EnumTraits.h"
#include "framework/Extensions/Vector2.h"

#include <cstdint>
#include <string_view>

namespace Vorn::Common::Extensions {

class ConversionExtension {
public:
    static double FromSecondsToMinutes(std::int32_t seconds) { return seconds / 60.0; }
    static double FromSecondsToHours(std::int32_t seconds) { return seconds / 3600.0; }
    static double FromMinutesToSeconds(std::int32_t minutes);
    static double FromHoursToSeconds(std::int32_t hours);

    static Vector2 ToVector2(std::string_view text);
    static Vector2Int ToVector2Int(std::string_view text);
    static double ToDouble(std::string_view text);
    static std::int32_t ToInt(std::string_view text);
    static double ToPercent(double value) { return value * 100.0; }

    // The first member named by the text; the member of value 0 when none is.
    template <class T> static T ToEnum(std::string_view text) {
        for (const auto& [name, value] : Vorn::Common::EnumTraits<T>::Names) {
            if (name == text) {
                return value;
            }
        }
        return static_cast<T>(0);
    }
};

} // namespace Vorn::Common::Extensions
