// Costs of the compact networks and assemblies at their sizes of concern: a
// network of 64 nodes joined in a full mesh (2016 links) as its nodes are
// put in, copied and taken out (each insertion walks the other nodes'
// pending links, so filling the mesh is about cubic in the node count; 16,
// 32, 64 and 160 nodes show the growth, the fitted power printed beside),
// and the power of an assembly tree of 100,000 children through the memo.
#include "model/assemblies/PRJAssembly.h"
#include "model/assemblies/PRJNetworkAssembly.h"
#include "model/assemblies/PRJNetworkNode.h"
#include "model/attributes/PRJThermalP.h"
#include "model/objects/PRJSolidCuboid.h"

#include <benchmark/benchmark.h>

#include <iostream>
#include <memory>
#include <sstream>
#include <vector>

namespace {

constexpr int meshNodes = 64;

// Nodes that carry their whole mesh as pending links, as they would after
// being taken out one by one.
std::vector<std::unique_ptr<PRJNetworkNode>> meshOfPendingNodes(int n)
{
    std::vector<std::unique_ptr<PRJNetworkNode>> nodes;
    for (int i = 0; i < n; ++i) {
        nodes.push_back(std::make_unique<PRJNetworkNode>());
        nodes.back()->setName(("n" + std::to_string(i)).c_str());
    }
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            nodes[i]->addPendingLink(nodes[i].get(), nodes[j].get(), 1.0 + i + j);
    return nodes;
}

void BM_MeshInsert(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto nodes = meshOfPendingNodes(n);
        PRJNetworkAssembly network;
        state.ResumeTiming();
        for (auto& node : nodes)
            network.addChild(node.release());
        benchmark::DoNotOptimize(network.getLinkCount());
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_MeshInsert)->Arg(16)->Arg(32)->Arg(meshNodes)->Arg(160)->Unit(benchmark::kMillisecond)->Complexity();

std::unique_ptr<PRJNetworkAssembly> fullMesh(int n)
{
    auto network = std::make_unique<PRJNetworkAssembly>();
    for (auto& node : meshOfPendingNodes(n))
        network->addChild(node.release());
    return network;
}

void BM_MeshCopy(benchmark::State& state)
{
    auto network = fullMesh(static_cast<int>(state.range(0)));
    std::streambuf* saved = std::cout.rdbuf();
    std::ostringstream quiet;
    std::cout.rdbuf(quiet.rdbuf());
    for (auto _ : state) {
        PRJNetworkAssembly copy(*network);
        benchmark::DoNotOptimize(copy.getLinkCount());
    }
    std::cout.rdbuf(saved);
}
BENCHMARK(BM_MeshCopy)->Arg(16)->Arg(32)->Arg(meshNodes);

void BM_MeshRemove(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto network = fullMesh(n);
        std::vector<qarserial> serials;
        for (auto it = network->beginChildren(); it != network->endChildren(); ++it) {
            qarserial s;
            (*it)->getSerial(s);
            serials.push_back(s);
        }
        state.ResumeTiming();
        for (const qarserial& s : serials)
            delete network->removeChild(s);
        benchmark::DoNotOptimize(network->getLinkCount());
    }
}
BENCHMARK(BM_MeshRemove)->Arg(16)->Arg(32)->Arg(meshNodes);

void BM_AssemblyPower(benchmark::State& state)
{
    PRJThermalP::Record r;
    r.setFloat(84, 1.0f);
    // Declared first, so that the blocks holding it go before it does.
    PRJThermalP heat(r);
    PRJAssembly root;
    const auto children = static_cast<int>(state.range(0));
    // Groups of 100 blocks, so the memo has assemblies to remember.
    PRJAssembly* group = nullptr;
    for (int i = 0; i < children; ++i) {
        if (i % 100 == 0) {
            group = new PRJAssembly();
            root.addChild(group);
        }
        auto* block = new PRJSolidCuboid();
        block->attachAttribute(&heat, 0);
        group->addChild(block);
    }
    for (auto _ : state) {
        std::map<qarserial, std::pair<double, bool>> memo;
        double power = 0.0;
        root.getPowerValue(power, memo);
        benchmark::DoNotOptimize(power);
    }
    state.SetComplexityN(children);
}
BENCHMARK(BM_AssemblyPower)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN);

} // namespace
