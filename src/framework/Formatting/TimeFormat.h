#pragma once
// The duration texts the game shows (values are stored in configuration and scenes; keep them).

#include <cstdint>

namespace Vorn::Time {

enum class TimeFormat : std::int32_t {
    OnlyMinutes = 0,
    TwoValuesWithText = 1,
    ThreeValuesWithText = 2,
    MinutesWithText = 3,
    UpToTwoValuesWithText = 4,
    OnlyHoursMinutes = 5,
    HoursMinutesWithText = 6,
    TwoValues = 7,
    MinutesWithMediumText = 8,
    HoursWithText = 9,
};

} // namespace Vorn::Time
