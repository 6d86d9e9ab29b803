// Frames of the game scene with the full prison (every room open, a prisoner per bed walking):
//  - headless, no screenshot: what a fast-forward pays per frame (nothing for drawing);
//  - headless with the picture drawn (the --screenshot path);
//  - the full prison at a meal (MealPrison.h: every prisoner in the dining hall under the schedule),
//    in the window at 1280x720 and 1920x1080;
//  - the window path at 1280x720 and 1920x1080, by day and in the night's light (needs a display:
//    run under Xvfb; SDL_RENDER_DRIVER=software for SDL's software renderer, unset for llvmpipe
//    through OpenGL);
//  - start-up: real time from opening the window to the preload window gone, beyond its fixed waits;
//    headless, the waits are frames of the fixed step and cost no real time, so the whole of it counts.
#include "FullPrison.h"
#include "MealPrison.h"

#include "engine/camera/Camera.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/Image.h"
#include "engine/time/Time.h"
#include "movement/Visitors/Prisoner.h"
#include "startup/Preloading/PreloadWindow.h"
#include "world_view/DayNightLight.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

using Preloading::UI::PreloadWindow;

// The preload window's waits in real time: before the load, after it, the fade in and the fade out.
constexpr double FixedWaitSeconds =
    PreloadWindow::WaitBeforeLoad + PreloadWindow::WaitAfterLoad + 2 * PreloadWindow::FadeSeconds;

bool HasDisplay() {
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}

void Report(benchmark::State& state, const Bench::FullPrison& game) {
    state.counters["prisoners"] = game.Prisoners;
}

void HeadlessGameFrame(benchmark::State& state) {
    Bench::FullPrison game;
    std::string error;
    if (!Bench::StartGame(game, std::make_unique<Engine::HeadlessPlatform>(1280, 720), error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Bench::GrowFullPrison(game);
    for (int i = 0; i < 120; ++i) {
        game.App->RunFrame(); // let the walkers set off
    }
    for (auto _ : state) {
        game.App->RunFrame();
    }
    Report(state, game);
}
BENCHMARK(HeadlessGameFrame)->Unit(benchmark::kMicrosecond);

void HeadlessGameFrameWithPicture(benchmark::State& state) {
    Bench::FullPrison game;
    std::string error;
    if (!Bench::StartGame(game, std::make_unique<Engine::HeadlessPlatform>(1280, 720), error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Bench::GrowFullPrison(game);
    Engine::Image image;
    for (auto _ : state) {
        game.App->RunFrame();
        game.App->CaptureFrame(image);
    }
    Report(state, game);
}
BENCHMARK(HeadlessGameFrameWithPicture)->Unit(benchmark::kMillisecond);

void WindowGameFrame(benchmark::State& state) {
    if (!HasDisplay()) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    Bench::FullPrison game;
    std::string error;
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    if (!Bench::StartGame(game, std::make_unique<Engine::SdlPlatform>("Idle Warden", width, height), error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Bench::GrowFullPrison(game);
    Engine::Time::SetTargetFrameRate(0); // measure the frame, not the pacing
    if (state.range(2) != 0) {
        // The night's light held on the camera (the world clock would change it at dawn).
        if (auto* light = game.Runtime.FindObjectOfType<Game::WorldView::DayNightLight>(false)) {
            light->SetEnabled(false);
        }
        if (Engine::Camera* camera = Engine::Camera::Main()) {
            camera->SetTint(Game::WorldView::DayNightLight::TintAt(23.0));
        }
    }
    for (int i = 0; i < 60; ++i) {
        game.App->RunFrame();
    }
    for (auto _ : state) {
        game.App->RunFrame();
    }
    Report(state, game);
    state.SetLabel(game.App->Platform().RendererName());
}
BENCHMARK(WindowGameFrame)
    ->ArgNames({"w", "h", "night"})
    ->Args({1280, 720, 0})
    ->Args({1920, 1080, 0})
    ->Args({1280, 720, 1})
    ->Args({1920, 1080, 1})
    ->Unit(benchmark::kMillisecond);

// The full prison at lunch: the whole prison standing and queueing in the dining hall, the rest of the
// prison drawn around it, measured in the window (the camera at its start, over the core rooms).
void WindowMealFrame(benchmark::State& state) {
    if (!HasDisplay()) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    std::string folder, error;
    if (!Bench::MakeMealPrisonSave(folder, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    {
        Bench::FullPrison game;
        game.DataDir = folder;
        const int width = static_cast<int>(state.range(0));
        const int height = static_cast<int>(state.range(1));
        if (!Bench::StartGame(game, std::make_unique<Engine::SdlPlatform>("Idle Warden", width, height),
                              error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        Engine::Time::SetTargetFrameRate(0); // measure the frame, not the pacing
        for (int i = 0; i < 120; ++i) {
            game.App->RunFrame(); // the diners settle into the hall
        }
        for (auto _ : state) {
            game.App->RunFrame();
        }
        state.counters["prisoners"] = static_cast<double>(
            game.Runtime.FindObjectsOfType<Game::Visitors::Detainable::Prisoner>().size());
        state.SetLabel(game.App->Platform().RendererName());
    }
}
BENCHMARK(WindowMealFrame)
    ->ArgNames({"w", "h"})
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond);

using PlatformMaker = std::unique_ptr<Engine::IPlatform> (*)();

std::unique_ptr<Engine::IPlatform> MakeWindow() {
    return std::make_unique<Engine::SdlPlatform>("Idle Warden", 1280, 720);
}
std::unique_ptr<Engine::IPlatform> MakeHeadless() {
    return std::make_unique<Engine::HeadlessPlatform>(1280, 720);
}

// Start-up from opening the backend to the preload window gone, less the waits the window's own
// clock sits through (headless, the waits are frames of the fixed step and take no real time). A
// first start builds the save and the navigation mesh; a later one ("again") finds both in the data
// folder, as every start of a player's after the first.
void MeasureStartup(benchmark::State& state, PlatformMaker make, double waits, bool again) {
    std::string folder;
    if (again) {
        Bench::FullPrison first;
        first.KeepDataDir = true;
        std::string error;
        if (!Bench::StartGame(first, make(), error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        folder = first.DataDir;
    }
    double beyond = 0, open = 0, first = 0, slowest = 0;
    for (auto _ : state) {
        Bench::FullPrison game;
        game.DataDir = folder;
        game.KeepDataDir = again;
        std::string error;
        if (!Bench::StartGame(game, make(), error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        beyond = game.StartSeconds - waits;
        open = game.OpenSeconds;
        first = game.FirstFrameSeconds;
        slowest = game.SlowestFrameSeconds;
        state.SetIterationTime(std::max(0.0, beyond));
    }
    if (!folder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    state.counters["beyond_waits_ms"] = beyond * 1000;
    state.counters["open_ms"] = open * 1000;
    state.counters["first_frame_ms"] = first * 1000;
    state.counters["slowest_frame_ms"] = slowest * 1000;
}

void WindowStartup(benchmark::State& state) {
    if (!HasDisplay()) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    MeasureStartup(state, MakeWindow, FixedWaitSeconds, state.range(0) != 0);
}
BENCHMARK(WindowStartup)
    ->ArgName("again")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

void HeadlessStartup(benchmark::State& state) {
    MeasureStartup(state, MakeHeadless, 0.0, state.range(0) != 0);
}
BENCHMARK(HeadlessStartup)
    ->ArgName("again")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace
