/*
 * Gathers frame time and fires both tick events once the interval is reached, and announces each
 * new ticker to waiting timers.
 */
#include "framework/Timers/TimerTicker.h"

#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace Vorn::Time::Timer {
namespace {

Vorn::Event<>& AppearedEvent() {
    // Belongs to no ticker, so timers can subscribe before the first one exists.
    static Vorn::Event<> appeared;
    return appeared;
}

} // namespace

Vorn::Sink<>& TimerTicker::Appeared() {
    return AppearedEvent();
}

void TimerTicker::OnAwake() {
    AppearedEvent().Invoke();
}

void TimerTicker::SetInterval(float seconds) {
    // Written as a negation so that NaN is refused too.
    if (!(seconds > 0.0f)) {
        Engine::Log::Warning("TimerTicker: interval {} is not a positive number of seconds; kept {}", seconds,
                             _interval);
        return;
    }
    _interval = seconds;
}

void TimerTicker::Update() {
    if (!_isActive) {
        return;
    }
    _deltaTime += static_cast<float>(Engine::Time::DeltaTime());
    if (_deltaTime < _interval) {
        return;
    }
    // At a 0.05 s interval, three 0.02 s frames report 0.06.
    const float elapsed = _deltaTime;
    _tick.Invoke();
    _timeTick.Invoke(elapsed);
    _deltaTime = 0.0f;
}

} // namespace Vorn::Time::Timer
