/*
 * Ties the pieces' open state and departures to the content. Init builds a counter over the
 * pieces, passes its changes on as place count events and subscribes to each place's VisitorLeft.
 * StopListening undoes that last step, and OnDestroy also drops the counter and its connection.
 */
#include "prison_world/Rooms/Content/PieceRoomContent.h"

#include "movement/Interactable/Common/InteractionPlace.h"
#include "prison_world/Rooms/Content/RoomContentEntitie.h"

#include <algorithm>

namespace Game::GameWorld::Rooms::Content {

void PieceRoomContent::Init(Core::World::Rooms::RoomContentState& state) {
    // Without this a second Init would subscribe PieceLeft to the same places twice.
    StopListening();
    _placeCounter = std::make_unique<InteractionPlaceCounter>(_interactionPlaces);
    _counterChanged = _placeCounter->ValueChanged().Subscribe([this](int count) { FirePlaceCount(count); });
    // Runs after the counter is connected, so pieces that open here already fire the place count.
    InitPieces(state);
    for (RoomContentEntitie* piece : _interactionPlaces) {
        if (piece->InteractionPlace() != nullptr) {
            piece->InteractionPlace()->VisitorLeft().Subscribe(this, &PieceRoomContent::PieceLeft);
        }
    }
    _listening = true;
}

void PieceRoomContent::StopListening() {
    if (!_listening) {
        return;
    }
    for (RoomContentEntitie* piece : _interactionPlaces) {
        if (piece->InteractionPlace() != nullptr) {
            piece->InteractionPlace()->VisitorLeft().Unsubscribe(this, &PieceRoomContent::PieceLeft);
        }
    }
    _listening = false;
}

// The pieces are children of the same room and go in the same destruction.
void PieceRoomContent::OnDestroy() {
    StopListening();
    _counterChanged.Disconnect();
    _placeCounter.reset();
}

int PieceRoomContent::GetFreePlacesCount() const {
    // Clamped because visitors can outnumber the places: 4 places and 5 visitors give 0, not -1.
    return std::max(0, PlaceCount() - VisitorCount());
}

} // namespace Game::GameWorld::Rooms::Content
