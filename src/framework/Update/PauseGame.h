#pragma once
// Reports how long the app was in the background.
//
// Supports: PauseEnded(seconds) on the return from the background, measured on UTC (a daylight-saving
// change during the pause does not add or remove an hour), followed by one ticker Tick so every timer
// refreshes at once; a second pause without a return in between restarts the measurement; a return
// without a pause does nothing.
// Does not support: telling apart a device-clock change from time really spent away.

#include "engine/time/Clock.h"
#include "framework/Events/Event.h"
#include "framework/Update/SingletonBehaviour.h"

namespace Vorn::Update {

class PauseGame final : public SingletonBehaviour<PauseGame> {
public:
    Vorn::Sink<double>& PauseEnded() { return _pauseEnded; } // seconds spent paused
    bool IsPause() const { return _isPause; }

protected:
    void OnAwake() override;
    void OnApplicationPause(bool paused) override;

private:
    Vorn::Event<double> _pauseEnded;
    bool _isPause = false;
    Engine::DateTime _pauseTime; // UTC instant the pause began
};

} // namespace Vorn::Update
