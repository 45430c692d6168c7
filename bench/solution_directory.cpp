// The solution directory's grid-wide passes. paintGridIds and
// interpolateVariable fill a field over a target grid of 10^7 cells
// (250 x 200 x 200): both are linear in the target cells a source grid
// covers, plus one look-up per target line and axis for the sampling.
// mapResultsFrom maps the end temperature between two parts of 10^6
// cells (100^3) whose grids differ, writing the mapped file. Storing a tree
// of 200 grids rewrites 200 part grid files, the system grid and the
// connectivity file under the lock; the solution finds each part by a
// linear scan of its children, so that pass is quadratic in the grids.
#include "grid/PRJGrid.h"
#include "grid/PRJGridList.h"
#include "io/SysFile.h"
#include "solution/PDMsp.h"
#include "solution/PDSolution.h"
#include "solution/PSDArray.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t kTemperature = 7;

std::vector<float> spaced(int n, float length) {
    std::vector<float> p;
    for (int i = 0; i < n; ++i)
        p.push_back(length * static_cast<float>(i) / static_cast<float>(n - 1));
    return p;
}

std::unique_ptr<PRJGrid> lineGrid(int nx, int ny, int nz, float length = 1.0f) {
    const std::vector<float> x = spaced(nx, length), y = spaced(ny, length), z = spaced(nz, length);
    return std::make_unique<PRJGrid>(x.data(), nx, y.data(), ny, z.data(), nz, false);
}

PRJGrid* keyGrid(std::vector<float> x, std::vector<float> y, std::vector<float> z, bool localized) {
    PRJGridList lx(x.data(), static_cast<int>(x.size()), 1, localized, 0, 0);
    PRJGridList ly(y.data(), static_cast<int>(y.size()), 2, localized, 0, 0);
    PRJGridList lz(z.data(), static_cast<int>(z.size()), 3, localized, 0, 0);
    return new PRJGrid(new PRJKeyPointList(lx, ly, lz), nullptr);
}

void fillEnd(PDMsp* part, std::int32_t id) {
    PSDField f(static_cast<std::uint32_t>(part->cellCountX()), static_cast<std::uint32_t>(part->cellCountY()),
               static_cast<std::uint32_t>(part->cellCountZ()));
    for (std::uint32_t n = 0; n < f.size(); ++n)
        f.data()[n] = static_cast<float>(n % 977);
    part->writeResultField(id, f, 1);
    part->addRange(id, 0, 976);
}

struct Scratch {
    Scratch() {
        char pattern[] = "/tmp/qarcore-bench-directory-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        root = made ? made : "";
        solution = std::make_unique<PDSolution>((root + "/solution").c_str(), 0, 1, nullptr);
        solution->build();
        other = std::make_unique<PDSolution>((root + "/other").c_str(), 0, 1, nullptr);
        other->build();
        // The source tree: a system grid of 10^6 cells with one finer grid.
        std::unique_ptr<PRJGrid> top(keyGrid(spaced(101, 1.0f), spaced(101, 1.0f), spaced(101, 1.0f), false));
        PRJGrid* inner = keyGrid(spaced(41, 0.2f), spaced(41, 0.2f), spaced(41, 0.2f), true);
        inner->setGridId(1);
        top->adoptChild(inner);
        solution->storeGridTree(top.get());
        fillEnd(solution->findDomain(0), kTemperature);
        fillEnd(solution->findDomain(1), kTemperature);
        other->findDomain(0)->storeGrid(lineGrid(101, 101, 101, 1.01f).get());
        target = lineGrid(251, 201, 201);
    }
    ~Scratch() {
        solution.reset();
        other.reset();
        SysFile r((root + "/").c_str());
        r.removeDirectory();
    }
    std::string root;
    std::unique_ptr<PDSolution> solution;
    std::unique_ptr<PDSolution> other;
    std::unique_ptr<PRJGrid> target;
};

Scratch& scratch() {
    static Scratch s;
    return s;
}

void BM_PaintGridIds(benchmark::State& state) {
    Scratch& s = scratch();
    PRJGrid* tree = s.solution->storedGrid();
    for (auto _ : state) {
        PSDField* field = nullptr;
        std::unique_ptr<PSDField> owned(s.solution->paintGridIds(s.target.get(), tree, &field));
        benchmark::DoNotOptimize(owned.get());
    }
    state.SetItemsProcessed(state.iterations() * 10000000LL);
}
BENCHMARK(BM_PaintGridIds)->Unit(benchmark::kMillisecond);

void BM_InterpolateVariable(benchmark::State& state) {
    Scratch& s = scratch();
    PRJGrid* tree = s.solution->storedGrid();
    for (auto _ : state) {
        PSDField* field = nullptr;
        std::unique_ptr<PSDField> owned(s.solution->interpolateVariable(s.target.get(), tree, kTemperature, &field));
        benchmark::DoNotOptimize(owned.get());
    }
    state.SetItemsProcessed(state.iterations() * 10000000LL);
}
BENCHMARK(BM_InterpolateVariable)->Unit(benchmark::kMillisecond);

void BM_MapResultsFrom(benchmark::State& state) {
    Scratch& s = scratch();
    PDMsp* source = s.solution->findDomain(0);
    PDMsp* part = s.other->findDomain(0);
    for (auto _ : state)
        benchmark::DoNotOptimize(part->mapResultsFrom(source));
    state.SetItemsProcessed(state.iterations() * 1000000LL);
}
BENCHMARK(BM_MapResultsFrom)->Unit(benchmark::kMillisecond);

void BM_StoreTreeOf200Grids(benchmark::State& state) {
    Scratch& s = scratch();
    std::unique_ptr<PRJGrid> top(keyGrid(spaced(201, 20.0f), spaced(3, 1.0f), spaced(3, 1.0f), false));
    for (int id = 1; id < 200; ++id) {
        const float x0 = 0.1f * static_cast<float>(id);
        PRJGrid* g = keyGrid({x0, x0 + 0.025f, x0 + 0.05f}, {0, 0.5f}, {0, 0.5f}, true);
        g->setGridId(id);
        top->adoptChild(g);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(s.other->storeGridTree(top.get()));
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_StoreTreeOf200Grids)->Unit(benchmark::kMillisecond);

}  // namespace
