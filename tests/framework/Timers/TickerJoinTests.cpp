/*
 * Checks that timers started while no ticker exists wait for one, join it when it appears, and
 * move to its successor when it is destroyed. A wall-clock timer and a frame-time timer run side
 * by side, so the test moves the fake clock and the runtime's frame together.
 */
#include "engine/core/Runtime.h"
#include "engine/time/Clock.h"
#include "framework/Timers/ProgressTimer.h"
#include "framework/Timers/TimeTimer.h"
#include "framework/Timers/TimerTicker.h"

#include <gtest/gtest.h>

namespace {

using Vorn::Time::Timer::ProgressTimer;
using Vorn::Time::Timer::TimerTicker;
using Vorn::Time::Timer::TimeTimer;

TimerTicker& MakeTicker(Engine::Runtime& runtime) {
    // The component belongs to the object created in the runtime, so the reference is good only
    // until that object is destroyed.
    auto& ticker = runtime.CreateObject("Ticker").AddComponent<TimerTicker>();
    ticker.SetActive(true);
    return ticker;
}

// The state is built (and its timers started from the save) before the scene with the ticker exists.
TEST(TickerJoinTest, TimersStartedBeforeAnyTickerJoinTheFirstAndFollowAReplacement) {
    Engine::FakeClock clock;
    Engine::Clock::SetCurrent(&clock);
    Engine::Runtime runtime;
    ASSERT_EQ(TimerTicker::Instance(), nullptr);

    TimeTimer wall;
    wall.Add(100);
    ProgressTimer progress;
    progress.Start(100, 0);
    int wallTicks = 0;
    auto c = wall.Tick().Subscribe([&](double) { ++wallTicks; });
    wallTicks = 0;

    TimerTicker* first = &MakeTicker(runtime);
    // The wall timer reads the clock and the progress timer counts frame time; moving only one of
    // them would leave the other at 100.
    clock.AdvanceSeconds(1);
    runtime.StepFrame(1);
    EXPECT_EQ(wallTicks, 1);
    EXPECT_DOUBLE_EQ(wall.LeftTime(), 99);
    EXPECT_DOUBLE_EQ(progress.LeftTime(), 99);

    runtime.Destroy(first->GetGameObject()); // e.g. a scene change
    // This frame passes with no ticker to hand it on, so its 0.01 s are not taken from the
    // progress timer, which is still expected near 98 after the next full second.
    runtime.StepFrame(0.01);
    MakeTicker(runtime);
    clock.AdvanceSeconds(1);
    runtime.StepFrame(1);
    EXPECT_EQ(wallTicks, 2);
    EXPECT_NEAR(progress.LeftTime(), 98, 1e-6);
    // Only the wall timer listens to Tick; a count of 2 would mean it had joined twice.
    EXPECT_EQ(TimerTicker::Instance()->Tick().SubscriberCount(), 1u);

    wall.Stop();
    progress.Stop();
    EXPECT_EQ(TimerTicker::Appeared().SubscriberCount(), 0u); // idle timers wait for nothing
    c.Disconnect();
    // The clock is a local object, so the global pointer is cleared before it goes out of scope.
    Engine::Clock::SetCurrent(nullptr);
}

} // namespace
