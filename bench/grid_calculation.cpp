// The grid calculation of a model of n small cuboids on a lattice, one in
// every hundred with a localized grid, under nested (10) and overlapping
// (11) gridding; and storing the tree in a solution directory and reading
// it back.
#include "grid/GridCalculation.h"
#include "grid/PRJGrid.h"
#include "io/Messenger.h"
#include "model/assemblies/PRJAssembly.h"
#include "model/objects/PRJOverAll.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/project/PRJGeometricModel.h"
#include "model/project/Project.h"
#include "solution/PDSolution.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// n cuboids on a cubic lattice over the domain; every hundredth localized.
std::unique_ptr<Project> lattice(int n) {
    auto project = std::make_unique<Project>(PRJGeometricModel::standardModel);
    PRJGeometricModel* model = project->getPRJGeometricModel();
    const QARDoubleBox domain = model->getDomain(0)->getGlobalBox();
    const CGVector low = domain.getMin(), size = domain.getSize();
    const int side = static_cast<int>(std::ceil(std::cbrt(static_cast<double>(n))));
    const CGVector pitch{size.x / side, size.y / side, size.z / side};
    PRJAssembly* root = model->getRootAssembly();
    for (int i = 0; i < n; ++i) {
        const int ix = i % side, iy = (i / side) % side, iz = i / (side * side);
        const CGVector at{low.x + pitch.x * (ix + 0.25), low.y + pitch.y * (iy + 0.25), low.z + pitch.z * (iz + 0.25)};
        auto* c = new PRJSolidCuboid(qarserial(), at, CGVector{pitch.x * 0.5, pitch.y * 0.5, pitch.z * 0.5});
        c->setLocalizedGrid(i % 100 == 0 ? 1 : 0);
        root->addChild(c);
    }
    return project;
}

void calculate(benchmark::State& state, bool v11) {
    Messenger().setHandler(nullptr);
    auto project = lattice(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::unique_ptr<PRJGrid> grid(calculateGrid(project.get(), &v11));
        benchmark::DoNotOptimize(grid.get());
        state.counters["grids"] = grid ? grid->countGridsInTree() : 0;
        state.counters["cells"] = grid ? grid->numCellsStored() : 0;
    }
    state.SetComplexityN(state.range(0));
}

void BM_CalculateNested(benchmark::State& state) { calculate(state, false); }
void BM_CalculateOverlapping(benchmark::State& state) { calculate(state, true); }

void BM_StoreAndReadTree(benchmark::State& state) {
    auto project = lattice(static_cast<int>(state.range(0)));
    const bool v10 = false;
    std::unique_ptr<PRJGrid> grid(calculateGrid(project.get(), &v10));
    char pattern[] = "/tmp/qarbench-solution-XXXXXX";
    const char* made = ::mkdtemp(pattern);
    if (!made || !grid) {
        state.SkipWithError("no scratch directory or grid");
        return;
    }
    const std::string dir = std::string(made) + "/solution";
    PDSolution solution(dir.c_str(), 0, 0, nullptr);
    solution.build();
    for (auto _ : state) {
        benchmark::DoNotOptimize(grid->writeToSolution(&solution));
        PRJGrid read(&solution, 1, nullptr, 0);
        benchmark::DoNotOptimize(read.countGridsInTree());
    }
    std::error_code ec;
    std::filesystem::remove_all(made, ec);
}

}  // namespace

BENCHMARK(BM_CalculateNested)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_CalculateOverlapping)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_StoreAndReadTree)->Arg(10000)->Unit(benchmark::kMillisecond);
