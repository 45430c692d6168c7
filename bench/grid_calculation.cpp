// The grid calculation of a model of n small cuboids on a lattice, one in
// every hundred with a localized grid, under nested (10) and overlapping
// (11) gridding; and storing the tree in a solution directory and reading
// it back. The run at 10^5 cuboids prints its growth: its time over that
// of the run at 10^4 in the same process (x10 the objects).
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

#include <chrono>
#include <cmath>
#include <map>
#include <utility>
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

// The mean seconds of a calculation per version and size, for the growth.
std::map<std::pair<bool, long>, double>& meanSeconds() {
    static std::map<std::pair<bool, long>, double> seconds;
    return seconds;
}

void calculate(benchmark::State& state, bool v11) {
    Messenger().setHandler(nullptr);
    const long n = static_cast<long>(state.range(0));
    auto project = lattice(static_cast<int>(n));
    double total = 0;
    long runs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        std::unique_ptr<PRJGrid> grid(calculateGrid(project.get(), &v11));
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++runs;
        benchmark::DoNotOptimize(grid.get());
        state.counters["grids"] = grid ? grid->countGridsInTree() : 0;
        state.counters["cells"] = grid ? grid->numCellsStored() : 0;
    }
    if (runs > 0) meanSeconds()[{v11, n}] = total / static_cast<double>(runs);
    const auto smaller = meanSeconds().find({v11, n / 10});
    if (runs > 0 && smaller != meanSeconds().end() && smaller->second > 0) {
        state.counters["growth"] = meanSeconds()[{v11, n}] / smaller->second;
        // What is asked at this size, printed beside the figures.
        state.counters["asked_growth"] = 14;
        if (n == 100000) state.counters["asked_s"] = 1;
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
