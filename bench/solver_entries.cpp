// The stop criteria of a variable at the size of a large transient model.
// Each criterion is found by a linear search over the list, so building
// 10,000 of them is quadratic; applying a stop sheet of 1,000 changed rows
// runs the same search per row, and refersTo collects every monitored
// serial once per question. Each benchmark runs its whole job once per
// iteration.
#include "datasets/solver/MonitorPointStopDataSet.h"
#include "model/setup/PRJControlEntries.h"
#include "tests/properties/FakeResolver.h"

#include <benchmark/benchmark.h>

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

PRJVarControl temperatureControl() {
    PRJVarControl::Record r;
    r.setUInt32(PRJVarControl::VariableId, 7);
    return PRJVarControl(r);
}

// Monitor points that the stop sheet's cells can name and find by serial.
struct Points : FakeNodeList {
    explicit Points(int count) : FakeNodeList(store) {
        for (int i = 0; i < count; ++i) {
            points.push_back(std::make_unique<NamedNode>(("point" + std::to_string(i)).c_str()));
            store.offerNode(points.back().get());
            // The host keys its nodes by the serials they hand out.
            qarserial key;
            bySerial[points.back()->getSerial(key)] = points.back().get();
        }
    }
    PRJTransfObj* findNodeBySerial(const qarserial& serial) override {
        auto found = bySerial.find(serial);
        return found != bySerial.end() ? found->second : nullptr;
    }
    FakeResolver store;
    std::vector<std::unique_ptr<NamedNode>> points;
    std::map<qarserial, PRJTransfObj*> bySerial;
};

} // namespace

static void AddTerminators10000(benchmark::State& state) {
    const int count = 10000;
    std::vector<std::unique_ptr<PRJView>> monitors;
    for (int i = 0; i < count; ++i) monitors.push_back(std::make_unique<PRJView>());
    for (auto _ : state) {
        PRJVarControl control = temperatureControl();
        for (int i = 0; i < count; ++i)
            control.addTerminator(PRJVarTerminator::recordFor(*monitors[i], 30.0f, 7), nullptr);
        benchmark::DoNotOptimize(control.terminators().size());
    }
}
BENCHMARK(AddTerminators10000)->Unit(benchmark::kMillisecond);

static void SetMonitorValue10000(benchmark::State& state) {
    const int count = 10000;
    std::vector<std::unique_ptr<PRJView>> monitors;
    for (int i = 0; i < count; ++i) monitors.push_back(std::make_unique<PRJView>());
    for (auto _ : state) {
        PRJVarControl control = temperatureControl();
        for (int i = 0; i < count; ++i) control.setMonitorValue(*monitors[i], 30.0 + i / 1000.0, nullptr);
        benchmark::DoNotOptimize(control.terminators().size());
        state.PauseTiming();
        for (auto& m : monitors) m->release();
        state.ResumeTiming();
    }
}
BENCHMARK(SetMonitorValue10000)->Unit(benchmark::kMillisecond);

static void SetMonitorStopData1000(benchmark::State& state) {
    const int count = 1000;
    Points points(count);
    std::list<PRJVarTerminator> rows;
    for (int i = 0; i < count; ++i) rows.emplace_back(30.0f + i / 100.0f, points.points[i]->serial(), 7);
    for (auto _ : state) {
        state.PauseTiming();
        qardata::MonitorPointStopDataSet edited(nullptr, nullptr, &points, nullptr);
        qardata::MonitorPointStopDataSet old(nullptr, nullptr, &points, nullptr);
        edited.fillMonitorPointTable(rows, nullptr);
        for (std::uint64_t i = 0; i < static_cast<std::uint64_t>(count); ++i) edited.getTable().recordRowChanged(i);
        PRJVarControl control = temperatureControl();
        state.ResumeTiming();
        control.applyMonitorPointStop(edited, old, nullptr);
        benchmark::DoNotOptimize(control.terminators().size());
    }
}
BENCHMARK(SetMonitorStopData1000)->Unit(benchmark::kMillisecond);

static void RefersTo1000(benchmark::State& state) {
    const int count = 1000;
    std::vector<std::unique_ptr<PRJView>> monitors;
    PRJVarControl control = temperatureControl();
    for (int i = 0; i < count; ++i) {
        monitors.push_back(std::make_unique<PRJView>());
        control.addTerminator(PRJVarTerminator::recordFor(*monitors.back(), 30.0f, 7), nullptr);
    }
    for (auto _ : state) {
        int found = 0;
        for (auto& m : monitors) found += refersTo(control, *m) ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(RefersTo1000)->Unit(benchmark::kMillisecond);
