#pragma once
// A countdown on the device's wall clock: it keeps running while the game is closed (room, block and
// sector openings, the temporary money bonus).
//
// Supports: starting from a save record or a number of seconds, extending and shortening, a refresh on
// every ticker Tick (Tick(left seconds) while running, Stop when the end is reached; there is no
// separate completion event), progress, and a fresh save record. Durations are taken on UTC, so a
// daylight-saving change never moves a timer by an hour; the record's dates are file times.
// Does not support: pausing. Changing the device clock moves the timer (it trusts the clock).

#include "engine/time/Clock.h"
#include "framework/Events/Event.h"
#include "framework/Timers/ITimer.h"
#include "framework/Timers/TimerData.h"

namespace Vorn::Time::Timer {

class TimerTicker;

class TimeTimer final : public ITimer {
public:
    TimeTimer();
    explicit TimeTimer(const TimerData& timerData);
    ~TimeTimer() override;
    TimeTimer(const TimeTimer&) = delete;
    TimeTimer& operator=(const TimeTimer&) = delete;

    // Runs the record's timer when it is active and its end is still ahead; otherwise nothing happens.
    void Add(const TimerData& timerData);
    // Extends a running timer, or starts one that ends this many seconds from now.
    void Add(double seconds);
    void Reduce(double seconds) override;
    void Stop() override;
    double GetProgress() const override;
    TimerData GetData() const;

    Vorn::Sink<>& Started() override { return _started; }
    Vorn::Sink<>& Stopped() override { return _stopped; }
    Vorn::Sink<double>& Tick() override { return _tick; }
    bool IsActive() const override { return _isActive; }
    double LeftTime() const override { return _leftTime; }

    Engine::DateTime StartTime() const; // local
    Engine::DateTime EndTime() const;   // local
    double TargetTime() const;          // seconds from start to end

private:
    void Subscribe();
    void ConnectTicker();
    void Unsubscribe();
    void Refresh();
    // Fires Started; false when a handler destroyed the timer (nothing of it may be touched then).
    bool FireStarted();

    Vorn::Event<> _started;
    Vorn::Event<> _stopped;
    Vorn::Event<double> _tick;
    bool _isActive = false;
    Engine::DateTime _startTime; // UTC
    Engine::DateTime _endTime;   // UTC
    double _leftTime = 0.0;      // seconds
    Vorn::ScopedConnection _tickConnection;
    Vorn::ScopedConnection _tickerAppeared; // while active: joins a ticker created later
    bool* _destroyed = nullptr;             // set while Started fires
};

} // namespace Vorn::Time::Timer
