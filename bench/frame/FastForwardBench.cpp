// Fast-forward: the full prison (every room open, a prisoner per bed walking) for one game day, headless
// at the normal frame step. A game day is 1,170 real seconds (18 hours at the day's clock speed, 6 night
// hours at four times it): 70,200 frames of 1/60 s. The figure is the real-time factor reached
// (x_real_time, by the wall clock; x_real_time_cpu by the process's CPU time, the steadier figure on a
// busy machine) and the cost of a frame.
#include "FullPrison.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/time/Clock.h"
#include "world_state/Core/WorldState.h"
#include "world_state/Shared/WorldTime.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>

namespace {

constexpr double GameDaySeconds = 18 * 60 + 6 * 60 / 4.0; // real seconds of play
constexpr double FrameSeconds = 1.0 / 60.0;

void FastForwardGameDay(benchmark::State& state) {
    Bench::FullPrison game;
    std::string error;
    if (!Bench::StartGame(game, std::make_unique<Engine::HeadlessPlatform>(1280, 720), error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Bench::GrowFullPrison(game);
    auto* time = Game::Core::World::WorldTime::Instance();
    if (time == nullptr || !time->IsActive()) {
        state.SkipWithError("the world clock does not run");
        return;
    }
    const auto frames = static_cast<long long>(GameDaySeconds / FrameSeconds + 0.5);
    double gameHours = 0;
    for (auto _ : state) {
        const Engine::DateTime from = time->Value();
        const std::clock_t cpuStart = std::clock();
        const auto start = std::chrono::steady_clock::now();
        for (long long i = 0; i < frames; ++i) {
            game.App->RunFrame();
        }
        const double elapsed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double cpu = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        state.SetIterationTime(elapsed);
        state.counters["x_real_time_cpu"] = GameDaySeconds / cpu;
        state.counters["us_per_frame"] = elapsed * 1e6 / double(frames);
        gameHours = Engine::Clock::SecondsBetween(from, time->Value()) / 3600.0;
        state.counters["x_real_time"] = GameDaySeconds / elapsed;
    }
    state.counters["game_hours"] = gameHours;
    state.counters["prisoners"] = game.Prisoners;
}
BENCHMARK(FastForwardGameDay)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
