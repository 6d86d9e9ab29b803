#pragma once
// The window's icon: the packaging SVG baked to a PNG at build time and compiled in, so a copied or
// moved game keeps it.

#include <vector>

struct SDL_Window;

namespace Engine {

struct WindowIconPixels {
    int Width = 0;
    int Height = 0;
    std::vector<unsigned char> Rgba; // Width * Height * 4 bytes, rows top first
};

// The compiled-in icon decoded; empty when it cannot be decoded.
WindowIconPixels DecodeWindowIcon();

// Gives the window its icon; a failure is logged and the window keeps the desktop's default.
void SetWindowIcon(SDL_Window* window);

} // namespace Engine
