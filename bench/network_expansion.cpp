// Cost of expanding compact network parts and of handing one to the solver.
// Expanding N general-model area-array parts that share the process's three
// compact-component attributes builds each part's regions and thermal
// network with one copy per build of each shared attribute: the time should
// grow linearly with N. The solver assembly of a part with J junctions
// whose every pair of nodes is linked adds (7 + J)(6 + J)/2 links, each
// looked up among the nodes of the network assembly.
#include "smartparts/GONetwork.h"

#include "bench/network_links.h"

#include "model/assemblies/PRJAssembly.h"
#include "model/attributes/PRJProperty.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

GONetworkRecord areaArray()
{
    GONetworkRecord r;
    r.modelType = 1;
    r.packageType = 0;
    r.radiationOn = 1;
    r.bodyLengthX0 = r.bodyWidthY0 = 0.01f;
    r.topCoreLengthX0 = r.topCoreWidthY0 = 0.005f;
    r.bottomCoreLengthX0 = r.bottomCoreWidthY0 = 0.005f;
    r.topLayerThicknessZ0 = r.middleLayerThicknessZ0 = r.bottomLayerThicknessZ0 = 0.001f;
    r.standoffAreaInnerBallsPins = r.standoffAreaOuterBallsPins = 1.0e-5f;
    r.numberOfSideNodes = 2;
    return r;
}

void BM_ExpandGeneralParts(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<std::unique_ptr<GONetwork>> parts;
    for (std::size_t i = 0; i < count; ++i) {
        parts.push_back(std::make_unique<GONetwork>(areaArray(), nullptr));
        parts.back()->setJunctionNodePower(1, 1.0f);
    }
    for (auto _ : state) {
        for (const auto& part : parts) {
            part->setExpanded(0);
            benchmark::DoNotOptimize(part->expand());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
}

void BM_SolverAssemblyOfAFullyLinkedPart(benchmark::State& state)
{
    auto part = std::make_unique<GONetwork>(areaArray(), nullptr);
    for (int j = 1; j <= static_cast<int>(state.range(0)); ++j)
        part->setJunctionNodePower(j, 1.0f);
    linkEveryNodePair(*part);
    part->expand();
    for (auto _ : state) {
        AssemblyConversion result;
        part->buildAssembly(result);
        benchmark::DoNotOptimize(result.assembly);
        delete result.assembly;
        for (PRJProperty* attribute : result.attributes)
            delete attribute;
    }
    state.counters["links"] = static_cast<double>(part->getLinkCount());
}

} // namespace

BENCHMARK(BM_ExpandGeneralParts)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolverAssemblyOfAFullyLinkedPart)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);
