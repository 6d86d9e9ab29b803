#include "prison_world/Rooms/Content/InteractionPlaceCounter.h"

#include "movement/Interactable/Common/InteractionPlace.h"
#include "prison_world/Rooms/Content/RoomContentEntitie.h"

namespace Game::GameWorld::Rooms::Content {

InteractionPlaceCounter::InteractionPlaceCounter(std::vector<RoomContentEntitie*> collection)
    : _collection(std::move(collection)) {
    for (RoomContentEntitie* piece : _collection) {
        piece->OpenChanged().Subscribe(this, &InteractionPlaceCounter::Recompute);
    }
    Recompute();
}

// The content owns the counter and goes with its pieces; a piece destroyed first has let go of its
// event already, which the connection-free removal below tolerates.
InteractionPlaceCounter::~InteractionPlaceCounter() {
    for (RoomContentEntitie* piece : _collection) {
        piece->OpenChanged().Unsubscribe(this, &InteractionPlaceCounter::Recompute);
    }
}

void InteractionPlaceCounter::Recompute(bool) {
    int value = 0;
    for (const RoomContentEntitie* piece : _collection) {
        if (piece->IsOpen() && piece->InteractionPlace() != nullptr) {
            value += piece->InteractionPlace()->PlaceCount();
        }
    }
    _value = value;
    _valueChanged.Invoke(value);
}

} // namespace Game::GameWorld::Rooms::Content
