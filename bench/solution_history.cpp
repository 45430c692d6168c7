// The history of a run: loading a monitor file of 10^3 points by 10^3
// iterations of 10 variables (56 MB) and building every point's table, and
// reading a residual table of 10^5 iterations. Both walk the file once, so
// their time grows linearly with the records. The files live in a scratch
// solution directory below /tmp.
#include "solution/PDDirectory.h"
#include "solution/PDHistory.h"
#include "solution/PDHistoryFile.h"
#include "solution/PSDHistoryRecords.h"

#include "io/SysFile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kVariables = 10;
constexpr std::uint32_t kPoints = 1000, kIterations = 1000;
constexpr std::uint32_t kResidualIterations = 100000;

struct Scratch {
    Scratch() {
        char pattern[] = "/tmp/qarcore-bench-history-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        root = std::make_unique<PDDirectory>(made ? made : "", 0, -1);
        root->updatePath();
        root->build();
        history = new PDHistory("history", 0);
        root->appendChild(history);
        history->build();
        PSDVariableList list(kVariables);
        for (std::uint32_t s = 0; s < kVariables; ++s)
            list.set(s, s + 1);
        history->setVariableList(&list);
        const std::string dir = history->path();
        writePoints(dir + "points");
        writeMonitor(dir + "monitor");
        writeResiduals(dir + "residual");
        SysFile status((dir + "status").c_str());
        status.open(1, 1);
        status.printf(" Variables:%u %u\n Monitor:%u \n Iterations:0 0 %u 0 \n Time:0 0\n", kVariables, kVariables,
                      kPoints, kIterations);
        // No entries line: the counts come from the file sizes. Iteration
        // value 3 makes the residual reader willing to read.
        status.close();
        history->readHeader();
    }
    ~Scratch() { root->remove(); }

    static void words(SysFile& f, const std::vector<std::uint32_t>& block) { f.write(block.data(), block.size() * 4); }

    void writePoints(const std::string& path) {
        SysFile f(path.c_str());
        f.open(1, 0);
        std::vector<std::uint32_t> block{0};
        for (std::uint32_t p = 1; p <= kPoints; ++p)
            block.insert(block.end(), {p, 7, 8, 9, p});
        words(f, block);
        f.close();
    }
    void writeMonitor(const std::string& path) {
        SysFile f(path.c_str());
        f.open(1, 0);
        words(f, {0});
        std::vector<std::uint32_t> block;
        for (std::uint32_t i = 1; i <= kIterations; ++i) {
            block.clear();
            for (std::uint32_t p = 1; p <= kPoints; ++p) {
                block.insert(block.end(), {p, i, 0, 0});
                for (std::uint32_t v = 0; v < kVariables; ++v)
                    block.push_back(0x3F800000u);  // 1.0f
            }
            words(f, block);
        }
        f.close();
    }
    void writeResiduals(const std::string& path) {
        SysFile f(path.c_str());
        f.open(1, 0);
        std::vector<std::uint32_t> block{0};
        for (std::uint32_t i = 1; i <= kResidualIterations; ++i) {
            block.insert(block.end(), {i, 0, 0});
            for (std::uint32_t v = 0; v < kVariables; ++v)
                block.push_back(0x3F000000u);  // 0.5f
        }
        words(f, block);
        f.close();
    }

    std::unique_ptr<PDDirectory> root;
    PDHistory* history = nullptr;
};

Scratch& scratch() {
    static Scratch s;
    return s;
}

void BM_MonitorTablesOfEveryPoint(benchmark::State& state) {
    PDHistory& h = *scratch().history;
    for (auto _ : state) {
        h.monitorNode()->clearCache();
        std::map<qarserial, std::unique_ptr<PSDHistoryTable>> tables;
        std::uint32_t largest = 0;
        h.pointIndex(qarserial(0, 0, 0, 0), largest);  // fills the point map
        h.monitorTables(tables);
        benchmark::DoNotOptimize(tables.size());
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(kPoints) * kIterations);
}
BENCHMARK(BM_MonitorTablesOfEveryPoint)->Unit(benchmark::kMillisecond);

void BM_ReadResidualTable(benchmark::State& state) {
    PDHistory& h = *scratch().history;
    for (auto _ : state) {
        std::unique_ptr<PSDHistoryTable> table = h.readResiduals();
        benchmark::DoNotOptimize(table ? table->rowCount() : 0);
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(kResidualIterations));
}
BENCHMARK(BM_ReadResidualTable)->Unit(benchmark::kMillisecond);

}  // namespace
