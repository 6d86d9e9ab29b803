#pragma once
// A picture read back from the render target.
//
// Supports: 8-bit RGB pixels, rows top to bottom, no padding.
// Does not support: alpha, other pixel formats.

#include <cstdint>
#include <vector>

namespace Engine {

struct Image {
    int Width = 0;                 // pixels
    int Height = 0;                // pixels
    std::vector<std::uint8_t> Rgb; // Width * Height * 3 bytes

    bool Empty() const { return Width <= 0 || Height <= 0; }
};

} // namespace Engine
