#pragma once
// Turns each child about the vertical axis by a random whole number of steps (decor variety).
//
// Supports: Initialize(), rotations of _step × a random integer in [0, 360 / _step) degrees, drawn from
// the cosmetic random source (looks only, so the game's course is not moved).
// Does not support: steps that are not positive (taken as 1, logged).

#include "engine/core/Behaviour.h"

namespace Vorn::Common::Extensions {

class RandomRotation final : public Engine::Behaviour {
public:
    void SetStep(int degrees) { _step = degrees; }
    void Initialize();

private:
    int _step = 1; // degrees
};

} // namespace Vorn::Common::Extensions
