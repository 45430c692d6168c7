// Cost of the tetrahedron's slope crossings and of the model's bounding
// box. The crossings of a tetrahedron that spans an n^3 grid are one plane
// intersection per grid line over the solid: the time should grow with
// nx*ny + ny*nz + nx*nz, not with the number of cells. The bounding box of a
// model of solids in nested assemblies is one visit per object: linear in
// their number, though each visit costs more once the model (some
// kilobytes per solid) no longer fits the processor's caches.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "grid/PRJGrid.h"
#include "model/assemblies/PRJAssembly.h"
#include "smartparts/BoundingBoxVisitor.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/objects/PRJSolidPrism.h"
#include "model/objects/PRJSolidTet.h"

namespace {

std::unique_ptr<PRJGrid> cubeGrid(int lines)
{
    std::vector<float> positions(static_cast<std::size_t>(lines));
    for (int i = 0; i < lines; ++i)
        positions[static_cast<std::size_t>(i)] = static_cast<float>(i) / static_cast<float>(lines - 1);
    const unsigned n = static_cast<unsigned>(lines);
    return std::make_unique<PRJGrid>(positions.data(), n, positions.data(), n, positions.data(), n, false);
}

void BM_TetGridIntersections(benchmark::State& state)
{
    const int lines = static_cast<int>(state.range(0));
    std::unique_ptr<PRJGrid> grid = cubeGrid(lines);
    PRJSolidTet tet(qarserial(0, 0, 0, 0), CGVector(0, 0, 0), CGVector(1, 1, 1));
    for (auto _ : state) {
        benchmark::DoNotOptimize(tet.computeGridIntersections(*grid));
        benchmark::DoNotOptimize(tet.getZLineCrossings().data());
    }
    state.SetComplexityN(3 * static_cast<std::int64_t>(lines) * lines);
}
BENCHMARK(BM_TetGridIntersections)->Arg(100)->Arg(250)->Arg(500)->Complexity(benchmark::oN);

void BM_BoundingBoxOfNestedSolids(benchmark::State& state)
{
    const int solids = static_cast<int>(state.range(0));
    // Boards of a hundred solids, ten boards to a rack, racks in the model.
    PRJAssembly model;
    PRJAssembly* rack = nullptr;
    PRJAssembly* current = nullptr;
    for (int i = 0; i < solids; ++i) {
        if (i % 1000 == 0) {
            rack = new PRJAssembly();
            model.addChild(rack);
        }
        if (i % 100 == 0) {
            current = new PRJAssembly();
            rack->addChild(current);
        }
        const CGVector at(i % 37, i % 53, i % 71);
        if (i % 3 == 0)
            current->addChild(new PRJSolidTet(qarserial(0, 0, 0, 0), at, CGVector(1, 1, 1)));
        else if (i % 3 == 1)
            current->addChild(new PRJSolidPrism(qarserial(0, 0, 0, 0), at, CGVector(1, 1, 1)));
        else
            current->addChild(new PRJSolidCuboid(qarserial(0, 0, 0, 0), at, CGVector(1, 1, 1)));
    }
    for (auto _ : state) {
        BoundingBoxVisitor visitor;
        model.accept(visitor);
        benchmark::DoNotOptimize(visitor.getResult());
    }
    state.SetComplexityN(solids);
}
BENCHMARK(BM_BoundingBoxOfNestedSolids)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN);

} // namespace
