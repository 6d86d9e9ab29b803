/*
 * Turns tagged text into runs of plain text that each carry one colour and alpha. Parse walks the
 * bytes once, collecting text in a buffer and closing the current run whenever it accepts a tag.
 * Opening colour tags push the style in force onto a stack, and closing tags pop it. Strip joins
 * the text of those runs, while CodePointCount works on the raw text and so counts tag characters
 * too.
 */
#include "ui/Widgets/RichText.h"

#include <cctype>
#include <optional>

namespace Game::UI {

namespace {

// Each digit shifts the value four bits and fills the gap: "1A" gives 1, then 16 + 10 = 26. One
// bad character rejects the whole string; at most eight digits fit.
std::optional<std::uint32_t> Hex(std::string_view digits) {
    std::uint32_t value = 0;
    for (char c : digits) {
        value <<= 4;
        if (c >= '0' && c <= '9') {
            value |= std::uint32_t(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            value |= std::uint32_t(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            value |= std::uint32_t(c - 'A' + 10);
        } else {
            return std::nullopt;
        }
    }
    return value;
}

// Only the text is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

// Length in bytes of the UTF-8 code point that starts with this byte (1 for a broken one).
std::size_t CodePointLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    // The top bits of the lead byte give the length: 0xD0 is 11010000, and shifted right by five
    // it leaves 110, so two bytes.
    if ((lead >> 5) == 0x6) {
        return 2;
    }
    if ((lead >> 4) == 0xE) {
        return 3;
    }
    if ((lead >> 3) == 0x1E) {
        return 4;
    }
    return 1;
}

// The two alphas are kept apart because a closing colour tag restores ColorAlpha but not Alpha; a
// run gets their product.
struct Style {
    bool HasColor = false;
    std::uint32_t Rgb = 0;
    float ColorAlpha = 1;
    float Alpha = 1;
};

} // namespace

std::vector<RichRun> RichText::Parse(std::string_view text) {
    std::vector<RichRun> runs;
    std::vector<Style> colors; // the colours the closing tags return to
    Style style;
    std::string current;
    // Must run before the style changes, since the buffered text belongs to the style it was read
    // under. An empty buffer adds no run.
    auto flush = [&] {
        if (!current.empty()) {
            runs.push_back({current, style.HasColor, style.Rgb, style.Alpha * style.ColorAlpha});
            current.clear();
        }
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const std::size_t end = text.find('>', i);
            if (end != std::string_view::npos) {
                const std::string_view tag = text.substr(i + 1, end - i - 1);
                // "color=#" is 7 characters, so 13 means six digits and 15 means eight.
                if (StartsWithNoCase(tag, "color=#") && (tag.size() == 13 || tag.size() == 15)) {
                    if (auto rgb = Hex(tag.substr(7, 6))) {
                        std::optional<std::uint32_t> a =
                            tag.size() == 15 ? Hex(tag.substr(13, 2)) : std::optional<std::uint32_t>(255);
                        if (a) {
                            flush();
                            colors.push_back(style);
                            style.HasColor = true;
                            style.Rgb = *rgb;
                            style.ColorAlpha = float(*a) / 255.0f;
                            i = end + 1;
                            continue;
                        }
                    }
                } else if (StartsWithNoCase(tag, "/color") && tag.size() == 6) {
                    flush();
                    if (!colors.empty()) {
                        // The saved style also holds the alpha from when the colour was opened;
                        // the current one is carried over, so an alpha tag inside a colour
                        // outlives it.
                        const float alpha = style.Alpha;
                        style = colors.back();
                        style.Alpha = alpha;
                        colors.pop_back();
                    }
                    i = end + 1;
                    continue;
                } else if (StartsWithNoCase(tag, "alpha=#") && tag.size() == 9) {
                    if (auto a = Hex(tag.substr(7, 2))) {
                        flush();
                        style.Alpha = float(*a) / 255.0f;
                        i = end + 1;
                        continue;
                    }
                }
            }
        }
        // One whole code point of text.
        const std::size_t length =
            std::min(CodePointLength(static_cast<unsigned char>(text[i])), text.size() - i);
        // A rejected tag ends up here with only its '<' taken as text, so a valid tag further
        // along is still found.
        current.append(text.substr(i, length));
        i += length;
    }
    flush();
    return runs;
}

std::string RichText::Strip(std::string_view text) {
    std::string out;
    for (const RichRun& run : Parse(text)) {
        out += run.Text;
    }
    return out;
}

std::size_t RichText::CodePointCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size();) {
        i += std::min(CodePointLength(static_cast<unsigned char>(text[i])), text.size() - i);
        ++count;
    }
    return count;
}

} // namespace Game::UI
