/*
 * Lays out and draws the element tree, and records the widgets that have ids. DrawTree goes from
 * parent to child: it places the element, derives a context with scale, opacity and input state
 * combined from above, draws, records, then hands that context to the children. Each step relies
 * on the one before it, so their order matters.
 */
#include "ui/Core/UiElement.h"

#include "engine/core/GameObject.h"
#include "ui/Core/Canvas.h"
#include "ui/Core/UiRecorder.h"
#include "ui/Style/Theme.h"

#include <algorithm>
#include <imgui.h>

namespace Game::UI {

void UiElement::SetAlpha(float alpha) {
    _alpha = std::clamp(alpha, 0.0f, 1.0f);
}

// Offsets and size use the parent's scale alone. In a 1280 wide parent at scale 1, a 200 wide
// element with anchor 1 and X -20 starts at 1280 - 20 - 200 = 1060.
ScreenRect UiElement::Place(const DrawContext& parent) const {
    const float s = parent.Scale;
    const float w = _rect.W * s;
    const float h = _rect.H * s;
    // The anchor point of the parent, then the element's own pivot (the same fraction of itself).
    float x = parent.Parent.X + parent.Parent.W * _anchorX + (_rect.X + _offsetX) * s - w * _anchorX;
    float y = parent.Parent.Y + parent.Parent.H * _anchorY + (_rect.Y + _offsetY) * s - h * _anchorY;
    if (_scale != 1.0f) {
        const float cx = x + w / 2, cy = y + h / 2;
        // Keeps the centre fixed: 200 wide at x 540 with scale 0.5 becomes 100 wide at 590, still
        // centred on 640.
        return {cx - w * _scale / 2, cy - h * _scale / 2, w * _scale, h * _scale};
    }
    return {x, y, w, h};
}

void UiElement::DrawTree(const DrawContext& parent) {
    if (!GetGameObject().ActiveInHierarchy() || IsDestroying()) {
        return;
    }
    const ScreenRect rect = Place(parent);
    _lastRect = rect;
    DrawContext context = parent;
    context.Parent = rect;
    context.Scale = parent.Scale * _scale;
    context.Alpha = parent.Alpha * _alpha;
    context.Interactive = parent.Interactive && _interactable;
    // A block panel among the children takes input from everything here while it is active.
    for (Engine::GameObject* child : GetGameObject().Children()) {
        // Looked for before anything is drawn, so the panel's place among the children does not
        // matter.
        if (child->ActiveSelf() && child->GetComponent<BlockPanel>() != nullptr) {
            context.Interactive = false;
            break;
        }
    }
    // OnDraw may change the context, and its changes reach the record, the children and
    // OnDrawAfter.
    if (context.Alpha > FadedAlpha) {
        OnDraw(context, rect);
    }
    if (!_widgetId.empty() && UiRecorder::Enabled()) {
        WidgetRecord record;
        const std::string& window = context.Root != nullptr ? context.Root->CanvasId() : std::string();
        record.Id = window.empty() ? _widgetId : window + "/" + _widgetId;
        record.Window = window;
        record.Kind = Kind();
        record.Text = ShownText();
        record.Visible = context.Alpha > FadedAlpha;
        // A window that is opening or closing takes no input, whatever its block panel does.
        const bool settled = context.Root == nullptr || context.Root->IsSettled();
        record.Enabled = record.Visible && settled && context.Interactive && AcceptsInput();
        record.Element = this;
        record.Rect = rect;
        record.Layer = context.Root != nullptr ? context.Root->RecordLayer() : 0;
        UiRecorder::Add(std::move(record));
    }
    for (Engine::GameObject* child : GetGameObject().Children()) {
        // A child without a UiElement ends its branch: elements below it are not drawn.
        if (auto* element = child->GetComponent<UiElement>()) {
            element->DrawTree(context);
        }
    }
    // Runs even when OnDraw was skipped for low opacity, so an override must not assume that
    // OnDraw ran.
    OnDrawAfter(context, rect);
}

void PanelBackground::OnDraw(DrawContext& context, const ScreenRect& rect) {
    if (context.List == nullptr) {
        return;
    }
    const float rounding = _rounding * context.Scale;
    const ImDrawFlags corners = _topOnly ? ImDrawFlags_RoundCornersTop : ImDrawFlags_RoundCornersAll;
    if (_shadow) {
        // A soft shadow: a few widening, fading layers below and to the right.
        for (int i = 3; i >= 1; --i) {
            // At scale 1 the first layer grows by 9 and reaches 7 left, 4 up, 9 right and 15 down.
            // The smaller layers overlap it, so the shadow is darkest near the panel.
            const float grow = float(i) * 3.0f * context.Scale;
            context.List->AddRectFilled(
                ImVec2(rect.X - grow + 2 * context.Scale, rect.Y - grow + 5 * context.Scale),
                ImVec2(rect.X + rect.W + grow, rect.Y + rect.H + grow + 6 * context.Scale),
                Style::Packed(0x000000, 0.07f * context.Alpha), rounding + grow, corners);
        }
    }
    context.List->AddRectFilled(ImVec2(rect.X, rect.Y), ImVec2(rect.X + rect.W, rect.Y + rect.H),
                                Style::Packed(_rgb, context.Alpha), rounding, corners);
}

} // namespace Game::UI
