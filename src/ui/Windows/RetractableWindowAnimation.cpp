#include "ui/Windows/RetractableWindowAnimation.h"

#include "ui/Core/UiElement.h"

namespace Game::UI::Windows {

void RetractableWindowAnimation::Awake() {
    _closedPosition = 0;
    _openPosition = _mainPanel != nullptr ? _mainPanel->Rect().H : 0;
}

void RetractableWindowAnimation::Begin(bool opening) {
    if (opening && _mainPanel != nullptr) {
        _openPosition = _mainPanel->Rect().H; // the panel may have been laid out after creation
        _mainPanel->SetOffset(0, -_closedPosition);
    }
}

void RetractableWindowAnimation::Apply(bool opening, double s) {
    const Engine::Ease ease = opening ? Engine::Ease::OutQuad : Engine::Ease::InQuad;
    if (_canvasGroup != nullptr) {
        _canvasGroup->SetAlpha(Stretch(opening ? 0 : 1, opening ? 1 : 0, s, 0, _animationTime, ease));
    }
    if (_mainPanel != nullptr) {
        // Screen y grows downwards: sliding up by the height is a negative offset.
        const float y = opening ? Stretch(_closedPosition, _openPosition, s, 0, _animationTime, ease)
                                : Stretch(_openPosition, _closedPosition, s, 0, _animationTime, ease);
        _mainPanel->SetOffset(_mainPanel->OffsetX(), -y);
    }
}

} // namespace Game::UI::Windows
