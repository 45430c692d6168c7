// Cost of the electronics parts' expansions: a staggered pin heat sink of
// n x n pins (about 2 n^2 pieces) expanded with its fin-gap list, whose
// layout, unique naming and gap completion are linear in the pieces; and a
// monitor array of n^3 points.
#include <benchmark/benchmark.h>

#include "smartparts/GOHeatSink.h"
#include "smartparts/GOMonitorArray.h"

namespace {

namespace hs = heatsinkrecord;

HeatSinkRecord staggeredField(int n) {
    HeatSinkRecord r = HeatSinkRecord::defaults();
    r.setInt32(hs::Type, hs::pinFin);
    r.setInt32(hs::PinArrangement, hs::staggered);
    r.setInt32(hs::PinsInXoDirection, n);
    r.setInt32(hs::NumberOfInternalFins, n);
    r.setDouble(hs::Width, 0.2 / n);
    r.setDouble(hs::UniformLength, 0.2 / n);
    r.setDouble(hs::FinHeight, 0.05);
    r.setInt32(hs::CellsBetweenFins, 3);
    r.setInt32(hs::CellsWithinFins, 2);
    return r;
}

void staggeredHeatSink(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    GOHeatSink sink(staggeredField(n), nullptr, nullptr);
    for (auto _ : state) {
        sink.setExpanded(0);
        benchmark::DoNotOptimize(sink.expand());
    }
    state.SetComplexityN(sink.getFinCount());
    state.counters["pieces"] = static_cast<double>(sink.getFinCount());
    state.counters["gaps"] = static_cast<double>(sink.finGaps().size());
}
BENCHMARK(staggeredHeatSink)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity();

void monitorArray(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    MonitorArrayRecord r;
    r.setFloat(monitorarrayrecord::SizeX, 1.0f);
    r.setFloat(monitorarrayrecord::SizeY, 1.0f);
    r.setFloat(monitorarrayrecord::SizeZ, 1.0f);
    for (std::size_t at : {monitorarrayrecord::CountX, monitorarrayrecord::CountY, monitorarrayrecord::CountZ})
        r.setInt32(at, n);
    GOMonitorArray array(r);
    for (auto _ : state) {
        array.setExpanded(0);
        benchmark::DoNotOptimize(array.expand());
    }
    state.SetComplexityN(static_cast<benchmark::IterationCount>(n) * n * n);
}
BENCHMARK(monitorArray)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

