/*
 * Decodes a PNG held in the program into RGBA bytes with stb_image and hands them to SDL as a
 * window's icon. SetWindowIcon gets its pixels from DecodeWindowIcon and takes an empty vector as
 * failure. stb_image is compiled here with internal linkage, for PNG data in memory.
 */
#include "engine/platform/sdl/WindowIcon.h"

#include "engine/log/Log.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb/stb_image.h>

#include <SDL.h>

#include <memory>

namespace Engine {
namespace {

// Made by the build from packaging/org.idlewarden.idlewarden.svg (cmake/deps/engine.cmake).
constexpr unsigned char IconPng[] = {
#include "engine/WindowIconPng.inc"
};

} // namespace

WindowIconPixels DecodeWindowIcon() {
    WindowIconPixels icon;
    int channels = 0;
    // The final 4 makes stb return four channels whatever the PNG holds, so the size below uses 4,
    // not channels.
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(IconPng, static_cast<int>(sizeof(IconPng)), &icon.Width, &icon.Height,
                              &channels, 4),
        &stbi_image_free);
    if (!pixels || icon.Width <= 0 || icon.Height <= 0) {
        return {};
    }
    icon.Rgba.assign(pixels.get(), pixels.get() + static_cast<std::size_t>(icon.Width) * icon.Height * 4);
    return icon;
}

void SetWindowIcon(SDL_Window* window) {
    WindowIconPixels icon = DecodeWindowIcon();
    if (icon.Rgba.empty()) {
        Log::Warning("The window icon cannot be decoded; the window has the desktop's default icon");
        return;
    }
    // The surface borrows icon.Rgba, so icon must outlive it; freeing the surface leaves the
    // vector's memory alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.Rgba.data(), icon.Width, icon.Height, 32,
                                                              icon.Width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        Log::Warning("The window icon cannot be made: {}", SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(window, surface); // SDL copies the pixels
    SDL_FreeSurface(surface);
}

} // namespace Engine
