#include "framework/Update/PauseGame.h"

#include "framework/Timers/TimerTicker.h"

namespace Vorn::Update {

using Vorn::Time::Timer::TimerTicker;

void PauseGame::OnAwake() {
    // The ticker is looked up again on each return: it may be replaced after a scene change, and a
    // stored pointer would then dangle.
    TimerTicker::Instance();
}

void PauseGame::OnApplicationPause(bool paused) {
    if (paused) {
        _isPause = true;
        _pauseTime = Engine::Clock::UtcNow();
        return;
    }
    if (!_isPause) {
        return;
    }
    _isPause = false;
    const double seconds = Engine::Clock::SecondsBetween(_pauseTime, Engine::Clock::UtcNow());
    _pauseEnded.Invoke(seconds);
    if (TimerTicker* ticker = TimerTicker::Instance()) {
        ticker->OnTick();
    }
}

} // namespace Vorn::Update
