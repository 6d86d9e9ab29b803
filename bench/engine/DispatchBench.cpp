// The update dispatch with many registered behaviours, and a whole frame of an empty scene.

#include "engine/core/Runtime.h"
#include "framework/Update/GlobalUpdate.h"
#include "framework/Update/MonoCache.h"

#include <benchmark/benchmark.h>

namespace {

class Ticker : public Vorn::Update::MonoCache {
public:
    long Count = 0;

protected:
    void Run() override { ++Count; }
};

// ns per behaviour per frame: the run pass over N registered MonoCache objects.
void BM_GlobalUpdateRunPass(benchmark::State& state) {
    Engine::Runtime runtime;
    auto& dispatcher = runtime.CreateObject("Dispatcher").AddComponent<Vorn::Update::GlobalUpdate>();
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        runtime.CreateObject("Ticker").AddComponent<Ticker>();
    }
    for (auto _ : state) {
        dispatcher.RunPass();
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["ns_per_behaviour"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GlobalUpdateRunPass)->Arg(10000);

// All three phases through the engine, as a frame does them.
void BM_GlobalUpdateWholeFrame(benchmark::State& state) {
    Engine::Runtime runtime;
    runtime.CreateObject("Dispatcher").AddComponent<Vorn::Update::GlobalUpdate>();
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        runtime.CreateObject("Ticker").AddComponent<Ticker>();
    }
    for (auto _ : state) {
        runtime.StepFrame(0.02); // one fixed step, one frame, one late phase
    }
    state.counters["ns_per_behaviour"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GlobalUpdateWholeFrame)->Arg(10000);

class Spinner : public Engine::Behaviour {
public:
    long Count = 0;

protected:
    void Update() override { ++Count; }
};

// For comparison: the engine's own per-frame call on N plain behaviours (one Update each).
void BM_EngineUpdateCalls(benchmark::State& state) {
    Engine::Runtime runtime;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        runtime.CreateObject("Spinner").AddComponent<Spinner>();
    }
    for (auto _ : state) {
        runtime.StepFrame(0.0); // no fixed step
    }
    state.counters["ns_per_behaviour"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EngineUpdateCalls)->Arg(10000);

void BM_StepFrameEmptyScene(benchmark::State& state) {
    Engine::Runtime runtime;
    for (auto _ : state) {
        runtime.StepFrame(1.0 / 60.0);
    }
}
BENCHMARK(BM_StepFrameEmptyScene)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
