#pragma once
// Rich text as the game's texts write it: <color=#RRGGBB> ... </color> and <alpha=#AA>, handled per
// UTF-8 code point (a tag never splits a letter; Cyrillic, Turkish and every other letter keeps its
// bytes whole).
//
// Supports: colour tags with six or eight hex digits (the last two an alpha), the closing tag back to
// the colour before, alpha tags (two hex digits, kept until the next alpha tag), stripping the tags
// for the plain text; anything that is not one of these tags stays as written.
// Does not support: sizes, bold or italic tags, links, nested colours beyond a stack of them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Game::UI {

struct RichRun {
    std::string Text;      // UTF-8, whole code points
    bool HasColor = false; // false: the widget's own colour
    std::uint32_t Rgb = 0; // 0xRRGGBB
    float Alpha = 1;       // 0..1
};

class RichText {
public:
    static std::vector<RichRun> Parse(std::string_view text);
    // The text with its tags removed, as a player reads it.
    static std::string Strip(std::string_view text);
    // Letters (code points) of a UTF-8 text; a broken byte counts as one.
    static std::size_t CodePointCount(std::string_view text);
};

} // namespace Game::UI
