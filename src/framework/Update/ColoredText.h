#pragma once
// Rich-text colour tags for developer log lines.
//
// Supports: the four colours the update dispatch's diagnostics use and wrapping a text in a tag.
// Does not support: parsing tags (the UI toolkit does that).

#include <string>
#include <string_view>

namespace Vorn::Update {

class ColoredText {
public:
    static constexpr const char* WhiteColor = "FFFFFF";
    static constexpr const char* BlueColor = "00FFF7";
    static constexpr const char* OrangeColor = "F4CA16";
    static constexpr const char* RedColor = "E22121";

    // "<color=#RRGGBB>text</color>"; a colour given without its "#" gets one.
    static std::string GetColoredText(std::string_view color, std::string_view text);
};

} // namespace Vorn::Update
