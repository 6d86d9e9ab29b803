#pragma once
// An image of the interface: one of the game's icons drawn in its rectangle (taps pass through it).

#include "ui/Core/UiElement.h"
#include "ui/Style/Icons.h"

namespace Game::UI::Widgets {

class Image final : public UiElement {
public:
    void SetIcon(Style::Icon icon) { _icon = icon; }
    Style::Icon GetIcon() const { return _icon; }
    const char* Kind() const override { return "image"; }
    bool BlocksPointer() const override { return false; }

protected:
    void OnDraw(DrawContext& context, const ScreenRect& rect) override {
        Style::DrawIcon(context.List, _icon, rect, context.Alpha);
    }

private:
    Style::Icon _icon = Style::Icon::None;
};

} // namespace Game::UI::Widgets
