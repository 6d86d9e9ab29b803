#pragma once
// The backend the app loop runs on: a real SDL window or the headless offscreen target.
//
// Supports: starting and stopping the backend, handing over the platform events since the last
// call, the screen size, drawing a finished Dear ImGui frame (the world is drawn into it too),
// reading the drawn frame back as a picture, the vsync switch and a clear colour, and render
// textures where the backend draws every frame (the window), for the world's cached drawing.
// Does not support: more than one window, changing backend while running.

#include "engine/platform/PlatformEvent.h"
#include "engine/render/IRenderTextures.h"
#include "engine/render/Image.h"

#include <cstdint>
#include <string>
#include <vector>

struct ImDrawData;

namespace Engine {

struct ScreenSize {
    int Width = 0;  // pixels
    int Height = 0; // pixels
};

class IPlatform {
public:
    virtual ~IPlatform() = default;

    // Opens the window or the offscreen target; false (logged) when it cannot.
    virtual bool Start() = 0;
    // Binds Dear ImGui's renderer to this backend; needs a current ImGui context. Undone by Stop.
    virtual void StartGui() = 0;
    virtual void StopGui() = 0;
    virtual void Stop() = 0;

    virtual bool IsHeadless() const = 0;
    virtual std::string RendererName() const = 0;
    virtual ScreenSize Size() const = 0;

    // Appends every event that arrived since the last call.
    virtual void PollEvents(std::vector<PlatformEvent>& out) = 0;

    // Shows one finished frame. The headless target keeps it undrawn until Capture asks for it,
    // so a run without a screenshot spends nothing on pixels.
    virtual void Draw(ImDrawData* frame) = 0;
    // Draws the frame into the render target and reads the pixels back.
    virtual bool Capture(ImDrawData* frame, Image& out) = 0;

    // Textures the world's static drawing is cached in; nullptr where frames are seldom drawn (the
    // headless target draws a picture only when asked, so it draws the world directly).
    virtual IRenderTextures* Textures() { return nullptr; }

    virtual void SetVSync(bool on) = 0;
    virtual void SetClearColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) = 0;
    // Waits a little for an event (the window while paused); the headless target returns at once.
    virtual void Idle(int milliseconds) = 0;
    // Brings the window to the front (a click on one of the game's notifications); headless: nothing.
    virtual void Raise() {}
};

} // namespace Engine
