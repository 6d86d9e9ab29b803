/*
 * Measures and draws marked-up text with ImGui fonts. Both functions take the font and its base
 * size from the style and measure the words without their markup. DrawText first settles the size,
 * then the position, and last paints either one wrapped block or the runs one after another.
 */
#include "ui/Style/TextDraw.h"

#include "ui/Widgets/RichText.h"

#include <algorithm>
#include <cmath>
#include <imgui.h>

namespace Game::UI::Style {

TextSize MeasureText(const std::string& text, TextStyle style, float scale) {
    // Without an ImGui context there is no font to measure with, so the size is zero.
    if (ImGui::GetCurrentContext() == nullptr) {
        return {};
    }
    const TextLook look = Look(style);
    const std::string plain = RichText::Strip(text);
    const float pixels = look.Pixels * scale;
    const ImVec2 size = FaceFor(look, pixels)->CalcTextSizeA(pixels, FLT_MAX, 0.0f, plain.c_str());
    return {size.x, size.y};
}

void DrawText(ImDrawList* list, const std::string& text, TextStyle style, float scale, const ScreenRect& rect,
              std::uint32_t rgb, float alpha, Align align, bool wrap) {
    if (list == nullptr || text.empty() || alpha <= 0.001f) {
        return;
    }
    const TextLook look = Look(style);
    const std::vector<RichRun> runs = RichText::Parse(text);
    std::string plain;
    bool colored = false;
    for (const RichRun& run : runs) {
        plain += run.Text;
        colored = colored || run.HasColor || run.Alpha < 1.0f;
    }
    float pixels = look.Pixels * scale;
    ImFont* font = FaceFor(look, pixels);
    ImVec2 size = font->CalcTextSizeA(pixels, FLT_MAX, 0.0f, plain.c_str());
    if (size.x > rect.W && rect.W > 0) {
        // Shrinks to fit, but to no less than 70 %: text 200 wide in 160 is drawn at 80 %, while
        // text 400 wide stops at 70 % and still overflows.
        pixels = std::max(pixels * 0.7f, pixels * rect.W / size.x);
        font = FaceFor(look, pixels);
        size = font->CalcTextSizeA(pixels, FLT_MAX, 0.0f, plain.c_str());
    }
    // Wrapping is the last resort, and only for text in one colour, as the whole block is painted
    // in a single call. Wrapped lines start at the left whatever the alignment.
    const bool wrapped = wrap && !colored && size.x > rect.W && rect.W > 0;
    if (wrapped) {
        size = font->CalcTextSizeA(pixels, FLT_MAX, rect.W, plain.c_str());
    }
    float x = rect.X;
    if (!wrapped) {
        if (align == Align::Center) {
            x = rect.X + (rect.W - size.x) / 2;
        } else if (align == Align::Right) {
            x = rect.X + rect.W - size.x;
        }
    }
    // On whole pixels: glyphs drawn one to one keep their shapes and spacing only there.
    x = std::round(x);
    const float y = std::round(rect.Y + (rect.H - size.y) / 2);
    if (wrapped) {
        list->AddText(font, pixels, ImVec2(x, y), Packed(rgb, alpha), plain.c_str(), nullptr, rect.W);
        return;
    }
    for (const RichRun& run : runs) {
        const std::uint32_t color = Packed(run.HasColor ? run.Rgb : rgb, alpha * run.Alpha);
        if (run.Alpha > 0.0f) {
            list->AddText(font, pixels, ImVec2(x, y), color, run.Text.c_str());
        }
        // Invisible runs advance too, so the text after them keeps its place.
        x += font->CalcTextSizeA(pixels, FLT_MAX, 0.0f, run.Text.c_str()).x;
    }
}

} // namespace Game::UI::Style
