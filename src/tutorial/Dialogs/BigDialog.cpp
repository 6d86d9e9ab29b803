/*
 * Runs the speech panel as a small state machine shared by dialogs and hints. Taps reach Next,
 * which steps the text; the text's end leads to OnTextEnded, which fires Ended at once or leaves
 * that to OnHidden after the hide animation. A running dialog has priority over hints, while Show
 * drops a hint that is up. LateUpdate hides cleared hints and places the panel again each frame,
 * since the things it must not cover can move or appear.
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
#include "ui/Windows/Window.h"
#include "ui/Windows/WindowActivity.h"

#include <optional>
#include <vector>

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

// The three handlers capture this object, so they are disconnected before it goes away.
void BigDialog::OnDestroy() {
    _tapped.Disconnect();
    _textEnded.Disconnect();
    _hiddenConnection.Disconnect();
}

void BigDialog::Appear() {
    if (_panel != nullptr) {
        _panel->SetSpeaker(TextDialog::Localized(UI::Loc("tutorial.speaker")));
    }
    // A panel that is still hiding counts as away and is shown again. It is placed first, so the
    // animation does not begin at a spot that is now covered.
    if (_animation != nullptr && (!_animation->IsShown() || _animation->IsHiding())) {
        PlacePanel();
        _animation->Show();
    }
}

void BigDialog::Show(const BigDialogData& data) {
    // Clearing this makes OnHidden ignore a Hidden event left over from the previous dialog, which
    // would otherwise fire Ended while the new one is being told.
    _waitingForHide = false;
    _endAsked = false;
    _hint = false;
    _hintCleared = false;
    Appear();
    _type = data.Type;
    // Set before ShowText, so that an end reported from inside that call is not overwritten.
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
    // Taps are dropped during a hint, during the hide animation and after the ending tap, so a
    // quick double tap cannot step past the end.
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
    _dialogRunning = false;
    _endAsked = false;
    // Without an animation no Hidden event would come, so such a dialog fires Ended right here.
    if (_type == DialogType::CloseOnEnded && _animation != nullptr) {
        // Set before Hide, in case Hidden fires within the call.
        _waitingForHide = true;
        _animation->Hide();
        return;
    }
    _ended.Invoke();
}

void BigDialog::OnHidden() {
    // Hiding a cleared hint also raises Hidden, but no dialog ended then, so Ended must not fire.
    if (!_waitingForHide) {
        return;
    }
    _waitingForHide = false;
    _ended.Invoke();
}

void BigDialog::LateUpdate() {
    if (_hint && _hintCleared && !_dialogRunning) {
        _hint = false;
        _hintCleared = false;
        if (_animation != nullptr && _animation->IsShown() && !_animation->IsHiding()) {
            _animation->Hide();
        }
    }
    PlacePanel();
}

namespace {

// Empty rectangles never overlap, and touching edges do not count: a box at Y 100 with height 50
// is clear of one at Y 150, as 150 < 150 is false.
bool Overlaps(const UI::ScreenRect& a, const UI::ScreenRect& b) {
    return a.W > 0 && a.H > 0 && b.W > 0 && b.H > 0 && a.X < b.X + b.W && b.X < a.X + a.W &&
           a.Y < b.Y + b.H && b.Y < a.Y + a.H;
}

// The last drawn rectangle of a framed window's part ("Header", "Footer"), if it was drawn.
std::optional<UI::ScreenRect> PartRect(const UI::Windows::Window& window, const char* part) {
    const Engine::GameObject* panel = window.GetGameObject().FindChild("Panel");
    const Engine::GameObject* child = panel != nullptr ? panel->FindChild(part) : nullptr;
    const UI::UiElement* element = child != nullptr ? child->GetComponent<UI::UiElement>() : nullptr;
    // The rectangle comes from the last draw, so a part not drawn yet has no width and blocks
    // nothing.
    if (element == nullptr || element->LastScreenRect().W <= 0) {
        return std::nullopt;
    }
    return element->LastScreenRect();
}

} // namespace

// Picks the panel's place in screen pixels, so the panel's own sizes are multiplied by the UI
// scale before they are compared with drawn rectangles.
void BigDialog::PlacePanel() {
    if (_panel == nullptr) {
        return;
    }
    using UI::Tutorial::DialogPanel;
    const float scale = UI::Style::UiScale::Current();
    const float screenW = float(Engine::AppInfo::ScreenWidth());
    const float screenH = float(Engine::AppInfo::ScreenHeight());
    const float w = DialogPanel::Width * scale, h = DialogPanel::Height * scale;
    const float x = (screenW - w) / 2;
    // What the panel must leave clear: what the hand points at, and each open window's title bar
    // and footer (its main buttons).
    std::vector<UI::ScreenRect> clear;
    if (_hand != nullptr) {
        if (const auto target = _hand->TargetRect()) {
            clear.push_back(*target);
        }
    }
    std::optional<float> overY; // the middle of the top window's body, where the panel fits there
    if (auto* activity = UI::Windows::WindowActivity::Instance()) {
        for (const UI::Windows::Window* window : activity->Windows()) {
            if (window == nullptr || !window->GetGameObject().ActiveInHierarchy()) {
                continue;
            }
            const auto header = PartRect(*window, "Header");
            const auto footer = PartRect(*window, "Footer");
            for (const auto& part : {header, footer}) {
                if (part) {
                    clear.push_back(*part);
                }
            }
            // With a header at Y 100 of height 60 and a footer at Y 700, the gap is 540. A panel
            // 300 high fits, and overY is (160 + 700) / 2 = 430, so it would span 280 to 580. When
            // several windows have room, the last in the list decides.
            if (header && footer && footer->Y - (header->Y + header->H) >= h) {
                overY = (header->Y + header->H + footer->Y) / 2;
            }
        }
    }
    const auto free = [&](float y) {
        const UI::ScreenRect at{x, y, w, h};
        for (const UI::ScreenRect& r : clear) {
            if (Overlaps(at, r)) {
                return false;
            }
        }
        return true;
    };
    // At the bottom, else at the top, else over the window's body (between its title and buttons).
    const float bottomY = screenH - (DialogPanel::Height + DialogPanel::Margin) * scale;
    const float topY = DialogPanel::Margin * scale;
    // The bottom is both the first choice and the fallback when no place is free. The second half
    // of the test also ensures that overY holds a value in the last branch.
    if (free(bottomY) || (!free(topY) && !(overY && free(*overY - h / 2)))) {
        if (_panel->IsOver() || _panel->AtTop()) {
            _panel->PlaceAtTop(false);
        }
    } else if (free(topY)) {
        if (!_panel->AtTop()) {
            _panel->PlaceAtTop(true);
        }
    } else {
        // overY is in pixels, while PlaceOver is given the unscaled value. It is called on each
        // pass, as the window's middle can shift.
        _panel->PlaceOver(*overY / scale);
    }
}

bool BigDialog::IsShown() const {
    return _panel != nullptr && _panel->GetGameObject().ActiveInHierarchy() && _animation != nullptr &&
           _animation->IsShown() && !_animation->IsHiding();
}

bool BigDialog::IsWaitingForPlayer() const {
    // These are the flags Next checks before it takes a tap, so a caller that waits for true does
    // not tap in vain while the dialog is closing. A hint gives false.
    return _dialogRunning && !_waitingForHide && !_endAsked;
}

std::string BigDialog::ShownText() const {
    return IsShown() && _panel != nullptr ? _panel->ShownText() : std::string();
}

} // namespace Game::Tutorial
