#pragma once
// An icon drawn in its rectangle; takes no taps.

#include "ui/Core/UiElement.h"
#include "ui/Style/Icons.h"

namespace Game::UI {

class IconImage final : public UiElement {
public:
    void SetIcon(Style::Icon icon) { _icon = icon; }
    Style::Icon GetIcon() const { return _icon; }
    bool BlocksPointer() const override { return false; }

protected:
    void OnDraw(DrawContext& context, const ScreenRect& rect) override {
        Style::DrawIcon(context.List, _icon, rect, context.Alpha);
    }

private:
    Style::Icon _icon = Style::Icon::None;
};

} // namespace Game::UI
