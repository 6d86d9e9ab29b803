/*
 * Moves and fades the panel with two tweens of equal length, one for the offset and one for alpha.
 * Init records the resting and starting offsets that both directions use, so it has to run before
 * Show. Show and Hide first kill what is running on the panel. The end of the alpha tween
 * completes either one: it allows taps again, or deactivates the panel and fires Hidden.
 */
#include "tutorial/Dialogs/BigDialogAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "ui/Core/UiElement.h"

namespace Game::Tutorial {

void BigDialogAnimation::Init() {
    if (_dialogPanel == nullptr) {
        return;
    }
    _targetX = _dialogPanel->OffsetX();
    _targetY = _dialogPanel->OffsetY();
    // A resting offset of 20 gives a start of 270.
    _startY = _targetY + StartDistance;
}

void BigDialogAnimation::Kill() {
    if (_dialogPanel != nullptr) {
        Engine::Tweener::KillAll(_dialogPanel->GetGameObject());
    }
}

void BigDialogAnimation::Show() {
    if (_dialogPanel == nullptr) {
        return;
    }
    Kill();
    _shown = true;
    _hiding = false;
    UI::UiElement* panel = _dialogPanel;
    panel->SetAlpha(0);
    panel->SetInteractable(false); // no taps while it moves
    panel->SetOffset(_targetX, _startY);
    panel->GetGameObject().SetActive(true);
    Engine::Tweener& tweener = Engine::Tweener::Of(panel->GetGameObject());
    const float fromY = _startY, toY = _targetY, x = _targetX;
    // Here t goes from 0 to 1: between 270 and 20, a t of 0.5 puts the panel at 145.
    tweener.Float(
        0, 1, Duration, Engine::Ease::OutQuad,
        [panel, x, fromY, toY](float t) { panel->SetOffset(x, fromY + (toY - fromY) * t); }, {}, true);
    tweener.Float(
        0, 1, Duration, Engine::Ease::Linear, [panel](float t) { panel->SetAlpha(t); },
        [panel] { panel->SetInteractable(true); }, true);
}

void BigDialogAnimation::Hide() {
    if (_dialogPanel == nullptr) {
        return;
    }
    Kill();
    // _shown stays true until the exit is over, so callers who want a panel that is staying up
    // must test both flags.
    _hiding = true;
    UI::UiElement* panel = _dialogPanel;
    panel->SetAlpha(1);
    panel->SetInteractable(false);
    Engine::Tweener& tweener = Engine::Tweener::Of(panel->GetGameObject());
    // Starts from the present offset, so an exit that interrupts the entrance does not jump in
    // position.
    const float fromY = panel->OffsetY(), toY = _startY, x = _targetX;
    tweener.Float(
        0, 1, Duration, Engine::Ease::InQuad,
        [panel, x, fromY, toY](float t) { panel->SetOffset(x, fromY + (toY - fromY) * t); }, {}, true);
    tweener.Float(
        0, 1, Duration, Engine::Ease::Linear, [panel](float t) { panel->SetAlpha(1 - t); },
        [this] {
            Kill();
            // The state is settled before Hidden fires, so a listener can call Show at once
            // without its work being undone here.
            _shown = false;
            _hiding = false;
            _dialogPanel->GetGameObject().SetActive(false);
            _hidden.Invoke();
        },
        true);
}

void BigDialogAnimation::OnDestroy() {
    // The end callback of Hide captures this, so it must not outlive the component.
    Kill();
}

} // namespace Game::Tutorial
