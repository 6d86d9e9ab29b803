#pragma once
// A colour with alpha, as the render components and the UI use it.
//
// Supports: float channels 0..1, building from 8-bit channels or a 0xRRGGBB number, packing to the
// 32-bit form Dear ImGui draws with.
// Does not support: colour spaces, HSV, blending maths.

#include <algorithm>
#include <cstdint>

namespace Engine {

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color Rgba(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Channels in 0..255, clamped.
    static std::uint8_t Byte(float channel) {
        return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
    // Dear ImGui's packed form (alpha in the top byte, red in the lowest).
    std::uint32_t Packed() const {
        return static_cast<std::uint32_t>(Byte(r)) | static_cast<std::uint32_t>(Byte(g)) << 8 |
               static_cast<std::uint32_t>(Byte(b)) << 16 | static_cast<std::uint32_t>(Byte(a)) << 24;
    }
    constexpr bool operator==(const Color&) const = default;
};

} // namespace Engine
