// Wall-clock readings: calendar parts, file times, local time in a daylight-saving zone.

#include "engine/EngineTestSupport.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"

#include <gtest/gtest.h>

namespace {

using Engine::Clock;
using Engine::DateTime;
using Engine::DateTimeKind;
using EngineTests::ScopedTimeZone;

// Checks calendar arithmetic and the conversions between UTC, local time and file times, above all
// around daylight-saving changes. Tests of local time first set a zone through ScopedTimeZone, so
// results do not depend on the machine's own setting. The usual pattern is a round trip: convert
// there and back and compare ticks, with fixed expected values beside it so that two matching
// mistakes would not pass. Bad input is followed through captured log warnings.
constexpr const char* CentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

struct FileTimeCase {
    int Year, Month, Day, Hour, Minute, Second;
    // File times count steps of 100 nanoseconds from the start of 1601 in UTC, so the first case
    // is 0. The 1970 case is 11644473600 seconds later, times ten million.
    std::int64_t FileTime;
};

class UtcFileTimes : public testing::TestWithParam<FileTimeCase> {};

TEST_P(UtcFileTimes, ConvertBothWays) {
    const auto& c = GetParam();
    const DateTime utc =
        DateTime::FromParts(c.Year, c.Month, c.Day, c.Hour, c.Minute, c.Second, 0, DateTimeKind::Utc);
    EXPECT_EQ(Clock::ToFileTime(utc), c.FileTime);
    EXPECT_EQ(Clock::FromFileTimeUtc(c.FileTime).Ticks(), utc.Ticks());
}

INSTANTIATE_TEST_SUITE_P(Dates, UtcFileTimes,
                         testing::Values(FileTimeCase{1601, 1, 1, 0, 0, 0, 0},
                                         FileTimeCase{1970, 1, 1, 0, 0, 0, 116444736000000000LL},
                                         FileTimeCase{2000, 2, 29, 12, 30, 15, 125963010150000000LL},
                                         FileTimeCase{2024, 12, 31, 23, 59, 59, 133801631990000000LL}));

TEST(DateTimeParts, CalendarFieldsComeBack) {
    const DateTime t = DateTime::FromParts(2024, 2, 29, 13, 45, 7, 250, DateTimeKind::Utc);
    EXPECT_EQ(t.Year(), 2024);
    EXPECT_EQ(t.Month(), 2);
    EXPECT_EQ(t.Day(), 29);
    EXPECT_EQ(t.Hour(), 13);
    EXPECT_EQ(t.Minute(), 45);
    EXPECT_EQ(t.Second(), 7);
    EXPECT_EQ(t.Millisecond(), 250);
    // Thursday being 4 means that the week starts with Sunday as 0.
    EXPECT_EQ(t.DayOfWeek(), 4); // a Thursday
    // January's 31 days plus 29.
    EXPECT_EQ(t.DayOfYear(), 60);
    EXPECT_EQ(DateTime::FromParts(1, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc).Ticks(), 0);
}

TEST(DateTimeParts, OutOfRangePartsAreClampedAndLogged) {
    Engine::Log::Capture capture;
    // 2023 is not a leap year, so day 30 comes down to 28, with one warning for the whole call.
    const DateTime t = DateTime::FromParts(2023, 2, 30);
    EXPECT_EQ(t.Day(), 28);
    EXPECT_EQ(capture.Count(Engine::Log::Level::Warning), 1u);
}

struct LocalCase {
    const char* Name;
    int Month, Day, Hour, Minute;
    int ExpectedUtcHour; // on the same day
};
void PrintTo(const LocalCase& c, std::ostream* os) {
    *os << c.Name;
}

class LocalTimes : public testing::TestWithParam<LocalCase> {};

TEST_P(LocalTimes, RoundTripThroughFileTime) {
    // Set before the first conversion. The zone is one hour ahead of UTC in winter and two in
    // summer, so noon becomes 11 in January and 10 in July.
    ScopedTimeZone zone(CentralEurope);
    const auto& c = GetParam();
    const DateTime local =
        DateTime::FromParts(2024, c.Month, c.Day, c.Hour, c.Minute, 0, 0, DateTimeKind::Local);
    const std::int64_t fileTime = Clock::ToFileTime(local);
    const DateTime utc = Clock::FromFileTimeUtc(fileTime);
    EXPECT_EQ(utc.Hour(), c.ExpectedUtcHour);
    const DateTime back = Clock::FromFileTime(fileTime);
    EXPECT_EQ(back.Kind(), DateTimeKind::Local);
    // Equal ticks show that the local clock reading itself returned, not just the same instant.
    EXPECT_EQ(back.Ticks(), local.Ticks());
    EXPECT_EQ(Clock::ToFileTime(back), fileTime);
}

// The spring cases are one real minute apart: 01:59 local is 00:59 UTC, and the next minute reads
// 03:00 local, which is 01:00 UTC.
INSTANTIATE_TEST_SUITE_P(CentralEurope, LocalTimes,
                         testing::Values(LocalCase{"Winter", 1, 15, 12, 0, 11},
                                         LocalCase{"Summer", 7, 1, 12, 0, 10},
                                         LocalCase{"JustBeforeSpringChange", 3, 31, 1, 59, 0},
                                         LocalCase{"JustAfterSpringChange", 3, 31, 3, 0, 1},
                                         LocalCase{"JustAfterAutumnChange", 10, 27, 3, 0, 2}),
                         [](const testing::TestParamInfo<LocalCase>& info) {
                             return std::string(info.param.Name);
                         });

TEST(LocalTimes, BothPassesOfTheRepeatedHourRoundTrip) {
    ScopedTimeZone zone(CentralEurope);
    // 02:30 local happens twice on 2024-10-27: at 00:30 UTC (summer time) and at 01:30 UTC (winter time).
    for (int utcHour : {0, 1}) {
        const DateTime utc = DateTime::FromParts(2024, 10, 27, utcHour, 30, 0, 0, DateTimeKind::Utc);
        const DateTime local = Clock::ToLocal(utc);
        EXPECT_EQ(local.Hour(), 2);
        EXPECT_EQ(local.Minute(), 30);
        // Both passes show 02:30, so the local value must also carry which pass it came from, or
        // one of the two would return an hour off.
        EXPECT_EQ(Clock::ToUniversal(local).Ticks(), utc.Ticks()) << "UTC hour " << utcHour;
        EXPECT_EQ(Clock::FromFileTimeUtc(Clock::ToFileTime(local)).Ticks(), utc.Ticks());
    }
    // Read from a calendar without that knowledge, the repeated hour counts as winter time.
    const DateTime typed = DateTime::FromParts(2024, 10, 27, 2, 30, 0, 0, DateTimeKind::Local);
    // 02:30 less the winter offset of one hour is 01:30 UTC.
    EXPECT_EQ(Clock::ToUniversal(typed).Hour(), 1);
}

struct ZoneCase {
    const char* Name;
    const char* Tz;
    int Month, Day; // a day with a change; the sweep covers it and its neighbours
};
void PrintTo(const ZoneCase& c, std::ostream* os) {
    *os << c.Name;
}

class ZoneSweeps : public testing::TestWithParam<ZoneCase> {};

TEST_P(ZoneSweeps, EveryQuarterHourRoundTripsThroughLocalTime) {
    ScopedTimeZone zone(GetParam().Tz);
    // Starting a day early matters for zones ahead of UTC: Sydney's change at 03:00 on 7 April
    // falls at 16:00 UTC on 6 April.
    const DateTime start =
        DateTime::FromParts(2024, GetParam().Month, GetParam().Day, 0, 0, 0, 0, DateTimeKind::Utc)
            .AddSeconds(-86400.0);
    // Three days of 96 quarter hours make 288 steps, which cover the change and the hours on both
    // sides of it.
    for (int step = 0; step < 3 * 24 * 4; ++step) {
        const DateTime utc = start.AddSeconds(step * 900.0);
        const DateTime local = Clock::ToLocal(utc);
        ASSERT_EQ(Clock::ToUniversal(local).Ticks(), utc.Ticks()) << "step " << step;
        ASSERT_EQ(Clock::FromFileTime(Clock::ToFileTime(local)).Ticks(), local.Ticks()) << "step " << step;
    }
}

// Both hemispheres are included, as their clocks go forward and back at opposite times of the
// year. The last zone has no change and serves as the plain case.
INSTANTIATE_TEST_SUITE_P(Zones, ZoneSweeps,
                         testing::Values(ZoneCase{"CentralEuropeSpring", CentralEurope, 3, 31},
                                         ZoneCase{"CentralEuropeAutumn", CentralEurope, 10, 27},
                                         ZoneCase{"SydneyAutumn", "AEST-10AEDT,M10.1.0,M4.1.0/3", 4, 7},
                                         ZoneCase{"SydneySpring", "AEST-10AEDT,M10.1.0,M4.1.0/3", 10, 6},
                                         ZoneCase{"NewYorkAutumn", "EST5EDT,M3.2.0,M11.1.0", 11, 3},
                                         ZoneCase{"NoDaylightSaving", "UTC0", 6, 1}),
                         [](const testing::TestParamInfo<ZoneCase>& info) {
                             return std::string(info.param.Name);
                         });

TEST(LocalTimes, SkippedSpringHourUsesTheStandardOffset) {
    ScopedTimeZone zone(CentralEurope);
    // Clocks jump from 02:00 to 03:00 that night, so 02:30 never occurs. Taking off the standard
    // hour gives 01:30 UTC.
    const DateTime skipped = DateTime::FromParts(2024, 3, 31, 2, 30, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(Clock::ToUniversal(skipped).Hour(), 1);
}

TEST(LocalTimes, DurationsAcrossAChangeAreRealSeconds) {
    ScopedTimeZone zone(CentralEurope);
    const DateTime before = DateTime::FromParts(2024, 10, 26, 12, 0);
    const DateTime after = DateTime::FromParts(2024, 10, 27, 12, 0);
    // Noon is 10:00 UTC before the autumn change and 11:00 UTC after it, so the two noons are 25
    // hours apart; in spring it is the other way round, giving 23.
    EXPECT_DOUBLE_EQ(Clock::SecondsBetween(before, after), 25 * 3600.0);
    const DateTime spring1 = DateTime::FromParts(2024, 3, 30, 12, 0);
    const DateTime spring2 = DateTime::FromParts(2024, 3, 31, 12, 0);
    EXPECT_DOUBLE_EQ(Clock::SecondsBetween(spring1, spring2), 23 * 3600.0);
}

TEST(FakeClocks, SetAndAdvanceInLocalAndUtc) {
    ScopedTimeZone zone(CentralEurope);
    Engine::FakeClock clock(DateTime::FromParts(2024, 7, 1, 12, 0, 0, 0, DateTimeKind::Local));
    // Clock is handed a pointer to a local object, so it must be set back to null before this test
    // returns.
    Clock::SetCurrent(&clock);
    EXPECT_EQ(Clock::UtcNow().Hour(), 10);
    EXPECT_EQ(Clock::Now().Hour(), 12);
    const DateTime start = Clock::Now();
    // The half second checks that advancing keeps fractions.
    clock.AdvanceSeconds(90.5);
    EXPECT_DOUBLE_EQ(Clock::SecondsBetween(start, Clock::Now()), 90.5);
    Clock::SetCurrent(nullptr);
}

TEST(FileTimes, OutOfRangeValuesFallBackAndLog) {
    Engine::Log::Capture capture;
    EXPECT_EQ(Clock::FromFileTime(-1).Ticks(), 0);
    // The year 1500 lies before the first file time, so the result falls back to 0. That is also
    // the valid value for the start of 1601, so the warning is what tells them apart.
    EXPECT_EQ(Clock::ToFileTime(DateTime::FromParts(1500, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc)), 0);
    EXPECT_EQ(capture.Count(Engine::Log::Level::Warning), 2u);
}

} // namespace
