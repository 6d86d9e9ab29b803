/*
 * Computes calendar boundaries from a clock reading by tick arithmetic. Day and week steps cut the
 * reading back to midnight and add whole days, while the month step rebuilds the date from its
 * parts.
 */
#include "framework/Timers/DateTimeExtension.h"

namespace Vorn::Time {
namespace {

Engine::DateTime MidnightPlusDays(Engine::DateTime time, std::int64_t days) {
    const std::int64_t midnight = time.Ticks() - time.Ticks() % Engine::DateTime::TicksPerDay;
    std::int64_t ticks = midnight + days * Engine::DateTime::TicksPerDay;
    if (ticks > Engine::DateTime::MaxTicks) {
        ticks = midnight; // the last day has no next one
    }
    return Engine::DateTime(ticks, time.Kind());
}

} // namespace

Engine::DateTime DateTimeExtension::NextDay(Engine::DateTime time) {
    return MidnightPlusDays(time, 1);
}

Engine::DateTime DateTimeExtension::NextWeek(Engine::DateTime time) {
    const int weekday = time.DayOfWeek(); // Sunday = 0
    // Sunday is 0, so it needs its own case: 1 day to Monday. Wednesday gives 8 - 3 = 5, Monday 7.
    return MidnightPlusDays(time, weekday == 0 ? 1 : 8 - weekday);
}

Engine::DateTime DateTimeExtension::NextMonth(Engine::DateTime time) {
    int year = time.Year();
    int month = time.Month() + 1;
    if (month > 12) {
        month = 1;
        ++year;
    }
    return Engine::DateTime::FromParts(year, month, 1, 0, 0, 0, 0, time.Kind());
}

} // namespace Vorn::Time
