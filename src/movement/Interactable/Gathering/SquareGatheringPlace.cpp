/*
 * Adds a visitor by where it stands: inside the zone or not.
 */
#include "movement/Interactable/Gathering/SquareGatheringPlace.h"

#include "engine/core/GameObject.h"
#include "movement/Visitors/Visitor.h"

namespace Game::Interactable::Gathering {

bool SquareGatheringPlace::TryAddVisitor(Visitor& visitor) {
    if (IsInside(visitor.GetGameObject().Position())) {
        FireVisitorLeft(visitor);
        // No appointment was made, yet count listeners are still told.
        FireCountChanged();
        return true;
    }
    return LimitedGatheringPlace::TryAddVisitor(visitor);
}

} // namespace Game::Interactable::Gathering
