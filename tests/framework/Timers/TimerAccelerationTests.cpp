/*
 * Checks that selecting an object takes time off a running countdown, and that the anti-clicking
 * variant ignores taps that follow too closely. Tappable puts a timer, a tap source and an
 * acceleration on one object and connects them; the tests start the countdown, call Select and
 * read the time left.
 */
#include "framework/Timers/ProgressTimer.h"
#include "framework/Timers/TimerAcceleration.h"
#include "framework/Timers/TimerScene.h"

namespace {

using TimerTesting::TimerScene;
using Vorn::Common::Selectable::SelectableBehaviour;
using Vorn::Time::Timer::AntiClickingTimerAcceleration;
using Vorn::Time::Timer::ITimer;
using Vorn::Time::Timer::ProgressTimer;
using Vorn::Time::Timer::TemporaryBehaviour;
using Vorn::Time::Timer::TimerAcceleration;

class Work final : public TemporaryBehaviour {
public:
    ITimer& Timer() override { return Countdown; }
    ProgressTimer Countdown;
};

// The pointers are borrowed from components of an object created in the runtime, so they must not
// be used once that object is gone.
template <class Acceleration> struct Tappable {
    explicit Tappable(Engine::Runtime& runtime, float time = 0.0f) {
        Engine::GameObject& object = runtime.CreateObject("manager");
        Engine::Runtime::BuildScope build(runtime);
        work = &object.AddComponent<Work>();
        tap = &object.AddComponent<SelectableBehaviour>();
        acceleration = &object.AddComponent<Acceleration>();
        acceleration->Setup(work, tap);
        // A time of 0 keeps the acceleration's own default, which the tests below show to be one
        // second per tap.
        if (time > 0.0f) {
            acceleration->SetTime(time);
        }
    }
    Work* work = nullptr;
    SelectableBehaviour* tap = nullptr;
    Acceleration* acceleration = nullptr;
};

class TimerAccelerationTest : public TimerScene {};

TEST_F(TimerAccelerationTest, EachTapTakesTimeOff) {
    Tappable<TimerAcceleration> plain(Runtime);
    Tappable<TimerAcceleration> strong(Runtime, 2.5f);
    int accelerated = 0;
    auto c = plain.acceleration->Accelerated().Subscribe([&] { ++accelerated; });
    plain.work->Countdown.Start(10, 0);
    strong.work->Countdown.Start(10, 0);
    plain.tap->Select();
    plain.tap->Select();
    strong.tap->Select();
    EXPECT_DOUBLE_EQ(plain.work->Countdown.LeftTime(), 8);
    EXPECT_DOUBLE_EQ(strong.work->Countdown.LeftTime(), 7.5);
    // Only the plain acceleration is subscribed to, so the strong one's tap is not counted.
    EXPECT_EQ(accelerated, 2);
    c.Disconnect();
}

TEST_F(TimerAccelerationTest, AntiClickingCountsAtMostTenTapsASecond) {
    Ticker->SetActive(false); // only the taps move the timer here
    Tappable<AntiClickingTimerAcceleration> tappable(Runtime);
    int counted = 0;
    auto c = tappable.acceleration->Accelerated().Subscribe([&] { ++counted; });
    tappable.work->Countdown.Start(100, 0);
    tappable.tap->Select(); // within 0.1 s of creation: ignored
    EXPECT_EQ(counted, 0);
    for (int frame = 0; frame < 32; ++frame) {
        Step(1.0 / 32.0); // exact in binary, so the 0.1 s threshold falls on every fourth frame
        tappable.tap->Select();
    }
    // Three frames make 0.09375 s, still under the threshold, and four make 0.125 s. So 32 / 4 = 8
    // taps count, and 100 - 8 = 92 seconds are left.
    EXPECT_EQ(counted, 8);
    EXPECT_DOUBLE_EQ(tappable.work->Countdown.LeftTime(), 92);
    c.Disconnect();
}

} // namespace
