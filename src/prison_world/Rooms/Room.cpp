/*
 * Holds the busy flag and the state binding that the room kinds share, raising each event after
 * the new value is in place.
 */
#include "prison_world/Rooms/Room.h"

#include "prison_world/Rooms/RoomImprovement.h"
#include "world_state/Rooms/RoomState.h"

namespace Game::GameWorld::Rooms {

bool Room::IsOpen() const {
    const Core::World::Rooms::RoomState* state = State();
    return state != nullptr && state->IsOpen();
}

void Room::SetIsBusy(bool isBusy) {
    if (_isBusy == isBusy) {
        return;
    }
    _isBusy = isBusy;
    _busyChanged.Invoke(isBusy);
}

void Room::BindState(Core::World::Rooms::RoomState& state) {
    SetState(&state);
    if (_improvement != nullptr) {
        _improvement->SetImprovedState(&state.Improvement());
    }
    // Fired last, so a listener such as the opener finds State already set.
    _stateBound.Invoke();
}

} // namespace Game::GameWorld::Rooms
