/*
 * Computes the panel's scale and the group's opacity from the seconds passed in, with closing
 * running the two scale phases in reverse order.
 */
#include "ui/Windows/CenteredWindowAnimation.h"

#include "ui/Core/UiElement.h"

namespace Game::UI::Windows {

void CenteredWindowAnimation::Apply(bool opening, double s) {
    constexpr Engine::Ease Default = Engine::Ease::OutQuad;
    if (_canvasGroup != nullptr) {
        _canvasGroup->SetAlpha(opening ? Stretch(0, 1, s, 0, FadeTime, Default)
                                       : Stretch(1, 0, s, 0, FadeTime, Default));
    }
    if (_mainPanel == nullptr) {
        return;
    }
    float scale = 1;
    if (opening) {
        // The phases meet at 1.05: at s = 0.15 the first has just ended and the second starts from
        // there, reaching 1 at 0.195.
        scale = s < GrowTime ? Stretch(0.5f, 1.05f, s, 0, GrowTime, Default)
                             : Stretch(1.05f, 1.0f, s, GrowTime, SettleTime, Default);
    } else {
        scale = s < SettleTime ? Stretch(1.0f, 1.05f, s, 0, SettleTime, Default)
                               : Stretch(1.05f, 0.5f, s, SettleTime, GrowTime, Default);
    }
    _mainPanel->SetScale(scale);
}

} // namespace Game::UI::Windows
