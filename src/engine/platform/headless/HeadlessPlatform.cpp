/*
 * Draws into an offscreen SDL surface and hands out events queued in advance, each tied to the
 * number of a poll. Start makes the surface and its renderer as a pair, and FreeTarget takes both
 * down. PollEvents counts its calls and releases the events that are due, rebuilding the target
 * when one asks for another size. Nothing is rendered until Capture is called, which needs a
 * successful Start first.
 */
#include "engine/platform/headless/HeadlessPlatform.h"

#include "engine/log/Log.h"

#include <SDL.h>

#include <algorithm>

namespace Engine {

HeadlessPlatform::HeadlessPlatform(int width, int height)
    : _width(std::max(1, width)), _height(std::max(1, height)) {}

HeadlessPlatform::~HeadlessPlatform() {
    Stop();
}

void HeadlessPlatform::Script(std::int64_t frame, PlatformEvent event) {
    // upper_bound finds the place after all entries of the same frame, so events of one frame stay
    // in the order they were queued: with frames 0, 2, 2, 5 a new 2 goes in just before the 5.
    auto at = std::upper_bound(_script.begin(), _script.end(), frame,
                               [](std::int64_t f, const Scripted& s) { return f < s.Frame; });
    _script.insert(at, Scripted{frame, std::move(event)});
}

bool HeadlessPlatform::MakeTarget(int width, int height) {
    // A software renderer on a plain surface needs no video subsystem and no display.
    _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (_surface == nullptr) {
        Log::Error("Cannot make the headless target: {}", SDL_GetError());
        return false;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(_surface);
    if (renderer == nullptr) {
        Log::Error("Cannot make the headless renderer: {}", SDL_GetError());
        SDL_FreeSurface(_surface);
        _surface = nullptr;
        return false;
    }
    _target.Attach(renderer);
    // The size changes only on success, so after a failed call PollEvents still has the old one to
    // fall back to.
    _width = width;
    _height = height;
    return true;
}

void HeadlessPlatform::FreeTarget() {
    // The renderer draws into the surface, so it has to go first.
    if (SDL_Renderer* renderer = _target.Renderer()) {
        SDL_DestroyRenderer(renderer);
        _target.Attach(nullptr);
    }
    if (_surface != nullptr) {
        SDL_FreeSurface(_surface);
        _surface = nullptr;
    }
}

bool HeadlessPlatform::Start() {
    if (_target.Renderer() != nullptr) {
        return true;
    }
    return MakeTarget(_width, _height);
}

void HeadlessPlatform::StartGui() {
    _guiWanted = true;
    _target.StartGui();
}

void HeadlessPlatform::StopGui() {
    _guiWanted = false;
    _target.StopGui();
}

void HeadlessPlatform::Stop() {
    _target.StopGui();
    FreeTarget();
}

void HeadlessPlatform::PollEvents(std::vector<PlatformEvent>& out) {
    // The counter is read before it grows, so the first poll is frame 0.
    const std::int64_t frame = _polls++;
    while (!_script.empty() && _script.front().Frame <= frame) {
        PlatformEvent event = std::move(_script.front().Event);
        _script.pop_front();
        if (event.Type == PlatformEventType::Resized && event.Width > 0 && event.Height > 0 &&
            (event.Width != _width || event.Height != _height)) {
            // The renderer is bound to its surface, so a new size means a new target.
            const bool gui = _guiWanted;
            Stop();
            if (!MakeTarget(event.Width, event.Height)) {
                MakeTarget(_width, _height);
            }
            if (gui) {
                StartGui();
            }
            // The event reports the size in force, which is still the old one if the new target
            // could not be made.
            event.Width = _width;
            event.Height = _height;
        }
        out.push_back(std::move(event));
    }
}

void HeadlessPlatform::Draw(ImDrawData*) {}

bool HeadlessPlatform::Capture(ImDrawData* frame, Image& out) {
    if (_target.Renderer() == nullptr) {
        return false;
    }
    _target.DrawFrame(frame);
    return _target.ReadPixels(out);
}

void HeadlessPlatform::SetClearColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    _target.SetClearColor(r, g, b);
}

} // namespace Engine
