// The monitor-point stop sheet at the size of a large transient model: a
// table of 1000 stops and the pending row filled from the model, then the
// choices of every row asked as the host does when it shows the table. The
// node parent is exclusive, so a named row offers its own monitor point
// and the pending row every monitor point no stop uses yet: one scan per
// row. Each benchmark runs its whole job once per iteration.
#include "datasets/solver/MonitorPointStopDataSet.h"
#include "model/setup/PRJControlEntries.h"
#include "properties/NodeNameProperty.h"
#include "tests/properties/FakeResolver.h"

#include <benchmark/benchmark.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

using namespace qardata;

namespace {

constexpr int stopCount = 1000;

// 1000 monitor points with a stop each, and as many without one.
struct Model : FakeNodeList {
    Model() : FakeNodeList(store) {
        for (int i = 0; i < 2 * stopCount; ++i) {
            points.push_back(std::make_unique<NamedNode>(("point" + std::to_string(i)).c_str()));
            store.offerNode(points.back().get());
            // The host keys its nodes by the serials they hand out.
            qarserial key;
            bySerial[points.back()->getSerial(key)] = points.back().get();
        }
        for (int i = 0; i < stopCount; ++i) {
            stops.emplace_back(30.0f + static_cast<float>(i) / 100, points[i]->serial(), 7);
            points[i]->addRef();
        }
    }
    PRJTransfObj* findNodeBySerial(const qarserial& serial) override {
        auto found = bySerial.find(serial);
        return found != bySerial.end() ? found->second : nullptr;
    }
    FakeResolver store;
    std::vector<std::unique_ptr<NamedNode>> points;
    std::map<qarserial, PRJTransfObj*> bySerial;
    std::list<PRJVarTerminator> stops;
};

} // namespace

static void MonitorStopFill1000(benchmark::State& state) {
    Model model;
    const double pending = 25.0;
    for (auto _ : state) {
        MonitorPointStopDataSet sheet(nullptr, nullptr, &model, nullptr);
        sheet.fillMonitorPointTable(model.stops, &pending);
        benchmark::DoNotOptimize(sheet.getTable().getNumberOfRows());
    }
}
BENCHMARK(MonitorStopFill1000)->Unit(benchmark::kMillisecond);

static void MonitorStopFill1000AndAskEveryRow(benchmark::State& state) {
    Model model;
    const double pending = 25.0;
    for (auto _ : state) {
        MonitorPointStopDataSet sheet(nullptr, nullptr, &model, nullptr);
        sheet.fillMonitorPointTable(model.stops, &pending);
        std::size_t offered = 0;
        for (std::uint64_t i = 0; i < sheet.getTable().getNumberOfRows(); ++i) {
            auto* cell = static_cast<NodeNameProperty*>((*sheet.getTable().getRow(i))[0]);
            unsigned selected = 0;
            std::vector<std::string> names;
            cell->getChoices(selected, names);
            offered += names.size();
        }
        benchmark::DoNotOptimize(offered);
    }
}
BENCHMARK(MonitorStopFill1000AndAskEveryRow)->Unit(benchmark::kMillisecond);
