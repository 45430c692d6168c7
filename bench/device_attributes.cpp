// The device attributes at the sizes of measured fan data: fan and
// recirculating-device curves of 10,000 points edited point by point, the
// last point moved to a new flow rate across the whole curve, a sheet curve
// of 10,000 points applied at once, and the derated power read a million
// times with its environment variable set and unset (it is read afresh at
// every call).
#include "datasets/curves/FanCurveDataSet.h"
#include "datasets/curves/GraphCurve.h"
#include "datasets/object/RackDataSet.h"
#include "model/attributes/PRJFanP.h"
#include "model/attributes/PRJRackP.h"
#include "tests/support/NullAttributeNotifier.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <utility>
#include <vector>

namespace {

constexpr int curvePoints = 10000;

PRJFanP::Record fanRecord() {
    PRJFanP::Record r;
    r.setText(16, 33, "bench fan");
    r.setUInt32(92, 2);
    r.setFloat(128, 8.0f);
    r.setFloat(192, 1.0f);
    r.setFloat(200, 100.0f);
    r.setFloat(316, 0.8f);
    r.setFloat(320, 60.0f);
    return r;
}

PRJRackP::Record rackRecord() {
    PRJRackP::Record r;
    r.setText(16, 33, "bench rack");
    r.setUInt32(56, 3);
    r.setFloat(60, 1.0f);
    r.setFloat(92, 100.0f);
    return r;
}

// A falling characteristic sampled at distinct flows between the ends.
float flowAt(int i) { return 1.0f + static_cast<float>(i) * 1.0e-3f; }
float pressureAt(int i) { return 100.0f - static_cast<float>(i) * 1.0e-3f; }

void BM_FanAddCurvePoints(benchmark::State& state) {
    for (auto _ : state) {
        PRJFanP fan(fanRecord());
        for (int i = 0; i < curvePoints; ++i) fan.addCurvePoint(flowAt(i), pressureAt(i));
        benchmark::DoNotOptimize(fan.getCurvePointCount());
    }
    state.SetItemsProcessed(state.iterations() * curvePoints);
}
BENCHMARK(BM_FanAddCurvePoints)->Unit(benchmark::kMillisecond);

void BM_RecircAddCurvePoints(benchmark::State& state) {
    for (auto _ : state) {
        PRJRackP rack(rackRecord());
        for (int i = 0; i < curvePoints; ++i) rack.addCurvePoint(flowAt(i), pressureAt(i));
        benchmark::DoNotOptimize(rack.getCurvePointCount());
    }
    state.SetItemsProcessed(state.iterations() * curvePoints);
}
BENCHMARK(BM_RecircAddCurvePoints)->Unit(benchmark::kMillisecond);

// Moving the open flow below every point drops all points between the ends.
void BM_RecircAdjustCurveToFlowRate(benchmark::State& state) {
    PRJRackP full(rackRecord());
    for (int i = 0; i < curvePoints; ++i) full.addCurvePoint(flowAt(i), pressureAt(i));
    for (auto _ : state) {
        state.PauseTiming();
        PRJRackP rack(full);
        state.ResumeTiming();
        rack.adjustCurveToFlowRate(0.5);
        benchmark::DoNotOptimize(rack.getCurvePointCount());
    }
}
BENCHMARK(BM_RecircAdjustCurveToFlowRate)->Unit(benchmark::kMillisecond);

std::vector<std::pair<double, double>> sheetCurve() {
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < curvePoints; ++i) points.emplace_back(flowAt(i), pressureAt(i));
    return points;
}

void BM_FanApplySheetCurve(benchmark::State& state) {
    NullAttributeNotifier host;
    const auto points = sheetCurve();
    PRJFanP fan(fanRecord());
    for (auto _ : state) {
        state.PauseTiming();
        qardata::PressureUnit pressure(0);
        qardata::VolRateUnit volume(0);
        qardata::UnitProxy pressureProxy(&pressure), volumeProxy(&volume);
        qardata::FanCurveDataSet edited(&host, &pressureProxy, &pressure, &volumeProxy, &volume);
        qardata::FanCurveDataSet previous(&host, &pressureProxy, &pressure, &volumeProxy, &volume);
        edited.getOrCreateCurve()->setPoints(points);
        edited.getGraphProperty()->setCurvesModified();
        state.ResumeTiming();
        fan.applyFanCurve(edited, previous, nullptr, nullptr);
        benchmark::DoNotOptimize(fan.getCurvePointCount());
    }
}
BENCHMARK(BM_FanApplySheetCurve)->Unit(benchmark::kMillisecond);

void BM_RecircApplySheetCurve(benchmark::State& state) {
    NullAttributeNotifier host;
    const auto points = sheetCurve();
    PRJRackP rack(rackRecord());
    for (auto _ : state) {
        state.PauseTiming();
        qardata::RackDataSet edited(&host), previous(&host);
        edited.fanCurve.getOrCreateCurve()->setPoints(points);
        edited.fanCurve.getGraphProperty()->setCurvesModified();
        state.ResumeTiming();
        rack.applyFanCurve(edited.fanCurve, previous.fanCurve);
        benchmark::DoNotOptimize(rack.getCurvePointCount());
    }
}
BENCHMARK(BM_RecircApplySheetCurve)->Unit(benchmark::kMillisecond);

// A million derated powers; the argument says whether QAR_FAN_POWER_EXP is
// set.
void BM_FanDeratedPower(benchmark::State& state) {
    const bool set = state.range(0) != 0;
    if (set)
        ::setenv("QAR_FAN_POWER_EXP", "2.5", 1);
    else
        ::unsetenv("QAR_FAN_POWER_EXP");
    PRJFanP fan(fanRecord());
    for (auto _ : state) {
        float sum = 0.0f;
        for (int i = 0; i < 1000000; ++i) sum += fan.getDeratedPower();
        benchmark::DoNotOptimize(sum);
    }
    ::unsetenv("QAR_FAN_POWER_EXP");
}
BENCHMARK(BM_FanDeratedPower)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
