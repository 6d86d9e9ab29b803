#pragma once
// Save records of the timers (saved by their owners).

#include <cstdint>

namespace Vorn::Time::Timer {

struct TimerData {
    bool IsActive = false;
    std::int64_t StartDate = 0; // file time; 0 = not set
    std::int64_t EndDate = 0;   // file time; 0 = not set

    friend bool operator==(const TimerData&, const TimerData&) = default;
};

struct ProgressTimerData {
    bool IsActive = false;
    double TargetTime = 0.0; // seconds
    double LeftTime = 0.0;   // seconds

    friend bool operator==(const ProgressTimerData&, const ProgressTimerData&) = default;
};

} // namespace Vorn::Time::Timer
