// Cost of a board with many components. The summaries, the validation and
// the expansion walk the member list once (the expansion seats every
// component twice and builds one source per footprint): linear in the
// number of components. Flattening a board whose footprints all dissipate
// different powers compares every source with every distinct value met so
// far: quadratic in the number of distinct powers.
#include <benchmark/benchmark.h>

#include <memory>

#include "model/assemblies/PRJAssembly.h"
#include "model/attributes/PRJMaterialP.h"
#include "smartparts/GOComponent.h"
#include "smartparts/GOPCB.h"

namespace {

namespace cr = componentrecord;

std::unique_ptr<PRJMaterialP> material(const char* name, float density, float conductivity) {
    PRJMaterialP::Record r;
    r.setText(16, 33, name);
    r.setFloat(112, density);
    r.setFloat(120, 1000.0f);
    r.setFloat(132, conductivity);
    return std::make_unique<PRJMaterialP>(r);
}

// The board gets the two materials as raw pointers. Their member initialisers run before the
// constructor body uses them, and pcb is declared last so that it is destroyed before them; keep
// this order.
struct Board {
    explicit Board(int components, bool footprints, bool distinctPowers) {
        PCBRecord r = pcbrecord::defaults();
        r.setFloat(pcbrecord::thicknessZ0, 0.0016f);
        r.setInt32(pcbrecord::compositionMode, pcbrecord::ByVolume);
        r.setFloat(pcbrecord::compositionValue, 30.0f);
        pcb = std::make_unique<GOPCB>(r, fr4.get(), copper.get(), nullptr);
        for (int i = 0; i < components; ++i) {
            PCBComponentRecord c = cr::defaults();
            c.setFloat(cr::lengthX0, 0.001f);
            c.setFloat(cr::widthY0, 0.001f);
            c.setFloat(cr::heightZ0, 0.001f);
            // Rows of 500 at a pitch equal to the component's side, so neighbours touch without
            // overlapping: component 1234 goes to column 234 of row 2, at x = 0.234 and y = 0.002.
            c.setFloat(cr::positionX, 0.001f * static_cast<float>(i % 500));
            c.setFloat(cr::positionY, 0.001f * static_cast<float>(i / 500));
            // Counting from i + 1 keeps the first power above zero: 0.001, 0.002 and so on, up to
            // 10 for the last of 10,000 components.
            c.setFloat(cr::power, distinctPowers ? 0.001f * static_cast<float>(i + 1) : 0.5f);
            c.setInt32(cr::modelledExplicitly, footprints ? 1 : 0);
            pcb->addMember(new GOComponent(c, nullptr));
        }
        pcb->validate();
    }
    std::unique_ptr<PRJMaterialP> fr4 = material("FR4", 1900.0f, 0.3f);
    std::unique_ptr<PRJMaterialP> copper = material("Copper", 8900.0f, 400.0f);
    std::unique_ptr<GOPCB> pcb;
};

void BM_BoardSummaries(benchmark::State& state) {
    Board board(static_cast<int>(state.range(0)), false, false);
    for (auto _ : state) {
        benchmark::DoNotOptimize(board.pcb->getTotalComponentPower());
        benchmark::DoNotOptimize(board.pcb->getComponentMeanHeight(0));
        benchmark::DoNotOptimize(board.pcb->getComponentCoverage(1));
    }
    state.SetComplexityN(state.range(0));
}
// The fit takes its N from SetComplexityN and scales the declared curve to the three sizes. Growth
// of another order shows as a larger RMS and does not fail the run.
BENCHMARK(BM_BoardSummaries)->Arg(1000)->Arg(3000)->Arg(10000)->Complexity(benchmark::oN);

void BM_BoardValidate(benchmark::State& state) {
    Board board(static_cast<int>(state.range(0)), true, false);
    for (auto _ : state) benchmark::DoNotOptimize(board.pcb->validate());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BoardValidate)->Arg(1000)->Arg(3000)->Arg(10000)->Complexity(benchmark::oN);

void BM_BoardExpansion(benchmark::State& state) {
    Board board(static_cast<int>(state.range(0)), false, false);
    for (auto _ : state) {
        // Without this reset, every expand() after the first would be called on a board that is
        // already expanded. The reset is part of the measured time.
        board.pcb->setExpanded(0);
        benchmark::DoNotOptimize(board.pcb->expand());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BoardExpansion)->Arg(1000)->Arg(3000)->Arg(10000)->Complexity(benchmark::oN);

// With both flags set, each component is a footprint with a power of its own, which is the worst
// case: 1,000 sources need up to 1000 * 999 / 2 = 499,500 comparisons, and three times the
// components about nine times as many.
void BM_FlattenWithDistinctSources(benchmark::State& state) {
    Board board(static_cast<int>(state.range(0)), true, true);
    for (auto _ : state) {
        AssemblyConversion out;
        board.pcb->buildAssembly(out);
        benchmark::DoNotOptimize(out.count);
        // The assembly and its attributes are left to the caller, so both are deleted in each
        // iteration, the attributes after the assembly built with them. This clean-up is timed
        // too.
        delete out.assembly;
        for (PRJProperty* attribute : out.attributes) delete attribute;
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FlattenWithDistinctSources)->Arg(1000)->Arg(3000)->Arg(10000)->Complexity(benchmark::oNSquared)
    ->Unit(benchmark::kMillisecond);

}  // namespace
