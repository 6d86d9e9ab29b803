/*
 * Checks that the next day, week and month boundaries fall on midnight and stay in the kind of
 * time they were given. One table pairs a function with a start and an expected date, and a single
 * loop calls them through the pointer.
 */
#include "framework/Timers/DateTimeExtension.h"

#include <gtest/gtest.h>

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Vorn::Time::DateTimeExtension;

DateTime At(int y, int mo, int d, int h = 0, int mi = 0) {
    return DateTime::FromParts(y, mo, d, h, mi, 0, 0, DateTimeKind::Local);
}

TEST(DateTimeExtensionTest, GivesTheNextBoundaries) {
    struct Case {
        DateTime (*Next)(DateTime);
        DateTime From;
        DateTime Expected;
    };
    // A boundary is strictly later than its start: midnight on 28 February gives the 29th, as 2024
    // is a leap year, and a Monday morning gives the Monday after. Weeks begin on Monday, so a
    // Sunday moves on by one day only.
    const Case cases[] = {
        {&DateTimeExtension::NextDay, At(2024, 3, 9, 15, 30), At(2024, 3, 10)},
        {&DateTimeExtension::NextDay, At(2024, 12, 31, 23, 59), At(2025, 1, 1)},
        {&DateTimeExtension::NextDay, At(2024, 2, 28), At(2024, 2, 29)},
        {&DateTimeExtension::NextWeek, At(2024, 3, 10, 15, 0), At(2024, 3, 11)}, // Sunday afternoon
        {&DateTimeExtension::NextWeek, At(2024, 3, 11, 8, 0), At(2024, 3, 18)},  // Monday
        {&DateTimeExtension::NextWeek, At(2024, 3, 16, 23, 0), At(2024, 3, 18)}, // Saturday
        {&DateTimeExtension::NextMonth, At(2024, 1, 31, 12, 0), At(2024, 2, 1)},
        {&DateTimeExtension::NextMonth, At(2024, 12, 5), At(2025, 1, 1)},
    };
    for (const auto& c : cases) {
        const DateTime next = c.Next(c.From);
        EXPECT_EQ(next.Ticks(), c.Expected.Ticks())
            << c.From.Year() << "-" << c.From.Month() << "-" << c.From.Day() << " gave " << next.Year() << "-"
            << next.Month() << "-" << next.Day() << " " << next.Hour() << "h";
        // Checked apart from the ticks, because equal ticks do not show whether the result is
        // still local time.
        EXPECT_EQ(next.Kind(), DateTimeKind::Local);
    }
}

} // namespace
