#pragma once
// Scene displays of a running timer: its progress bar and its remaining time.
//
// Supports:
//  - TemporaryTimerDisplay (abstract): takes the timer of its ITemporary when created, sets the bar to
//    GetProgress() on Started and every Tick, and shows the bar's object only while the timer runs
//    (always, with _isActiveWait); ProgressTimerDisplay takes the ITemporary from a designer-set
//    TemporaryBehaviour;
//  - TimerDisplay: holds the timer a scene object shows (given by Init);
//  - TimerTimeDisplay: while enabled, writes TimeConvertor::ToString(left, format) into its text field on
//    every Tick of its TimerDisplay's timer (the timer is taken when enabled).
// Does not support: drawing (the UI's bars and text fields do that through IProgressive / ITextField).
// The timer must outlive the displays' subscriptions or be left alone once gone; they end with the
// display.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "framework/Events/Event.h"
#include "framework/Formatting/TimeFormat.h"
#include "framework/Timers/IProgressive.h"
#include "framework/Timers/ITemporary.h"

#include <vector>

namespace Vorn::Time::Timer {

class TemporaryTimerDisplay : public Engine::Behaviour {
public:
    // Designer settings, before creation. barObject is shown and hidden with the timer (may be null).
    void SetProgressBar(IProgressive* bar, Engine::GameObject* barObject) {
        _progressBar = bar;
        _progressBarObject = barObject;
    }
    void SetIsActiveWait(bool isActiveWait) { _isActiveWait = isActiveWait; }

protected:
    // Derived displays set _temporary first, then call this.
    void Awake() override;
    void OnDestroy() override { _connections.clear(); }

    ITemporary* _temporary = nullptr;

private:
    void ShowProgress();
    void ShowBar(bool shown);

    ITimer* _timer = nullptr;
    IProgressive* _progressBar = nullptr;
    Engine::GameObject* _progressBarObject = nullptr;
    bool _isActiveWait = false;
    std::vector<Vorn::ScopedConnection> _connections;
};

class ProgressTimerDisplay final : public TemporaryTimerDisplay {
public:
    void SetTemporary(TemporaryBehaviour* temporary) { _temporaryBehaviour = temporary; } // before creation

protected:
    void Awake() override {
        _temporary = _temporaryBehaviour;
        TemporaryTimerDisplay::Awake();
    }

private:
    TemporaryBehaviour* _temporaryBehaviour = nullptr;
};

class TimerDisplay final : public Engine::Behaviour {
public:
    void Init(ITimer* timer) { _timer = timer; }
    ITimer* Timer() const { return _timer; }

private:
    ITimer* _timer = nullptr;
};

class TimerTimeDisplay final : public Engine::Behaviour {
public:
    // Designer settings.
    void Setup(TimerDisplay* timerDisplay, ITextField* text, TimeFormat format) {
        _timerDisplay = timerDisplay;
        _text = text;
        _timeFormatType = format;
    }

protected:
    void OnEnable() override;
    void OnDisable() override { _tickConnection.Disconnect(); }

private:
    TimerDisplay* _timerDisplay = nullptr;
    ITextField* _text = nullptr;
    TimeFormat _timeFormatType = TimeFormat::TwoValuesWithText;
    Vorn::ScopedConnection _tickConnection;
};

} // namespace Vorn::Time::Timer
