#pragma once
// Writing a picture as a PNG file (the screenshot).
//
// Supports: 8-bit RGB images, any writable path.
// Does not support: reading PNG files, metadata, other formats.

#include "engine/render/Image.h"

#include <string>

namespace Engine {

// Whether the path ends in ".png" (any case): only PNG is written, so no other name is taken.
bool IsPngPath(const std::string& path);

// Writes the image; on failure returns false and sets `error` to one line saying why.
bool WritePng(const std::string& path, const Image& image, std::string& error);

} // namespace Engine
