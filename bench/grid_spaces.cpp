// A grid-space tree of 10^3 localized spaces (clusters of nested spaces
// and rows of touching ones) holding 10^5 objects: the placement of the
// objects, the localisation of cell-count constraints on 30 % of them, the
// touching test with its ordering, the halos (also with the neighbours
// sought over the whole tree), the snapping and nesting pass, the
// conversion into child grids; and, on their own, constraints
// applied object by object to a space of many lines, the face lines of
// many objects, and the removal of many child objects. Under version-11
// gridding: the placement of the objects into overlappable spaces, and the
// decomposition of 16, 32 and 64 spaces overlapping along x and of 8 along
// the diagonal (32 and 64 reach the overlap limit, counted as "rejected").
#include "bench/overlapping_decomposition.h"
#include "grid/GridDecomposer.h"
#include "grid/GridEnvironment.h"
#include "grid/GridSpace.h"
#include "grid/GridSpaceOverlappable.h"
#include "grid/GriddingVersion.h"
#include "grid/PRJBasePoint.h"
#include "grid/PRJGrid.h"
#include "grid/PRJKeyPointList.h"
#include "model/attributes/PRJGridConstraintP.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/setup/RecordInitialisers.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <exception>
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
    // Whether the spaces are the overlappable ones of version 11.
    bool overlappable = false;

    void lines(GridSpace& s, float step) {
        for (int axis = 1; axis <= 3; ++axis)
            for (float p = s.lineSet(axis).lower(); p <= s.lineSet(axis).upper() + 1e-4f; p += step) {
                points.emplace_back(PRJBasePoint::createGridPoint(p, nullptr));
                s.lineSet(axis).insertLine(points.back().get(), 0.0f);
            }
    }

    GridSpace* make(const QARDoubleBox& b) const {
        if (overlappable) return new GridSpaceOverlappable(b, nullptr, 0);
        return new GridSpace(b, nullptr, 0);
    }

    GridSpace* add(GridSpace& parent, const QARDoubleBox& b, float step) {
        GridSpace* s = make(b);
        s->initLineSetRanges();
        parent.appendSubspace(s);
        lines(*s, step);
        return s;
    }

    Tree(int clusters, int objectCount, bool v11 = false) : overlappable(v11) {
        const QARDoubleBox domain(0, 1000, 0, 10, 0, 10);
        base = std::make_unique<GridSpace>(domain, nullptr, 0);
        base->initLineSetRanges();
        lines(*base, 0.125f);
        root.reset(make(domain));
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

// With v11 the spaces are the overlappable ones of version 11, which hand
// each object on to the atomic and intersection spaces made from them.
void place(benchmark::State& state, bool v11) {
    const int clusters = static_cast<int>(state.range(0)) / 5;
    const bool wasV11 = isV11Gridding();
    if (v11) setGriddingVersion(true);
    for (auto _ : state) {
        state.PauseTiming();
        Tree tree(clusters, static_cast<int>(state.range(1)), v11);
        state.ResumeTiming();
        for (auto& o : tree.objects) tree.root->addChildObject(o.get(), 3);
        tree.root->redistributeChildren(tree.root->box());
        state.PauseTiming();
        tree.root.reset();
        state.ResumeTiming();
    }
    setGriddingVersion(wasV11);
    state.SetComplexityN(state.range(1));
}
void placeObjects(benchmark::State& state) { place(state, false); }
BENCHMARK(placeObjects)->Args({100, 10000})->Args({1000, 100000})->Unit(benchmark::kMillisecond);
void placeObjectsOverlappable(benchmark::State& state) { place(state, true); }
BENCHMARK(placeObjectsOverlappable)->Args({100, 10000})->Args({1000, 100000})->Unit(benchmark::kMillisecond);

// What is asked of the decomposition at these sizes, printed beside the
// figures.
void overlappingAlongX(benchmark::State& state) {
    decomposeOverlapping(state, false);
    if (state.range(0) == 16) state.counters["asked_ms"] = 50;
}
void overlappingAlongTheDiagonal(benchmark::State& state) {
    decomposeOverlapping(state, true);
    state.counters["asked_ms"] = 20;
}
BENCHMARK(overlappingAlongX)->Arg(16)->Arg(32)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(overlappingAlongTheDiagonal)->Arg(8)->Unit(benchmark::kMillisecond);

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

// Times the work on a fresh tree of range(0) spaces in each iteration;
// building and deleting the tree are not timed. A failed halo ends the
// work as it ends a calculation.
template <class F>
void onFreshTrees(benchmark::State& state, F&& work) {
    const int clusters = static_cast<int>(state.range(0)) / 5;
    for (auto _ : state) {
        state.PauseTiming();
        Tree tree(clusters, 0);
        state.ResumeTiming();
        try {
            work(tree);
        } catch (const std::exception&) {
        }
        state.PauseTiming();
        tree.root.reset();
        state.ResumeTiming();
    }
}

void halos(benchmark::State& state) {
    onFreshTrees(state, [](Tree& tree) { benchmark::DoNotOptimize(tree.root->classifyHalos()); });
}
BENCHMARK(halos)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// Abutting spaces are dissolved: every space looks for an earlier one
// sharing a face.
void nesting(benchmark::State& state) {
    const int clusters = static_cast<int>(state.range(0)) / 5;
    std::vector<float> x, yz;
    for (float p = 0.0f; p <= 1000.0f; p += 1.0f) x.push_back(p);
    for (float p = 0.0f; p <= 10.0f; p += 1.0f) yz.push_back(p);
    for (auto _ : state) {
        state.PauseTiming();
        Tree tree(clusters, 0);
        PRJKeyPointList keyPoints(x.data(), static_cast<int>(x.size()), yz.data(), static_cast<int>(yz.size()),
                                  yz.data(), static_cast<int>(yz.size()), false);
        std::deque<GridSpace*> spaces;
        tree.root->collectSpaces(spaces);
        const std::int32_t abutting = abuttingDisallowedAtLoad;
        abuttingDisallowedAtLoad = 1;
        state.ResumeTiming();
        nestSubspaces(keyPoints, spaces);
        state.PauseTiming();
        abuttingDisallowedAtLoad = abutting;
        tree.root.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(nesting)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// The halos with each face's neighbour sought over the whole tree, as
// outside the halo pass: the cost the pass's index saves.
void halosByWalk(benchmark::State& state) {
    onFreshTrees(state, [](Tree& tree) {
        for (std::size_t i = 0; i < tree.root->subspaceCount(); ++i)
            if (GridSpace* s = tree.root->subspaceAt(static_cast<int>(i)))
                benchmark::DoNotOptimize(s->addSubspaceHalos(tree.root.get(), tree.root.get()));
    });
}
BENCHMARK(halosByWalk)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// A space of 10^4 lines along x takes a maximum cell size over the box of
// each of n objects, and each object's faces are looked up in a base of
// 8 * 10^4 lines.
void constraintsPerObject(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    PRJGridConstraintP::Record record;
    initGridConstraintRecord(record, nullptr, nullptr);
    record.setInt32(PRJGridConstraintP::meshModeOffset, 2);
    record.setFloat(PRJGridConstraintP::maximumSizeOffset, 0.05f);
    const PRJGridConstraintP constraint(record);
    for (auto _ : state) {
        state.PauseTiming();
        const QARDoubleBox domain(0, 1000, 0, 10, 0, 10);
        std::vector<std::unique_ptr<PRJBasePoint>> points;
        auto fill = [&](GridSpace& s, float step) {
            for (float p = 0.0f; p <= 1000.0f; p += step) {
                points.emplace_back(PRJBasePoint::createGridPoint(p, nullptr));
                s.lineSet(1).insertLine(points.back().get(), 0.0f);
            }
        };
        GridSpace base(domain, nullptr, 0), space(domain, nullptr, 0);
        base.initLineSetRanges();
        space.initLineSetRanges();
        fill(base, 0.0125f);
        fill(space, 0.1f);
        std::mt19937 random(11);
        std::uniform_real_distribution<double> at(0.0, 999.0);
        std::vector<std::unique_ptr<PRJSolidCuboid>> cuboids;
        for (int i = 0; i < objects; ++i) {
            const double x0 = std::floor(at(random) * 10.0) / 10.0;
            cuboids.push_back(
                std::make_unique<PRJSolidCuboid>(qarserial(), CGVector{x0, 1, 1}, CGVector{0.5, 1, 1}));
            const float b[6] = {static_cast<float>(x0), static_cast<float>(x0 + 0.5), 1, 2, 1, 2};
            cuboids.back()->setSingleBox(b);
        }
        state.ResumeTiming();
        std::size_t found = 0;
        for (auto& c : cuboids) {
            const float* b = c->getSingleBox();
            space.applyGridConstraint(QARDoubleBox(b[0], b[1], b[2], b[3], b[4], b[5]), 0, &constraint, 0.001f,
                                      &base, nullptr);
            if (base.lineAtLowFace(c.get(), 1)) ++found;
            if (base.lineAtHighFace(c.get(), 1)) ++found;
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(constraintsPerObject)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);

void removeChildren(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::unique_ptr<PRJSolidCuboid>> cuboids;
        for (int i = 0; i < objects; ++i)
            cuboids.push_back(std::make_unique<PRJSolidCuboid>(qarserial(), CGVector{0, 0, 0}, CGVector{1, 1, 1}));
        GridSpace space(QARDoubleBox(0, 1, 0, 1, 0, 1), nullptr, 0);
        for (auto& c : cuboids) space.addChildObject(c.get(), 3);
        std::vector<PRJSolidCuboid*> order;
        for (auto& c : cuboids) order.push_back(c.get());
        std::shuffle(order.begin(), order.end(), std::mt19937(5));
        state.ResumeTiming();
        for (PRJSolidCuboid* c : order) space.removeChild(c);
        benchmark::DoNotOptimize(space.childObjects().size());
    }
}
BENCHMARK(removeChildren)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
