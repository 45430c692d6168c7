// The compact-component and board sheets at the sizes of large models: the
// general resistance table of networks of 20, 50 and 100 nodes (every node
// pair, 190, 1,225 and 4,950 rows) filled, read back and merged with a
// second sheet, and a multiple selection of 1,000 boards merged into one
// sheet. Filling must not ask the node provider anything: the cells ask
// only when the host opens their lists ("providerQueries" stays 0).
#include "datasets/compact/CompactComponentDataSet.h"
#include "datasets/pcb/PCBDataSet.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace qardata;

namespace {

// Stands in for the host's node list: it adds no nodes and only counts how often it is asked.
class CountingProvider : public StringNodeProviderInterface {
public:
    void getStringNodes(std::vector<StringNode>&, std::uint64_t, unsigned) override { ++queries; }
    long queries = 0;
};

// Lists each pair of different nodes once, with the lower number first, which makes n(n-1)/2 rows.
// Four nodes give (1,2), (1,3), (1,4), (2,3), (2,4) and (3,4); the row (2,3) gets the value 0.5.
// Node numbers start at 1.
std::vector<CCResistanceRow> allPairs(std::uint64_t nodes)
{
    std::vector<CCResistanceRow> rows;
    for (std::uint64_t from = 1; from <= nodes; ++from)
        for (std::uint64_t to = from + 1; to <= nodes; ++to)
            rows.emplace_back(from, to, 0.1 * static_cast<double>(from + to));
    return rows;
}

} // namespace

static void GeneralTableSetRows(benchmark::State& state)
{
    const auto nodes = static_cast<std::uint64_t>(state.range(0));
    const std::vector<CCResistanceRow> rows = allPairs(nodes);
    // One sheet serves all iterations, so from the second one on the rows are set on a sheet that
    // was filled before.
    CompactComponentDataSet sheet(nullptr);
    CountingProvider provider;
    for (auto _ : state) {
        sheet.getNetworkData().setGeneralRows(rows, nullptr, &provider, rows.size());
        benchmark::DoNotOptimize(sheet.getNetworkData().generalResistanceTable.getNumberOfRows());
    }
    state.counters["rows"] = static_cast<double>(rows.size());
    // The count runs on over all iterations of the run, so a single query in any of them shows up
    // here.
    state.counters["providerQueries"] = static_cast<double>(provider.queries);
    state.SetItemsProcessed(state.iterations() * static_cast<long>(rows.size()));
}
BENCHMARK(GeneralTableSetRows)->Arg(20)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);

static void GeneralTableGetRows(benchmark::State& state)
{
    const std::vector<CCResistanceRow> rows = allPairs(static_cast<std::uint64_t>(state.range(0)));
    CompactComponentDataSet sheet(nullptr);
    sheet.getNetworkData().setGeneralRows(rows, nullptr, nullptr, rows.size());
    std::vector<CCResistanceRow> back;
    for (auto _ : state) {
        // Empties the list but keeps its memory, so later passes need not grow the vector again
        // from nothing.
        back.clear();
        sheet.getNetworkData().getGeneralRows(back);
        benchmark::DoNotOptimize(back.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(rows.size()));
}
BENCHMARK(GeneralTableGetRows)->Arg(20)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);

static void CompactSheetMergeOfTwo(benchmark::State& state)
{
    const std::vector<CCResistanceRow> rows = allPairs(static_cast<std::uint64_t>(state.range(0)));
    std::vector<CCJunctionPowerRow> junctions;
    for (std::uint64_t j = 1; j <= 20; ++j)
        junctions.emplace_back(j, 0.5);
    for (auto _ : state) {
        state.PauseTiming();
        // Merging changes the first sheet, so both are built anew for each iteration. They get
        // identical contents, and only the merge itself is timed.
        auto first = std::make_unique<CompactComponentDataSet>(nullptr);
        auto second = std::make_unique<CompactComponentDataSet>(nullptr);
        for (CompactComponentDataSet* s : {first.get(), second.get()}) {
            s->getNetworkData().setGeneralRows(rows, nullptr, nullptr, rows.size());
            s->getNetworkData().setTwoResistorValues(0.5, 2.0);
            s->getModelData().setJunctionPowerRows(junctions, nullptr);
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(first->merge(second.get()));
        // Destroying the two sheets is kept out of the measured time. The timer must be started
        // again afterwards, because the next iteration begins by pausing it.
        state.PauseTiming();
        first.reset();
        second.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(CompactSheetMergeOfTwo)->Arg(20)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);

static void PCBSheetMergeOf1000(benchmark::State& state)
{
    std::vector<std::unique_ptr<PCBDataSet>> boards;
    for (int i = 0; i < 1000; ++i) {
        boards.push_back(std::make_unique<PCBDataSet>(nullptr));
        PCBConstructionData& c = boards.back()->getConstructionData();
        // The lengths run 0.100, 0.101, 0.102 and repeat. The target starts at 0.1, so 334 of the
        // 1,000 boards carry its length and 666 differ.
        c.lengthX0.initialise(0.1 + 0.001 * (i % 3));
        // Layers are numbered from 1 up to and including kLayerCount.
        for (unsigned n = 1; n <= PCBConstructionData::kLayerCount; ++n)
            c.getLayer(n)->layerThickness.initialise(3.5e-5);
    }
    for (auto _ : state) {
        state.PauseTiming();
        // A new target for each iteration, since it would otherwise keep the outcome of the
        // previous thousand merges. The boards are built once and used again. The target's
        // destruction at the end of the loop body is part of the measured time.
        PCBDataSet target(nullptr);
        target.getConstructionData().lengthX0.initialise(0.1);
        state.ResumeTiming();
        for (auto& board : boards)
            benchmark::DoNotOptimize(target.merge(board.get()));
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(PCBSheetMergeOf1000)->Unit(benchmark::kMillisecond);
