/*
 * Sets every card button in the room window's list to one state and finishes in the same call.
 * Init checks that the window is a room window with a list, which StartTutorial then relies on.
 */
#include "tutorial/Parts/LockedRoomContentPart.h"

#include "engine/core/GameObject.h"
#include "ui/Widgets/Button.h"
#include "ui/Windows/Room/RoomContentDisplay.h"
#include "ui/Windows/Room/RoomContentItem.h"
#include "ui/Windows/Room/RoomWindow.h"

namespace Game::Tutorial {

void LockedRoomContentPart::Init(TutorialContext& context) {
    WindowPart::Init(context);
    auto* room = dynamic_cast<UI::Windows::Room::RoomWindow*>(GetWindow());
    // A window the base already reported missing is not reported a second time here.
    if (!IsTargetMissing() && (room == nullptr || room->ContentTab().ContentDisplay() == nullptr)) {
        MissingTarget(WindowId() + " has no list of units");
    }
}

void LockedRoomContentPart::StartTutorial() {
    auto& room = dynamic_cast<UI::Windows::Room::RoomWindow&>(*GetWindow());
    for (UI::Windows::Room::RoomContentItem* item : room.ContentTab().ContentDisplay()->Items()) {
        if (item->GetButton() != nullptr) {
            // A lock started after SelectRoomContentPart::Init would also disable the card which
            // that Init enabled.
            item->GetButton()->SetInteractable(!_isLocked);
        }
    }
    FinishTutorial();
}

} // namespace Game::Tutorial
