#pragma once
// A text widget: rich text in one of the game's text styles, shrunk or wrapped to fit its rectangle.
// Localized components write into it.

#include "engine/render/Color.h"
#include "ui/Core/UiElement.h"
#include "ui/Localization/Localized.h"
#include "ui/Style/TextDraw.h"

namespace Game::UI::Widgets {

class Text : public UiElement, public ILocalizedText {
public:
    void SetText(std::string text) override { _text = std::move(text); }
    const std::string& RawText() const { return _text; }
    Engine::Color TextColor() const override;
    void SetTextColor(Engine::Color color) override;
    void SetRgb(std::uint32_t rgb) { _rgb = rgb; }
    void SetStyle(Style::TextStyle style) { _style = style; }
    void SetAlign(Style::Align align) { _align = align; }

    const char* Kind() const override { return "text"; }
    std::string ShownText() const override;
    bool BlocksPointer() const override { return false; }

protected:
    void OnDraw(DrawContext& context, const ScreenRect& rect) override;

private:
    std::string _text;
    std::uint32_t _rgb = 0x2B2D36;
    float _alpha = 1;
    Style::TextStyle _style = Style::TextStyle::Body;
    Style::Align _align = Style::Align::Left;
};

} // namespace Game::UI::Widgets
