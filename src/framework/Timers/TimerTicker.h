#pragma once
// The one periodic tick all timed game work hangs on.
//
// Supports: an interval (0.05 s unless set), scaled frame time accumulated each frame while active,
// Tick then TimeTick(accumulated seconds) at most once per frame (the excess over the interval is
// dropped), and OnTick() to fire Tick at once (the return from the background uses it).
// Timers started while no ticker exists (the state is built before the game scene), or whose ticker
// went away, join the next ticker that is created through the static Appeared event.
// Does not support: catching up several intervals after a long frame.

#include "framework/Events/Event.h"
#include "framework/Update/SingletonBehaviour.h"

namespace Vorn::Time::Timer {

class TimerTicker final : public Vorn::Update::SingletonBehaviour<TimerTicker> {
public:
    Vorn::Sink<>& Tick() { return _tick; }
    Vorn::Sink<float>& TimeTick() { return _timeTick; } // seconds since the previous tick

    void SetActive(bool isActive) { _isActive = isActive; }
    bool IsActive() const { return _isActive; }
    // Fires Tick now, outside the interval; the accumulator is not touched.
    void OnTick() { _tick.Invoke(); }

    // Fires when a ticker becomes the instance.
    static Vorn::Sink<>& Appeared();

    // Designer setting, seconds; values that are not positive numbers are refused (logged).
    void SetInterval(float seconds);
    float Interval() const { return _interval; }

protected:
    void OnAwake() override;
    void Update() override;

private:
    float _interval = 0.05f;
    Vorn::Event<> _tick;
    Vorn::Event<float> _timeTick;
    float _deltaTime = 0.0f;
    bool _isActive = false;
};

} // namespace Vorn::Time::Timer
