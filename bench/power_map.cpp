#include "grid/PRJGrid.h"
#include "core/QARBox.h"
#include "model/objects/PRJSolidTet.h"
#include "pcbpowermap/Net.h"
#include "pcbpowermap/NetReader.h"
#include "solution/SSSTetSlopeIterator.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// A map of four layers, each powering every cell of a side x side grid,
// the values of a row given out of any pattern so that the cells are not
// all one number, and the rows of every second layer listed bottom-up so
// that the triplets need their sort.
std::string powerMap(int side)
{
    std::string text = "Net \"BENCH\"\nLayerCount = 4\n";
    for (int l = 0; l < 4; ++l)
        text += "Layer: " + std::to_string(l) + ",L" + std::to_string(l) + "," + std::to_string(0.1 * l) + ",0.02\n";
    text += "X_offset = 0\nY_offset = 0\nDx = 0.01\nDy = 0.01\nN_x = " + std::to_string(side) +
            "\nN_y = " + std::to_string(side) + "\n";
    for (int l = 0; l < 4; ++l) {
        text += "Layer = " + std::to_string(l) + "\n";
        for (int k = 0; k < side; ++k) {
            const int r = l % 2 ? side - 1 - k : k;
            text += "Row " + std::to_string(r) + ":";
            for (int c = 0; c < side; ++c) {
                text += std::to_string(1 + (r * 7 + c * 13) % 9);
                text += c + 1 < side ? "," : "\n";
            }
        }
    }
    text += "Via: 0,3,0.5,0.5,0.02,0.1,0,0.005\n";
    return text;
}

void BM_LoadPowerMap(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    const std::string text = powerMap(side);
    for (auto _ : state) {
        zr::net_reader reader("bench.csv");
        auto n = reader.read(text.data(), text.size());
        n->measureLayers();
        n->computeViaBoxes();
        benchmark::DoNotOptimize(n->getTotalPower());
    }
    state.SetItemsProcessed(state.iterations() * 4 * side * side);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

// Up to 4 layers of 10^6 powered cells.
BENCHMARK(BM_LoadPowerMap)->Arg(100)->Arg(316)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_TetSlopeIterator(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    std::vector<float> lines(static_cast<std::size_t>(side) + 1);
    for (int i = 0; i <= side; ++i)
        lines[static_cast<std::size_t>(i)] = static_cast<float>(i) / static_cast<float>(side);
    const unsigned n = static_cast<unsigned>(lines.size());
    PRJGrid grid(lines.data(), n, lines.data(), n, lines.data(), n, false);
    const QARIntBox box(1, side, 1, side, 1, side);
    const PRJSolidTet tet(qarserial(), CGVector(0, 0, 0), CGVector(1.5, 1.5, 1.5));
    for (auto _ : state) {
        SSSTetSlopeIterator it(box, &grid, &tet);
        double open = 0.0;
        while (it.next())
            open += it.getOpenFraction();
        benchmark::DoNotOptimize(open);
    }
    state.SetItemsProcessed(state.iterations() * side * side * side);
}

// Up to 10^6 cells.
BENCHMARK(BM_TetSlopeIterator)->Arg(10)->Arg(46)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
