/*
 * Checks a timer that runs to a point in real time, so it keeps going while no instance of it
 * exists. Add takes either seconds or a saved record, the ticker only prompts a refresh, and the
 * time left is worked out from the clock. The tests move that clock through Step or set it
 * outright, and compare events, time left and the dates written to a record. Together they cover
 * extending, ending, saving over several sessions, changes of local time, and destruction from
 * inside a handler.
 */
#include "framework/Timers/TimeTimer.h"
#include "framework/Timers/TimerScene.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::Clock;
using Engine::DateTime;
using Engine::DateTimeKind;
using TimerTesting::ScopedTimeZone;
using TimerTesting::TimerScene;
using Vorn::Time::Timer::TimerData;
using Vorn::Time::Timer::TimeTimer;

struct Recorder {
    explicit Recorder(TimeTimer& timer) {
        Connections.emplace_back(timer.Started().Subscribe([this] { Log.push_back("started"); }));
        Connections.emplace_back(timer.Stopped().Subscribe([this] { Log.push_back("stopped"); }));
        Connections.emplace_back(timer.Tick().Subscribe([this](double left) { Lefts.push_back(left); }));
    }
    std::vector<std::string> Log;
    std::vector<double> Lefts;
    std::vector<Vorn::ScopedConnection> Connections;
};

using Events = std::vector<std::string>;

class TimeTimerTest : public TimerScene {
protected:
    TimeTimerTest() { Ticker->SetInterval(1.0f); }
    // Builds a saved record around the present moment: negative offsets lie in the past, so
    // Record(true, -30, 90) began 30 s ago and has 90 s to go.
    TimerData Record(bool active, double startFromNow, double endFromNow) const {
        // Before :: the name Clock finds the class, because lookup there skips objects; Clock.Set
        // further down uses the scene's member of the same name.
        const DateTime now = Clock::UtcNow();
        return TimerData{active, Clock::ToFileTime(now.AddSeconds(startFromNow)),
                         Clock::ToFileTime(now.AddSeconds(endFromNow))};
    }
};

TEST_F(TimeTimerTest, AddingSecondsTwiceExtendsAndRunningOutStops) {
    TimeTimer timer;
    Recorder events(timer);
    timer.Add(60);
    Step(10);
    timer.Add(60);
    EXPECT_DOUBLE_EQ(timer.TargetTime(), 120);
    EXPECT_DOUBLE_EQ(timer.LeftTime(), 110);
    Step(100);
    EXPECT_TRUE(timer.IsActive());
    EXPECT_DOUBLE_EQ(timer.LeftTime(), 10);
    EXPECT_DOUBLE_EQ(timer.GetProgress(), 10.0 / 120.0);
    Step(10);
    EXPECT_FALSE(timer.IsActive());
    EXPECT_EQ(timer.LeftTime(), 0);
    EXPECT_EQ(events.Log, (Events{"started", "stopped"})); // no separate completion
    // Add reports the time left at once, which gives the 60 and the 110. The 100 s step causes one
    // tick, not one per second, and the last step ends the timer without a tick.
    EXPECT_EQ(events.Lefts, (std::vector<double>{60, 50, 110, 10}));
}

TEST_F(TimeTimerTest, RecordsThatAreOverOrInactiveDoNothing) {
    struct Case {
        const char* Name;
        TimerData Data;
    };
    // The end must lie after the present moment for a record to count; an end equal to now is
    // already over.
    const Case cases[] = {
        {"end already past", Record(true, -100, -1)},
        {"end now", Record(true, -100, 0)},
        {"inactive", Record(false, -100, 100)},
        {"no dates", TimerData{true, 0, 0}},
    };
    for (const auto& c : cases) {
        TimeTimer timer;
        Recorder events(timer);
        timer.Add(c.Data);
        EXPECT_FALSE(timer.IsActive()) << c.Name;
        EXPECT_TRUE(events.Log.empty()) << c.Name;
        EXPECT_TRUE(events.Lefts.empty()) << c.Name;
    }
}

TEST_F(TimeTimerTest, RecordStartsTheTimerOnceEvenWhenAddedTwice) {
    TimeTimer timer(Record(true, -30, 90));
    Recorder events(timer);
    EXPECT_TRUE(timer.IsActive());
    // The target is the whole span of the record, 30 s gone plus 90 s to come, so the progress is
    // 90 / 120.
    EXPECT_DOUBLE_EQ(timer.TargetTime(), 120);
    EXPECT_DOUBLE_EQ(timer.LeftTime(), 90);
    EXPECT_DOUBLE_EQ(timer.GetProgress(), 0.75);

    timer.Add(Record(true, -30, 90)); // a running timer takes the record but keeps one subscription
    // Adding the record reports the time left itself, so the list is emptied to leave just the
    // tick of the next step.
    events.Lefts.clear();
    Step(1);
    EXPECT_EQ(events.Lefts, (std::vector<double>{89}));
    EXPECT_EQ(Ticker->Tick().SubscriberCount(), 1u);
}

TEST_F(TimeTimerTest, ReduceShortensAndMayEndIt) {
    TimeTimer idle;
    Recorder idleEvents(idle);
    idle.Reduce(5);
    EXPECT_TRUE(idleEvents.Log.empty());
    EXPECT_EQ(idle.GetProgress(), 0.0); // never ran: nothing left, not a division by zero

    TimeTimer timer;
    Recorder events(timer);
    timer.Add(100);
    timer.Reduce(40);
    EXPECT_DOUBLE_EQ(timer.LeftTime(), 60);
    // Taking off exactly what is left ends the timer at once, with no tick needed.
    timer.Reduce(60);
    EXPECT_FALSE(timer.IsActive());
    EXPECT_EQ(events.Log, (Events{"started", "stopped"}));
}

TEST_F(TimeTimerTest, SaveRecordKeepsTheTimeLeftFromNow) {
    TimeTimer timer;
    timer.Add(100);
    Step(25);
    const TimerData data = timer.GetData();
    EXPECT_TRUE(data.IsActive);
    EXPECT_EQ(data.StartDate, Clock::ToFileTime(Clock::UtcNow()));
    // The record starts at the moment of saving, not at the original start, so its span is the
    // time left: 100 - 25 = 75 s.
    EXPECT_EQ(data.EndDate - data.StartDate, 75 * DateTime::TicksPerSecond);

    Step(5); // time passes while the game is closed
    TimeTimer restored(data);
    EXPECT_DOUBLE_EQ(restored.TargetTime(), 75); // the original start is not kept
    EXPECT_DOUBLE_EQ(restored.LeftTime(), 70);

    TimeTimer idle;
    const TimerData idleData = idle.GetData();
    EXPECT_FALSE(idleData.IsActive);
    // An idle timer writes a span of zero, which has no time left if it is ever added again.
    EXPECT_EQ(idleData.StartDate, idleData.EndDate);
}

TEST_F(TimeTimerTest, SavingBetweenTicksKeepsTheEndAcrossSessions) {
    // GetData has to read the clock itself here. Using the time left at the last refresh, 3600 s,
    // would write an end 8 s too late after the first session and 24 s too late after the third.
    Ticker->SetInterval(60.0f); // the sessions end before any tick refreshes the time left
    TimerData data = Record(true, 0, 3600);
    const std::int64_t end = data.EndDate;
    for (int session = 0; session < 3; ++session) {
        TimeTimer timer(data);
        Step(8);
        data = timer.GetData();
        EXPECT_EQ(data.EndDate, end) << session;
        EXPECT_EQ(data.StartDate, Clock::ToFileTime(Clock::UtcNow()));
    }
}

TEST_F(TimeTimerTest, DaylightSavingChangeDoesNotMoveTheTimer) {
    // The zone has to stay in force for the whole test, because the local hour checked below
    // depends on it.
    const ScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    // 2024-03-31 01:30 local (00:30 UTC); clocks jump from 02:00 to 03:00 half an hour later.
    Clock.Set(DateTime::FromParts(2024, 3, 31, 0, 30, 0, 0, DateTimeKind::Utc));
    TimeTimer timer;
    timer.Add(2 * 3600.0);
    Step(3600); // one real hour: 03:30 local, two hours later on the wall
    // The wall shows 03:30 after a start at 01:30. Subtracting local times would count two hours
    // and leave nothing.
    EXPECT_DOUBLE_EQ(timer.LeftTime(), 3600);
    EXPECT_DOUBLE_EQ(timer.TargetTime(), 7200);
    EXPECT_EQ(timer.EndTime().Hour(), 4); // 02:30 UTC is 04:30 summer time

    Clock.Set(DateTime::FromParts(2024, 10, 27, 0, 30, 0, 0, DateTimeKind::Utc)); // 02:30 summer time
    TimeTimer autumn;
    // It starts at 02:30 summer time and ends at 01:30 UTC, which is 02:30 again after the clocks
    // go back. In local time the two ends look equal, so only a difference in UTC gives the hour.
    autumn.Add(3600);
    Step(1800);
    EXPECT_DOUBLE_EQ(autumn.LeftTime(), 1800);
    Step(1800); // the repeated hour does not give an extra one
    EXPECT_FALSE(autumn.IsActive());
}

TEST_F(TimeTimerTest, DiscardedTimerLeavesTheTicker) {
    auto timer = std::make_unique<TimeTimer>();
    timer->Add(100);
    EXPECT_EQ(Ticker->Tick().SubscriberCount(), 1u);
    timer.reset();
    EXPECT_EQ(Ticker->Tick().SubscriberCount(), 0u);
    // Runs the ticker after the timer is gone; a subscription left behind would be called here.
    Step(1);

    auto destroyedOnStart = std::make_unique<TimeTimer>();
    destroyedOnStart->Started().Subscribe([&] { destroyedOnStart.reset(); });
    destroyedOnStart->Add(10); // the refresh after Started must not touch the gone timer
    EXPECT_EQ(destroyedOnStart, nullptr);

    auto selfDestroying = std::make_unique<TimeTimer>();
    // The timer is destroyed from within its own tick, so the code that fired Stopped must not use
    // it afterwards.
    selfDestroying->Stopped().Subscribe([&] { selfDestroying.reset(); });
    selfDestroying->Add(1);
    Step(1);
    EXPECT_EQ(selfDestroying, nullptr);
}

} // namespace
