/*
 * Points the hand at a button and finishes on its click or, when a room is named, on that room's
 * opening, whichever comes first. Init finds both targets by id, StartTutorial subscribes to them,
 * and Done closes both subscriptions before finishing.
 */
#include "tutorial/Parts/ClickButtonPart.h"

#include "engine/core/GameObject.h"
#include "tutorial/Core/TutorialTargets.h"
#include "tutorial/Overlay/Hand.h"
#include "ui/Widgets/Button.h"
#include "world_state/Rooms/RoomState.h"

namespace Game::Tutorial {

void ClickButtonPart::Init(TutorialContext& context) {
    PartTutorial::Init(context);
    _button = TutorialTargets::FindWidgetOf<UI::Widgets::Button>(_buttonId);
    // Id 0 means no room, so only a nonzero id that finds nothing is reported as missing.
    _room = _roomId != 0 ? TutorialTargets::FindRoom(context.World, _roomId) : nullptr;
    if (_button == nullptr) {
        MissingTarget("no button " + _buttonId);
    } else if (_roomId != 0 && _room == nullptr) {
        MissingTarget("no room " + std::to_string(_roomId));
    }
}

bool ClickButtonPart::IsCompleted() {
    // Without a room this is never true, and the part then waits for the click.
    return _room != nullptr && _room->IsOpen();
}

void ClickButtonPart::StartTutorial() {
    PointAt(_button, _buttonId);
    if (GetHand() != nullptr) {
        GetHand()->PlayAnimation();
        if (_isStayInParent) {
            GetHand()->StayParent();
        }
    }
    _clicked = _button->Clicked().Subscribe([this] { Done(); });
    if (_room != nullptr) {
        _roomOpened = _room->OpenChanged().Subscribe([this](Core::World::Rooms::RoomState&, bool open) {
            if (open) {
                Done();
            }
        });
    }
}

void ClickButtonPart::Done() {
    // Dropping both connections keeps Done from running twice when a click is followed by the
    // room's opening.
    _clicked.Disconnect();
    _roomOpened.Disconnect();
    Release();
    FinishTutorial();
}

void ClickButtonPart::OnDestroy() {
    _clicked.Disconnect();
    _roomOpened.Disconnect();
    PointingPart::OnDestroy();
}

} // namespace Game::Tutorial
