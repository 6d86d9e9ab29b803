/*
 * Cuts a text into units once, in the constructor, and keeps the byte offset where each ends;
 * showing n units then only means inserting the hidden mark at the n-th offset. At each position a
 * tag is tried first and a letter taken if none fits, so every step advances by at least one byte.
 */
#include "tutorial/Dialogs/TextReveal.h"

#include "engine/core/GameObject.h"

#include <cctype>

namespace Game::Tutorial {

namespace {
bool IsHex(std::string_view s) {
    for (char c : s) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return !s.empty();
}

// The length of the rich-text tag at the start of `s`, or 0 when none starts there.
std::size_t TagLength(std::string_view s) {
    if (s.empty() || s[0] != '<') {
        return 0;
    }
    const std::size_t close = s.find('>');
    if (close == std::string_view::npos) {
        return 0;
    }
    const std::string_view tag = s.substr(0, close + 1);
    if (tag == "</color>") {
        return tag.size();
    }
    constexpr std::string_view Color = "<color=#";
    constexpr std::string_view Alpha = "<alpha=#";
    if (tag.starts_with(Color)) {
        // The first '>' lies after the prefix, so taking off the prefix and the '>' cannot
        // underflow.
        const std::string_view hex = tag.substr(Color.size(), tag.size() - Color.size() - 1);
        return (hex.size() == 6 || hex.size() == 8) && IsHex(hex) ? tag.size() : 0;
    }
    if (tag.starts_with(Alpha)) {
        const std::string_view hex = tag.substr(Alpha.size(), tag.size() - Alpha.size() - 1);
        return hex.size() == 2 && IsHex(hex) ? tag.size() : 0;
    }
    return 0;
}

// Bytes of the UTF-8 letter starting with this byte; a broken byte counts as one letter.
std::size_t LetterLength(std::string_view s) {
    const auto c = static_cast<unsigned char>(s[0]);
    // The high bits of the first byte give the length: 0xD0 >> 5 is 6, so two bytes.
    std::size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    if (length > s.size()) {
        return 1;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            return 1;
        }
    }
    return length;
}
} // namespace

// A 15-byte color tag followed by Hi gives the offsets 15, 16 and 17.
TextReveal::TextReveal(std::string text) : _text(std::move(text)) {
    std::size_t at = 0;
    const std::string_view all = _text;
    while (at < all.size()) {
        const std::string_view rest = all.substr(at);
        const std::size_t tag = TagLength(rest);
        at += tag > 0 ? tag : LetterLength(rest);
        _ends.push_back(at);
    }
}

std::string TextReveal::Shown(std::size_t n) const {
    // With those offsets Shown(2) cuts at 16: the tag and H, the mark, then i. Zero is handled
    // apart because n - 1 would wrap.
    const std::size_t cut = n == 0 ? 0 : n >= _ends.size() ? _text.size() : _ends[n - 1];
    std::string shown;
    shown.reserve(_text.size() + HiddenMark.size());
    shown.append(_text, 0, cut);
    shown.append(HiddenMark);
    shown.append(_text, cut, std::string::npos);
    return shown;
}

} // namespace Game::Tutorial
