#pragma once
// The headless backend: no window, an offscreen software target and a scripted event queue.
//
// Supports: an SDL software renderer on an SDL surface of a fixed size (no video subsystem is
// started, so no display is needed), drawing only when a picture is asked for, events scripted for
// a given frame (input, focus, minimise, quit) and handed over when that frame polls.
// Does not support: resizing by itself (a scripted Resized event does resize the target), vsync,
// waiting (Idle returns at once).

#include "engine/platform/IPlatform.h"
#include "engine/platform/SdlRenderTarget.h"

#include <cstdint>
#include <deque>

struct SDL_Surface;

namespace Engine {

class HeadlessPlatform final : public IPlatform {
public:
    HeadlessPlatform(int width, int height);
    ~HeadlessPlatform() override;
    HeadlessPlatform(const HeadlessPlatform&) = delete;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

    // Queues an event for the poll of the given frame (0 is the first frame); events of past
    // frames come with the next poll. Events of one frame keep their order.
    void Script(std::int64_t frame, PlatformEvent event);
    std::size_t PendingScripted() const { return _script.size(); }

    bool Start() override;
    void StartGui() override;
    void StopGui() override;
    void Stop() override;

    bool IsHeadless() const override { return true; }
    std::string RendererName() const override { return "software (headless)"; }
    ScreenSize Size() const override { return {_width, _height}; }

    void PollEvents(std::vector<PlatformEvent>& out) override;
    void Draw(ImDrawData* frame) override;
    bool Capture(ImDrawData* frame, Image& out) override;

    void SetVSync(bool) override {}
    void SetClearColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) override;
    void Idle(int) override {}

private:
    struct Scripted {
        std::int64_t Frame;
        PlatformEvent Event;
    };
    bool MakeTarget(int width, int height);
    void FreeTarget();

    int _width;
    int _height;
    std::int64_t _polls = 0;
    std::deque<Scripted> _script; // sorted by frame, stable
    SDL_Surface* _surface = nullptr;
    SdlRenderTarget _target;
    bool _guiWanted = false;
};

} // namespace Engine
