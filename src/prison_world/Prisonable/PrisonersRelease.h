#pragma once
// PrisonersRelease: in the schedule's release window, every ReleaseInterval minutes of the day, the
// prison releases ReleasePrisonerCount prisoners (fewer when it has fewer). The first release of a
// window comes at its first minute at or after ReleaseInterval; leaving the window starts over.

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"
#include "framework/Initialization/Interfaces.h"

namespace Game::Core::World {
class WorldTime;
}
namespace Game::Core::World::Prisonable {
class PrisonState;
}
namespace Game::Core::World::Schedule::Data {
struct PrisonersReleaseConfig;
}

namespace Game::GameWorld::Prisonable {

class Prison;

class PrisonersRelease final : public Engine::Behaviour, public Vorn::Initialization::IThreadInitiation {
public:
    // Scene data.
    void Setup(Prison* prison, Core::World::Prisonable::PrisonState* prisonState,
               Core::World::WorldTime* worldTime,
               const Core::World::Schedule::Data::PrisonersReleaseConfig* releaseConfig) {
        _prison = prison;
        _prisonState = prisonState;
        _worldTime = worldTime;
        _releaseConfig = releaseConfig;
    }
    double LastReleaseTime() const { return _lastReleaseTime; }

    void Init() override;

protected:
    void OnEnable() override;
    void OnDisable() override { _minuteChanged.Disconnect(); }

private:
    void OnMinuteChanged();

    Prison* _prison = nullptr;
    Core::World::Prisonable::PrisonState* _prisonState = nullptr;
    Core::World::WorldTime* _worldTime = nullptr;
    const Core::World::Schedule::Data::PrisonersReleaseConfig* _releaseConfig = nullptr;
    double _lastReleaseTime = 0; // minutes of the day
    bool _initialized = false;
    Vorn::ScopedConnection _minuteChanged;
};

} // namespace Game::GameWorld::Prisonable
