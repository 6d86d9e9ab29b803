#pragma once
// HandPointer: the tutorial's pointing hand, a white glove whose fingertip touches a point on screen,
// with a soft ring pulsing around what it points at.
//
// Supports: the fingertip's screen point, the target's screen rectangle (the ring), a scale about the
// fingertip (the pulse) and an offset in layout units (the slide and the bob); drawn over the whole
// screen without taking the pointer.
// Does not support: rotation (the hand always points up and to the left).

#include "ui/Core/UiElement.h"

#include <optional>

namespace Game::UI::Tutorial {

class HandPointer final : public UiElement {
public:
    static constexpr float Size = 78; // layout units, the glove's height

    void SetPoint(std::optional<ScreenRect> target) { _target = target; }
    const std::optional<ScreenRect>& Target() const { return _target; }
    void SetMotion(float scale, float offsetX, float offsetY) {
        _motionScale = scale;
        _motionX = offsetX;
        _motionY = offsetY;
    }
    bool BlocksPointer() const override { return false; }

protected:
    void OnDraw(DrawContext& context, const ScreenRect& rect) override;

private:
    std::optional<ScreenRect> _target;
    float _motionScale = 1, _motionX = 0, _motionY = 0;
    float _ringPhase = 0; // 0..1, the ring's pulse
};

} // namespace Game::UI::Tutorial
