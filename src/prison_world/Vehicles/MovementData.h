#pragma once
// MovementData: one leg of a vehicle's trip, set by the designers per road: the spline, the direction,
// the speed and the easing along it.

#include "engine/spline/Spline.h"
#include "engine/tween/Tween.h"

namespace Game::GameWorld::Vehicles {

struct MovementData {
    const Engine::Spline* Path = nullptr;
    bool IsBackwards = false; // from the spline's end to its start
    float Speed = 8;          // metres per second
    Engine::Ease EasyType = Engine::Ease::Linear;
};

} // namespace Game::GameWorld::Vehicles
