#pragma once
// The game's look in one place: the palette, the type sizes, the UI scale and the Dear ImGui style.
//
// Supports: every colour of the interface by its role; text sizes at 1280x720 (body 18, small 15,
// titles 26 bold, HUD numbers 24 bold, big amounts 40 bold) and the faces they use; the UI scale
// (window height / 720, times the player's setting); the ImGui style (rounded, warm, large).
// Does not support: themes chosen by the player, right-to-left layouts.

#include <cstdint>

struct ImFont;

namespace Game::UI::Style {

// 0xRRGGBB colours packed for ImGui (IM_COL32 order), with an alpha 0..1.
std::uint32_t Packed(std::uint32_t rgb, float alpha = 1.0f);

namespace Palette {
constexpr std::uint32_t Panel = 0xF3EEE4;
constexpr std::uint32_t Header = 0x3D4150;
// The HUD's pills: the header's colour as it looks at 88 % over the prison's ground, drawn opaque (a
// software renderer fills an opaque shape many times quicker than a translucent one).
constexpr std::uint32_t HudPill = 0x464A55;
constexpr std::uint32_t Text = 0x2B2D36;
constexpr std::uint32_t TextSecondary = 0x6B6F7A;
constexpr std::uint32_t TextOnDark = 0xFFFFFF;
constexpr std::uint32_t Primary = 0x5E9E4A;
constexpr std::uint32_t PrimaryPressed = 0x4C823C;
constexpr std::uint32_t Gem = 0x9A7BB8;
constexpr std::uint32_t Reward = 0xF2C230;
constexpr std::uint32_t Energy = 0xE0A030;
constexpr std::uint32_t Water = 0x4A90C8;
constexpr std::uint32_t Warning = 0xFF5858;
constexpr std::uint32_t Bonus = 0x68F500;
constexpr std::uint32_t Disabled = 0xC9C4BA;
constexpr std::uint32_t DisabledText = 0x8A8578;
constexpr std::uint32_t Overlay = 0x000000;
constexpr float OverlayAlpha = 0.45f;
constexpr std::uint32_t Card = 0xFFFDF8;
constexpr std::uint32_t Outline = 0x2B2D36;
} // namespace Palette

enum class TextStyle { Body, Small, Title, HudNumber, Big, Button };

struct TextLook {
    ImFont* Font; // nullptr: ImGui's current font
    float Pixels; // at the reference size (1280x720) and UI scale 1
};
TextLook Look(TextStyle style);
// The face a look's text is drawn with at a size in pixels: regular text takes the smallest regular
// face baked at least that big (the small and body sizes are baked, so at the reference size they
// are drawn one to one); larger text the look's own. Glyphs scaled far down in a renderer that samples the
// nearest texel lose strokes and space unevenly ("t he").
ImFont* FaceFor(const TextLook& look, float pixels);

// The reference screen the layouts are drawn for.
constexpr float ReferenceWidth = 1280.0f;
constexpr float ReferenceHeight = 720.0f;

class UiScale {
public:
    // Screen pixels per layout unit: the window height / 720 times the player's setting.
    static float Current();
    static float Setting() { return _setting; }
    // The player's factor; kept within 0.75..1.5.
    static void SetSetting(float factor);

private:
    static inline float _setting = 1.0f;
};

// The ImGui style of the game (colours, rounding, spacing), applied once the context exists.
void ApplyImGuiTheme();

constexpr float PanelRounding = 14.0f;  // layout units
constexpr float ButtonRounding = 10.0f; // layout units
constexpr float PressedScale = 0.95f;

} // namespace Game::UI::Style
