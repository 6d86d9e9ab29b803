/*
 * Gives each direct child its own random multiple of the step as local rotation, replacing
 * whatever rotation it had.
 */
#include "framework/Extensions/RandomRotation.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"

namespace Vorn::Common::Extensions {

void RandomRotation::Initialize() {
    int step = _step;
    if (step <= 0) {
        Engine::Log::Warning("RandomRotation on '{}': step {} is not positive; using 1", Name(), step);
        // Keeps the division below from dividing by zero.
        step = 1;
    }
    for (Engine::GameObject* child : GetGameObject().Children()) {
        // The upper end is excluded: a step of 90 draws 0 to 3, giving 0, 90, 180 or 270 degrees.
        const int turns = Engine::Random::Cosmetic().Range(0, 360 / step);
        child->SetLocalRotation(static_cast<float>(step * turns));
    }
}

} // namespace Vorn::Common::Extensions
