#pragma once
// The game's icons, drawn as flat vector shapes with a dark outline (two or three colours each),
// so they stay sharp at any UI scale and cost no texture.
//
// Supports: one icon per concept; the same icon always means the same thing.
// Does not support: icons from files.

#include "ui/Core/UiElement.h"

#include <cstdint>

namespace Game::UI::Style {

enum class Icon {
    None,
    Money,
    Gem,
    Prestige,
    Energy,
    Water,
    Clock,
    Sun,
    Moon,
    Prisoner,
    Settings,
    Close,
    Back,
    Lock,
    ArrowUp,
    Timer,
    Reward,
    Check,
    Room,
    Build,
};

// Draws the icon centred in the rectangle (its shorter side is the icon's size).
void DrawIcon(ImDrawList* list, Icon icon, const ScreenRect& rect, float alpha = 1.0f);

} // namespace Game::UI::Style
