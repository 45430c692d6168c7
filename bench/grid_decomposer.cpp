// The decomposition of k mutually overlapping localized grids: blocks
// shifted along a diagonal so that every pair overlaps partly. The pair
// loop is quadratic in k and every cut walks the tree; the overlap limit
// (2500 pieces by default) bounds the work, so the largest k end in a
// rejection, which is measured too.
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

    explicit Blocks(int k) {
        const double extent = 2.0 * k + 4.0;
        root = std::make_unique<GridSpaceOverlappable>(QARDoubleBox(0, extent, 0, extent, 0, extent), nullptr, 0);
        for (int i = 0; i < k; ++i) {
            // Each block reaches past the start of every later one.
            const double lo = 1.0 + i * (static_cast<double>(k) / (k + 1));
            const CGVector min{lo, lo, lo};
            const CGVector size{k + 1.0, k + 1.0, k + 1.0};
            objects.push_back(std::make_unique<PRJSolidCuboid>(qarserial(), min, size));
            objects.back()->setLocalizedGrid(1);
            auto* space = new GridSpaceOverlappable(
                QARDoubleBox(lo, lo + size.x, lo, lo + size.y, lo, lo + size.z), objects.back().get(), 0);
            space->setName(("B" + std::to_string(i) + ":GRIDSPACE").c_str());
            if (!root->insertOverlappable(space, false)) delete space;
        }
    }
    ~Blocks() {
        root.reset();
        deleteRemovableGrids();
    }
};

void BM_MutuallyOverlappingGrids(benchmark::State& state) {
    setGriddingVersion(true);
    const int k = static_cast<int>(state.range(0));
    int rejected = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto blocks = std::make_unique<Blocks>(k);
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
    state.SetComplexityN(k);
}

}  // namespace

BENCHMARK(BM_MutuallyOverlappingGrids)->RangeMultiplier(2)->Range(2, 32)->Complexity();
