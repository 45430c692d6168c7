// The decomposition of k mutually overlapping localized grids: blocks
// shifted along x, or along the diagonal, so that every pair overlaps
// partly. The pair loop is quadratic in k and every cut walks the tree; the
// overlap limit (2500 pieces by default) bounds the work, so the larger k
// end in a rejection, which is measured too (counter "rejected").
#include "grid/GridDecomposer.h"
#include "grid/GridSpaceOverlappable.h"
#include "grid/GriddingVersion.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/project/PRJGeometricModel.h"
#include "model/project/Project.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Blocks {
    Project project;
    std::vector<std::unique_ptr<PRJSolidCuboid>> objects;
    std::unique_ptr<GridSpaceOverlappable> root;

    Blocks(int k, bool diagonal) {
        const double extent = 2.0 * k + 4.0;
        root = std::make_unique<GridSpaceOverlappable>(QARDoubleBox(0, extent, 0, extent, 0, extent), nullptr, 0);
        for (int i = 0; i < k; ++i) {
            // Each block reaches past the start of every later one.
            const double lo = 1.0 + i * (static_cast<double>(k) / (k + 1));
            const CGVector min{lo, diagonal ? lo : 1.0, diagonal ? lo : 1.0};
            const CGVector size{k + 1.0, k + 1.0, k + 1.0};
            objects.push_back(std::make_unique<PRJSolidCuboid>(qarserial(), min, size));
            objects.back()->setLocalizedGrid(1);
            auto* space = new GridSpaceOverlappable(QARDoubleBox(min.x, min.x + size.x, min.y, min.y + size.y,
                                                                 min.z, min.z + size.z),
                                                    objects.back().get(), 0);
            space->setName(("B" + std::to_string(i) + ":GRIDSPACE").c_str());
            if (!root->insertOverlappable(space, false)) delete space;
        }
    }
    ~Blocks() {
        root.reset();
        deleteRemovableGrids();
    }
};

void run(benchmark::State& state, bool diagonal) {
    setGriddingVersion(true);
    const int k = static_cast<int>(state.range(0));
    int rejected = 0;
    const std::uint32_t madeBefore = GridDecomposer::intersectionCount();
    for (auto _ : state) {
        state.PauseTiming();
        auto blocks = std::make_unique<Blocks>(k, diagonal);
        state.ResumeTiming();
        try {
            GridDecomposer decomposer(blocks->root.get(), &blocks->project);
            decomposer.decompose();
        } catch (const GridDecomposer::V11GridRejected&) {
            ++rejected;
        }
        state.PauseTiming();
        blocks.reset();
        state.ResumeTiming();
    }
    state.counters["rejected"] = rejected;
    state.counters["intersections"] =
        benchmark::Counter(GridDecomposer::intersectionCount() - madeBefore, benchmark::Counter::kAvgIterations);
}

void BM_OverlappingAlongX(benchmark::State& state) { run(state, false); }
void BM_OverlappingAlongTheDiagonal(benchmark::State& state) { run(state, true); }

}  // namespace

BENCHMARK(BM_OverlappingAlongX)->RangeMultiplier(2)->Range(2, 64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OverlappingAlongTheDiagonal)->RangeMultiplier(2)->Range(2, 16)->Unit(benchmark::kMillisecond);
