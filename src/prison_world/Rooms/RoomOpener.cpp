/*
 * Switches a room between its building-site look and its own content, following the open flag of
 * the room's state. Start binds at once when the room already has a state and otherwise waits for
 * StateBound. Bind then shows the current look and, for a closed room, listens until it opens.
 */
#include "prison_world/Rooms/RoomOpener.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "framework/Timers/TemporaryTimerDisplay.h"
#include "prison_world/Rooms/Room.h"
#include "world_state/Rooms/RoomState.h"

namespace Game::GameWorld::Rooms::Common {

void RoomOpener::Start() {
    if (_room == nullptr) {
        Engine::Log::Warning("[Rooms] The opener of '{}' has no room; it shows nothing",
                             GetGameObject().Name());
        return;
    }
    if (Core::World::Rooms::RoomState* state = _room->State()) {
        Bind(*state);
        return;
    }
    // Not bound yet: the start-up steps bind the rooms after this frame.
    _bound = _room->StateBound().Subscribe([this] {
        // Dropped before binding, so a later StateBound cannot bind the opener a second time.
        _bound.Disconnect();
        if (Core::World::Rooms::RoomState* state = _room->State()) {
            Bind(*state);
        }
    });
}

void RoomOpener::Bind(Core::World::Rooms::RoomState& state) {
    if (!state.IsOpen()) {
        _openChanged = state.OpenChanged().Subscribe([this](Core::World::Rooms::RoomState& s, bool isOpen) {
            if (isOpen) {
                _openChanged.Disconnect();
            }
            Show(s.IsOpen());
        });
    }
    // The display gets its timer before Show activates it, because its time displays bind when
    // they are shown.
    if (_timerDisplay != nullptr) {
        _timerDisplay->Init(&state.OpenTimer());
    }
    Show(state.IsOpen());
}

void RoomOpener::Show(bool isOpen) {
    _isConstruction = !isOpen;
    // The countdown belongs to the building site: shown (and so bound by its time displays) while closed.
    if (_timerDisplay != nullptr) {
        _timerDisplay->GetGameObject().SetActive(!isOpen);
    }
    if (_roomContent != nullptr) {
        _roomContent->SetActive(isOpen);
    }
    if (_construction != nullptr) {
        _construction->SetActive(!isOpen);
    }
}

} // namespace Game::GameWorld::Rooms::Common
