/*
 * Checks a picture, encodes it as PNG in memory with stb_image_write, then writes the bytes to
 * disk. WritePng refuses a bad name or pixel count before encoding, and opens the file only once
 * encoding has succeeded, so a failure up to then leaves an existing file untouched.
 */
#include "engine/render/PngWriter.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

namespace Engine {

namespace {
// stb may deliver the PNG in several pieces, so each is appended to the vector passed as context.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<unsigned char>*>(context);
    auto* bytes = static_cast<unsigned char*>(data);
    out->insert(out->end(), bytes, bytes + size);
}
} // namespace

bool IsPngPath(const std::string& path) {
    constexpr std::string_view Extension = ".png";
    // A bare ".png" is refused too: the name needs at least one character before the ending, as in
    // "a.png".
    if (path.size() <= Extension.size()) {
        return false;
    }
    const std::string_view end = std::string_view(path).substr(path.size() - Extension.size());
    return std::equal(end.begin(), end.end(), Extension.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

bool WritePng(const std::string& path, const Image& image, std::string& error) {
    if (!IsPngPath(path)) {
        error = "only PNG is written; name the file FILE.png";
        return false;
    }
    // The buffer must match exactly, as stb reads Height rows of Width * 3 bytes: 4 x 2 pixels
    // need 24.
    if (image.Empty() || image.Rgb.size() != static_cast<std::size_t>(image.Width) * image.Height * 3) {
        error = "no picture to write";
        return false;
    }
    // Encode in memory first so a failed open tells the reason (stb only says yes or no).
    std::vector<unsigned char> encoded;
    if (!stbi_write_png_to_func(AppendBytes, &encoded, image.Width, image.Height, 3, image.Rgb.data(),
                                image.Width * 3)) {
        error = "the picture could not be encoded";
        return false;
    }
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) {
        error = std::strerror(errno);
        return false;
    }
    if (std::fwrite(encoded.data(), 1, encoded.size(), file.get()) != encoded.size()) {
        error = std::strerror(errno);
        return false;
    }
    // Closing flushes buffered bytes and can itself fail, so the result is checked here; release()
    // keeps the deleter from closing the file again.
    if (std::fclose(file.release()) != 0) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

} // namespace Engine
