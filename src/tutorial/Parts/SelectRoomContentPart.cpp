/*
 * Waits for the player to pick the target unit's card. Init finds the card among the list's items
 * and enables it; StartTutorial hides the upgrade button, points the hand and subscribes to the
 * card's Selected signal. Done is the common end for a new pick and for a card picked beforehand.
 */
#include "tutorial/Parts/SelectRoomContentPart.h"

#include "engine/core/GameObject.h"
#include "tutorial/Core/TutorialTargets.h"
#include "tutorial/Overlay/Hand.h"
#include "ui/Widgets/Button.h"
#include "ui/Windows/Room/RoomContentDisplay.h"
#include "ui/Windows/Room/RoomContentItem.h"

namespace Game::Tutorial {

void SelectRoomContentPart::Init(TutorialContext& context) {
    RoomContentPart::Init(context);
    _targetRoomContentItem = nullptr;
    // The base found no usable room, unit, window or button, so Display() may be null and must not
    // be walked.
    if (IsTargetMissing()) {
        return;
    }
    for (UI::Windows::Room::RoomContentItem* item : Display()->Items()) {
        // Cards are matched by state pointer, not by id, and inactive ones are passed over. The
        // loop runs on after a match, so the last match is kept.
        if (item->GetImprovedState() == TargetState() && item->GetGameObject().ActiveSelf()) {
            _targetRoomContentItem = item;
            if (item->GetButton() != nullptr) {
                item->GetButton()->SetInteractable(true);
            }
        }
    }
    // A unit that is already bought may lack a card without being reported as missing.
    if (_targetRoomContentItem == nullptr && !IsCompleted()) {
        MissingTarget("the room window does not list the unit (is it open for room " +
                      std::to_string(RoomId()) + "?)");
    }
}

void SelectRoomContentPart::StartTutorial() {
    UpgradeButton()->GetGameObject().SetActive(false);
    // The card's button carries its id ("RoomWindow/item/4") and its place on screen.
    UI::UiElement* card = _targetRoomContentItem->GetButton() != nullptr
                              ? static_cast<UI::UiElement*>(_targetRoomContentItem->GetButton())
                              : _targetRoomContentItem;
    PointAt(card, TutorialTargets::FullId(*card));
    if (GetHand() != nullptr) {
        GetHand()->StayParent();
        GetHand()->PlayAnimation();
    }
    // Tested before subscribing, because a card that is already picked may send no further signal
    // to end the part.
    if (_targetRoomContentItem->Toggle()) {
        Done(); // already picked
        return;
    }
    _selected = _targetRoomContentItem->Selected().Subscribe([this](Improved::ImprovedState&) { Done(); });
}

void SelectRoomContentPart::Done() {
    _selected.Disconnect();
    Release();
    FinishTutorial();
}

// The subscription goes first because its callback captures this; the base then releases the hand.
void SelectRoomContentPart::OnDestroy() {
    _selected.Disconnect();
    PointingPart::OnDestroy();
}

} // namespace Game::Tutorial
