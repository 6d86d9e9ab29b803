#pragma once
// A headless scene with the shared ticker on a fake clock, stepped frame by frame.

#include "engine/EngineTestSupport.h"
#include "engine/core/Runtime.h"
#include "engine/time/Clock.h"
#include "framework/Timers/TimerTicker.h"

#include <gtest/gtest.h>

namespace TimerTesting {

using EngineTests::ScopedTimeZone;

class TimerScene : public ::testing::Test {
protected:
    TimerScene() {
        Engine::Clock::SetCurrent(&Clock);
        Ticker = &Runtime.CreateObject("Ticker").AddComponent<Vorn::Time::Timer::TimerTicker>();
        Ticker->SetActive(true);
    }
    ~TimerScene() override { Engine::Clock::SetCurrent(nullptr); }

    // One frame of the given length; the wall clock moves with it.
    void Step(double seconds) {
        Clock.AdvanceSeconds(seconds);
        Runtime.StepFrame(seconds);
    }

    Engine::FakeClock Clock{Engine::DateTime::FromParts(2024, 6, 1, 12, 0, 0, 0, Engine::DateTimeKind::Utc)};
    Engine::Runtime Runtime;
    Vorn::Time::Timer::TimerTicker* Ticker = nullptr;
};

} // namespace TimerTesting
