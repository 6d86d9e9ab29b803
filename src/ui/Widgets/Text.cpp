/*
 * Stores the colour as packed 0xRRGGBB with alpha kept apart, and draws the raw marked-up string
 * that ShownText returns stripped.
 */
#include "ui/Widgets/Text.h"

#include "ui/Widgets/RichText.h"

namespace Game::UI::Widgets {

Engine::Color Text::TextColor() const {
    return Engine::Color::Hex(_rgb, _alpha);
}

void Text::SetTextColor(Engine::Color color) {
    _rgb = (std::uint32_t(Engine::Color::Byte(color.r)) << 16) |
           (std::uint32_t(Engine::Color::Byte(color.g)) << 8) | Engine::Color::Byte(color.b);
    _alpha = color.a;
}

std::string Text::ShownText() const {
    return RichText::Strip(_text);
}

void Text::OnDraw(DrawContext& context, const ScreenRect& rect) {
    // The widget's alpha multiplies the inherited one: 0.5 under 0.5 passes 0.25.
    Style::DrawText(context.List, _text, _style, context.Scale, rect, _rgb, context.Alpha * _alpha, _align);
}

} // namespace Game::UI::Widgets
