/*
 * Clears, draws and reads back frames through a borrowed SDL renderer, and makes textures that
 * ImGui draw lists can refer to. Attach has to come first and StartGui second: until both have
 * run, DrawFrame at most clears and DrawInto returns false. Whole frames and single lists drawn
 * into a texture meet in Submit, which passes them to the submitter with the software flag found
 * by Attach. Textures travel as ImTextureID but are plain SDL_Texture pointers, hence the casts
 * both ways.
 */
#include "engine/platform/SdlRenderTarget.h"

#include "engine/log/Log.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdlrenderer.h>

namespace Engine {

void SdlRenderTarget::Attach(SDL_Renderer* renderer) {
    _renderer = renderer;
    SDL_RendererInfo info{};
    // A failed query counts as not software, so fills then stay triangles.
    _software = renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 &&
                (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Does nothing, without an error, while unbound; DrawInto tests the same conditions itself so that
// it can report failure.
void SdlRenderTarget::Submit(const ImDrawData& frame) {
    if (_renderer != nullptr && _guiStarted) {
        _submitter.Submit(_renderer, frame, _software);
    }
}

void SdlRenderTarget::StartGui() {
    if (_guiStarted || _renderer == nullptr) {
        return;
    }
    // ImGui asserts if a renderer backend is bound twice to one context, so the guard above must
    // stay ahead of this call.
    ImGui_ImplSDLRenderer_Init(_renderer);
    // Make the font texture now: draw lists record the texture when they are built, and the
    // headless target may draw a frame long after it was recorded.
    ImGui_ImplSDLRenderer_CreateDeviceObjects();
    _guiStarted = true;
}

void SdlRenderTarget::StopGui() {
    if (!_guiStarted) {
        return;
    }
    // The backend lives in the ImGui context; if that is gone already, so is the backend's data.
    if (ImGui::GetCurrentContext() != nullptr && ImGui::GetIO().BackendRendererUserData != nullptr) {
        ImGui_ImplSDLRenderer_Shutdown();
    }
    // Cleared even when the context has gone, so that a later StartGui can bind to a new one.
    _guiStarted = false;
}

void SdlRenderTarget::SetClearColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    _clear[0] = r;
    _clear[1] = g;
    _clear[2] = b;
}

// Leaves presenting to the caller, which lets ReadPixels fetch the frame first; SDL does not
// promise the pixels survive a present.
void SdlRenderTarget::DrawFrame(ImDrawData* frame) {
    if (_renderer == nullptr) {
        return;
    }
    SDL_SetRenderDrawColor(_renderer, _clear[0], _clear[1], _clear[2], 255);
    SDL_RenderClear(_renderer);
    if (frame != nullptr && _guiStarted) {
        // The font texture is made on the first frame that needs it.
        ImGui_ImplSDLRenderer_NewFrame();
        Submit(*frame);
    }
}

bool SdlRenderTarget::ReadPixels(Image& out) {
    if (_renderer == nullptr) {
        return false;
    }
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(_renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
        Log::Error("Cannot read the frame: {}", SDL_GetError());
        return false;
    }
    out.Width = width;
    out.Height = height;
    // The cast comes first so that the product is computed in size_t, not int. Rows are packed
    // without padding: 640x480 takes 921600 bytes, with a pitch of 1920.
    out.Rgb.assign(static_cast<std::size_t>(width) * height * 3, 0);
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGB24, out.Rgb.data(), width * 3) != 0) {
        Log::Error("Cannot read the frame: {}", SDL_GetError());
        // Drops the zeroed buffer, so a failed read is not taken for a black picture.
        out = Image{};
        return false;
    }
    return true;
}

// The texture needs target access for DrawInto to select it, and its pixels are undefined until
// DrawInto clears them.
ImTextureID SdlRenderTarget::CreateTexture(int width, int height, bool opaque) {
    if (_renderer == nullptr || width <= 0 || height <= 0) {
        return nullptr;
    }
    SDL_Texture* texture =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (texture == nullptr) {
        // Limits the warning to one per object, however often creation fails.
        if (!_textureFailureLogged) {
            Log::Warning("Cannot make a {}x{} render texture ({}); the world is drawn without a cache", width,
                         height, SDL_GetError());
            _textureFailureLogged = true;
        }
        return nullptr;
    }
    // An opaque picture is copied as it is, the quickest blit a software renderer has.
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // Shown a little smaller between zoom steps: sampling keeps thin strokes that nearest would drop.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return static_cast<ImTextureID>(texture);
}

// Expects width * height * 4 bytes in R, G, B, A order, whatever the machine's endianness. SDL
// copies them, so the caller may free the buffer afterwards. Static access means the result cannot
// serve as a target for DrawInto.
ImTextureID SdlRenderTarget::CreateImage(int width, int height, const unsigned char* rgba) {
    if (_renderer == nullptr || rgba == nullptr || width <= 0 || height <= 0) {
        return nullptr;
    }
    SDL_Texture* texture =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture == nullptr) {
        Log::Warning("Cannot make a {}x{} picture ({})", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, rgba, width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return static_cast<ImTextureID>(texture);
}

// Accepts null, so the result of a failed create can be passed straight in.
void SdlRenderTarget::DestroyTexture(ImTextureID texture) {
    if (texture != nullptr) {
        SDL_DestroyTexture(static_cast<SDL_Texture*>(texture));
    }
}

bool SdlRenderTarget::DrawInto(ImTextureID texture, const ImDrawList& list, int width, int height,
                               Color clear) {
    if (_renderer == nullptr || texture == nullptr || !_guiStarted) {
        return false;
    }
    // Remembered so that a call in the middle of a frame returns to the same target afterwards.
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    if (SDL_SetRenderTarget(_renderer, static_cast<SDL_Texture*>(texture)) != 0) {
        return false;
    }
    // The alpha counts here: where a blended texture is cleared to alpha 0 and left undrawn, what
    // lies beneath it shows through.
    SDL_SetRenderDrawColor(_renderer, Color::Byte(clear.r), Color::Byte(clear.g), Color::Byte(clear.b),
                           Color::Byte(clear.a));
    SDL_RenderClear(_renderer);
    ImDrawList* lists[] = {const_cast<ImDrawList*>(&list)};
    ImDrawData data;
    data.Valid = true;
    data.CmdLists = lists;
    data.CmdListsCount = 1;
    data.TotalVtxCount = list.VtxBuffer.Size;
    data.TotalIdxCount = list.IdxBuffer.Size;
    // With the origin at zero and a scale of 1, list coordinates are texture pixels: a vertex at
    // (10, 20) lands 10 across and 20 down.
    data.DisplayPos = ImVec2(0, 0);
    data.DisplaySize = ImVec2(float(width), float(height));
    data.FramebufferScale = ImVec2(1, 1);
    Submit(data);
    SDL_SetRenderTarget(_renderer, previous);
    return true;
}

} // namespace Engine
