// The transient attribute's multiplier where the solver asks for it: one
// value per time step over a long transient, for attributes of 10 to 100
// time functions (the cost grows with the number of functions, once each);
// and the break times of a periodic attribute gathered over a solution's
// whole time range, where a short period over a long window makes the list
// long (the cost grows with the list, and the list is bounded).
#include "model/attributes/PRJTimeFunction.h"
#include "model/attributes/PRJTransientP.h"

#include <benchmark/benchmark.h>

#include <list>
#include <memory>

namespace {

PRJTransientSubFunction::Record functionRecord(std::uint32_t kind, float tStart, float tEnd) {
    PRJTransientSubFunction::Record r;
    r.setUInt32(PRJTransientSubFunction::typeOffset, kind);
    r.setFloat(PRJTransientSubFunction::tStartOffset, tStart);
    r.setFloat(PRJTransientSubFunction::tEndOffset, tEnd);
    r.setFloat(PRJTransientSubFunction::baseLineOffset, 1.0f);
    // Coefficients that keep every kind finite and busy.
    r.setFloat(76, 2.0f);
    r.setFloat(80, 0.01f);
    r.setFloat(88, 1.5f);
    r.setFloat(96, 3.0f);
    r.setFloat(104, 0.5f);
    return r;
}

std::unique_ptr<PRJTransientP> attribute(int functions, std::int32_t periodic, float span) {
    PRJTransientP::Record record;
    record.setText(16, 33, "Bench");
    record.setInt32(PRJTransientP::periodicOffset, periodic);
    auto a = std::make_unique<PRJTransientP>(record);
    for (int i = 0; i < functions; ++i) {
        const float start = span * static_cast<float>(i) / static_cast<float>(functions);
        PRJTransientSubFunction::Record f =
            functionRecord(static_cast<std::uint32_t>(i % PRJTransientSubFunction::kindCount), start, start + span / 4);
        a->addTimeFunction(f);
    }
    return a;
}

void TransientValueMillionTimes(benchmark::State& state) {
    const int functions = static_cast<int>(state.range(0));
    auto a = attribute(functions, 0, 1000.0f);
    for (auto _ : state) {
        float sum = 0.0f;
        for (int i = 0; i < 1000000; ++i) sum += a->getValue(static_cast<float>(i) * 1e-3f);
        benchmark::DoNotOptimize(sum);
    }
    state.SetComplexityN(functions);
}
BENCHMARK(TransientValueMillionTimes)->Arg(10)->Arg(30)->Arg(100)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

void TransientPeriodicWindowBreakTimes(benchmark::State& state) {
    // Ten functions repeating every second; the window grows to 10^5 s,
    // which gives about 2 x 10^6 break times.
    auto a = attribute(10, 1, 1.0f);
    const double window = static_cast<double>(state.range(0));
    std::size_t count = 0;
    for (auto _ : state) {
        std::list<double> times;
        benchmark::DoNotOptimize(a->getWindowBreakTimes(times, 0.0, window));
        count = times.size();
    }
    state.counters["times"] = static_cast<double>(count);
    state.SetComplexityN(static_cast<std::int64_t>(count));
}
BENCHMARK(TransientPeriodicWindowBreakTimes)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Complexity(benchmark::oNLogN)
    ->Unit(benchmark::kMillisecond);

// Beyond the bound the window is refused at once rather than expanded.
void TransientPeriodicWindowRefused(benchmark::State& state) {
    auto a = attribute(10, 1, 1e-3f);
    for (auto _ : state) {
        std::list<double> times;
        benchmark::DoNotOptimize(a->getWindowBreakTimes(times, 0.0, 1e12));
    }
}
BENCHMARK(TransientPeriodicWindowRefused);

}  // namespace
