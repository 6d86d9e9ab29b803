// Local-time readings: what a timer display pays for each Clock::Now() and each conversion.

#include "engine/time/Clock.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ClockNow(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(Engine::Clock::Now());
    }
}
BENCHMARK(BM_ClockNow);

void BM_LocalToFileTime(benchmark::State& state) {
    const Engine::DateTime local = Engine::Clock::Now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Engine::Clock::ToFileTime(local));
    }
}
BENCHMARK(BM_LocalToFileTime);

} // namespace
