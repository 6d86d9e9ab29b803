/*
 * Wraps text in a colour tag, adding the hash sign only when the colour contains none, so both
 * spellings work.
 */
#include "framework/Update/ColoredText.h"

namespace Vorn::Update {

std::string ColoredText::GetColoredText(std::string_view color, std::string_view text) {
    std::string result = "<color=";
    if (color.find('#') == std::string_view::npos) {
        result += '#';
    }
    result += color;
    result += '>';
    result += text;
    result += "</color>";
    return result;
}

} // namespace Vorn::Update
