// Cost of a multiple selection of material and resistance attributes, and
// of the search criteria of those kinds. Selecting N attributes merges N
// filled sheets into the one shown; the time should grow linearly with N
// (each merge walks the sheet's properties once: 54 of its own on a
// resistance sheet). The find engine builds the criteria list of a kind
// afresh on every query; 10,000 builds are timed.
#include "datasets/attribute/KeptHostAnswer.h"
#include "datasets/attribute/MaterialDataSet.h"
#include "datasets/attribute/ResistanceDataSet.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace qardata;

namespace {

// What the attributes' get-data does, with values that differ from sheet
// to sheet for half of the members.
void fill(MaterialDataSet& sheet, unsigned object)
{
    sheet.getConductivityData()->modelInitialiseConductivityType(object % 3);
    sheet.getConductivityData()->getTemperatureDependentData()->modelInitialiseConductivity(100.0 + object % 2);
    sheet.getDensity().initialise(8933.0);
    sheet.getSpecificHeat().initialise(385.0 + object % 2);
    sheet.getTransparencyData()->getTransparent().initialise(false);
    sheet.getPhaseChangeData()->getMeltTemperature().initialise(1083.0);
    sheet.refreshDependentProperties();
}

void fill(ResistanceDataSet& sheet, unsigned object)
{
    const ResistanceLossData::LossRecord record = {0.5f, 0.01f, 0.f, static_cast<float>(object % 4), 0.f, 1.f, 0.f, 2.f};
    sheet.getResistanceType().modelInitialiseValue(object % 2 == 0);
    for (ResistanceLossData* block : {sheet.getPlanar(), sheet.getX0(), sheet.getY0(), sheet.getZ0()})
        block->modelInitialiseValues(record);
    for (unsigned n = 0; n < ResistanceDataSet::EfficiencyCount; ++n)
        sheet.getEfficiency(n)->initialise(n % 2 ? 50.0 : 100.0);
    sheet.refreshEnabledStates();
}

template <class Sheet>
void mergeSelection(benchmark::State& state)
{
    const auto count = static_cast<unsigned>(state.range(0));
    std::vector<std::unique_ptr<Sheet>> selected;
    for (unsigned i = 0; i < count; ++i) {
        selected.push_back(std::make_unique<Sheet>(nullptr));
        fill(*selected.back(), i);
    }
    for (auto _ : state) {
        Sheet shown(nullptr);
        fill(shown, 0);
        bool agreed = false;
        for (const auto& other : selected)
            agreed = shown.merge(other.get()) || agreed;
        benchmark::DoNotOptimize(agreed);
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * count);
}

template <class Build>
void buildCriteria(benchmark::State& state, Build build)
{
    std::vector<Property*> list;
    for (auto _ : state) {
        build(list);
        benchmark::DoNotOptimize(list.data());
        for (Property* p : list)
            delete p;
        list.clear();
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

static void MergeResistanceSheets(benchmark::State& state) { mergeSelection<ResistanceDataSet>(state); }
BENCHMARK(MergeResistanceSheets)->Arg(250)->Arg(500)->Arg(1000)->Complexity(benchmark::oN);

static void MergeMaterialSheets(benchmark::State& state) { mergeSelection<MaterialDataSet>(state); }
BENCHMARK(MergeMaterialSheets)->Arg(250)->Arg(500)->Arg(1000)->Complexity(benchmark::oN);

static void ResistanceCriteria(benchmark::State& state)
{
    buildCriteria(state, [](std::vector<Property*>& list) { ResistanceDataSet::getFindPropertyList(list, nullptr); });
}
BENCHMARK(ResistanceCriteria)->Iterations(10000);

static void MaterialCriteria(benchmark::State& state)
{
    buildCriteria(state, [](std::vector<Property*>& list) { MaterialDataSet::getFindPropertyList(list); });
}
BENCHMARK(MaterialCriteria)->Iterations(10000);
