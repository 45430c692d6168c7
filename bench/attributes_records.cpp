// Cost of the attribute record exchange and of the grid-constraint queries
// the gridder asks per object. A round trip (record in, record out, compare
// with the source) of N materials or fluids should grow linearly with N;
// the queries are timed for 10^5 objects, three axes and two sides each.
#include "model/attributes/PRJFluidP.h"
#include "model/attributes/PRJGridConstraintP.h"
#include "model/attributes/PRJMaterialP.h"
#include "core/QARBox.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Declared without a general body: a kind of attribute can go through roundTrip only if it has a
// specialisation of its own below.
template <class Kind>
typename Kind::Record recordOf(unsigned i);

// The word at offset 0 is i + 1 and so never 0 for the counts used here. The other varying fields
// repeat with periods 7 and 3: i = 9 gives 10 at offset 0, 2702 at 112 and 0 at 128.
template <>
PRJMaterialP::Record recordOf<PRJMaterialP>(unsigned i) {
    PRJMaterialP::Record r;
    r.setUInt32(0, i + 1);
    r.setFloat(112, 2700.0f + static_cast<float>(i % 7));
    r.setFloat(132, 200.0f);
    r.setUInt32(128, i % 3);
    r.setDouble(472, 1.0);
    return r;
}

// Same scheme as for materials, with periods 5 and 2: i = 7 gives 8 at offset 0, 3.2 at 120 and 1
// at 116.
template <>
PRJFluidP::Record recordOf<PRJFluidP>(unsigned i) {
    PRJFluidP::Record r;
    r.setUInt32(0, i + 1);
    r.setFloat(64, 0.025f);
    r.setFloat(120, 1.2f + static_cast<float>(i % 5));
    r.setUInt32(116, i % 2);
    return r;
}

// The records are prepared before the timed loop. Each pass then builds an attribute from a
// record, writes it to an empty record, builds a second attribute from that and compares the two,
// so the measured time covers two constructions, one export and one comparison per record.
// Counting the equal pairs keeps the results in use.
template <class Kind>
void roundTrip(benchmark::State& state) {
    const auto count = static_cast<unsigned>(state.range(0));
    std::vector<typename Kind::Record> records;
    for (unsigned i = 0; i < count; ++i) records.push_back(recordOf<Kind>(i));
    for (auto _ : state) {
        unsigned equal = 0;
        for (const auto& record : records) {
            Kind attribute(record);
            typename Kind::Record out;
            attribute.getRecord(out);
            Kind again(out);
            equal += again.equals(attribute) ? 1 : 0;
        }
        benchmark::DoNotOptimize(equal);
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * count);
}

// The word at offset 152 alternates between 0 and 1 and the first word of the low side runs
// through 0, 1 and 2, so the six combinations repeat every six constraints: i = 5 gives 1 and 2.
// The low side carries a percentage and the high side a size, which gives the queries both forms
// of inflation.
std::vector<std::unique_ptr<PRJGridConstraintP>> constraints(unsigned count) {
    std::vector<std::unique_ptr<PRJGridConstraintP>> out;
    for (unsigned i = 0; i < count; ++i) {
        PRJGridConstraintP::Record r;
        r.setUInt32(0, i + 1);
        r.setUInt32(152, i % 2);
        r.setUInt32(PRJGridConstraintP::lowSideBlock, i % 3);
        r.setFloat(PRJGridConstraintP::lowSideBlock + PRJGridConstraintP::inflationPercentage, 10.0f);
        r.setUInt32(PRJGridConstraintP::highSideBlock, 1);
        r.setFloat(PRJGridConstraintP::highSideBlock + PRJGridConstraintP::inflationSize, 0.01f);
        out.push_back(std::make_unique<PRJGridConstraintP>(r));
    }
    return out;
}

}  // namespace

static void MaterialRecordRoundTrip(benchmark::State& state) { roundTrip<PRJMaterialP>(state); }
BENCHMARK(MaterialRecordRoundTrip)->Arg(25000)->Arg(50000)->Arg(100000)->Complexity(benchmark::oN);

static void FluidRecordRoundTrip(benchmark::State& state) { roundTrip<PRJFluidP>(state); }
BENCHMARK(FluidRecordRoundTrip)->Arg(25000)->Arg(50000)->Arg(100000)->Complexity(benchmark::oN);

static void GridConstraintSideQueries(benchmark::State& state) {
    const auto all = constraints(100000);
    const QARDoubleBox box(0.0, 0.1, 0.0, 0.2, 0.0, 0.05);
    for (auto _ : state) {
        float total = 0.0f;
        int active = 0;
        for (const auto& c : all)
            for (int axis = 1; axis <= 3; ++axis)
                for (int side = 0; side < 2; ++side) {
                    // Axes are numbered from 1 and sides from 0; both loops must keep to these
                    // ranges.
                    total += c->getInflation(side, axis, box);
                    active += c->isSideActive(side, axis, box) ? 1 : 0;
                }
        benchmark::DoNotOptimize(total);
        benchmark::DoNotOptimize(active);
    }
    // 100,000 constraints times three axes times two sides. Change this figure together with the
    // count or the loops, or the reported rate is wrong.
    state.SetItemsProcessed(state.iterations() * 600000);
}
BENCHMARK(GridConstraintSideQueries)->Unit(benchmark::kMillisecond);

static void GridConstraintInflationRegions(benchmark::State& state) {
    const auto all = constraints(100000);
    const QARDoubleBox box(0.0, 0.1, 0.0, 0.2, 0.0, 0.05);
    for (auto _ : state) {
        double span = 0.0;
        std::uint32_t axes = 0;
        for (const auto& c : all)
            for (int axis = 1; axis <= 3; ++axis)
                for (int side = 0; side < 2; ++side) {
                    // makeInflationBox changes the box it is given, so each query starts from a
                    // fresh copy; otherwise each region would be derived from the previous one.
                    QARDoubleBox slab = box;
                    PRJGridConstraintP::makeInflationBox(c->getInflation(side, axis, box), side, axis, slab);
                    // The caller owns the constraint returned. It is freed at the end of each
                    // query, so the measured time includes creating and deleting 600,000 of them
                    // per pass.
                    std::unique_ptr<PRJGridConstraintP> rule(c->makeInflationConstraint(side));
                    span += slab.getMaxAlong(axis) - slab.getMinAlong(axis);
                    axes += rule->getAxis();
                }
        benchmark::DoNotOptimize(span);
        benchmark::DoNotOptimize(axes);
    }
    state.SetItemsProcessed(state.iterations() * 600000);
}
BENCHMARK(GridConstraintInflationRegions)->Unit(benchmark::kMillisecond);
