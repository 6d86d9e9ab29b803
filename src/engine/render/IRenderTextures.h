#pragma once
// Pictures a backend can draw into once and show many times: what the world renderer caches its
// static drawing in.
//
// Supports: making a texture of a size, opaque (shown as it is) or blended (shown by its alpha),
// filling it with a colour and drawing a Dear ImGui draw list into it (positions and clip rects in
// the texture's pixels), a picture made from pixels that is sampled smoothly when shown scaled (a copy
// of the font atlas for the world's labels), destroying it. The texture is the ImTextureID that draw lists
// show with AddImage. Does not support: reading a texture back, resizing one, mipmaps.

#include "engine/render/Color.h"

#include <imgui.h>

namespace Engine {

class IRenderTextures {
public:
    virtual ~IRenderTextures() = default;

    // nullptr (logged once) when the renderer cannot make one.
    virtual ImTextureID CreateTexture(int width, int height, bool opaque) = 0;
    // A blended picture of RGBA pixels (4 bytes a pixel, row by row), sampled linearly; nullptr when
    // the renderer cannot make one.
    virtual ImTextureID CreateImage(int width, int height, const unsigned char* rgba) = 0;
    virtual void DestroyTexture(ImTextureID texture) = 0;
    // Fills the texture with `clear` (its alpha too) and draws the list over it.
    virtual bool DrawInto(ImTextureID texture, const ImDrawList& list, int width, int height,
                          Color clear) = 0;
};

} // namespace Engine
