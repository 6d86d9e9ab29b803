#pragma once
// A headless scene with the shared ticker on a fake clock, stepped frame by frame.

#include "engine/core/Runtime.h"
#include "engine/time/Clock.h"
#include "framework/Timers/TimerTicker.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace TimerTesting {

// Sets the process time zone for one test and puts the old one back.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* tz) {
        if (const char* old = std::getenv("TZ")) {
            _old = old;
        }
        ::setenv("TZ", tz, 1);
        ::tzset();
    }
    ~ScopedTimeZone() {
        if (_old) {
            ::setenv("TZ", _old->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> _old;
};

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
