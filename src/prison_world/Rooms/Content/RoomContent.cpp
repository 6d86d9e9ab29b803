/*
 * Holds what the contents share: the visitor count, which is written to the state and then
 * announced, and the hand-over of improved states to the pieces, matched by piece id.
 */
#include "prison_world/Rooms/Content/RoomContent.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "prison_world/Rooms/Content/RoomContentEntitie.h"
#include "world_state/Rooms/RoomContentState.h"

namespace Game::GameWorld::Rooms::Content {

void RoomContent::SetVisitorCount(int count) {
    _visitorCount = count;
    // Until InitPieces has run there is no state, and the count lives in the content alone.
    if (_state != nullptr) {
        _state->VisitorCount = count;
    }
    // Fired last, so a listener that reads the count or the bound state finds the new value.
    _visitorCountChanged.Invoke();
}

void RoomContent::InitPieces(Core::World::Rooms::RoomContentState& state) {
    _state = &state;
    for (RoomContentEntitie* piece : _interactionPlaces) {
        if (Improved::ImprovedState* improved = state.GetItem(piece->Id())) {
            piece->Init(*improved);
        } else {
            Engine::Log::Warning("[Content] The piece {} of '{}' has no improved state; it stays closed",
                                 piece->Id(), GetGameObject().Name());
        }
    }
}

} // namespace Game::GameWorld::Rooms::Content
