/*
 * Reads a place's id from its improved state on each call, 0 without one.
 */
#include "camera_input/Improved/ImprovedPlaceSelector.h"

#include "world_state/Improved/ImprovedState.h"

namespace Game::Improved {

int ImprovedPlaceSelector::Id() const {
    return _improvedStateIncludable != nullptr ? _improvedStateIncludable->Id() : 0;
}

} // namespace Game::Improved
