// Grid lists at the size of a large model: 2x10^5 key points per axis
// inserted in random order; 10^4 stretches of cell-size limits and cell
// counts that refine one axis to about 10^5 cells; and a grid file of
// 3x10^5 points written and read back. Insertions bisect, the working
// list of a stretch holds only that stretch, and the file is read line by
// line without sorting more than its middle points.
#include "grid/PRJGrid.h"
#include "grid/PRJGridList.h"
#include "io/SysFile.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::vector<float> shuffledPositions(int n, float extent)
{
    std::vector<float> positions;
    positions.reserve(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i)
        positions.push_back(extent * static_cast<float>(i) / static_cast<float>(n + 1));
    std::shuffle(positions.begin(), positions.end(), std::mt19937(45));
    return positions;
}

void KeyPointsInRandomOrder(benchmark::State& state)
{
    const auto n = static_cast<int>(state.range(0));
    const std::vector<float> positions = shuffledPositions(n, 1000.0f);
    for (auto _ : state) {
        PRJGridList list(0.0f, 1000.0f, 1e-7f, 1);
        for (float p : positions)
            list.insertKeyPoint(nullptr, p);
        benchmark::DoNotOptimize(list.numEntries());
    }
    state.SetComplexityN(n);
}
BENCHMARK(KeyPointsInRandomOrder)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond)->Complexity();

void StretchRefinement(benchmark::State& state)
{
    const auto stretches = static_cast<int>(state.range(0));
    for (auto _ : state) {
        PRJGridList list(0.0f, static_cast<float>(stretches), 1e-6f, 1);
        for (int k = 1; k < stretches; ++k)
            list.insertKeyPoint(nullptr, static_cast<float>(k));
        for (int k = 0; k < stretches; ++k) {
            const auto a = static_cast<float>(k);
            if (k % 2 == 0)
                list.limitCellSize(a, a + 1.0f, 0.1f, 1e-3f);
            else
                list.ensureCellCount(a, a + 1.0f, 10, 1e-3f);
        }
        benchmark::DoNotOptimize(list.numEntries());
    }
    state.SetComplexityN(stretches);
}
BENCHMARK(StretchRefinement)->Arg(2500)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

void GridFileRoundTrip(benchmark::State& state)
{
    const auto n = static_cast<int>(state.range(0));
    std::vector<float> x;
    for (int i = 0; i < n; ++i)
        x.push_back(static_cast<float>(i) * 0.01f);
    const float y[2] = {0.0f, 1.0f};
    PRJGrid grid(x.data(), static_cast<unsigned>(x.size()), y, 2, y, 2, false);
    const std::string path = "/tmp/qarcore-bench-grid-" + std::to_string(::getpid()) + ".txt";
    for (auto _ : state) {
        SysFile out(path.c_str());
        out.open(1, 1);
        grid.writeGridFile(out);
        out.close();
        SysFile in(path.c_str());
        in.open(0, 1);
        PRJGrid back(in, 0, nullptr);
        in.close();
        benchmark::DoNotOptimize(back.numCellsStored());
    }
    std::remove(path.c_str());
    state.SetComplexityN(n);
}
BENCHMARK(GridFileRoundTrip)->Arg(75000)->Arg(300000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
