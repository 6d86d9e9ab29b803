#pragma once
// WorldClockStart: starts the world clock once the game scene is initialized, as the tutorial's
// finishing step does on every game start; until then the in-game time stands still. It is the whole of
// the tutorial's run until the tutorial's parts exist, and gives way to the tutorial's root then.
//
// Supports: the start-up step (it listens for Initialized), the clock already running (nothing more).
// Does not support: marking the tutorial completed (only the tutorial itself may).

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"
#include "framework/Initialization/Interfaces.h"

namespace Game::Core::World {
class WorldTime;
}

namespace Game::Tutorial {

class WorldClockStart final : public Engine::Behaviour, public Vorn::Initialization::IThreadInitiation {
public:
    // The clock to start; WorldTime::Instance() when unset.
    void SetWorldTime(Core::World::WorldTime* worldTime) { _worldTime = worldTime; }
    void Init() override;

protected:
    void OnDestroy() override { _initialized.Disconnect(); }

private:
    void OnInitialized();

    Core::World::WorldTime* _worldTime = nullptr;
    Vorn::ScopedConnection _initialized;
};

} // namespace Game::Tutorial
