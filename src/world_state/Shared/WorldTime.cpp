#include "world_state/Shared/WorldTime.h"

#include "engine/time/Time.h"
#include "framework/Timers/TimerTicker.h"

#include <cmath>

namespace Game::Core::World {

using Engine::Clock;
using Engine::DateTime;
using Vorn::Time::Timer::TimerTicker;

namespace {

// The in-game clock only adds time to its own local reading, so it may read an hour that the local
// spring-forward skips. No instant shows such a reading: its file time is the one of the same reading in
// standard time, which the reading one gap later shares. To load it back as it was, the save marks it
// with half a millisecond (the clock moves in whole milliseconds, so it never holds that part itself).
constexpr std::int64_t TicksPerMillisecond = DateTime::TicksPerSecond / 1000;
constexpr std::int64_t SkippedHourMark = TicksPerMillisecond / 2;

bool IsSkipped(DateTime local) {
    return Clock::ToLocal(Clock::ToUniversal(local)).Ticks() != local.Ticks();
}

std::int64_t ToSavedFileTime(DateTime local) {
    const std::int64_t fileTime = Clock::ToFileTime(local);
    if (fileTime <= 0 || !IsSkipped(local)) {
        return fileTime;
    }
    return fileTime - fileTime % TicksPerMillisecond + SkippedHourMark;
}

DateTime FromSavedFileTime(std::int64_t fileTime) {
    if (fileTime > 0 && fileTime % TicksPerMillisecond == SkippedHourMark) {
        const std::int64_t standard = fileTime - SkippedHourMark;
        const DateTime utc = Clock::FromFileTimeUtc(standard);
        // The gap is the change of offset at the spring-forward just before this instant.
        const std::int64_t gap =
            Clock::UtcOffsetSeconds(utc) - Clock::UtcOffsetSeconds(utc.AddSeconds(-86400));
        if (gap > 0) {
            const DateTime skipped = Clock::ToLocal(utc).AddSeconds(-static_cast<double>(gap));
            if (IsSkipped(skipped) && Clock::ToFileTime(skipped) == standard) {
                return skipped;
            }
        }
    }
    return Clock::FromFileTime(fileTime);
}

} // namespace

WorldTime::WorldTime(std::int64_t fileTime) {
    if (_instance == nullptr) {
        _instance = this;
    }
    _value = FromSavedFileTime(fileTime);
    _valueChanged.Invoke(_value);
    SetTime();
}

WorldTime::~WorldTime() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

void WorldTime::SetValue(DateTime value) {
    _value = value;
    _valueChanged.Invoke(_value);
}

void WorldTime::Start() {
    if (_isActive) {
        return;
    }
    _isActive = true;
    // The state is built before the game scene brings its ticker, and a scene change replaces it: the
    // running clock joins each ticker that appears.
    _tickerAppeared = TimerTicker::Appeared().Subscribe([this] { ConnectTicker(); });
    ConnectTicker();
}

void WorldTime::ConnectTicker() {
    if (_tickConnection.IsConnected()) {
        return;
    }
    if (TimerTicker* ticker = TimerTicker::Instance()) {
        _tickConnection = ticker->Tick().Subscribe([this] { OnTick(); });
        _lastTime = Engine::Time::TimeSinceStartup();
    }
}

void WorldTime::Stop() {
    if (!_isActive) {
        return;
    }
    _isActive = false;
    _tickConnection.Disconnect();
    _tickerAppeared.Disconnect();
}

void WorldTime::OnTick() {
    const double now = Engine::Time::TimeSinceStartup();
    AddTime(static_cast<float>(SpeedMultiplier * ((now - _lastTime) * SecondsInMinute)));
    _lastTime = now;
}

void WorldTime::AddTime(float seconds) {
    // A date-time addition rounded to the nearest millisecond.
    const auto milliseconds = static_cast<std::int64_t>(std::llround(static_cast<double>(seconds) * 1000.0));
    _value = _value.AddTicks(milliseconds * (DateTime::TicksPerSecond / 1000));
    _valueChanged.Invoke(_value);
    SetTime();
}

void WorldTime::SetTime() {
    const int hour = _value.Hour();
    if (hour != _hour) {
        _hour = hour;
        _hourChanged.Invoke(hour);
    }
    const int minute = _value.Minute();
    if (minute != _minute) {
        _minute = minute;
        // The night speed first: the accrual divides each payment by the clock's speed, and the
        // payment made on entering a window pays for that window, so it must see the speed the window
        // runs at (at 06:00 the day's, at 00:00 the night's). The schedule next, so what the prisoners
        // do follows the new minute before any of them is released; the releases, then the accrual.
        for (Vorn::Event<int>& step : _steps) {
            step.Invoke(minute);
        }
        _minuteChanged.Invoke(minute);
    }
}

std::int64_t WorldTime::GetStateData() const {
    return ToSavedFileTime(_value);
}

} // namespace Game::Core::World
