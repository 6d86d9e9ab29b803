#include "ui/Tutorial/HandPointer.h"

#include "engine/time/Time.h"
#include "ui/Style/Theme.h"

#include <algorithm>
#include <cmath>
#include <imgui.h>

namespace Game::UI::Tutorial {

namespace {
constexpr std::uint32_t Glove = 0xFFFFFF;
constexpr std::uint32_t Cuff = 0x5E9E4A;
constexpr std::uint32_t Ink = 0x2B2D36;

// The glove in its own units: the fingertip at (0, 0), the hand below and to the right of it; one unit
// is a hundredth of the glove's height.
struct GlovePen {
    ImDrawList* List;
    float X, Y, U; // fingertip on screen, pixels per unit
    float Alpha;
    ImVec2 P(float x, float y) const { return ImVec2(X + x * U, Y + y * U); }
    void Round(float x1, float y1, float x2, float y2, float r, std::uint32_t rgb) const {
        List->AddRectFilled(P(x1, y1), P(x2, y2), Style::Packed(rgb, Alpha), r * U);
        List->AddRect(P(x1, y1), P(x2, y2), Style::Packed(Ink, Alpha), r * U, 0, std::max(1.5f, 3.0f * U));
    }
};
} // namespace

void HandPointer::OnDraw(DrawContext& context, const ScreenRect& rect) {
    (void)rect;
    if (context.List == nullptr || !_target) {
        return;
    }
    ImDrawList* list = context.List;
    const float a = context.Alpha;
    const ScreenRect& t = *_target;

    // The ring: widens and fades around the target, once a second.
    _ringPhase = float(std::fmod(Engine::Time::RealtimeSinceStartup(), 1.2) / 1.2);
    const float cx = t.CenterX(), cy = t.CenterY();
    const float base = std::clamp(std::min(t.W, t.H) * 0.5f, 14.0f * context.Scale, 60.0f * context.Scale);
    const float ring = base * (0.8f + 0.6f * _ringPhase);
    list->AddCircle(ImVec2(cx, cy), ring, Style::Packed(Style::Palette::Reward, a * (1 - _ringPhase)), 40,
                    4.0f * context.Scale);

    // The glove: its fingertip a little inside the target's centre, pointing up and to the left.
    const float u = Size * context.Scale * _motionScale / 100.0f;
    const float tipX = cx + _motionX * context.Scale + 6 * context.Scale;
    const float tipY = cy + _motionY * context.Scale + 6 * context.Scale;
    GlovePen p{list, tipX, tipY, u, a};
    // A soft shadow under the hand.
    list->AddRectFilled(p.P(4, 38), p.P(58, 100), Style::Packed(0x000000, 0.18f * a), 22 * u);
    p.Round(0, 0, 18, 60, 9, Glove);   // the index finger
    p.Round(14, 34, 31, 66, 8, Glove); // the folded fingers
    p.Round(27, 38, 43, 68, 8, Glove);
    p.Round(39, 42, 54, 70, 7, Glove);
    p.Round(-14, 48, 8, 66, 8, Glove);  // the thumb
    p.Round(-2, 50, 52, 92, 16, Glove); // the palm
    p.Round(2, 86, 50, 100, 5, Cuff);   // the cuff
    // Covers the outlines where the palm meets the fingers, so the glove reads as one hand.
    list->AddRectFilled(p.P(1.5f, 52), p.P(50, 74), Style::Packed(Glove, a), 10 * u);
    list->AddLine(p.P(18, 54), p.P(18, 66), Style::Packed(Ink, 0.35f * a), std::max(1.0f, 2.0f * u));
    list->AddLine(p.P(31, 58), p.P(31, 68), Style::Packed(Ink, 0.35f * a), std::max(1.0f, 2.0f * u));
}

} // namespace Game::UI::Tutorial
