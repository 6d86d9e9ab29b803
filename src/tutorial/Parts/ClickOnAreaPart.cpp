/*
 * Finds a button by id, aims the hand at it and waits for its Clicked signal. Init stores the
 * button that StartTutorial subscribes to, so it has to run first. A tap goes through Done, which
 * drops the subscription, releases the hand and hides the panel before FinishTutorial.
 */
#include "tutorial/Parts/ClickOnAreaPart.h"

#include "engine/core/GameObject.h"
#include "tutorial/Core/TutorialTargets.h"
#include "tutorial/Overlay/Hand.h"
#include "ui/Widgets/Button.h"

namespace Game::Tutorial {

void ClickOnAreaPart::Init(TutorialContext& context) {
    PartTutorial::Init(context);
    _button = TutorialTargets::FindWidgetOf<UI::Widgets::Button>(_buttonId);
    if (_button == nullptr) {
        MissingTarget("no button " + _buttonId);
    }
}

void ClickOnAreaPart::StartTutorial() {
    if (_panel != nullptr) {
        _panel->SetActive(true);
    }
    PointAt(_button, _buttonId);
    if (GetHand() != nullptr) {
        GetHand()->PlayBob();
    }
    _clicked = _button->Clicked().Subscribe([this] { Done(); });
}

void ClickOnAreaPart::Done() {
    _clicked.Disconnect();
    Release();
    if (_panel != nullptr) {
        _panel->SetActive(false);
    }
    FinishTutorial();
}

// The click callback captures this, so the subscription is cut before the base releases the hand.
void ClickOnAreaPart::OnDestroy() {
    _clicked.Disconnect();
    PointingPart::OnDestroy();
}

} // namespace Game::Tutorial
