// Cost of the thick sloping plate as its steps grow, and of the enclosure.
// A plate of length 1 at 30 degrees takes about 0.434 / t steps for a
// thickness t (3 steps at 0.2, 1000 at 0.000434), and builds 3m + 4
// pieces for m steps. Choosing the step count weighs the gap of every pair of
// candidate steps; taken over the differences of their indices it is
// linear in m, so the staircase, its grid constraints, the face mapping
// and the conversion should all grow linearly: measured up to 10^3 steps.
#include "model/assemblies/PRJAssembly.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJRadiationP.h"
#include "smartparts/GOEnclosure.h"
#include "smartparts/GOSlopingPlate.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

SlopingPlateRecord thickPlate(std::int64_t steps) {
    SlopingPlateRecord r;
    r.setFloat(56, 1.0f);
    r.setFloat(60, 1.0f);
    r.setFloat(64, static_cast<float>(0.434 / static_cast<double>(steps)));
    r.setFloat(72, 30.0f);
    r.setUInt32(80, 0);
    return r;
}

void setPieces(benchmark::State& state, GOSlopingPlate& plate) {
    state.counters["pieces"] = static_cast<double>(plate.countPrimitives());
    state.SetComplexityN(state.range(0));
}

// The staircase, both grid constraints and the attributes of every piece.
void plateExpansion(benchmark::State& state) {
    GOSlopingPlate plate(thickPlate(state.range(0)));
    PRJRadiationP radiation{PRJRadiationP::Record()};
    plate.attachAttribute(&radiation, 0);
    for (auto _ : state) {
        plate.setExpanded(0);
        benchmark::DoNotOptimize(plate.expand());
    }
    setPieces(state, plate);
    plate.clearPrimitives();
    plate.detachAttribute(8, 0);
}
BENCHMARK(plateExpansion)->Arg(10)->Arg(100)->Arg(1000)->Complexity(benchmark::oN);

// The face attributes mapped onto pieces that are already built.
void plateFaceMapping(benchmark::State& state) {
    GOSlopingPlate plate(thickPlate(state.range(0)));
    PRJRadiationP radiation{PRJRadiationP::Record()};
    plate.expand();
    for (auto _ : state) {
        plate.attachAttribute(&radiation, 3);
        plate.detachAttribute(8, 3);
    }
    setPieces(state, plate);
    plate.clearPrimitives();
}
BENCHMARK(plateFaceMapping)->Arg(10)->Arg(100)->Arg(1000)->Complexity(benchmark::oN);

// Copies of every piece with copies of both constraints.
void plateConversion(benchmark::State& state) {
    GOSlopingPlate plate(thickPlate(state.range(0)));
    plate.expand();
    for (auto _ : state) {
        AssemblyConversion result;
        plate.buildAssembly(result);
        delete result.assembly;
        for (PRJProperty* attribute : result.attributes) delete attribute;
    }
    setPieces(state, plate);
}
BENCHMARK(plateConversion)->Arg(10)->Arg(100)->Arg(1000)->Complexity(benchmark::oN);

// An enclosure rebuilds its six walls and their sections on every change.
void enclosureExpansion(benchmark::State& state) {
    GOEnclosureRecord r = GOEnclosureRecord::defaults();
    r.setUInt32(GOEnclosureRecord::ModelingLevel, 0);
    GOEnclosure enclosure(r);
    PRJMaterialP material;
    enclosure.attachAttribute(&material, 0);
    for (auto _ : state) {
        enclosure.setExpanded(0);
        benchmark::DoNotOptimize(enclosure.expand());
        for (int i = 0; i < GOEnclosure::panelCount; ++i) benchmark::DoNotOptimize(enclosure.getPanel(i)->expand());
    }
    enclosure.clearPrimitives();
    enclosure.detachAttribute(2, 0);
}
BENCHMARK(enclosureExpansion);

void enclosureConversion(benchmark::State& state) {
    GOEnclosure enclosure;
    for (auto _ : state) {
        AssemblyConversion result;
        enclosure.buildAssembly(result);
        delete result.assembly;
        for (PRJProperty* attribute : result.attributes) delete attribute;
    }
}
BENCHMARK(enclosureConversion);

} // namespace
