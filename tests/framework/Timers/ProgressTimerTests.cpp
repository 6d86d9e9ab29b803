/*
 * Checks a countdown that is driven by the frame time its ticker passes on rather than by a clock.
 * The fixture sets the ticker's interval, Step advances the scene, and a Recorder gathers the
 * timer's events so that their order can be compared. Start, Reduce and Stop lead through the same
 * small life cycle: started, then ticks with the time left, then stopped, and completed only when
 * the time ran out. The later tests cover saving, restoring and destroying a timer, also from
 * inside its own handlers.
 */
#include "framework/Timers/ProgressTimer.h"
#include "framework/Timers/TimerScene.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using TimerTesting::TimerScene;
using Vorn::Time::Timer::ProgressTimer;
using Vorn::Time::Timer::ProgressTimerData;

// Records a timer's events as text, in order.
struct Recorder {
    // The handlers capture this, so a recorder must stay where it was built while they are
    // connected. It is created after the timer in the tests and so goes away before it.
    explicit Recorder(ProgressTimer& timer) {
        Connections.emplace_back(timer.Started().Subscribe([this] { Log.push_back("started"); }));
        Connections.emplace_back(timer.Stopped().Subscribe([this] { Log.push_back("stopped"); }));
        Connections.emplace_back(timer.Completed().Subscribe([this] { Log.push_back("completed"); }));
        Connections.emplace_back(timer.Tick().Subscribe([this](double left) { Lefts.push_back(left); }));
    }
    std::vector<std::string> Log;
    std::vector<double> Lefts;
    std::vector<Vorn::ScopedConnection> Connections;
};

using Events = std::vector<std::string>;

class ProgressTimerTest : public TimerScene {
protected:
    ProgressTimerTest() { Ticker->SetInterval(0.5f); } // ticks of exactly 0.5 s with 0.5 s frames
};

TEST_F(ProgressTimerTest, CountsDownOnTickerTimeThenStopsAndCompletes) {
    ProgressTimer timer;
    Recorder events(timer);
    // The second argument is the time left to begin with, and 0 stands for the full target: here
    // 10 of 10 remain, while Start(10, 4) begins with 4 left.
    timer.Start(10, 0);
    EXPECT_EQ(timer.LeftTime(), 10);
    EXPECT_EQ(timer.GetProgress(), 1.0);
    for (int i = 0; i < 19; ++i) {
        Step(0.5);
    }
    // 19 steps of 0.5 s take 9.5 s from 10. Halves are exact in binary, so a plain equality holds.
    EXPECT_EQ(timer.LeftTime(), 0.5);
    EXPECT_DOUBLE_EQ(timer.GetProgress(), 0.05);
    EXPECT_EQ(events.Log, (Events{"started"}));
    Step(0.5);
    EXPECT_EQ(events.Log, (Events{"started", "stopped", "completed"}));
    EXPECT_EQ(timer.LeftTime(), 0);
    EXPECT_FALSE(timer.IsActive());
    // Neither Start nor the step that ends the countdown sends a Tick, which leaves 19 ticks for
    // 20 steps.
    EXPECT_EQ(events.Lefts.size(), 19u);
    Step(0.5); // no longer subscribed
    EXPECT_EQ(events.Log.size(), 3u);
}

TEST_F(ProgressTimerTest, RestartingARunningTimerSubscribesOnce) {
    ProgressTimer timer;
    Recorder events(timer);
    timer.Start(10, 4);
    timer.Start(10, 4);
    Step(0.5);
    // A second subscription would take 0.5 s twice in the one step and report 3.5 and then 3.
    EXPECT_EQ(events.Lefts, (std::vector<double>{3.5}));
    EXPECT_EQ(events.Log, (Events{"started", "started"}));
}

TEST_F(ProgressTimerTest, ReduceStepsARunningTimerAndIgnoresAnIdleOne) {
    ProgressTimer idle;
    Recorder idleEvents(idle);
    idle.Reduce(3);
    EXPECT_TRUE(idleEvents.Log.empty());
    EXPECT_TRUE(idleEvents.Lefts.empty());

    ProgressTimer timer;
    Recorder events(timer);
    timer.Start(10, 0);
    timer.Reduce(3);
    // Reduce reports the new time left at once, 10 - 3 = 7, without waiting for the ticker.
    EXPECT_EQ(events.Lefts, (std::vector<double>{7}));
    timer.Reduce(1e300); // beyond a float: completes, no faulty cast
    EXPECT_EQ(events.Log, (Events{"started", "stopped", "completed"}));
    EXPECT_EQ(timer.LeftTime(), 0);
}

TEST_F(ProgressTimerTest, StopOnlyActsOnARunningTimer) {
    ProgressTimer timer;
    Recorder events(timer);
    timer.Stop();
    EXPECT_TRUE(events.Log.empty());
    timer.Start(5, 0);
    timer.Stop();
    timer.Stop();
    EXPECT_EQ(events.Log, (Events{"started", "stopped"}));
    // After a stop nothing is left, so the progress is 0; a timer that never had a target reports
    // 1 instead.
    EXPECT_EQ(timer.GetProgress(), 0.0);
}

TEST_F(ProgressTimerTest, SaveRecordRoundTrips) {
    ProgressTimer timer;
    timer.Start(8, 0);
    timer.Reduce(2);
    const ProgressTimerData data = timer.GetData();
    // The record holds the active flag, the target and the time left. 6 of 8 gives the 0.75
    // expected after restoring.
    EXPECT_EQ(data, (ProgressTimerData{true, 8, 6}));

    ProgressTimer restored(data);
    EXPECT_TRUE(restored.IsActive());
    EXPECT_EQ(restored.LeftTime(), 6);
    EXPECT_DOUBLE_EQ(restored.GetProgress(), 0.75);

    // An inactive record is dropped whole: its target and time left are not taken over either.
    ProgressTimer notRestored(ProgressTimerData{false, 8, 6});
    EXPECT_FALSE(notRestored.IsActive());
    EXPECT_EQ(notRestored.GetProgress(), 1.0); // no target yet
}

TEST_F(ProgressTimerTest, HandlersMayDestroyTheTimerAndGoneTimersAreNotCalled) {
    auto timer = std::make_unique<ProgressTimer>();
    bool completed = false;
    // Subscribed first, yet Stopped fires before Completed. Once the Stopped handler has destroyed
    // the timer, Completed must not follow.
    timer->Completed().Subscribe([&] { completed = true; });
    timer->Stopped().Subscribe([&] { timer.reset(); });
    timer->Start(1, 0);
    Step(0.5);
    Step(0.5); // runs out; the Stopped handler destroys it
    EXPECT_EQ(timer, nullptr);
    EXPECT_FALSE(completed);

    auto second = std::make_unique<ProgressTimer>();
    // Here the timer dies in its last event, so nothing may touch it after Completed returns.
    second->Completed().Subscribe([&] { second.reset(); });
    second->Start(0.5, 0);
    Step(0.5);
    EXPECT_EQ(second, nullptr);

    auto discarded = std::make_unique<ProgressTimer>();
    discarded->Start(100, 0);
    discarded.reset();
    Step(0.5); // the ticker no longer reaches it (the sanitizer build checks)
    EXPECT_EQ(Ticker->TimeTick().SubscriberCount(), 0u);
}

} // namespace
