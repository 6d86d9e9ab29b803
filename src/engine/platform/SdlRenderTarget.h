#pragma once
// What both backends share: an SDL renderer that Dear ImGui's SDL renderer backend draws into.
//
// Supports: binding and unbinding ImGui's renderer backend (the font texture), clearing, drawing an
// ImGui frame (world shapes and labels ride in it) through DrawDataSubmitter, reading the pixels back
// as RGB, render textures that draw lists are drawn into (the world's cached static drawing).
// Does not support: owning the renderer (the backend that made it destroys it), textures that
// outlive it (the owner destroys them before the renderer).

#include "engine/platform/DrawDataSubmitter.h"
#include "engine/render/IRenderTextures.h"
#include "engine/render/Image.h"

#include <cstdint>

struct SDL_Renderer;
struct ImDrawData;

namespace Engine {

class SdlRenderTarget final : public IRenderTextures {
public:
    void Attach(SDL_Renderer* renderer);
    SDL_Renderer* Renderer() const { return _renderer; }

    void StartGui();
    void StopGui();

    void SetClearColor(std::uint8_t r, std::uint8_t g, std::uint8_t b);
    // Clears and draws the frame (a null frame only clears).
    void DrawFrame(ImDrawData* frame);
    // Draws a frame's lists over what the current target holds (no clear). Plain-colour triangles go
    // to SDL untextured: the software renderer fills those far quicker than it samples a texture.
    void Submit(const ImDrawData& frame);
    const DrawDataSubmitter::Counts& LastSubmitCounts() const { return _submitter.LastCounts(); }
    bool ReadPixels(Image& out);

    ImTextureID CreateTexture(int width, int height, bool opaque) override;
    ImTextureID CreateImage(int width, int height, const unsigned char* rgba) override;
    void DestroyTexture(ImTextureID texture) override;
    bool DrawInto(ImTextureID texture, const ImDrawList& list, int width, int height, Color clear) override;

private:
    SDL_Renderer* _renderer = nullptr;
    bool _guiStarted = false;
    std::uint8_t _clear[3] = {24, 26, 30};
    bool _textureFailureLogged = false;
    bool _software = false; // SDL's software renderer: fills go as rectangles
    DrawDataSubmitter _submitter;
};

} // namespace Engine
