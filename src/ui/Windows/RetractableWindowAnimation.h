#pragma once
// A panel that slides up by its own height from below its resting place to it and back down (0.2 s by
// default; the close eases in), fading as it goes.

#include "ui/Windows/WindowAnimation.h"

namespace Game::UI::Windows {

class RetractableWindowAnimation final : public WindowAnimation {
public:
    void SetAnimationTime(double seconds) { _animationTime = seconds; }

protected:
    void Awake() override;
    double CallbackTime(bool) const override { return _animationTime; }
    void Begin(bool opening) override;
    void Apply(bool opening, double seconds) override;

private:
    double _animationTime = 0.2;                  // seconds
    float _closedPosition = 0, _openPosition = 0; // _positionMoving: offsets in layout units
};

} // namespace Game::UI::Windows
