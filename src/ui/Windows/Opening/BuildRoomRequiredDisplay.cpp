/*
 * Keeps a panel in step with the condition that another room must be open. SetParts comes before
 * Init, which subscribes to the click only if the panel exists; SetRoom then points the condition
 * at the required room and activates the display, and from there each CorrectChanged calls Show.
 */
#include "ui/Windows/Opening/BuildRoomRequiredDisplay.h"

#include "engine/core/GameObject.h"
#include "prison_world/Conditions/OpenRoomCondition.h"
#include "ui/Widgets/Button.h"
#include "ui/Windows/Room/RoomTexts.h"
#include "world_state/Rooms/RoomState.h"

namespace Game::UI::Windows::Opening {

void BuildRoomRequiredDisplay::Init(Conditions::OpenRoomCondition& openRoomCondition) {
    _openRoomCondition = &openRoomCondition;
    if (_roomRequiredPanel != nullptr) {
        _click = _roomRequiredPanel->Clicked().Subscribe([this] {
            if (_currentWindow != nullptr && _roomState != nullptr) {
                _requireRoomSelected.Invoke(*_currentWindow, *_roomState);
            }
        });
    }
}

void BuildRoomRequiredDisplay::SetRoom(Core::World::Rooms::RoomState& roomState) {
    _roomState = &roomState;
    if (_openRoomCondition != nullptr) {
        // The condition is pointed at the new room first, because SetActive below evaluates it at
        // once.
        _openRoomCondition->Set(roomState.Config().RequiredRoomId);
    }
    SetActive(true);
}

void BuildRoomRequiredDisplay::SetActive(bool isActive) {
    // Dropped before Clear, so clearing the condition cannot call Show and bring the hidden panel
    // back.
    _correct.Disconnect();
    if (!isActive) {
        if (_roomRequiredPanel != nullptr) {
            _roomRequiredPanel->GetGameObject().SetActive(false);
        }
        if (_openRoomCondition != nullptr) {
            _openRoomCondition->Clear();
        }
        return;
    }
    if (_openRoomCondition != nullptr) {
        _correct = _openRoomCondition->CorrectChanged().Subscribe([this](bool) { Show(); });
    }
    Show();
}

void BuildRoomRequiredDisplay::Show() {
    if (_roomRequiredPanel == nullptr || _openRoomCondition == nullptr) {
        return;
    }
    // The panel appears only while the requirement is unmet; with no known room state it keeps the
    // text it had.
    const bool missing = !_openRoomCondition->IsCorrect();
    _roomRequiredPanel->GetGameObject().SetActive(missing);
    if (missing && _openRoomCondition->RoomState() != nullptr) {
        _roomRequiredPanel->SetText(
            Room::TrFormat(Loc("ui.needs_room"), {Room::Tr(_openRoomCondition->RoomState()->Config().Name)}));
    }
}

bool BuildRoomRequiredDisplay::IsShown() const {
    return _roomRequiredPanel != nullptr && _roomRequiredPanel->GetGameObject().ActiveSelf();
}

} // namespace Game::UI::Windows::Opening
