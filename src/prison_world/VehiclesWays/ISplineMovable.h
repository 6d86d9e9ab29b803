#pragma once
// ISplineMovable: a vehicle that follows a road spline and reports the end of each leg once.

#include "framework/Events/Event.h"
#include "prison_world/Vehicles/MovementData.h"

namespace Game::VehiclesWays {

class ISplineMovable {
public:
    virtual ~ISplineMovable() = default;
    virtual Vorn::Sink<ISplineMovable&>& MoveEnded() = 0;
    virtual Engine::SplineMover& SplineMover() = 0;
    virtual void Move(const GameWorld::Vehicles::MovementData& data) = 0;
    virtual void Destroy() = 0;
};

} // namespace Game::VehiclesWays
