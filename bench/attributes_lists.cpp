// Attribute lists at the sizes of large models: a power-temperature curve
// of 10,000 points built point by point, thinned and evaluated a million
// times; 10,000 source attributes of 23 variables compared one against the
// next, as the project does when it looks for an equal attribute; and the
// node numbers of a circuit of 100,000 elements.
#include "model/attributes/PRJEMAttributes.h"
#include "model/attributes/PRJSourceP.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int curvePoints = 10000;

// Gives the 10,000 temperatures 0.00 to 99.99 in steps of 0.01, in an order fixed by the constant
// seed, so each benchmark that calls it works on the same sequence. The removal benchmark repeats
// the expression 0.01f * i to name these points; the two must stay the same for the float values
// to match exactly.
std::vector<float> shuffledTemperatures() {
    std::vector<float> t(curvePoints);
    for (int i = 0; i < curvePoints; ++i) t[static_cast<std::size_t>(i)] = 0.01f * static_cast<float>(i);
    std::mt19937 random(29);
    std::shuffle(t.begin(), t.end(), random);
    return t;
}

PRJSourceP sourceWithCurve() {
    PRJSourceP source{PRJSourceP::Record()};
    for (float t : shuffledTemperatures()) source.insertCurvePoint({t, 2.0f * t});
    return source;
}

const std::vector<std::int32_t>& allVariables() {
    static const std::vector<std::int32_t> codes = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                                   84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 104};
    return codes;
}

// Applies one record per variable code to a single attribute. The record is built anew for each
// code, so no field carries over from the previous variable.
std::unique_ptr<PRJSourceP> sourceOfAllVariables(float value) {
    auto source = std::make_unique<PRJSourceP>(PRJSourceP::Record());
    for (std::int32_t code : allVariables()) {
        PRJSourceP::Record r;
        r.setInt32(60, code);
        r.setUInt32(64, 2);
        r.setFloat(92, value);
        r.setUInt32(144, 1);
        source->setFromRecord(r);
    }
    return source;
}

}  // namespace

static void SourceCurveInsert10000(benchmark::State& state) {
    const std::vector<float> order = shuffledTemperatures();
    for (auto _ : state) {
        // A new source for each iteration, so that the points always go into a curve that starts
        // without them.
        PRJSourceP source{PRJSourceP::Record()};
        for (float t : order) source.insertCurvePoint({t, t});
        benchmark::DoNotOptimize(source.getCurvePointCount());
    }
}
BENCHMARK(SourceCurveInsert10000)->Unit(benchmark::kMillisecond);

static void SourceCurveRemoveEveryOtherPoint(benchmark::State& state) {
    const PRJSourceP full = sourceWithCurve();
    for (auto _ : state) {
        state.PauseTiming();
        // Removal uses up the curve, so each iteration works on a copy of the full one, and the
        // copying is kept out of the measured time.
        PRJSourceP source(full);
        state.ResumeTiming();
        // Makes 5,000 calls, for 0.00, 0.02 and so on up to 99.98.
        for (int i = 0; i < curvePoints; i += 2) source.removeCurvePoints(0.01f * static_cast<float>(i));
        benchmark::DoNotOptimize(source.getCurvePointCount());
    }
}
BENCHMARK(SourceCurveRemoveEveryOtherPoint)->Unit(benchmark::kMillisecond);

static void SourcePowerAtTemperatureMillion(benchmark::State& state) {
    const PRJSourceP source = sourceWithCurve();
    for (auto _ : state) {
        float sum = 0.0f;
        // The queries rise by 0.0001 while the points lie 0.01 apart, so about a hundred fall
        // between two neighbouring points. The last ones, above 99.99, lie past the end of the
        // curve.
        for (int i = 0; i < 1000000; ++i) sum += source.getPowerAtTemperature(0.0001f * static_cast<float>(i));
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(SourcePowerAtTemperatureMillion)->Unit(benchmark::kMillisecond);

static void SourceIsEqual10000Attributes(benchmark::State& state) {
    std::vector<std::unique_ptr<PRJSourceP>> sources;
    // The values run 0, 1, 2, 0 and so on, so two neighbours never carry the same value. The
    // 10,000 attributes give 9,999 comparisons.
    for (int i = 0; i < 10000; ++i) sources.push_back(sourceOfAllVariables(static_cast<float>(i % 3)));
    for (auto _ : state) {
        int equal = 0;
        for (std::size_t i = 1; i < sources.size(); ++i) equal += sources[i - 1]->isEqual(*sources[i]) ? 1 : 0;
        benchmark::DoNotOptimize(equal);
    }
}
BENCHMARK(SourceIsEqual10000Attributes)->Unit(benchmark::kMillisecond);

static void CircuitNodeNumbers100000(benchmark::State& state) {
    PRJCircuitP circuit{PRJCircuitP::Record()};
    std::mt19937 random(7);
    // The elements make 200,000 draws from 50,000 possible numbers, so a node number turns up four
    // times on average and the list of nodes has many repeats to deal with.
    std::uniform_int_distribution<std::int32_t> node(1, 50000);
    for (int i = 0; i < 100000; ++i) {
        PRJCircuitElementP::Record r;
        r.setInt32(56, node(random));
        r.setInt32(60, node(random));
        circuit.addElement(r, nullptr);
    }
    for (auto _ : state) {
        const std::uint32_t* nodes = nullptr;
        benchmark::DoNotOptimize(circuit.getNodeNumbers(&nodes));
    }
}
BENCHMARK(CircuitNodeNumbers100000)->Unit(benchmark::kMillisecond);
