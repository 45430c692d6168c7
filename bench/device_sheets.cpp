// Cost of a multiple selection of cooling hardware: the host merges the
// sheet of every further selected fan (with its fan curve) or heat sink (61
// properties of its own besides the location part) into the sheet shown.
// Each benchmark merges N filled sheets into one; the time per N should grow
// linearly, which Google Benchmark's complexity fit reports.
#include "datasets/object/FanDataSet.h"
#include "datasets/object/HeatSinkDataSet.h"
#include "tests/support/NullAttributeNotifier.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <utility>
#include <vector>

using namespace qardata;

namespace {

NullAttributeNotifier host;

// What the fan's get-data writes: sizes, choices and a five-point curve,
// half of them varying from fan to fan.
void fillFan(FanDataSet& fan, unsigned n)
{
    fan.resetAllStates();
    fan.name.initialise(n % 2 ? "inlet" : "outlet");
    fan.initialiseHubOrLengthX0(0.04 + 0.001 * (n % 7));
    fan.initialiseOuterOrLengthY0(0.12);
    fan.initialiseFanDepth(0.03);
    fan.flowSpecification.initialise(2);
    fan.flowRate().initialise(0.05 + 0.001 * (n % 3));
    fan.pressureAtStagnation().initialise(60.0);
    std::vector<std::pair<double, double>> curve;
    for (unsigned i = 0; i < 5; ++i)
        curve.emplace_back(0.0125 * i, 60.0 - 15.0 * i + (n % 2));
    fan.fanCurve.setCurvePoints(curve);
    fan.refreshDependentProperties();
}

void fillHeatSink(HeatSinkDataSet& sink, unsigned n)
{
    sink.resetAllStates();
    HeatSinkConstructionData& base = *sink.getBaseData();
    base.lengthX0().initialise(0.1);
    base.widthY0().initialise(0.08 + 0.001 * (n % 5));
    base.thicknessZ0().initialise(0.005);
    HeatSinkInternalFinsData& fins = *sink.getFinsData();
    fins.numberOfInternalFins.initialise(static_cast<int>(8 + n % 3));
    fins.finHeight().initialise(0.03);
    fins.width().initialise(0.001);
    fins.cellsBetweenFins.initialise(2);
    sink.refreshState();
}

template <class Sheet, void (*Fill)(Sheet&, unsigned)>
void mergeSheets(benchmark::State& state)
{
    const unsigned count = static_cast<unsigned>(state.range(0));
    std::vector<std::unique_ptr<Sheet>> selected;
    selected.reserve(count);
    for (unsigned n = 0; n < count; ++n) {
        selected.push_back(std::make_unique<Sheet>(&host));
        Fill(*selected.back(), n + 1);
    }
    Sheet shown(&host);
    for (auto _ : state) {
        Fill(shown, 0);
        bool agreed = false;
        for (auto& further : selected)
            agreed = shown.merge(further.get()) || agreed;
        benchmark::DoNotOptimize(agreed);
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

static void MergeFanSheetsWithCurves(benchmark::State& state) { mergeSheets<FanDataSet, fillFan>(state); }
BENCHMARK(MergeFanSheetsWithCurves)->Arg(125)->Arg(250)->Arg(500)->Arg(1000)->Complexity(benchmark::oN);

static void MergeHeatSinkSheets(benchmark::State& state) { mergeSheets<HeatSinkDataSet, fillHeatSink>(state); }
BENCHMARK(MergeHeatSinkSheets)->Arg(125)->Arg(250)->Arg(500)->Arg(1000)->Complexity(benchmark::oN);
