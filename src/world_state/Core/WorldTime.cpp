/*
 * Runs the in-game clock: each tick turns the real time since the previous tick into game time,
 * adds it to the date and announces the new value, then a changed hour, then a changed minute. It
 * moves only between Start and Stop, and only while a ticker exists.
 */
#include "world_state/Core/WorldTime.h"

#include "engine/time/Time.h"
#include "framework/Timers/TimerTicker.h"

#include <cmath>

namespace Game::Core::World {

using Engine::Clock;
using Engine::DateTime;
using Vorn::Time::Timer::TimerTicker;

WorldTime::WorldTime(std::int64_t fileTime) {
    // The first clock made stays the instance; a later one works but is not registered, and its
    // destructor leaves the registration alone.
    if (_instance == nullptr) {
        _instance = this;
    }
    _value = Clock::FromFileTime(fileTime);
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
        // Counting starts at the moment of connection, so time spent stopped or without a ticker
        // is not added by the first tick.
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
    AddTime(static_cast<float>(SpeedMultiplier * ((now - _lastTime) * _secondsInMinute)));
    _lastTime = now;
}

void WorldTime::AddTime(float seconds) {
    // A date-time addition rounded to the nearest millisecond.
    const auto milliseconds = static_cast<std::int64_t>(std::llround(static_cast<double>(seconds) * 1000.0));
    // Ticks are added in whole milliseconds: 1.2346 s becomes 1235 ms, while 0.0004 s rounds to 0
    // and leaves the date unchanged.
    _value = _value.AddTicks(milliseconds * (DateTime::TicksPerSecond / 1000));
    _valueChanged.Invoke(_value);
    SetTime();
}

// Compares only the hour and minute numbers, so a jump from 9:05 to 12:05 fires the hour event
// once, with 12, and no minute event.
void WorldTime::SetTime() {
    const int hour = _value.Hour();
    if (hour != _hour) {
        _hour = hour;
        _hourChanged.Invoke(hour);
    }
    const int minute = _value.Minute();
    if (minute != _minute) {
        _minute = minute;
        _minuteChanged.Invoke(minute);
    }
}

std::int64_t WorldTime::GetStateData() const {
    return Clock::ToFileTime(_value);
}

} // namespace Game::Core::World
