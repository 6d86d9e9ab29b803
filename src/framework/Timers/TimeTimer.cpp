#include "framework/Timers/TimeTimer.h"

#include "engine/log/Log.h"
#include "framework/Timers/TimerTicker.h"

#include <cmath>

namespace Vorn::Time::Timer {

using Engine::Clock;
using Engine::DateTime;

TimeTimer::TimeTimer() = default;

TimeTimer::TimeTimer(const TimerData& timerData) : TimeTimer() {
    Add(timerData);
}

// The scoped connections leave the ticker.
TimeTimer::~TimeTimer() {
    if (_destroyed != nullptr) {
        *_destroyed = true;
    }
}

bool TimeTimer::FireStarted() {
    bool destroyed = false;
    bool* outer = _destroyed;
    _destroyed = &destroyed;
    _started.Invoke();
    if (destroyed) {
        if (outer != nullptr) {
            *outer = true;
        }
        return false;
    }
    _destroyed = outer;
    return true;
}

void TimeTimer::Add(const TimerData& timerData) {
    const DateTime now = Clock::UtcNow();
    const DateTime end = timerData.EndDate == 0 ? now : Clock::FromFileTimeUtc(timerData.EndDate);
    const DateTime start = timerData.StartDate == 0 ? now : Clock::FromFileTimeUtc(timerData.StartDate);
    if (!timerData.IsActive || Clock::SecondsBetween(now, end) <= 0.0) {
        return;
    }
    _startTime = start;
    _endTime = end;
    _isActive = true;
    Subscribe(); // once, even when the timer was already running
    if (FireStarted()) {
        Refresh();
    }
}

void TimeTimer::Add(double seconds) {
    if (!std::isfinite(seconds)) {
        Engine::Log::Warning("TimeTimer: cannot add {} seconds; ignored", seconds);
        return;
    }
    if (_isActive) {
        _endTime = _endTime.AddSeconds(seconds);
    } else {
        const DateTime now = Clock::UtcNow();
        _isActive = true;
        _startTime = now;
        _endTime = now.AddSeconds(seconds);
        Subscribe();
        if (!FireStarted()) {
            return;
        }
    }
    Refresh();
}

void TimeTimer::Reduce(double seconds) {
    if (!_isActive) {
        return;
    }
    if (!std::isfinite(seconds)) {
        Engine::Log::Warning("TimeTimer: cannot take off {} seconds; ignored", seconds);
        return;
    }
    _endTime = _endTime.AddSeconds(-seconds);
    Refresh();
}

void TimeTimer::Refresh() {
    if (!_isActive) {
        return; // a Started handler may have stopped it already
    }
    const double left = Clock::SecondsBetween(Clock::UtcNow(), _endTime);
    if (left <= 0.0) {
        Stop();
        return;
    }
    _leftTime = left;
    _tick.Invoke(_leftTime);
}

void TimeTimer::Stop() {
    _isActive = false;
    _leftTime = 0.0;
    Unsubscribe();
    _stopped.Invoke();
}

double TimeTimer::GetProgress() const {
    const double target = TargetTime();
    // A timer that never ran (or ran for no time) has nothing left rather than a division by zero.
    return target > 0.0 ? _leftTime / target : 0.0;
}

TimerData TimeTimer::GetData() const {
    const DateTime now = Clock::UtcNow();
    // The end the timer holds, not now plus a time left that only the ticks refresh: a save between
    // ticks must not push the end out by the time since the last one.
    return TimerData{
        .IsActive = _isActive,
        .StartDate = Clock::ToFileTime(now),
        .EndDate = Clock::ToFileTime(_isActive ? _endTime : now),
    };
}

DateTime TimeTimer::StartTime() const {
    return Clock::ToLocal(_startTime);
}

DateTime TimeTimer::EndTime() const {
    return Clock::ToLocal(_endTime);
}

double TimeTimer::TargetTime() const {
    return Clock::SecondsBetween(_startTime, _endTime);
}

void TimeTimer::Subscribe() {
    if (!_tickerAppeared.IsConnected()) {
        _tickerAppeared = TimerTicker::Appeared().Subscribe([this] { ConnectTicker(); });
    }
    ConnectTicker();
}

void TimeTimer::ConnectTicker() {
    if (_tickConnection.IsConnected()) {
        return;
    }
    if (TimerTicker* ticker = TimerTicker::Instance()) {
        _tickConnection = ticker->Tick().Subscribe([this] { Refresh(); });
    }
}

void TimeTimer::Unsubscribe() {
    _tickConnection.Disconnect();
    _tickerAppeared.Disconnect();
}

} // namespace Vorn::Time::Timer
