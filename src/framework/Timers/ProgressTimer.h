#pragma once
// A countdown in ticker time: it advances only while the game runs, with the game's time scale
// (service points, rest and inspection points, managers' work).
//
// Supports: Start (restarting a running timer subscribes once), TimeTick steps, Reduce (a step of
// that many seconds, completion included), Stop, progress, the save record. Running out fires Stopped,
// then Completed; a handler may destroy the timer at either point.
// Does not support: pausing; NaN steps (refused, logged).

#include "framework/Events/Event.h"
#include "framework/Timers/ITimer.h"
#include "framework/Timers/TimerData.h"

namespace Vorn::Time::Timer {

class ProgressTimer final : public ITimer {
public:
    ProgressTimer();
    explicit ProgressTimer(const ProgressTimerData& timerData);
    ~ProgressTimer() override;
    ProgressTimer(const ProgressTimer&) = delete;
    ProgressTimer& operator=(const ProgressTimer&) = delete;

    // leftSeconds 0 means the whole target.
    void Start(double targetSeconds, double leftSeconds);
    void Reduce(double seconds) override;
    void Stop() override;
    double GetProgress() const override;
    ProgressTimerData GetData() const { return {_isActive, _targetTime, _leftTime}; }

    Vorn::Sink<>& Started() override { return _started; }
    Vorn::Sink<>& Stopped() override { return _stopped; }
    Vorn::Sink<>& Completed() { return _completed; }
    Vorn::Sink<double>& Tick() override { return _tick; }
    bool IsActive() const override { return _isActive; }
    double LeftTime() const override { return _leftTime; }
    double TargetTime() const { return _targetTime; }

private:
    void OnTimeTick(float seconds);
    void ConnectTicker();

    Vorn::Event<> _started;
    Vorn::Event<> _stopped;
    Vorn::Event<> _completed;
    Vorn::Event<double> _tick;
    bool _isActive = false;
    double _targetTime = 0.0; // seconds
    double _leftTime = 0.0;   // seconds
    Vorn::ScopedConnection _timeTickConnection;
    Vorn::ScopedConnection _tickerAppeared; // while active: joins a ticker created later
    bool* _destroyed = nullptr; // set while a step runs, so it stops if a handler destroyed the timer
};

} // namespace Vorn::Time::Timer
