/*
 * Puts a loaded visitor directly on the spot, then adds it the usual way.
 */
#include "movement/Interactable/Queueable/QueuePoint.h"

#include "engine/core/GameObject.h"
#include "movement/Visitors/Visitor.h"
#include "movement/Visitors/VisitorMovement.h"

namespace Game::Interactable::Queueable {

bool QueuePoint::TryLoadVisitor(Visitor& visitor) {
    // Checked before placing, so a refused visitor is not moved.
    if (IsBusy()) {
        return false;
    }
    visitor.Movement().SetPosition(GetGameObject(), true);
    return TryAddVisitor(visitor);
}

} // namespace Game::Interactable::Queueable
