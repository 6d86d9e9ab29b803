/*
 * Turns values into a shown fraction and paints it as a bar, a ring or a slider. SetValue passes
 * the input through the virtual Target, then either shows it at once or starts a move that Update
 * eases on unscaled time. The OnDraw methods read only the shown fraction, so they need not know
 * whether a move is running. The straight bars and the slider share the Track helper.
 */
#include "ui/Widgets/ProgressBar.h"

#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "ui/Style/Theme.h"

#include <algorithm>
#include <cmath>
#include <imgui.h>
#include <numbers>
#include <string>

namespace Game::UI::Widgets {

float ProgressBar::Sanitize(double value) {
    // Tested before clamping, because NaN would pass through std::clamp unchanged and infinity
    // would become a full bar.
    if (!std::isfinite(value)) {
        return 0.0f;
    }
    return static_cast<float>(std::clamp(value, 0.0, 1.0));
}

float ProgressBar::Target(double value) const {
    const float v = Sanitize(value);
    return _isReverse ? 1.0f - v : v;
}

std::string ProgressBar::ShownText() const {
    // Follows the drawn fraction, so it counts along during a move; 0.256 reads as "26%".
    return std::to_string(int(std::lround(_shown * 100))) + "%";
}

void ProgressBar::SetValue(double value) {
    const float target = Target(value);
    if (!_isAnimation) {
        _moving = false;
        _shown = target;
        return;
    }
    // Starts from what is drawn now, so a new value in the middle of a move continues without a
    // jump.
    _from = _shown;
    _to = target;
    _elapsed = 0;
    _moving = true;
}

// Cancels a running move and bypasses Target: 0.3 is shown as 0.3 even on a reversed bar.
void ProgressBar::ResetValue(double value) {
    _moving = false;
    _shown = Sanitize(value);
}

void ProgressBar::Update() {
    if (!_moving) {
        return;
    }
    _elapsed += Engine::Time::UnscaledDeltaTime();
    // Capped at 1, so a long frame cannot overshoot. From 0.2 to 0.6, half the time eases to 0.75
    // and shows 0.5.
    const double t = std::min(1.0, _elapsed / AnimationSeconds());
    _shown = _from + (_to - _from) * Engine::Evaluate(Engine::Ease::OutQuad, float(t));
    if (t >= 1.0) {
        _moving = false;
        _shown = _to;
    }
}

namespace {
void Track(DrawContext& c, const ScreenRect& r, std::uint32_t track, std::uint32_t fill, float shown) {
    const float rounding = r.H / 2;
    c.List->AddRectFilled(ImVec2(r.X, r.Y), ImVec2(r.X + r.W, r.Y + r.H), Style::Packed(track, c.Alpha),
                          rounding);
    if (shown > 0.001f) {
        // The fill is at least as wide as it is high, so its rounded ends keep their shape: on a
        // 200 by 20 bar, 0.05 is drawn 20 wide, not 10. Fractions up to 0.001 draw no fill.
        const float w = std::max(r.H, r.W * shown);
        c.List->AddRectFilled(ImVec2(r.X, r.Y), ImVec2(r.X + w, r.Y + r.H), Style::Packed(fill, c.Alpha),
                              rounding);
        // A light band on the top half reads as a glossy, rounded fill.
        c.List->AddRectFilled(ImVec2(r.X + r.H * 0.3f, r.Y + r.H * 0.18f),
                              ImVec2(r.X + w - r.H * 0.3f, r.Y + r.H * 0.4f),
                              Style::Packed(0xFFFFFF, 0.25f * c.Alpha), r.H * 0.1f);
    }
}
} // namespace

void ImageFillProgressBar::OnDraw(DrawContext& c, const ScreenRect& r) {
    if (c.List != nullptr) {
        Track(c, r, _trackRgb, _fillRgb, _shown);
    }
}

void RectMaskProgressBar::OnDraw(DrawContext& c, const ScreenRect& r) {
    if (c.List != nullptr) {
        Track(c, r, _trackRgb, _fillRgb, _shown);
    }
}

void RadialFillProgressBar::ResetValue(double) {
    // The argument is ignored; a reset always shows 1.
    ProgressBar::ResetValue(1.0); // the full circle
}

void RadialFillProgressBar::OnDraw(DrawContext& c, const ScreenRect& r) {
    if (c.List == nullptr) {
        return;
    }
    const ImVec2 center(r.CenterX(), r.CenterY());
    const float radius = std::min(r.W, r.H) / 2;
    c.List->AddCircleFilled(center, radius, Style::Packed(_trackRgb, c.Alpha), 32);
    if (_shown > 0.001f) {
        // Angle 0 points right and y grows downwards, so minus a quarter turn starts at the top
        // and the arc runs clockwise. A fraction of 0.25 ends pointing right.
        const float start = -std::numbers::pi_v<float> / 2;
        c.List->PathLineTo(center);
        c.List->PathArcTo(center, radius, start, start + 2 * std::numbers::pi_v<float> * _shown, 32);
        c.List->PathFillConvex(Style::Packed(_fillRgb, c.Alpha));
    }
    // Drawn last, in the panel colour, to cover the middle and leave a ring.
    c.List->AddCircleFilled(center, radius * 0.62f, Style::Packed(Style::Palette::Panel, c.Alpha), 32);
}

float SliderProgressBar::Target(double value) const {
    float v = Sanitize(value);
    // Ordering the bounds first lets the range be given either way round, as std::clamp requires
    // low not above high. The range applies before reversing: 0.9 in 0.2..0.8 becomes 0.8, then
    // 0.2 when reversed.
    v = std::clamp(v, std::min(_min, _max), std::max(_min, _max));
    return _isReverse ? 1.0f - v : v;
}

void SliderProgressBar::OnDraw(DrawContext& c, const ScreenRect& r) {
    if (c.List == nullptr) {
        return;
    }
    const ScreenRect track{r.X, r.CenterY() - r.H * 0.2f, r.W, r.H * 0.4f};
    Track(c, track, _trackRgb, _fillRgb, _shown);
    // The knob's centre sits exactly at the fraction, so at 0 and 1 it reaches 0.45 of the height
    // beyond the rectangle's side.
    const ImVec2 knob(r.X + r.W * _shown, r.CenterY());
    c.List->AddCircleFilled(knob, r.H * 0.45f, Style::Packed(0xFFFFFF, c.Alpha), 24);
    c.List->AddCircle(knob, r.H * 0.45f, Style::Packed(Style::Palette::Outline, 0.35f * c.Alpha), 24, 2.0f);
}

} // namespace Game::UI::Widgets
