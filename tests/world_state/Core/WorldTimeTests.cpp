// The in-game clock: ticks, hour and minute events across boundaries, start and stop.
#include "engine/EngineTestSupport.h"
#include "engine/time/Clock.h"
#include "world_state/Shared/WorldTime.h"
#include "world_state/Support/Fixtures.h"

#include <gtest/gtest.h>

using Engine::Clock;
using Engine::DateTime;
using Game::Core::World::WorldTime;

namespace {

// Tests the in-game clock by building it from a local date and time, pushing it on and reading
// back its value, its events and its saved number. Time moves either by a direct AddTime or by
// stepping the test world while the clock is started. Dates are made in the local time zone, so
// the results of the spring-forward test depend on which zone is in force when the clock is built.
std::int64_t LocalFileTime(int y, int mo, int d, int h, int mi, int s = 0) {
    return Clock::ToFileTime(DateTime::FromParts(y, mo, d, h, mi, s, 0, Engine::DateTimeKind::Local));
}

// Writes the clock's three kinds of event into one list, so a test can compare their order as well
// as their content. The callbacks capture this, so a recorder must stay where it was built.
struct Recorder {
    std::vector<std::string> Events;
    std::vector<Vorn::ScopedConnection> Connections;
    explicit Recorder(WorldTime& time) {
        Connections.push_back(time.ValueChanged().Subscribe([this](DateTime) { Events.push_back("value"); }));
        Connections.push_back(
            time.HourChanged().Subscribe([this](int h) { Events.push_back("hour " + std::to_string(h)); }));
        Connections.push_back(time.MinuteChanged().Subscribe(
            [this](int m) { Events.push_back("minute " + std::to_string(m)); }));
    }
};

TEST(WorldTime, AddTimeReportsOnlyTheNewHourAndMinute) {
    struct Case {
        const char* Name;
        int Hour, Minute, Second;
        float Add;
        std::vector<std::string> Expected;
        int Day;
    };
    // Events compare the reading before and after the whole jump. From 10:15, 300 s gives a single
    // "minute 20" and nothing for 16 to 19; 3600 s leaves the minute at 15, so the hour alone is
    // reported; a whole day changes neither, and just the date shows it.
    const Case cases[] = {
        {"past midnight", 23, 59, 30, 60, {"value", "hour 0", "minute 0"}, 11},
        {"a whole hour", 10, 15, 0, 3600, {"value", "hour 11"}, 10},
        {"within a minute", 10, 15, 0, 20, {"value"}, 10},
        {"several minutes", 10, 15, 0, 300, {"value", "minute 20"}, 10},
        {"a whole day", 8, 0, 0, 86400, {"value"}, 11},
    };
    for (const auto& c : cases) {
        WorldTime time(LocalFileTime(2025, 3, 10, c.Hour, c.Minute, c.Second));
        Recorder recorder(time);
        time.AddTime(c.Add);
        EXPECT_EQ(recorder.Events, c.Expected) << c.Name;
        EXPECT_EQ(time.Value().Day(), c.Day) << c.Name;
    }
}

TEST(WorldTime, RunsSixtyGameSecondsPerSecondOnlyWhileStarted) {
    WorldStateTests::World world;
    WorldTime time(LocalFileTime(2025, 3, 10, 12, 30));
    time.Start();
    time.Start();         // a second start does not subscribe twice
    // 20 steps of 0.05 s at 60 game seconds each make 60, so 12:30 becomes 12:31. A doubled
    // subscription would reach 12:32.
    world.Step(0.05, 20); // one second of play
    EXPECT_EQ(time.Value().Hour(), 12);
    EXPECT_EQ(time.Value().Minute(), 31);
    EXPECT_NEAR(time.Value().Second(), 0, 1);

    time.Stop();
    world.Step(0.05, 200); // ten seconds stopped
    time.Start();          // the time away is not added
    // One step adds 3 game seconds. Had the ten stopped seconds counted, the clock would be ten
    // minutes further on.
    world.Step(0.05, 1);
    EXPECT_EQ(time.Value().Minute(), 31);

    time.SpeedMultiplier = 4;
    // 1 s × 60 × 4 is 240 game seconds, which takes 12:31:03 to 12:35:03.
    world.Step(0.05, 20); // one second at four times the speed
    EXPECT_EQ(time.Value().Minute(), 35);
}

TEST(WorldTime, SavesAndReloadsTheSameFileTime) {
    const auto saved = LocalFileTime(2025, 6, 1, 7, 45, 10);
    WorldTime time(saved);
    EXPECT_EQ(time.GetStateData(), saved);
    EXPECT_EQ(time.Hour(), 7);
    EXPECT_EQ(time.Minute(), 45);
}

TEST(WorldTime, AReadingInTheHourASpringForwardSkipsLoadsBackAsSaved) {
    // The last entry is a POSIX rule instead of a zone name: M3.5.0 is the last Sunday of March,
    // the 30th in 2025.
    const struct {
        const char* zone;
        int year, month, day; // the day the local clocks skip 02:00 to 02:59
    } cases[] = {
        {"Europe/Berlin", 2024, 3, 31},
        {"America/New_York", 2024, 3, 10},
        {"CET-1CEST,M3.5.0,M10.5.0/3", 2025, 3, 30},
    };
    for (const auto& c : cases) {
        const EngineTests::ScopedTimeZone zone(c.zone);
        WorldTime time(LocalFileTime(c.year, c.month, c.day, 1, 59, 30));
        time.AddTime(60.0f); // the in-game clock runs on into 02:00:30
        const DateTime reading = time.Value();
        ASSERT_EQ(reading.Hour(), 2) << c.zone;
        std::int64_t saved = time.GetStateData();
        // Each pass loads what the previous one saved, so a shift in the conversion would add up
        // or show at once.
        for (int session = 0; session < 3; ++session) {
            WorldTime loaded(saved);
            EXPECT_EQ(loaded.Value().Ticks(), reading.Ticks()) << c.zone << " " << session;
            EXPECT_EQ(loaded.Hour(), 2) << c.zone;
            EXPECT_EQ(loaded.Minute(), 0) << c.zone;
            saved = loaded.GetStateData();
        }
        // Running on out of the skipped hour, the clock saves plain file times again.
        WorldTime later(saved);
        later.AddTime(3600.0f);
        EXPECT_EQ(later.GetStateData(), LocalFileTime(c.year, c.month, c.day, 3, 0, 30)) << c.zone;
        EXPECT_EQ(WorldTime(later.GetStateData()).Value().Hour(), 3) << c.zone;
    }
}

TEST(WorldTime, FirstClockStaysTheInstance) {
    WorldTime first(LocalFileTime(2025, 1, 1, 0, 0));
    {
        // The inner scope destroys the second clock, so the last check shows that its going does
        // not clear the instance either.
        WorldTime second(LocalFileTime(2025, 1, 1, 0, 0));
        EXPECT_EQ(WorldTime::Instance(), &first);
    }
    EXPECT_EQ(WorldTime::Instance(), &first);
}

} // namespace
