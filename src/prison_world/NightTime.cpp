/*
 * Applies the day or night multiplier to the world clock, once at Init and then at each minute
 * step it subscribes to.
 */
#include "prison_world/NightTime.h"

#include "engine/log/Log.h"
#include "world_state/Shared/WorldTime.h"

namespace Game::GameWorld {

void NightTime::SetMultipliers(int standard, int night) {
    // One bad value refuses the pair: (2, 0) leaves both multipliers as they were.
    if (standard < 1 || night < 1) {
        Engine::Log::Error("[NightTime] Clock multipliers {} and {} must be at least 1; kept {} and {}",
                           standard, night, _standartMuptiplier, _speedMultiplier);
        return;
    }
    _standartMuptiplier = standard;
    _speedMultiplier = night;
}

void NightTime::Init() {
    if (_worldTime == nullptr) {
        _worldTime = Core::World::WorldTime::Instance();
    }
    if (_worldTime == nullptr) {
        Engine::Log::Error("[NightTime] There is no world clock; the night runs at the day's speed");
        return;
    }
    _minuteChanged =
        _worldTime->Step(Core::World::WorldTime::MinuteStep::NightSpeed).Subscribe([this](int) { Apply(); });
    Apply();
}

void NightTime::Apply() {
    const int multiplier = _worldTime->Value().Hour() < NightEndHour ? _speedMultiplier : _standartMuptiplier;
    // The field starts at 0, which no accepted multiplier equals, so the first call always writes
    // to the clock. Values set after Init reach it at the next minute step.
    if (multiplier == _currentMultiplier) {
        return;
    }
    _currentMultiplier = multiplier;
    _worldTime->SpeedMultiplier = static_cast<float>(multiplier);
}

} // namespace Game::GameWorld
