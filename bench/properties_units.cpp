// Cost of the unit path: host reads and writes of a length shown in
// millimetres, and the bare table conversion underneath them. Google
// Benchmark reports the time per iteration, one operation each.
#include "properties/NumericValue.h"
#include "properties/UnitConversion.h"
#include "properties/Units.h"

#include <benchmark/benchmark.h>

using namespace qardata;

static void NumericValueWriteInDisplayUnit(benchmark::State& state) {
    LengthUnit unit(2);
    UnitProxy proxy(&unit);
    // The value holds a pointer to the proxy and the proxy one to the unit, so they are declared
    // in this order and destroyed in reverse.
    NumericValue<double> length("length", 4, 1, 0.0, &proxy);
    double v = 1.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(length.setValue(v));
        v += 0.5;
        // Each write brings a new number. The 1,000,000 iterations registered below take v only to
        // about 500,001, so this wrap matters only if that count is raised.
        if (v > 1e6)
            v = 1.0;
    }
}
BENCHMARK(NumericValueWriteInDisplayUnit)->Iterations(1000000);

static void NumericValueReadInDisplayUnit(benchmark::State& state) {
    LengthUnit unit(2);
    UnitProxy proxy(&unit);
    NumericValue<double> length("length", 4, 1, 0.0, &proxy);
    // Set once before the loop, so that only reads are timed.
    length.initialise(0.025);
    double out = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(length.getValue(out));
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(NumericValueReadInDisplayUnit)->Iterations(1000000);

static void ConvertUnitValue(benchmark::State& state) {
    double v = 1.0;
    double result = 0;
    int to = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(convertUnitValue(0, 0, to, v, &result));
        benchmark::DoNotOptimize(result);
        // The mask works as a remainder by eight: after 7 comes 8 & 7 = 0. One call in eight
        // therefore converts unit 0 to itself.
        to = (to + 1) & 7;
    }
}
BENCHMARK(ConvertUnitValue)->Iterations(1000000);

static void ConvertTemperature(benchmark::State& state) {
    double result = 0;
    int to = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(convertUnitValue(4, 0, to, 25.0, &result));
        benchmark::DoNotOptimize(result);
        // Cycles through targets 0 to 3 in the same way, with the input held at 25.0.
        to = (to + 1) & 3;
    }
}
BENCHMARK(ConvertTemperature)->Iterations(1000000);
