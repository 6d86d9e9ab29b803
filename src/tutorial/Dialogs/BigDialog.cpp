/*
 * Runs one panel for two kinds of speech, dialogs and hints, by means of a few flags. Show starts
 * the text routine and taps arrive through Next; when the texts end, OnTextEnded either fires
 * Ended or starts the exit and leaves that to OnHidden. Hints go in two steps: ClearHint only
 * marks them, and LateUpdate hides the panel. A running dialog takes precedence over a hint.
 */
#include "tutorial/Dialogs/BigDialog.h"

#include "engine/appinfo/AppInfo.h"
#include "engine/core/GameObject.h"
#include "tutorial/Dialogs/BigDialogAnimation.h"
#include "tutorial/Dialogs/TextDialog.h"
#include "tutorial/Overlay/Hand.h"
#include "ui/Localization/Localization.h"
#include "ui/Style/Theme.h"
#include "ui/Tutorial/DialogPanel.h"
#include "ui/Widgets/Button.h"

namespace Game::Tutorial {

void BigDialog::Setup(UI::Tutorial::DialogPanel* panel, UI::Widgets::Button* nextButton,
                      TextDialog* textDialog, BigDialogAnimation* animation, Hand* hand) {
    _panel = panel;
    _nextButton = nextButton;
    _textDialog = textDialog;
    _animation = animation;
    _hand = hand;
    if (_nextButton != nullptr) {
        _tapped = _nextButton->Clicked().Subscribe([this] { Next(); });
    }
    if (_textDialog != nullptr) {
        _textEnded = _textDialog->Ended().Subscribe([this] { OnTextEnded(); });
    }
    if (_animation != nullptr) {
        _hiddenConnection = _animation->Hidden().Subscribe([this] { OnHidden(); });
    }
}

void BigDialog::OnDestroy() {
    _tapped.Disconnect();
    _textEnded.Disconnect();
    _hiddenConnection.Disconnect();
}

void BigDialog::Appear() {
    if (_panel != nullptr) {
        _panel->SetSpeaker(TextDialog::Localized(UI::Loc("tutorial.speaker")));
    }
    // A panel on its way out counts as absent, so it is brought back in; one that is up stays as
    // it is. The edge is chosen before the entrance begins.
    if (_animation != nullptr && (!_animation->IsShown() || _animation->IsHiding())) {
        PlacePanel();
        _animation->Show();
    }
}

void BigDialog::Show(const BigDialogData& data) {
    // Clears what the last speech left behind. A stale _waitingForHide would let a later Hidden
    // end the new dialog, and stale hint flags would let LateUpdate hide the panel once the new
    // dialog's texts end.
    _waitingForHide = false;
    _endAsked = false;
    _hint = false;
    _hintCleared = false;
    Appear();
    _type = data.Type;
    _dialogRunning = true;
    if (_panel != nullptr) {
        _panel->SetTapEnabled(true);
    }
    if (_textDialog != nullptr) {
        _textDialog->ShowText(data.Dialogs);
    }
}

void BigDialog::ShowHint(const std::string& key) {
    if (_dialogRunning) {
        return; // a dialog being told keeps the panel
    }
    _hint = true;
    // Takes back a ClearHint from earlier in the frame, so going from one hint to the next does
    // not bring the panel down.
    _hintCleared = false;
    Appear();
    if (_panel != nullptr) {
        _panel->SetTapEnabled(false);
    }
    if (_textDialog != nullptr) {
        _textDialog->ShowHint(key);
    }
}

void BigDialog::ClearHint() {
    if (_hint) {
        _hintCleared = true; // hidden at the end of the frame unless a part asks for another one
    }
}

void BigDialog::Next() {
    // Taps during the exit or after the ending tap are dropped, so the last text is not stepped
    // twice.
    if (_dialogRunning && _textDialog != nullptr && !_waitingForHide && !_endAsked) {
        // The ending tap is the last one the panel takes: from now on it neither takes taps nor says
        // it waits, though the dialog ends in the next frame.
        if (_textDialog->EndsOnNextStep()) {
            _endAsked = true;
            if (_panel != nullptr) {
                _panel->SetTapEnabled(false);
            }
        }
        _textDialog->NextStep();
    }
}

void BigDialog::OnTextEnded() {
    // Cleared before Ended fires, so a listener may call Show or ShowHint from inside the event.
    _dialogRunning = false;
    _endAsked = false;
    // Without an animation there is no Hidden to wait for, so even a CloseOnEnded dialog fires
    // Ended right here.
    if (_type == DialogType::CloseOnEnded && _animation != nullptr) {
        _waitingForHide = true;
        _animation->Hide();
        return;
    }
    _ended.Invoke();
}

void BigDialog::OnHidden() {
    // Hidden also fires after a hint's exit, which must not count as the end of a dialog.
    if (!_waitingForHide) {
        return;
    }
    _waitingForHide = false;
    _ended.Invoke();
}

void BigDialog::LateUpdate() {
    // A dialog begun since the hint was cleared keeps the panel up.
    if (_hint && _hintCleared && !_dialogRunning) {
        _hint = false;
        _hintCleared = false;
        if (_animation != nullptr && _animation->IsShown() && !_animation->IsHiding()) {
            _animation->Hide();
        }
    }
    // Repeated each frame, because the hand's target can change while the panel is up.
    PlacePanel();
}

void BigDialog::PlacePanel() {
    if (_panel == nullptr) {
        return;
    }
    // At the bottom, unless that would cover what the hand points at.
    bool top = false;
    if (_hand != nullptr) {
        if (const auto target = _hand->TargetRect()) {
            const float scale = UI::Style::UiScale::Current();
            const float screenH = float(Engine::AppInfo::ScreenHeight());
            const float panelTop =
                screenH - (UI::Tutorial::DialogPanel::Height + UI::Tutorial::DialogPanel::Margin) * scale;
            // Only the target's lower edge is compared. If height plus margin were 200 units at
            // scale 2 on a screen 1000 high, panelTop would be 600, and a target with Y 550 and H
            // 100 ends at 650, so the panel goes to the top.
            top = target->Y + target->H > panelTop;
        }
    }
    if (top != _panel->AtTop()) {
        _panel->PlaceAtTop(top);
    }
}

// False as soon as the exit begins, although the panel's object stays active until the exit ends.
bool BigDialog::IsShown() const {
    return _panel != nullptr && _panel->GetGameObject().ActiveInHierarchy() && _animation != nullptr &&
           _animation->IsShown() && !_animation->IsHiding();
}

bool BigDialog::IsWaitingForPlayer() const {
    return _dialogRunning && !_waitingForHide && !_endAsked;
}

std::string BigDialog::ShownText() const {
    return IsShown() && _panel != nullptr ? _panel->ShownText() : std::string();
}

} // namespace Game::Tutorial
