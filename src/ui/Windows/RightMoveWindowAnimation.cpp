/*
 * Slides a panel between its resting place and one panel width to the right, fading the canvas
 * group alongside; Begin measures the width that Apply then uses in both directions.
 */
#include "ui/Windows/RightMoveWindowAnimation.h"

#include "ui/Core/UiElement.h"

namespace Game::UI::Windows {

void RightMoveWindowAnimation::Begin(bool opening) {
    if (_mainPanel != nullptr) {
        // Measured again at each start, so a panel resized since the last run still travels its
        // full width.
        _width = _mainPanel->Rect().W;
        if (opening) {
            _mainPanel->SetOffset(_width, 0);
        }
    }
}

void RightMoveWindowAnimation::Apply(bool opening, double s) {
    constexpr Engine::Ease Default = Engine::Ease::OutQuad;
    if (_canvasGroup != nullptr) {
        _canvasGroup->SetAlpha(Stretch(opening ? 0 : 1, opening ? 1 : 0, s, 0, _animationTime, Default));
    }
    if (_mainPanel != nullptr) {
        const float x = opening ? Stretch(_width, 0, s, 0, _animationTime, Default)
                                : Stretch(0, _width, s, 0, _animationTime, Default);
        _mainPanel->SetOffset(x, _mainPanel->OffsetY());
    }
}

} // namespace Game::UI::Windows
