/*
 * Runs a countdown on the seconds a ticker reports. Start records the times and joins the ticker;
 * each step, from the ticker or from Reduce, goes through OnTimeTick, which either reports the
 * time left or ends the run through Stop and then Completed. The two connections exist only while
 * the timer is active.
 */
#include "framework/Timers/ProgressTimer.h"

#include "engine/log/Log.h"
#include "framework/Timers/TimerTicker.h"

#include <cmath>
#include <limits>

namespace Vorn::Time::Timer {

ProgressTimer::ProgressTimer() = default;

ProgressTimer::ProgressTimer(const ProgressTimerData& timerData) : ProgressTimer() {
    if (timerData.IsActive) {
        Start(timerData.TargetTime, timerData.LeftTime);
    }
}

ProgressTimer::~ProgressTimer() {
    if (_destroyed != nullptr) {
        *_destroyed = true;
    }
}

void ProgressTimer::Start(double targetSeconds, double leftSeconds) {
    _targetTime = targetSeconds;
    _leftTime = leftSeconds == 0.0 ? targetSeconds : leftSeconds;
    _timeTickConnection.Disconnect(); // never subscribed twice
    _isActive = true;
    // Kept across a restart; it lets a timer started before any ticker exists begin counting once
    // one appears.
    if (!_tickerAppeared.IsConnected()) {
        _tickerAppeared = TimerTicker::Appeared().Subscribe([this] { ConnectTicker(); });
    }
    ConnectTicker();
    _started.Invoke();
}

void ProgressTimer::ConnectTicker() {
    if (_timeTickConnection.IsConnected()) {
        return;
    }
    if (TimerTicker* ticker = TimerTicker::Instance()) {
        _timeTickConnection = ticker->TimeTick().Subscribe([this](float t) { OnTimeTick(t); });
    }
}

void ProgressTimer::Reduce(double seconds) {
    if (!_isActive) {
        return;
    }
    if (std::isnan(seconds)) {
        Engine::Log::Warning("ProgressTimer: cannot take off NaN seconds; ignored");
        return;
    }
    // Taken as a float like a tick; beyond a float's range it is an infinity, not a faulty cast.
    constexpr double Largest = std::numeric_limits<float>::max();
    float step = 0.0f;
    if (seconds > Largest) {
        step = std::numeric_limits<float>::infinity();
    } else if (seconds < -Largest) {
        step = -std::numeric_limits<float>::infinity();
    } else {
        step = static_cast<float>(seconds);
    }
    OnTimeTick(step);
}

// With 0.3 s left, a 0.5 s step gives -0.2, which Stop resets to 0. A negative step lengthens the
// countdown.
void ProgressTimer::OnTimeTick(float seconds) {
    _leftTime -= seconds;
    if (_leftTime > 0.0) {
        _tick.Invoke(_leftTime);
        return;
    }
    bool destroyed = false;
    // Steps can nest when a Stopped handler restarts the timer and reduces it, so the outer step's
    // flag is saved and told about a destruction too.
    bool* outer = _destroyed;
    _destroyed = &destroyed;
    Stop();
    if (destroyed) {
        if (outer != nullptr) {
            *outer = true;
        }
        return; // a Stopped handler destroyed the timer
    }
    _destroyed = outer;
    _completed.Invoke();
}

void ProgressTimer::Stop() {
    if (!_isActive) {
        return;
    }
    _timeTickConnection.Disconnect();
    _tickerAppeared.Disconnect();
    // State is settled before Stopped fires, so a handler sees an idle timer and may start it
    // again.
    _isActive = false;
    _leftTime = 0.0;
    _stopped.Invoke();
}

double ProgressTimer::GetProgress() const {
    // A zero target would divide by zero. Otherwise 30 s left of 120 gives 0.25.
    return _targetTime == 0.0 ? 1.0 : _leftTime / _targetTime;
}

} // namespace Vorn::Time::Timer
