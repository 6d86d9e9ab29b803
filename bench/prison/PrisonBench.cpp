// The full prison (every cell bought and filled) headless at the normal frame step:
//  - BM_FullPrisonGameDay: one game day (18 hours at x1, 6 night hours at x4: 1,170 real seconds),
//    reporting the speed-up over real time and the peak memory (RSS) of the process;
//  - BM_FullPrisonFrame: one frame with every prisoner walking (simulation only, nothing drawn);
//  - BM_TaskChangeBurst: the frame of a task change, every prisoner re-routed at once.
// Run by hand in a Release build: build/release/bench/bench_prison.

#include "prison_world/ShippedPrisonSupport.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <sys/resource.h>

namespace {

using namespace ShippedPrison;

double PeakRssMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

std::unique_ptr<Scene> FullPrison(int hour) {
    auto scene = std::make_unique<Scene>(Plan{hour, 0, {60, 60, 60}, 0, true, true});
    scene->RunClock();
    return scene;
}

void BM_FullPrisonGameDay(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = FullPrison(6);
        state.ResumeTiming();
        const auto started = std::chrono::steady_clock::now();
        const int frames = static_cast<int>((18 * 60.0 + 6 * 15.0) / Scenario::Frame);
        scene->World.Step(frames);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        state.counters["speedup"] = (frames * Scenario::Frame) / seconds;
        state.counters["prisoners"] = static_cast<double>(scene->Prisoners().size());
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["peak_rss_mb"] = PeakRssMegabytes();
}
BENCHMARK(BM_FullPrisonGameDay)->Unit(benchmark::kSecond)->Iterations(1);

void BM_FullPrisonFrame(benchmark::State& state) {
    auto scene = FullPrison(9); // the walk in the yard: everyone moving
    scene->World.Step(60);
    for (auto _ : state) {
        scene->World.Step();
    }
}
BENCHMARK(BM_FullPrisonFrame)->Unit(benchmark::kMicrosecond);

void BM_TaskChangeBurst(benchmark::State& state) {
    auto scene = FullPrison(8);
    scene->World.Step(60);
    bool dining = false;
    for (auto _ : state) {
        for (auto* sector : scene->Prison->Sectors()) {
            sector->StopPrisoners();
        }
        for (auto* sector : scene->Prison->Sectors()) {
            sector->StartTask(dining ? Game::Core::World::Schedule::Data::ScheduleTaskType::Dining
                                     : Game::Core::World::Schedule::Data::ScheduleTaskType::Walk);
        }
        scene->World.Step();
        dining = !dining;
    }
}
BENCHMARK(BM_TaskChangeBurst)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
