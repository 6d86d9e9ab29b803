#pragma once
// InputBlocker: the tutorial's block panel, a canvas over everything that swallows every tap except
// inside one hole (the thing the player is asked to tap), and dims the screen around that hole.
//
// Supports: a hole in screen pixels (or none: the whole screen is blocked), the dim's opacity, Tapped
// (a tap on the blocked part, for "tap anywhere to go on"). The hole lets taps through to the widget or
// the field beneath it, so ImGui's own pointer-over-UI test decides as it does without the tutorial.
// Does not support: more than one hole, rounded holes.

#include "framework/Events/Event.h"
#include "ui/Core/Canvas.h"

#include <optional>

namespace Game::UI::Tutorial {

class InputBlocker final : public Canvas {
public:
    static constexpr float HolePadding = 6; // screen pixels around the target

    void SetHole(std::optional<ScreenRect> hole) { _hole = hole; }
    const std::optional<ScreenRect>& Hole() const { return _hole; }
    void SetDim(float alpha) { _dim = alpha; }
    Vorn::Sink<>& Tapped() { return _tapped; }
    // Whether a screen point is blocked now (for the UI dump: widgets under the blocked part take no
    // input while the blocker is up).
    bool Blocks(float x, float y) const;

    void OnGui() override;

private:
    std::optional<ScreenRect> _hole;
    float _dim = 0.3f;
    Vorn::Event<> _tapped;
};

} // namespace Game::UI::Tutorial
