#pragma once
// Drawing the interface's texts: rich text in one of the game's text styles inside a rectangle,
// shrunk to fit and wrapped rather than clipped (German and Russian are the longest).
//
// Supports: left, centred and right alignment, vertical centring, shrinking to 70 % before wrapping
// (wrapping only for texts without colour runs), an opacity.
// Does not support: text selection, carets, clipping by the rectangle.

#include "ui/Core/UiElement.h"
#include "ui/Style/Theme.h"

#include <cstdint>
#include <string>

namespace Game::UI::Style {

enum class Align { Left, Center, Right };

struct TextSize {
    float W = 0, H = 0; // screen pixels
};

// The size the text takes in one line at this style and scale (tags stripped).
TextSize MeasureText(const std::string& text, TextStyle style, float scale);

void DrawText(ImDrawList* list, const std::string& text, TextStyle style, float scale, const ScreenRect& rect,
              std::uint32_t rgb, float alpha, Align align = Align::Left, bool wrap = true);

} // namespace Game::UI::Style
