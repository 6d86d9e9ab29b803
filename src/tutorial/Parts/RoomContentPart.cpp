/*
 * Resolves the targets that the content steps share: room, unit, window and upgrade button. Init
 * looks up all four and then reports the first one missing, and derived parts read the results
 * through the protected accessors.
 */
#include "tutorial/Parts/RoomContentPart.h"

#include "engine/core/GameObject.h"
#include "tutorial/Core/TutorialTargets.h"
#include "ui/Widgets/Button.h"
#include "ui/Windows/Room/RoomWindow.h"
#include "world_state/Improved/ImprovedState.h"

namespace Game::Tutorial {

void RoomContentPart::Init(TutorialContext& context) {
    PartTutorial::Init(context);
    _room = TutorialTargets::FindRoom(context.World, _roomId);
    _targetRoomContentState = FindContentTarget(_room, _contentType, _contentTargetId);
    _window = dynamic_cast<UI::Windows::Room::RoomWindow*>(TutorialTargets::FindWindow("RoomWindow"));
    _upgradeButton = TutorialTargets::FindWidgetOf<UI::Widgets::Button>(UpgradeButtonId);
    // The order matters for the message: a null room also makes the unit null, so the room is
    // tested first to name the real cause.
    if (_room == nullptr) {
        MissingTarget("no room " + std::to_string(_roomId));
    } else if (_targetRoomContentState == nullptr) {
        MissingTarget("room " + std::to_string(_roomId) + " has no unit " + std::to_string(_contentTargetId));
    } else if (_window == nullptr || _window->ContentTab().ContentDisplay() == nullptr) {
        MissingTarget("no room window with its list");
    } else if (_upgradeButton == nullptr) {
        MissingTarget(std::string("no button ") + UpgradeButtonId);
    }
}

// Depends on the state found by Init; before that, or when the unit was not found, the answer is
// false.
bool RoomContentPart::IsCompleted() {
    return _targetRoomContentState != nullptr && _targetRoomContentState->IsOpen();
}

UI::Windows::Room::RoomContentDisplay* RoomContentPart::Display() const {
    return _window != nullptr ? _window->ContentTab().ContentDisplay() : nullptr;
}

} // namespace Game::Tutorial
