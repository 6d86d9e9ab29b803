#pragma once
// ServicePlaceTimerAcceleration: a tap on the point's selectable takes time off its running service.

#include "framework/Timers/TimerAcceleration.h"
#include "prison_world/Rooms/Service/ServicePoint.h"

namespace Game::GameWorld::Rooms::Service {

class ServicePlaceTimerAcceleration final : public Vorn::Time::Timer::TimerAcceleration {
public:
    // Scene data, before creation.
    void SetServicePlace(ServicePoint* servicePlace,
                         Vorn::Common::Selectable::SelectableBehaviour* selectable) {
        Setup(servicePlace, selectable);
    }
};

} // namespace Game::GameWorld::Rooms::Service
