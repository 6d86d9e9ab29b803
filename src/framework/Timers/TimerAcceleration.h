#pragma once
// Taps that shorten a running timer.
//
// Supports: TimerAcceleration (each selection takes _time seconds off, 1 unless set, then fires
// Accelerated); AntiClickingTimerAcceleration (one second per tap, at most one tap per 0.1 s of scaled
// frame time; faster taps are ignored). Both follow their designer-set selectable from creation to
// destruction.
// Does not support: a missing timer or selectable (logged at creation; the taps then do nothing).

#include "engine/core/Behaviour.h"
#include "framework/Collections/SelectableBehaviour.h"
#include "framework/Events/Event.h"
#include "framework/Timers/ITemporary.h"

namespace Vorn::Time::Timer {

class TimerAcceleration : public Engine::Behaviour {
public:
    Vorn::Sink<>& Accelerated() { return _accelerated; }
    // Designer settings, before creation.
    void Setup(TemporaryBehaviour* temporary, Vorn::Common::Selectable::SelectableBehaviour* selectable) {
        _temporary = temporary;
        _selectable = selectable;
    }
    void SetTime(float seconds) { _time = seconds; }

protected:
    void Awake() override;
    void OnDestroy() override { _connection.Disconnect(); }
    virtual void OnSelected();

    TemporaryBehaviour* _temporary = nullptr;
    Vorn::Common::Selectable::SelectableBehaviour* _selectable = nullptr;
    Vorn::Event<> _accelerated;

private:
    float _time = 1.0f; // seconds taken off per tap
    Vorn::ScopedConnection _connection;
};

class AntiClickingTimerAcceleration final : public TimerAcceleration {
protected:
    void Update() override;
    void OnSelected() override;

private:
    float _offsetTime = 0.0f; // seconds since the last counted tap
};

} // namespace Vorn::Time::Timer
