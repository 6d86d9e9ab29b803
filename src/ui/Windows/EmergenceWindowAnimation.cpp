/*
 * Sets only the opacity, from 0 to 1 on opening and 1 to 0 on closing, easing out.
 */
#include "ui/Windows/EmergenceWindowAnimation.h"

#include "ui/Core/UiElement.h"

namespace Game::UI::Windows {

void EmergenceWindowAnimation::Apply(bool opening, double s) {
    if (_canvasGroup != nullptr) {
        _canvasGroup->SetAlpha(
            Stretch(opening ? 0 : 1, opening ? 1 : 0, s, 0, FadeTime, Engine::Ease::OutQuad));
    }
}

} // namespace Game::UI::Windows
