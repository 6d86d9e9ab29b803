#pragma once
// The next day, week and month boundaries of a clock reading (midnight, same kind as the reading).
//
// Supports: NextDay, NextWeek (the next Monday; a Monday gives the one a week later), NextMonth.
// Does not support: readings past the last representable day (clamped by the calendar, logged).

#include "engine/time/Clock.h"

namespace Vorn::Time {

class DateTimeExtension {
public:
    static Engine::DateTime NextDay(Engine::DateTime time);
    static Engine::DateTime NextWeek(Engine::DateTime time);
    static Engine::DateTime NextMonth(Engine::DateTime time);
};

} // namespace Vorn::Time
