// Cost of the node choices of a compact network's resistance table. Every
// row's node cells ask the part for their choices; each list takes the
// candidates (the package's nodes and its junctions) and, once the network
// holds as many links as candidates but one, the linked nodes of every
// candidate: O(n x links) per list. Measured for a general area-array
// package with N junctions whose every pair of nodes is linked, over the
// lists of all n(n-1)/2 rows (n = 7 + N); N = 20 is the most a sheet names.
#include "smartparts/GONetwork.h"

#include "bench/network_links.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

std::unique_ptr<GONetwork> fullyLinked(int junctions)
{
    GONetworkRecord r;
    r.modelType = 1;
    r.numberOfSideNodes = 1;
    auto part = std::make_unique<GONetwork>(r, nullptr);
    for (int j = 1; j <= junctions; ++j)
        part->setJunctionNodePower(j, 1.0f);
    linkEveryNodePair(*part);
    return part;
}

void BM_NodeChoicesOfEveryRow(benchmark::State& state)
{
    const auto part = fullyLinked(static_cast<int>(state.range(0)));
    std::vector<CCResistanceRow> rows;
    part->getLinkRows(rows);
    std::vector<qardata::StringNode> choices;
    for (auto _ : state) {
        for (const CCResistanceRow& row : rows) {
            choices.clear();
            part->getStringNodes(choices, row.getFromNode(), 186);
            part->getStringNodes(choices, row.getToNode(), 186);
        }
        benchmark::DoNotOptimize(choices.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(rows.size()) * 2);
    state.counters["rows"] = static_cast<double>(rows.size());
}

} // namespace

BENCHMARK(BM_NodeChoicesOfEveryRow)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);
