#pragma once
// Writing a picture as a PNG file (the screenshot).
//
// Supports: 8-bit RGB images, any writable path.
// Does not support: reading PNG files, metadata, other formats.

#include "engine/render/Image.h"

#include <string>

namespace Engine {

// Writes the image; on failure returns false and sets `error` to one line saying why.
bool WritePng(const std::string& path, const Image& image, std::string& error);

} // namespace Engine
