#pragma once
// TextReveal: a dialog text cut into the units it is revealed by, one per frame: a letter (a whole
// UTF-8 code point, so Cyrillic and Turkish letters appear whole) or a rich-text tag taken as one unit
// (so the hidden-text mark never lands inside a tag or a letter).
//
// Supports: the number of units, the text as shown with n units revealed (the rest follows the mark
// "<alpha=#00>": laid out but transparent, so the text does not reflow while it is revealed).
// Does not support: tags other than the ones the rich text knows (<color=#..>, </color>, <alpha=#..>);
// anything else counts letter by letter, as it is drawn.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Tutorial {

class TextReveal {
public:
    static constexpr std::string_view HiddenMark = "<alpha=#00>";

    explicit TextReveal(std::string text);

    const std::string& Text() const { return _text; }
    std::size_t Count() const { return _ends.size(); }
    // The first n units, the hidden mark, then the rest; n beyond Count is the whole text and the mark.
    std::string Shown(std::size_t n) const;

private:
    std::string _text;
    std::vector<std::size_t> _ends; // byte offset where each unit ends
};

} // namespace Game::Tutorial
