// The transient sheet where the host's edits meet large inputs: a table of
// 1000 time patches that is re-sorted after every append or removal (a
// new name is found through a set of the names, not by a scan per
// candidate), 10^4 save times added without near-repeats, the time-step
// graph drawn from 10^4 time points (linear in the points), and the time
// curves of 100 transient attributes.
#include "datasets/curves/TransientTimeCurveDataSet.h"
#include "datasets/transient/SaveTimesListProperty.h"
#include "datasets/transient/TimeStepDistributionGraph.h"
#include "datasets/transient/TransientAttributeList.h"
#include "datasets/transient/TransientFunctionsData.h"
#include "datasets/transient/TransientOverallDataSet.h"
#include "datasets/transient/TransientSolutionDataSet.h"
#include "datasets/transient/TransientTimePatchesDataSet.h"
#include "model/attributes/PRJTimeFunction.h"
#include "model/attributes/PRJTransientP.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

void fillPatches(qardata::TransientTimePatchesDataSet& patches, int count)
{
    std::vector<double> times;
    for (int i = 0; i <= count; ++i)
        times.push_back(i);
    patches.setTimePatchesFromTimes(times);
}

void BM_PatchTableEdits(benchmark::State& state)
{
    qardata::TransientSolutionDataSet sheet(nullptr);
    qardata::TransientTimePatchesDataSet& patches = *sheet.getTimePatchesDataSet();
    qardata::TransientTimePatchTableProperty& table = patches.getTable();
    for (auto _ : state) {
        state.PauseTiming();
        fillPatches(patches, 1000);
        state.ResumeTiming();
        for (int i = 0; i < 100; ++i)
            table.appendRow(0);
        for (int i = 0; i < 100; ++i)
            table.removeRow(static_cast<std::uint64_t>(i * 7));
        benchmark::DoNotOptimize(table.getNumberOfRows());
    }
}
BENCHMARK(BM_PatchTableEdits)->Unit(benchmark::kMillisecond);

void BM_AddSaveTimes(benchmark::State& state)
{
    std::vector<double> times;
    for (int i = 0; i < 10000; ++i)
        times.push_back(0.001 * (i % 5000) + 1.0); // every time twice
    for (auto _ : state) {
        qardata::SaveTimesListProperty list("UNSEEN_STRING", 400, nullptr, nullptr);
        list.addSaveTimes(times);
        benchmark::DoNotOptimize(list.getItems().size());
    }
}
BENCHMARK(BM_AddSaveTimes)->Unit(benchmark::kMillisecond);

void BM_TimeStepGraph(benchmark::State& state)
{
    qardata::TransientSolutionDataSet sheet(nullptr);
    fillPatches(*sheet.getTimePatchesDataSet(), 20);
    sheet.getTimePatchesDataSet()->selectTimePatches({2, 5, 9});
    std::vector<double> times;
    for (int i = 0; i < 10000; ++i)
        times.push_back(0.002 * i);
    for (auto _ : state) {
        sheet.getTimeStepGraph()->rebuild(times);
        benchmark::DoNotOptimize(sheet.getTimeStepGraph()->getPlotPointsCurve()->getNumberOfPoints());
    }
}
BENCHMARK(BM_TimeStepGraph)->Unit(benchmark::kMillisecond);

void BM_BuildTimeCurves(benchmark::State& state)
{
    qardata::TransientSolutionDataSet sheet(nullptr);
    sheet.getOverallDataSet()->totalEndTime.initialise(100.0);
    std::vector<std::unique_ptr<PRJTransientP>> attributes;
    for (int i = 0; i < 100; ++i) {
        PRJTransientP::Record r;
        r.setText(16, 33, "Heater");
        auto a = std::make_unique<PRJTransientP>(r);
        PRJTransientSubFunction::Record f;
        f.setUInt32(PRJTransientSubFunction::typeOffset, PRJTransientSubFunction::Linear);
        f.setFloat(PRJTransientSubFunction::tStartOffset, static_cast<float>(i % 10));
        f.setFloat(PRJTransientSubFunction::tEndOffset, static_cast<float>(i % 10 + 50));
        f.setFloat(PRJTransientSubFunction::baseLineOffset, 1.0f);
        a->addTimeFunction(f);
        sheet.getTransientAttributeList()->add(a.get());
        attributes.push_back(std::move(a));
    }
    qardata::TransientFunctionsData& functions = *sheet.getTransientFunctionsData();
    sheet.getTransientAttributeList()->copyToFunctionsData(functions);
    for (qardata::ListPropertyItem* item : functions.getFunctionList().getItems())
        item->setMarked(true);
    for (auto _ : state) {
        functions.buildTimeCurves();
        std::vector<qardata::TransientTimeCurveDataSet*> curves;
        functions.getTimeCurves(curves);
        benchmark::DoNotOptimize(curves.size());
    }
}
BENCHMARK(BM_BuildTimeCurves)->Unit(benchmark::kMillisecond);

} // namespace
