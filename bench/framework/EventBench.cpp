// Firing cost of the shared event type, per subscriber, and the number formatting per call.

#include "framework/Events/Event.h"
#include "framework/Formatting/ScientificNotationExtension.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

// Receives the event in the member-function benchmark. The total is 64 bits wide because the
// values keep growing with the iteration count, so an int would soon overflow.
struct Listener {
    std::int64_t Sum = 0;
    void OnValue(int value) { Sum += value; }
};

// Inverting the rate gives elapsed time divided by total calls: 1,000 iterations with 10
// subscribers in 50 µs give 5e-9 s, or 5 ns, a call. Call it after the timing loop, when the
// iteration count is final.
void PerSubscriber(benchmark::State& state, std::int64_t subscribers) {
    state.counters["ns_per_subscriber"] =
        benchmark::Counter(static_cast<double>(state.iterations() * subscribers),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_EventMemberSubscribers(benchmark::State& state) {
    const auto count = state.range(0);
    Vorn::Event<int> event;
    // Sized in full before subscribing, since the event is given each element's address and a
    // growing vector would move them.
    std::vector<Listener> listeners(static_cast<std::size_t>(count));
    for (auto& listener : listeners) {
        event.Subscribe(&listener, &Listener::OnValue);
    }
    int value = 0;
    for (auto _ : state) {
        event.Invoke(++value);
    }
    benchmark::DoNotOptimize(listeners.front().Sum);
    PerSubscriber(state, count);
}
BENCHMARK(BM_EventMemberSubscribers)->Arg(1)->Arg(10)->Arg(100);

void BM_EventLambdaSubscribers(benchmark::State& state) {
    const auto count = state.range(0);
    Vorn::Event<int> event;
    std::int64_t sum = 0;
    // Declared after the event and the sum, so the connections are destroyed before either of
    // them.
    std::vector<Vorn::ScopedConnection> connections;
    for (std::int64_t i = 0; i < count; ++i) {
        connections.emplace_back(event.Subscribe([&sum](int v) { sum += v; }));
    }
    int value = 0;
    for (auto _ : state) {
        event.Invoke(++value);
    }
    benchmark::DoNotOptimize(sum);
    PerSubscriber(state, count);
}
BENCHMARK(BM_EventLambdaSubscribers)->Arg(1)->Arg(10)->Arg(100);

void BM_ToScnString(benchmark::State& state) {
    // Magnitudes from tens to 1e100 are mixed, so the time is an average over them and not the
    // cost of one size.
    const double values[] = {12.5, 999.0, 1234.0, 98765432.0, 1.5e12, 2.5e16, 7.7e100};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Vorn::ScientificNotation::ToScnString(values[i]));
        i = (i + 1) % std::size(values);
    }
}
BENCHMARK(BM_ToScnString);

void BM_ToScnStringWithDecimals(benchmark::State& state) {
    const double values[] = {12.5, 45.678, 999.4, 1234.0, 1.5e12};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Vorn::ScientificNotation::ToScnString(values[i], 2));
        i = (i + 1) % std::size(values);
    }
}
BENCHMARK(BM_ToScnStringWithDecimals);

} // namespace

BENCHMARK_MAIN();
