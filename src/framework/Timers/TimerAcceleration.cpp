/*
 * Turns selections of a scene object into Reduce calls on a timer, announcing each one afterwards;
 * the derived class replaces the handler to limit the tap rate.
 */
#include "framework/Timers/TimerAcceleration.h"

#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace Vorn::Time::Timer {

void TimerAcceleration::Awake() {
    if (_temporary == nullptr || _selectable == nullptr) {
        Engine::Log::Error("TimerAcceleration on '{}': the timer or the selectable is not set", Name());
        return;
    }
    _connection = _selectable->Selected().Subscribe([this] { OnSelected(); });
}

void TimerAcceleration::OnSelected() {
    _temporary->Timer().Reduce(_time);
    _accelerated.Invoke();
}

void AntiClickingTimerAcceleration::Update() {
    _offsetTime += static_cast<float>(Engine::Time::DeltaTime());
}

void AntiClickingTimerAcceleration::OnSelected() {
    // An ignored tap does not restart the wait: with taps every 0.06 s, every second one counts.
    if (_offsetTime < 0.1f) {
        return;
    }
    _offsetTime = 0.0f;
    _temporary->Timer().Reduce(1.0);
    _accelerated.Invoke();
}

} // namespace Vorn::Time::Timer
