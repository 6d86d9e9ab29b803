/*
 * Feeds fake frames to the shared ticker and checks when its two signals fire. The fixture counts
 * Tick and stores the values passed by TimeTick, and the tests step time and compare both with
 * what they expect. The interval is 0.05 s until a test sets another, so one 0.03 s frame falls
 * short and two, 0.06 s, reach it.
 */
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "framework/Timers/TimerScene.h"

#include <cmath>
#include <vector>

namespace {

using TimerTesting::TimerScene;

class TimerTickerTest : public TimerScene {
protected:
    TimerTickerTest() {
        _tick = Ticker->Tick().Subscribe([this] { ++Ticks; });
        _timeTick = Ticker->TimeTick().Subscribe([this](float t) { TimeTicks.push_back(t); });
    }
    int Ticks = 0;
    std::vector<float> TimeTicks;

private:
    Vorn::ScopedConnection _tick;
    Vorn::ScopedConnection _timeTick;
};

TEST_F(TimerTickerTest, TicksEverySecondFrameOfThirtyMilliseconds) {
    for (int frame = 0; frame < 6; ++frame) {
        Step(0.03);
        // Integer division gives 0, 1, 1, 2, 2, 3. The 0.01 s over the interval is dropped at a
        // tick; if it carried over, the later ticks would drift earlier.
        EXPECT_EQ(Ticks, (frame + 1) / 2) << "after frame " << frame;
    }
    ASSERT_EQ(TimeTicks.size(), 3u);
    for (float t : TimeTicks) {
        EXPECT_NEAR(t, 0.06f, 1e-6f);
    }
}

TEST_F(TimerTickerTest, LongFrameGivesOneTickAndDropsTheExcess) {
    Step(1.0);
    EXPECT_EQ(Ticks, 1);
    ASSERT_EQ(TimeTicks.size(), 1u);
    EXPECT_FLOAT_EQ(TimeTicks[0], 1.0f);
    Step(0.03); // the 0.95 s over the interval were not kept
    EXPECT_EQ(Ticks, 1);
}

TEST_F(TimerTickerTest, FollowsTheTimeScaleAndStaysStillWhenInactive) {
    Engine::Time::SetTimeScale(2.0);
    Step(0.03);
    // At scale 2 the 0.03 s frame counts as 0.06 s, so a single frame ticks.
    EXPECT_EQ(Ticks, 1);
    Engine::Time::SetTimeScale(0.0);
    Step(1.0);
    EXPECT_EQ(Ticks, 1);
    Engine::Time::SetTimeScale(1.0);

    Ticker->SetActive(false);
    Step(1.0);
    EXPECT_EQ(Ticks, 1);
    Ticker->SetActive(true);
    Step(0.06);
    EXPECT_EQ(Ticks, 2);
}

TEST_F(TimerTickerTest, OnTickFiresTickAloneAndLeavesTheAccumulator) {
    Step(0.03);
    Ticker->OnTick();
    EXPECT_EQ(Ticks, 1);
    EXPECT_TRUE(TimeTicks.empty());
    Step(0.03); // 0.06 accumulated: the direct tick did not reset it
    EXPECT_EQ(Ticks, 2);
    ASSERT_EQ(TimeTicks.size(), 1u);
    EXPECT_NEAR(TimeTicks[0], 0.06f, 1e-6f);
}

TEST_F(TimerTickerTest, IntervalIsSettableAndRefusesNonPositiveValues) {
    Engine::Log::Capture log;
    Ticker->SetInterval(0.5f);
    Ticker->SetInterval(0.0f);
    Ticker->SetInterval(std::nanf(""));
    EXPECT_FLOAT_EQ(Ticker->Interval(), 0.5f);
    EXPECT_EQ(log.Count(Engine::Log::Level::Warning), 2u);
    Step(0.25);
    EXPECT_EQ(Ticks, 0);
    // 0.25 + 0.25 is exactly 0.5, so reaching the interval is enough to tick.
    Step(0.25);
    EXPECT_EQ(Ticks, 1);
}

} // namespace
