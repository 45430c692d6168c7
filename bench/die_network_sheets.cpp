// Costs of the die and network sheets at their sizes of concern: a discrete
// source import of 10,000 rows (default names found through a set, the
// die's check of every rectangle included), a total-coverage grid of
// 1000 by 1000 cells filled from the die and imported from a file, and the
// node choices of every row of a network of 1000 nodes and 10,000 links.
#include "datasets/die/DieDataSet.h"
#include "model/assemblies/NetworkAssemblyDataSet.h"
#include "model/assemblies/PRJNetworkAssembly.h"
#include "model/assemblies/PRJNetworkNode.h"
#include "smartparts/GODie.h"
#include "tests/support/NullAttributeNotifier.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>
#include <unordered_map>
#include <vector>

using namespace qardata;

namespace {

// Holds only a path and creates nothing itself: the benchmark writes the file, and the destructor
// deletes it when the benchmark returns. The process id keeps simultaneous runs apart, while the
// name separates benchmarks within one run.
struct ScratchFile {
    explicit ScratchFile(const std::string& name)
        : path("/tmp/qarcore-bench-" + name + "-" + std::to_string(::getpid()) + ".csv") {}
    ~ScratchFile() { std::remove(path.c_str()); }
    std::string path;
};

// Numbers objects in the order it is shown them; look-ups are constant time.
class NumberingHost : public NullAttributeNotifier {
public:
    // Ids start at 1 because 0 stands for no node. The emplace leaves a known node's entry alone,
    // so showing A, B, A gives 1, 2, 1. Only a new node is appended to the vector, which keeps id
    // n at position n - 1 for findNode.
    unsigned getNodeId(PRJTransfObj* node) override {
        if (!node) return 0;
        auto found = ids.emplace(node, static_cast<unsigned>(nodes.size() + 1));
        if (found.second) nodes.push_back(node);
        return found.first->second;
    }
    // The lower bound is tested first because id - 1 would wrap around for an id of 0. Ids never
    // handed out give null.
    PRJTransfObj* findNode(unsigned, unsigned id) override {
        return id >= 1 && id <= nodes.size() ? nodes[id - 1] : nullptr;
    }

private:
    std::unordered_map<PRJTransfObj*, unsigned> ids;
    std::vector<PRJTransfObj*> nodes;
};

// One static die serves both import benchmarks, so the pointer handed to a sheet as its owner
// outlives that sheet. The length of 20000 leaves room for the discrete import's last row, which
// ends at 19999.
GODie& benchDie() {
    static GODie die;
    die.sizeX = 20000.0;
    die.sizeY = 1.0;
    die.sizeZ = 0.001;
    return die;
}

}  // namespace

static void DiscreteImport10000Rows(benchmark::State& state) {
    ScratchFile file("discrete");
    {
        // The enclosing block destroys the stream, which flushes and closes the file before the
        // import opens it. Row r spans 2r to 2r + 1, so row 3 covers 6 to 7 and no two rows touch.
        std::ofstream out(file.path);
        for (int r = 0; r < 10000; ++r) out << "source " << r << ',' << 2 * r << ',' << 2 * r + 1 << ",0,1,0.5\n";
    }
    for (auto _ : state) {
        DieDataSet sheet(nullptr);
        sheet.setOwner(&benchDie());
        const bool imported = sheet.discreteSources.importFromCSV(file.path);
        benchmark::DoNotOptimize(imported);
    }
}
BENCHMARK(DiscreteImport10000Rows)->Unit(benchmark::kMillisecond);

static void DiscreteAppend1000DefaultRows(benchmark::State& state) {
    for (auto _ : state) {
        // A new sheet for each iteration keeps rows from piling up, so every pass covers the same
        // growth.
        DieDataSet sheet(nullptr);
        for (int r = 0; r < 1000; ++r) sheet.discreteSources.appendRowAtEnd();
        benchmark::DoNotOptimize(sheet.discreteSources.getNumberOfRows());
    }
}
BENCHMARK(DiscreteAppend1000DefaultRows)->Unit(benchmark::kMillisecond);

static void TotalCoverageFill1000x1000(benchmark::State& state) {
    const std::vector<double> values(1000 * 1000, 0.25);
    // The sheet is kept across iterations, so every pass after the first fills a grid that already
    // has been given this size.
    DieDataSet sheet(nullptr);
    for (auto _ : state) {
        sheet.setTotalCoverageValues(values, 1000, 1000);
        benchmark::DoNotOptimize(sheet.totalCoverageSources.getNumberOfRows());
    }
}
BENCHMARK(TotalCoverageFill1000x1000)->Unit(benchmark::kMillisecond);

static void TotalCoverageImport1000x1000(benchmark::State& state) {
    ScratchFile file("total");
    {
        std::ofstream out(file.path);
        for (int r = 0; r < 1000; ++r) {
            // The comma goes before each value but the first, giving 1000 values and 999 commas in
            // a line. The digit cycles through 0 to 6, so row 1, column 6 reads 0.5 and row 0,
            // column 3 reads 3.5.
            for (int c = 0; c < 1000; ++c) out << (c ? "," : "") << (r + c) % 7 << ".5";
            out << '\n';
        }
    }
    for (auto _ : state) {
        DieDataSet sheet(nullptr);
        sheet.setOwner(&benchDie());
        sheet.sourceType.setValue(1);
        const bool imported = sheet.totalCoverageSources.importFromCSV(file.path);
        benchmark::DoNotOptimize(imported);
    }
}
BENCHMARK(TotalCoverageImport1000x1000)->Unit(benchmark::kMillisecond);

static void NodeChoicesOfEveryRow(benchmark::State& state) {
    // Declared before the sheet that is given its address, so it is destroyed after it.
    NumberingHost host;
    PRJNetworkAssembly assembly;
    std::vector<PRJNetworkNode*> nodes;
    for (int i = 0; i < 1000; ++i) {
        auto* node = new PRJNetworkNode();
        node->setName(("node " + std::to_string(i)).c_str());
        assembly.addChild(node);
        nodes.push_back(node);
    }
    // Every node links to the ten nodes after it, wrapping at the end: i = 2005 joins node 5 to
    // node 8, and i = 9999 joins node 999 to node 9. The step of 1 to 10 means no node is linked
    // to itself and no pair occurs twice, in either direction.
    for (int i = 0; i < 10000; ++i)
        assembly.setLink(nodes[i % 1000], nodes[(i % 1000 + 1 + i / 1000) % 1000], 1.0 + i);
    NetworkAssemblyDataSet sheet(&host);
    NetworkNodeMap map;
    assembly.getNodeMap(map);
    // A pair with only its first node chosen, passed to the table along with the finished links.
    NetworkNodePair pending(nodes[0], nullptr, 1e10);
    sheet.fillResistanceTable(&assembly, assembly.getLinks(), map, &pending);
    TableProperty& table = sheet.getResistanceTable();
    for (auto _ : state) {
        std::size_t offered = 0;
        for (std::uint64_t r = 0; r < table.getNumberOfRows(); ++r)
            for (std::size_t cell = 0; cell < 2; ++cell) {
                unsigned selected = 0;
                std::vector<std::string> names;
                // The first two cells of a row are its node names, and the unchecked cast depends
                // on that. Summing the sizes of the lists gives the loop a result that the
                // benchmark can keep alive.
                static_cast<NodeNameProperty*>((*table.getRow(r))[cell])->getChoices(selected, names);
                offered += names.size();
            }
        benchmark::DoNotOptimize(offered);
    }
}
BENCHMARK(NodeChoicesOfEveryRow)->Unit(benchmark::kMillisecond);
