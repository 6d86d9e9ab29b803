/*
 * Resolves a room id to its state, settles at once if nothing needs waiting for, and otherwise
 * listens until the room opens.
 */
#include "prison_world/Conditions/OpenRoomCondition.h"

#include "engine/log/Log.h"
#include "world_state/Rooms/RoomStateCollection.h"

namespace Game::Conditions {

void OpenRoomCondition::Set(int targetRoomId) {
    // Drops the previous room first, so its opening cannot mark the new requirement as met.
    Clear();
    _roomState = nullptr;
    if (targetRoomId == NoRoom) {
        SetIsCorrect(true);
        return;
    }
    _roomState = _rooms.GetItem(targetRoomId);
    if (_roomState == nullptr) {
        Engine::Log::Error("[Conditions] The required room {} does not exist; no room is required",
                           targetRoomId);
        SetIsCorrect(true);
        return;
    }
    if (_roomState->IsOpen()) {
        SetIsCorrect(true);
        return;
    }
    SetIsCorrect(false);
    _openChanged = _roomState->OpenChanged().Subscribe([this](Core::World::Rooms::RoomState&, bool isOpen) {
        if (isOpen) {
            // Disconnecting comes before the announcement, so a listener that calls Set again does
            // not lose its new subscription.
            _openChanged.Disconnect();
            SetIsCorrect(true);
        }
    });
}

void OpenRoomCondition::Clear() {
    _openChanged.Disconnect();
}

void OpenRoomCondition::SetIsCorrect(bool isCorrect) {
    // The flag starts false, so a first Set on a closed room fires nothing.
    if (_isCorrect == isCorrect) {
        return;
    }
    _isCorrect = isCorrect;
    _correctChanged.Invoke(isCorrect);
}

} // namespace Game::Conditions
