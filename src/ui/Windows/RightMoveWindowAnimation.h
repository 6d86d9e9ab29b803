#pragma once
// A panel that slides in from one panel width to the right of its resting place and back out to it
// (0.175 s by default), fading as it goes.

#include "ui/Windows/WindowAnimation.h"

namespace Game::UI::Windows {

class RightMoveWindowAnimation final : public WindowAnimation {
public:
    void SetAnimationTime(double seconds) { _animationTime = seconds; }

protected:
    double CallbackTime(bool) const override { return _animationTime; }
    void Begin(bool opening) override;
    void Apply(bool opening, double seconds) override;

private:
    double _animationTime = 0.175; // seconds
    float _width = 0;              // _positionMoving.y: the hidden offset, layout units
};

} // namespace Game::UI::Windows
