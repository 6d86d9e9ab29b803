#pragma once
// PrisonArrival: the hourly van. At each new hour from 10 to 22, when no van is on its way and the
// admission has free places, a van drives in, lets out min(free places, 20) prisoners 0.5 seconds
// apart, each admitted or destroyed, and drives away. No van comes in the hour the game started in.

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"
#include "prison_world/World.h"

namespace Game::Core::World {
class WorldTime;
}
namespace Game::Visitors::Common {
class Visitor;
}

namespace Game::GameWorld::Prisonable::Arrival {

class PrisonAdmission;
namespace Transportation {
class PrisonVanRoute;
class PrisonersUnloading;
} // namespace Transportation

class PrisonArrival final : public Engine::Behaviour, public IWorldArrival {
public:
    static constexpr int FirstHour = 10;
    static constexpr int LastHour = 22;
    static constexpr int MaxUnloaded = 20;

    // Scene data.
    void Setup(Transportation::PrisonVanRoute* route, Transportation::PrisonersUnloading* unloading,
               PrisonAdmission* admission, Core::World::WorldTime* worldTime) {
        _prisonVanRoute = route;
        _prisonersUnloading = unloading;
        _prisonAdmission = admission;
        _worldTime = worldTime;
    }
    // Fires when the van reaches the end of its road, before the prisoners step out.
    Vorn::Sink<>& VanArrived() { return _vanArrived; }
    bool IsVanSending() const { return _vanSending; }
    int CurrentHour() const { return _currentHour; }
    // Prisoners the last van let out (for the checks from outside).
    int LastUnloadCount() const { return _lastUnloadCount; }

    void Init() override;
    void SendVan();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnHourChanged(int hour);
    void OnVanArrived();
    void OnUnloaded();
    void OnVanLeft();
    void OnPrisonerUnloaded(Visitors::Common::Visitor& visitor);

    Transportation::PrisonVanRoute* _prisonVanRoute = nullptr;
    Transportation::PrisonersUnloading* _prisonersUnloading = nullptr;
    PrisonAdmission* _prisonAdmission = nullptr;
    Core::World::WorldTime* _worldTime = nullptr;
    int _currentHour = -1;
    bool _vanSending = false;
    int _lastUnloadCount = 0;
    Vorn::Event<> _vanArrived;
    Vorn::ScopedConnection _hourChanged;
    Vorn::ScopedConnection _routeEnded;
    Vorn::ScopedConnection _unloaded;
    Vorn::ScopedConnection _prisonerLeft;
};

} // namespace Game::GameWorld::Prisonable::Arrival
