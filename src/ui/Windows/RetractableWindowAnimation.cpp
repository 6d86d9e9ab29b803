#include "ui/Windows/RetractableWindowAnimation.h"

#include "ui/Core/UiElement.h"

namespace Game::UI::Windows {

// The game's windows rest where they are laid out (centred): the panel rises by its own height from
// below that place to it, and sinks back (with the offset of the panel's rest as 0, a window that rose
// above its place would end off screen).
void RetractableWindowAnimation::Awake() {
    _closedPosition = _mainPanel != nullptr ? _mainPanel->Rect().H : 0;
    _openPosition = 0;
}

void RetractableWindowAnimation::Begin(bool opening) {
    if (opening && _mainPanel != nullptr) {
        _closedPosition = _mainPanel->Rect().H; // the panel may have been laid out after creation
        _mainPanel->SetOffset(0, _closedPosition);
    }
}

void RetractableWindowAnimation::Apply(bool opening, double s) {
    const Engine::Ease ease = opening ? Engine::Ease::OutQuad : Engine::Ease::InQuad;
    if (_canvasGroup != nullptr) {
        _canvasGroup->SetAlpha(Stretch(opening ? 0 : 1, opening ? 1 : 0, s, 0, _animationTime, ease));
    }
    if (_mainPanel != nullptr) {
        // Screen y grows downwards: below the resting place is a positive offset.
        const float y = opening ? Stretch(_closedPosition, _openPosition, s, 0, _animationTime, ease)
                                : Stretch(_openPosition, _closedPosition, s, 0, _animationTime, ease);
        _mainPanel->SetOffset(_mainPanel->OffsetX(), y);
    }
}

} // namespace Game::UI::Windows
