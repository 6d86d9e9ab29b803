#pragma once
// BigDialog: the warden's speech box. Show tells a dialog's texts (see TextDialog); a tap on the panel
// (or on the dimmed screen around it) is its next button. When the texts have ended, a CloseOnEnded
// dialog hides its panel and fires Ended when it is gone; an AlwaysOpen dialog fires Ended at once and
// stays up, so the next Show does not animate it in again.
//
// Supports: the texts in the current language; hints (ShowHint / ClearHint: the words beside the hand,
// told the same way but waiting for no tap, hidden once no part asks for them); the panel moving to
// the top of the screen while the bottom would cover the hand's target; what it shows for the dump.
// Does not support: two dialogs at once (a Show replaces what was told).

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"
#include "tutorial/Dialogs/BigDialogData.h"

#include <string>

namespace Game::UI::Tutorial {
class DialogPanel;
}
namespace Game::UI::Widgets {
class Button;
}

namespace Game::Tutorial {

class BigDialogAnimation;
class Hand;
class TextDialog;

class BigDialog final : public Engine::Behaviour {
public:
    void Setup(UI::Tutorial::DialogPanel* panel, UI::Widgets::Button* nextButton, TextDialog* textDialog,
               BigDialogAnimation* animation, Hand* hand);

    void Show(const BigDialogData& data);
    void ShowHint(const std::string& key);
    void ClearHint();
    // What the next button does: the current text is shown whole, or the dialog goes on.
    void Next();
    Vorn::Sink<>& Ended() { return _ended; }

    bool IsShown() const;
    // A dialog is being told and takes taps.
    bool IsWaitingForPlayer() const;
    // The text as the player reads it now, tags stripped (empty while the panel is away).
    std::string ShownText() const;
    DialogType Type() const { return _type; }

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Appear();
    void OnTextEnded();
    void OnHidden();
    void PlacePanel();

    UI::Tutorial::DialogPanel* _panel = nullptr;
    UI::Widgets::Button* _nextButton = nullptr;
    TextDialog* _textDialog = nullptr;
    BigDialogAnimation* _animation = nullptr;
    Hand* _hand = nullptr;
    DialogType _type = DialogType::CloseOnEnded;
    bool _dialogRunning = false;
    bool _hint = false;
    bool _hintCleared = false;
    bool _waitingForHide = false;
    bool _endAsked = false; // the tap that ends the dialog came; the text routine ends it next frame
    Vorn::Event<> _ended;
    Vorn::ScopedConnection _textEnded, _hiddenConnection, _tapped;
};

} // namespace Game::Tutorial
