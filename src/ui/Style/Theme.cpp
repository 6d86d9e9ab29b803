/*
 * Turns the palette and the text styles into what Dear ImGui draws with. A text's size takes two
 * steps: Look gives a font and a size at the reference screen, the caller multiplies that size by
 * the scale, and FaceFor picks the face for the resulting pixels. The player's factor is the one
 * piece of state kept here, and it reaches callers only through UiScale::Current.
 */
#include "ui/Style/Theme.h"

#include "engine/appinfo/AppInfo.h"
#include "engine/ui/ImGuiLayer.h"

#include <algorithm>
#include <imgui.h>

namespace Game::UI::Style {

std::uint32_t Packed(std::uint32_t rgb, float alpha) {
    // Adding 0.5 rounds to the nearest step instead of cutting off: alpha 0.5 gives 127.5 + 0.5 =
    // 128. The clamp keeps values outside 0..1 from spilling out of the byte.
    const auto a = static_cast<std::uint32_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f + 0.5f);
    return IM_COL32((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, a);
}

TextLook Look(TextStyle style) {
    ImFont* regular = Engine::ImGuiLayer::LabelFont();
    ImFont* bold = Engine::ImGuiLayer::BoldFont();
    // Without a bold face the bold styles fall back to the label font, and FaceFor then treats
    // them as regular text.
    if (bold == nullptr) {
        bold = regular;
    }
    switch (style) {
    case TextStyle::Small:
        return {regular, 15.0f};
    case TextStyle::Title:
        return {bold, 26.0f};
    case TextStyle::HudNumber:
        return {bold, 24.0f};
    case TextStyle::Big:
        return {bold, 40.0f};
    case TextStyle::Button:
        return {bold, 19.0f};
    case TextStyle::Body:
        break;
    }
    return {regular, 18.0f};
}

ImFont* FaceFor(const TextLook& look, float pixels) {
    if (look.Font != nullptr && look.Font == Engine::ImGuiLayer::LabelFont()) {
        // The smallest regular face baked at least that big (within half a pixel).
        for (ImFont* face : {Engine::ImGuiLayer::SmallFont(), Engine::ImGuiLayer::RegularFont()}) {
            // The list runs from small to regular, so the first match wins. A face baked at 18
            // serves sizes up to 18.5; above that the next one is tried, and finally the look's
            // own font.
            if (face != nullptr && pixels <= face->FontSize + 0.5f) {
                return face;
            }
        }
    }
    return look.Font != nullptr ? look.Font : ImGui::GetFont();
}

float UiScale::Current() {
    const int height = Engine::AppInfo::ScreenHeight();
    // A 1080 pixel high window gives 1.5, and a setting of 1.5 on top makes 2.25. A height of zero
    // or less counts as the reference screen, so layouts never collapse to nothing.
    const float screen = height > 0 ? float(height) / ReferenceHeight : 1.0f;
    return screen * _setting;
}

void UiScale::SetSetting(float factor) {
    _setting = std::clamp(factor, 0.75f, 1.5f);
}

void ApplyImGuiTheme() {
    if (ImGui::GetCurrentContext() == nullptr) {
        return;
    }
    // Writes fixed values straight into the current context's style, so calling it again changes
    // nothing. UiScale plays no part in these sizes.
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowRounding = PanelRounding;
    style.ChildRounding = 10.0f;
    style.FrameRounding = ButtonRounding;
    style.GrabRounding = ButtonRounding;
    style.PopupRounding = 10.0f;
    style.ScrollbarRounding = 8.0f;
    style.WindowBorderSize = 0.0f;
    style.FrameBorderSize = 0.0f;
    style.WindowPadding = ImVec2(0, 0);
    style.ItemSpacing = ImVec2(10, 10);
    style.ScrollbarSize = 12.0f;
    ImVec4* c = style.Colors;
    auto col = [](std::uint32_t rgb, float a = 1.0f) {
        return ImVec4(((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, a);
    };
    c[ImGuiCol_Text] = col(Palette::Text);
    c[ImGuiCol_TextDisabled] = col(Palette::DisabledText);
    c[ImGuiCol_WindowBg] = col(Palette::Panel);
    // Alpha zero lets the parent window's background show through child windows.
    c[ImGuiCol_ChildBg] = col(Palette::Panel, 0.0f);
    c[ImGuiCol_PopupBg] = col(Palette::Panel);
    c[ImGuiCol_Border] = col(Palette::Outline, 0.2f);
    c[ImGuiCol_FrameBg] = col(Palette::Card);
    c[ImGuiCol_FrameBgHovered] = col(Palette::Card);
    c[ImGuiCol_FrameBgActive] = col(Palette::Disabled);
    c[ImGuiCol_TitleBg] = col(Palette::Header);
    c[ImGuiCol_TitleBgActive] = col(Palette::Header);
    c[ImGuiCol_Button] = col(Palette::Primary);
    c[ImGuiCol_ButtonHovered] = col(Palette::Primary);
    c[ImGuiCol_ButtonActive] = col(Palette::PrimaryPressed);
    c[ImGuiCol_SliderGrab] = col(Palette::Primary);
    c[ImGuiCol_SliderGrabActive] = col(Palette::PrimaryPressed);
    c[ImGuiCol_CheckMark] = col(Palette::Primary);
    c[ImGuiCol_ScrollbarBg] = col(Palette::Panel, 0.0f);
    c[ImGuiCol_ScrollbarGrab] = col(Palette::Disabled);
    c[ImGuiCol_ScrollbarGrabHovered] = col(Palette::DisabledText);
    c[ImGuiCol_ScrollbarGrabActive] = col(Palette::TextSecondary);
    c[ImGuiCol_ModalWindowDimBg] = col(Palette::Overlay, Palette::OverlayAlpha);
}

} // namespace Game::UI::Style
