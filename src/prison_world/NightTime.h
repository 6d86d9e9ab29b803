#pragma once
// NightTime: the world clock runs faster at night. From 00:00 to 05:59 its speed multiplier is the
// night one (4 by default), from 06:00 the standard one (1); the rule is applied at Init and then at
// every world minute (the minute's first step), and the clock's multiplier is set only when it changes.
// The profit accrual divides each payment by the multiplier, so the night does not raise the money
// per real second.

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"
#include "framework/Initialization/Interfaces.h"

namespace Game::Core::World {
class WorldTime;
}

namespace Game::GameWorld {

class NightTime final : public Engine::Behaviour,
                        public Vorn::Initialization::IThreadInitiation,
                        public Vorn::Initialization::IDestroyable {
public:
    static constexpr int NightEndHour = 6; // hours 0 to 5 are the night

    // Scene data, set before Init. Multipliers below 1 are refused (logged).
    void SetWorldTime(Core::World::WorldTime* worldTime) { _worldTime = worldTime; }
    void SetMultipliers(int standard, int night);
    int StandardMultiplier() const { return _standartMuptiplier; }
    int NightMultiplier() const { return _speedMultiplier; }

    void Init() override;
    void Destroy() override { _minuteChanged.Disconnect(); }

protected:
    void OnDestroy() override { _minuteChanged.Disconnect(); }

private:
    void Apply();

    Core::World::WorldTime* _worldTime = nullptr;
    int _currentMultiplier = 0;
    int _standartMuptiplier = 1;
    int _speedMultiplier = 4;
    Vorn::ScopedConnection _minuteChanged;
};

} // namespace Game::GameWorld
