/*
 * Scrolls a content area behind a clipped view. OnDraw reads wheel and drag, clamps the position,
 * then hands the children a parent rectangle moved by it; OnDrawAfter runs once they are drawn, to
 * end the clipping and add the bar. The position is in layout units, and context.Scale converts it
 * to screen pixels.
 */
#include "ui/Widgets/ScrollView.h"

#include "engine/input/Input.h"
#include "ui/Style/Theme.h"

#include <algorithm>
#include <imgui.h>

namespace Game::UI::Widgets {

namespace {
constexpr float WheelStep = 60.0f; // layout units per wheel step
}

// Content 500 high in a view of 300 gives 200. Shorter content gives 0, which also keeps the clamp
// in SetPosition valid.
float ScrollView::MaxPosition() const {
    return _horizontal ? std::max(0.0f, _contentW - Rect().W) : std::max(0.0f, _contentH - Rect().H);
}

void ScrollView::SetPosition(float position) {
    _position = std::clamp(position, 0.0f, MaxPosition());
}

void ScrollView::OnDraw(DrawContext& context, const ScreenRect& rect) {
    if (_scrollEnabled && context.Interactive && ImGui::GetCurrentContext() != nullptr) {
        const ImGuiIO& io = ImGui::GetIO();
        if (rect.Contains(io.MousePos.x, io.MousePos.y)) {
            SetPosition(_position - io.MouseWheel * WheelStep);
            // Mouse movement is in pixels, so it is divided by the scale: dragging up 20 pixels at
            // scale 2 scrolls 10 units further.
            if (ImGui::IsMouseDragging(ImGuiMouseButton_Left) && context.Scale > 0) {
                SetPosition(_position - (_horizontal ? io.MouseDelta.x : io.MouseDelta.y) / context.Scale);
            }
        }
    }
    if (context.List != nullptr) {
        context.List->PushClipRect(ImVec2(rect.X, rect.Y), ImVec2(rect.X + rect.W, rect.Y + rect.H), true);
    }
    // The children are placed on the content, moved by the position.
    const float shift = _position * context.Scale;
    context.Parent = _horizontal ? ScreenRect{rect.X - shift, rect.Y, _contentW * context.Scale, rect.H}
                                 : ScreenRect{rect.X, rect.Y - shift, rect.W, _contentH * context.Scale};
}

void ScrollView::OnDrawAfter(DrawContext& context, const ScreenRect& rect) {
    if (context.List == nullptr) {
        return;
    }
    // Pairs with the push in OnDraw; both depend on the same List check, so the clip stack stays
    // balanced.
    context.List->PopClipRect();
    // Also keeps the division by MaxPosition below from dividing by zero.
    if (MaxPosition() > 0) {
        // A thin bar shows where the view is.
        const float s = context.Scale;
        const float track = rect.H - 8 * s;
        const float size = std::max(24 * s, track * Rect().H / std::max(1.0f, _contentH));
        const float at = rect.Y + 4 * s + (track - size) * (_position / MaxPosition());
        context.List->AddRectFilled(
            ImVec2(rect.X + rect.W - 7 * s, at), ImVec2(rect.X + rect.W - 3 * s, at + size),
            Style::Packed(Style::Palette::TextSecondary, 0.5f * context.Alpha), 2 * s);
    }
}

} // namespace Game::UI::Widgets
