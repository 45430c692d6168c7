// A grid-space tree of 10^3 localized spaces (clusters of nested spaces
// and rows of touching ones) holding 10^5 objects: the placement of the
// objects, the localisation of cell-count constraints on 30 % of them, the
// touching test with its ordering, and the conversion into child grids.
#include "grid/GridSpace.h"
#include "grid/PRJBasePoint.h"
#include "grid/PRJGrid.h"
#include "model/objects/PRJSolidCuboid.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

namespace {

struct Tree {
    std::vector<std::unique_ptr<PRJBasePoint>> points;
    std::vector<std::unique_ptr<PRJSolidCuboid>> objects;
    std::vector<QARDoubleBox> boxes;
    std::unique_ptr<GridSpace> base;
    std::unique_ptr<GridSpace> root;
    std::vector<GridSpace*> leaves;

    void lines(GridSpace& s, float step) {
        for (int axis = 1; axis <= 3; ++axis)
            for (float p = s.lineSet(axis).lower(); p <= s.lineSet(axis).upper() + 1e-4f; p += step) {
                points.emplace_back(PRJBasePoint::createGridPoint(p, nullptr));
                s.lineSet(axis).insertLine(points.back().get(), 0.0f);
            }
    }

    GridSpace* add(GridSpace& parent, const QARDoubleBox& b, float step) {
        auto* s = new GridSpace(b, nullptr, 0);
        s->initLineSetRanges();
        parent.appendSubspace(s);
        lines(*s, step);
        return s;
    }

    Tree(int clusters, int objectCount) {
        const QARDoubleBox domain(0, 1000, 0, 10, 0, 10);
        base = std::make_unique<GridSpace>(domain, nullptr, 0);
        base->initLineSetRanges();
        lines(*base, 0.125f);
        root = std::make_unique<GridSpace>(domain, nullptr, 0);
        root->initLineSetRanges();
        lines(*root, 1.0f);
        // Clusters of five: an outer space holding a nested one, then three
        // touching spaces in a row.
        for (int c = 0; c < clusters; ++c) {
            const double x = 5.0 * c;
            GridSpace* outer = add(*root, QARDoubleBox(x, x + 2, 2, 8, 2, 8), 0.5f);
            leaves.push_back(add(*outer, QARDoubleBox(x + 0.5, x + 1.5, 3, 7, 3, 7), 0.25f));
            for (int r = 0; r < 3; ++r)
                leaves.push_back(add(*root, QARDoubleBox(x + 2 + r, x + 3 + r, 2, 8, 2, 8), 0.5f));
        }
        root->propagateTolerances(0, 0.01f, 0.01f, 0.01f, nullptr);
        std::mt19937 random(7);
        std::uniform_real_distribution<double> at(0.0, 5.0 * clusters - 0.2);
        std::uniform_real_distribution<double> yz(2.5, 7.0);
        for (int i = 0; i < objectCount; ++i) {
            const double x = at(random), y = yz(random), z = yz(random);
            objects.push_back(std::make_unique<PRJSolidCuboid>(qarserial(), CGVector{x, y, z}, CGVector{0.1, 0.1, 0.1}));
            boxes.emplace_back(x, x + 0.1, y, y + 0.1, z, z + 0.1);
        }
    }
};

void placeObjects(benchmark::State& state) {
    const int clusters = static_cast<int>(state.range(0)) / 5;
    for (auto _ : state) {
        state.PauseTiming();
        Tree tree(clusters, static_cast<int>(state.range(1)));
        state.ResumeTiming();
        for (auto& o : tree.objects) tree.root->addChildObject(o.get(), 3);
        tree.root->redistributeChildren(tree.root->box());
        state.PauseTiming();
        tree.root.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(1));
}
BENCHMARK(placeObjects)->Args({100, 10000})->Args({1000, 100000})->Unit(benchmark::kMillisecond);

void generateAndFill(benchmark::State& state) {
    const int clusters = static_cast<int>(state.range(0)) / 5;
    for (auto _ : state) {
        state.PauseTiming();
        Tree tree(clusters, 0);
        state.ResumeTiming();
        // 30 % of the spaces carry a cell-count constraint along x.
        for (std::size_t i = 0; i < tree.leaves.size(); i += 3) tree.leaves[i]->localizeGridConstraint(1, 16, 0.01f, tree.base.get());
        tree.root->initSubspaceOrder();
        if (tree.root->hasTouchingSubspaces()) tree.root->orderSubspaces();
        PRJGrid grid;
        int counter = 0;
        tree.root->fillGrid(&grid, counter);
        benchmark::DoNotOptimize(grid.numCellsStored());
    }
}
BENCHMARK(generateAndFill)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
