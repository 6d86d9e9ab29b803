#pragma once
// StartupWarmup: what the start-up would otherwise do on the main thread one piece after another,
// done once on a worker while the main thread opens the window and builds the fonts.
//
// Supports: OpenSSL's random source made ready (its first use sets it up, a few milliseconds), the
// content pack loaded and handed to ContentPack as pending (the first Current() waits for it; skipped
// when a pack is current already), the level at one resource path parsed and kept for the preload's
// navigation warm-up and the game scene's build (Level); a consumer that comes before the worker is
// done waits for it; the worker joined, and a pack that nobody took dropped, when the warm-up goes.
// Without a thread to be had everything is loaded where it is needed, as without a warm-up. The same
// loaders run, so broken content and levels are told and replaced exactly as there.
// Does not support: more than one warm-up at a time (a second Start is refused), changing the content
// folder while one runs.

#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace Game::Level {
struct LevelLayout;
}

namespace Game::App {

class StartupWarmup {
public:
    StartupWarmup() = default;
    ~StartupWarmup();
    StartupWarmup(const StartupWarmup&) = delete;
    StartupWarmup& operator=(const StartupWarmup&) = delete;

    // Starts the worker for the level at that resource path; false when no thread could be had or
    // another warm-up runs (then nothing is warmed).
    bool Start(std::string levelPath);
    bool Started() const { return _worker.joinable(); }

    // The level at that resource path: the running warm-up's (waited for) when it parsed that path,
    // else loaded now. Null when there is no usable layout (the loader logged why).
    static std::shared_ptr<const Game::Level::LevelLayout> Level(std::string_view path);

private:
    std::string _levelPath;
    std::shared_future<std::shared_ptr<const Game::Level::LevelLayout>> _level;
    bool _contentPending = false;
    std::thread _worker;
};

} // namespace Game::App
