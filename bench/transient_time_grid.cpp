// Cost of the transient time grid: 100 time patches of N steps each over
// one span, each patch a second of its own, built afresh every iteration.
// Each patch's steps enter the grid as one sorted run and only the patch's
// stretch of the list is rebuilt, so a build should grow close to linearly
// with the number of points (times the log of a patch's steps for sorting),
// not with its square as one shifting insertion per step would.
#include "model/setup/PRJTimePatchList.h"
#include "model/setup/PRJTransientControl.h"
#include "model/setup/TransientTimeGrid.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

void timeGrid(benchmark::State& state, int distribution) {
    const auto steps = static_cast<std::int32_t>(state.range(0));
    constexpr int patchCount = 100;
    PRJTransientControl::Record r = PRJTransientControl::defaultRecord();
    r.setFloat(PRJTransientControl::TotalEndTime, 100.0f);
    r.setFloat(PRJTransientControl::KeypointTolerance, 1e-9f);
    const PRJTransientControl control(r);
    PRJTimePatchList patches;
    for (int p = 0; p < patchCount; ++p) {
        PRJTimePatch::Record t;
        t.setFloat(PRJTimePatch::StartTime, static_cast<float>(p));
        t.setFloat(PRJTimePatch::EndTime, static_cast<float>(p + 1));
        t.setInt32(PRJTimePatch::StepsType, 2);
        t.setInt32(PRJTimePatch::NumCells, steps);
        t.setInt32(PRJTimePatch::Distribution, distribution);
        t.setFloat(PRJTimePatch::Power, 1.5f);
        patches.add(std::make_unique<PRJTimePatch>(t));
    }
    std::vector<double> times;
    for (auto _ : state) {
        TransientTimeGrid grid;
        grid.build(control, nullptr, patches);
        grid.getTimes(times);
        benchmark::DoNotOptimize(times.data());
    }
    state.SetComplexityN(static_cast<benchmark::IterationCount>(times.size()));
    state.counters["points"] = static_cast<double>(times.size());
}

void uniformPatches(benchmark::State& state) { timeGrid(state, 0); }
void powerLawPatches(benchmark::State& state) { timeGrid(state, 1); }

}  // namespace

BENCHMARK(uniformPatches)->RangeMultiplier(4)->Range(16, 1024)->Complexity(benchmark::oNLogN);
BENCHMARK(powerLawPatches)->RangeMultiplier(4)->Range(16, 1024)->Complexity(benchmark::oNLogN);
