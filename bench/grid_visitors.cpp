// Cost of the solution-grid visitor's first pass and of the grid-constraint
// visitor over a model of N cuboids in one assembly, one in a hundred of
// them asking for a localized grid (so 10^3 localized grids at N = 10^5)
// and one in ten carrying a grid constraint. Both walks visit every object
// once: the time should grow linearly with N. The grid spaces go into the
// root space as the insertion of the build places them; the constraint
// visitor reports to key points that only count what they receive, so that
// the walk itself is timed, not the grid lists' refinement.
#include "grid/GenSolGridVisitor.h"
#include "grid/GridConstVisitor.h"
#include "grid/GridSpace.h"
#include "grid/PRJKeyPointList.h"
#include "model/assemblies/PRJAssembly.h"
#include "model/attributes/PRJGridConstraintP.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/setup/RecordInitialisers.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct Model {
    explicit Model(int n) {
        PRJGridConstraintP::Record r;
        initGridConstraintRecord(r, nullptr, nullptr);
        r.setInt32(PRJGridConstraintP::minimumNumberOffset, 4);
        constraint = std::make_unique<PRJGridConstraintP>(r);
        const int side = 100;
        for (int i = 0; i < n; ++i) {
            auto* c = new PRJSolidCuboid();
            c->setSize(0.5, 0.5, 0.5, 1);
            c->moveTo(i % side, (i / side) % side, i / (side * side));
            if (i % 100 == 0) c->setLocalizedGrid(1);
            if (i % 10 == 0) c->attachGridConstraint(constraint.get(), 1 + i % 3);
            assembly.addChild(c);
        }
        assembly.cacheSingleBox();
    }
    std::unique_ptr<PRJGridConstraintP> constraint;
    PRJAssembly assembly;
};

struct CountingKeyPoints : PRJKeyPointList {
    CountingKeyPoints() : PRJKeyPointList(nullptr, 0, nullptr, 0, nullptr, 0, false) {}
    void applyGridConstraints(const QARBox<double>&, const PRJGridConstraintP*, const PRJGridConstraintP*,
                              const PRJGridConstraintP*, GridSpace*, const QARBox<double>*) override {
        ++applied;
    }
    long applied = 0;
};

void SolutionGridPassZero(benchmark::State& state) {
    Model model(static_cast<int>(state.range(0)));
    const float lines[2] = {-1.0f, 101.0f};
    for (auto _ : state) {
        PRJKeyPointList keys(lines, 2, lines, 2, lines, 2, false);
        GridSpace root(QARDoubleBox(-1, 101, -1, 101, -1, 101, 0, 3), nullptr, 0);
        GenSolGridVisitor visitor(&root, &keys, false, true, 0, nullptr);
        model.assembly.accept(visitor);
        benchmark::DoNotOptimize(root.subspaceCount());
        root.insertPending(true);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(SolutionGridPassZero)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN);

void GridConstraintWalk(benchmark::State& state) {
    Model model(static_cast<int>(state.range(0)));
    CountingKeyPoints keys;
    for (auto _ : state) {
        GridConstVisitor visitor(&keys);
        model.assembly.accept(visitor);
        benchmark::DoNotOptimize(keys.applied);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(GridConstraintWalk)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN);

} // namespace
