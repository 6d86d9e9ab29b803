/*
 * Carries a piece's bought state from the game state into the scene. Init binds the improved
 * state, and each open change then runs through OnStateOpenChanged to the piece's own flag and on
 * to its interaction place.
 */
#include "prison_world/Rooms/Content/RoomContentEntitie.h"

#include "movement/Interactable/Common/InteractionPlace.h"
#include "world_state/Improved/ImprovedState.h"

namespace Game::GameWorld::Rooms::Content {

void RoomContentEntitie::Init(Improved::ImprovedState& improvedState) {
    _improvedState = &improvedState;
    // Scoped: the game state and the scene may go in either order when the game quits.
    _stateOpenChanged =
        improvedState.OpenChanged().Subscribe([this](bool isOpen) { OnStateOpenChanged(isOpen); });
    if (_interactionPlace != nullptr) {
        _interactionPlace->Init(improvedState.InteractTime());
    }
    // Applies the current state by hand, so a piece that is already bought opens without waiting
    // for a change.
    OnStateOpenChanged(improvedState.IsOpen());
}

void RoomContentEntitie::OnDestroy() {
    _stateOpenChanged.Disconnect();
    _improvedState = nullptr;
}

void RoomContentEntitie::OnStateOpenChanged(bool isOpen) {
    // OpenChanged fires in this call, before the place below is opened, so listeners must not
    // count on the place being open yet.
    SetIsOpen(isOpen);
    if (_interactionPlace != nullptr) {
        _interactionPlace->SetIsOpen(isOpen);
    }
}

void RoomContentEntitie::SetIsOpen(bool isOpen) {
    // A repeated value is silent: a new piece set to false fires nothing.
    if (_isOpen != isOpen) {
        _isOpen = isOpen;
        _openChanged.Invoke(isOpen);
    }
}

} // namespace Game::GameWorld::Rooms::Content
