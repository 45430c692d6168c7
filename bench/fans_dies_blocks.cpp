// Costs of the smart parts with the largest expansions: a block with 1000
// holes staggered so that no two share a grid line (about 2000 by 2000
// cells to mark, merge and emit), and a die whose top face is covered by
// 1000 by 1000 source cells.
#include "model/objects/PRJHole.h"
#include "model/objects/PRJHoleRecord.h"
#include "smartparts/GOBlockWithHoles.h"
#include "smartparts/GODie.h"

#include <benchmark/benchmark.h>

namespace {

void blockWithManyHoles(benchmark::State& state)
{
    const int holes = static_cast<int>(state.range(0));
    GOBlockWithHolesRecord record;
    record.setDouble(GOBlockWithHolesRecord::SizeX, 1.0);
    record.setDouble(GOBlockWithHolesRecord::SizeX + 8, 1.0);
    record.setDouble(GOBlockWithHolesRecord::SizeX + 16, 0.01);
    record.setUInt32(GOBlockWithHolesRecord::CollapseDirection, 3);
    GOBlockWithHoles block(record);
    const double step = 1.0 / (holes + 1);
    for (int k = 0; k < holes; ++k) {
        PRJHoleRecord hole;
        hole.setDouble(PRJHoleRecord::OffsetU, (k + 0.5) * step);
        hole.setDouble(PRJHoleRecord::OffsetV, (k + 0.5) * step);
        hole.setDouble(PRJHoleRecord::Length, 0.3 * step);
        hole.setDouble(PRJHoleRecord::Width, 0.3 * step);
        hole.setInt32(PRJHoleRecord::ModelLevel, 2);
        hole.setInt32(PRJHoleRecord::FacePosition, 1);
        block.addHole(hole, nullptr, nullptr);
    }
    for (auto _ : state) {
        block.setExpanded(0);
        benchmark::DoNotOptimize(block.expand());
    }
    state.counters["sections"] = static_cast<double>(block.countPrimitives());
}
BENCHMARK(blockWithManyHoles)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);

void totalCoverageDie(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    GODie die;
    die.dissipationCode = 1;
    die.sourceCode = 1;
    die.totalCoverageColumns = n;
    die.totalCoverageRows = n;
    die.totalCoverageValues.assign(static_cast<std::size_t>(n) * static_cast<std::size_t>(n), 1e-6);
    die.validate();
    for (auto _ : state) {
        die.setExpanded(0);
        benchmark::DoNotOptimize(die.expand());
    }
    state.counters["sources"] = static_cast<double>(die.countPrimitives());
}
BENCHMARK(totalCoverageDie)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
