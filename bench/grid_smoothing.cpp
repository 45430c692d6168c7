// Grid smoothing at the size of a large system grid: 10^5 key points per
// axis, packed finely over the first tenth of the domain around one thin
// cell, then one long cell to the end that smoothing must break down. Each
// iteration smooths a fresh copy at levels 0, 25 and 50 of either table;
// the walks pass each axis once and re-examine only the cells beside an
// added line. The output list takes 10^4 values in shuffled order, each
// placed by a search rather than a sort of the whole list.
#include "grid/PRJGrid.h"
#include "grid/PRJKeyPointList.h"
#include "model/setup/PRJEMRecords.h"
#include "model/setup/PRJGridSmooth.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

constexpr int lineCount = 100000;
constexpr double extent = 100.0;

std::vector<float> packedLines() {
    std::vector<float> lines;
    lines.reserve(lineCount + 2);
    for (int i = 0; i < lineCount; ++i) {
        lines.push_back(static_cast<float>(i * 1e-4));
        // The thin feature: a cell of 2e-6 in the middle of the packed run.
        if (i == lineCount / 2) lines.push_back(static_cast<float>(i * 1e-4 + 2e-6));
    }
    lines.push_back(static_cast<float>(extent));
    return lines;
}

PRJGridSmooth::Record settings(std::uint32_t level, bool version3) {
    PRJGridSmooth::Record r = PRJGridSmooth::defaultRecord();
    r.setInt32(PRJGridSmooth::Version, version3 ? 1 : 0);
    for (int axis = 1; axis <= 3; ++axis)
        r.setUInt32(PRJGridSmooth::axisGroup(axis) + PRJGridSmooth::SmoothingLevel, level);
    return r;
}

void SmoothSystemGrid(benchmark::State& state) {
    const auto level = static_cast<std::uint32_t>(state.range(0));
    const bool version3 = state.range(1) != 0;
    const std::vector<float> lines = packedLines();
    const auto n = static_cast<int>(lines.size());
    const PRJKeyPointList keyPoints(lines.data(), n, lines.data(), n, lines.data(), n, false);
    const double extents[] = {extent, extent, extent};
    std::size_t added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        PRJGrid grid(keyPoints);
        PRJGridSmooth smooth(settings(level, version3), extents, 1);
        state.ResumeTiming();
        smooth.smoothGrid(&grid);
        added = grid.axisList(1)->numEntries() - lines.size();
        benchmark::DoNotOptimize(added);
    }
    state.counters["added per axis"] = static_cast<double>(added);
}
BENCHMARK(SmoothSystemGrid)
    ->ArgsProduct({{0, 25, 50}, {0, 1}})
    ->ArgNames({"level", "v3"})
    ->Unit(benchmark::kMillisecond);

void OutputListShuffledAdds(benchmark::State& state) {
    std::vector<float> values;
    for (int i = 0; i < 10000; ++i) values.push_back(1.0f + static_cast<float>(i) * 0.01f);
    std::shuffle(values.begin(), values.end(), std::mt19937(7));
    for (auto _ : state) {
        PRJEMCOutputLists lists;
        for (float v : values) lists.addToFirst(v);
        benchmark::DoNotOptimize(lists.firstCount());
    }
}
BENCHMARK(OutputListShuffledAdds)->Unit(benchmark::kMillisecond);

}  // namespace
