#pragma once
// The window backend: an SDL2 window with a GPU renderer where there is one, software otherwise (also
// where OpenGL would only be Mesa's rasteriser on the CPU).
//
// Supports: a resizable window titled by the caller, the accelerated renderer with a fallback to
// the software one, the vsync switch, translating SDL events into platform events (close, focus,
// minimise, resize, mouse, wheel, touch, keys, text), presenting each frame, reading it back, render
// textures for the world's cached drawing; the desktop's preferred languages; the SDL_mixer audio
// backend (opened on a worker thread, so the first frame never waits for it) and the desktop's notifications
// while the window is open; raising the window. Does not support: full screen, high-DPI scaling, several
// windows, gamepads, the clipboard.

#include "engine/platform/IPlatform.h"
#include "engine/platform/SdlRenderTarget.h"

#include <string>
#include <string_view>
#include <vector>

struct SDL_Window;
union SDL_Event;

namespace Engine {

class SdlPlatform final : public IPlatform {
public:
    SdlPlatform(std::string title, int width, int height);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    bool Start() override;
    // The desktop's languages, most wanted first ("de_DE", "en"), as SDL reads them.
    static std::vector<std::string> PreferredLocales();
    // Whether the device folder ("/dev") shows a GPU: a DRM card or render node, or NVIDIA's driver.
    static bool HasGpuDevice(const std::string& devFolder);
    // Whether an OpenGL renderer name is one of Mesa's CPU rasterisers (llvmpipe, softpipe, swrast).
    static bool IsSoftwareRasteriser(std::string_view glRenderer);
    void StartGui() override { _target.StartGui(); }
    void StopGui() override { _target.StopGui(); }
    void Stop() override;

    bool IsHeadless() const override { return false; }
    std::string RendererName() const override { return _rendererName; }
    ScreenSize Size() const override;

    void PollEvents(std::vector<PlatformEvent>& out) override;
    void Draw(ImDrawData* frame) override;
    bool Capture(ImDrawData* frame, Image& out) override;

    IRenderTextures* Textures() override { return _target.Renderer() != nullptr ? &_target : nullptr; }
    void SetVSync(bool on) override;
    void SetClearColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) override {
        _target.SetClearColor(r, g, b);
    }
    void Idle(int milliseconds) override;
    void Raise() override;

private:
    // SDL's video and event systems; false when they cannot start.
    static bool StartVideo();
    void Translate(const SDL_Event& event, std::vector<PlatformEvent>& out) const;

    std::string _title;
    int _width;
    int _height;
    SDL_Window* _window = nullptr;
    SdlRenderTarget _target;
    std::string _rendererName;
    bool _videoStarted = false;
    bool _audioStarted = false;
    bool _notificationsStarted = false;
    bool _vsync = false;
};

} // namespace Engine
