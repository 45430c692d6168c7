// Cost of a multiple selection: every further selected object fills a data
// set of its own, which is merged into the sheet shown. Each iteration is
// one further object (fill plus merge), so Google Benchmark's time per
// iteration is the time per merged set; runs of 10^3, 10^4 and 10^5
// objects show the growth, and the "total" counter is the time of the
// whole selection.
#include "properties/DataSet.h"
#include "properties/NumericValue.h"
#include "properties/PropertySheet.h"
#include "properties/StringProperty.h"
#include "properties/Units.h"
#include "properties/Value.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

using namespace qardata;

namespace {

constexpr unsigned kProperties = 200;

// 200 properties of the kinds a real sheet mixes: lengths in a display
// unit, whole numbers, flags and names.
class WideDataSet : public DataSet {
public:
    WideDataSet() : proxy(&length) {
        for (unsigned i = 0; i < kProperties; ++i) {
            Property* p = nullptr;
            switch (i % 4) {
            case 0: p = new NumericValue<double>("length", 4, 0, 0.0, &proxy); break;
            case 1: p = new NumericValue<int>("count", 3, 0, 0, nullptr); break;
            case 2: p = new Value<bool>("flag", 2, 0, false); break;
            default: p = new StringProperty("name", 1, 0); break;
            }
            owned.emplace_back(p);
            addProperty(100 + i, p);
        }
    }
    void fillPropertySheet(PropertySheet*) override {}
    DataSet* createNew() override { return new WideDataSet; }

    // What a model object's get-data does: every property initialised.
    void fill(unsigned object) {
        resetAllStates();
        for (unsigned i = 0; i < kProperties; ++i) {
            // Half of the properties differ from object to object.
            const bool varies = (i / 4) % 2 == 1;
            const unsigned v = varies ? object : 1;
            Property* p = owned[i].get();
            switch (i % 4) {
            case 0: static_cast<NumericValue<double>*>(p)->initialise(0.001 * v); break;
            case 1: static_cast<NumericValue<int>*>(p)->initialise(static_cast<int>(v)); break;
            case 2: static_cast<Value<bool>*>(p)->initialise(v % 2 == 1); break;
            default: static_cast<StringProperty*>(p)->initialise("part " + std::to_string(v)); break;
            }
        }
    }

private:
    LengthUnit length{2};
    UnitProxy proxy;
    std::vector<std::unique_ptr<Property>> owned;
};

} // namespace

static void DataSetFill(benchmark::State& state) {
    WideDataSet further;
    unsigned object = 0;
    for (auto _ : state) {
        further.fill(++object);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kProperties);
}

static void DataSetFillAndMergeIntoSelection(benchmark::State& state) {
    WideDataSet shown;
    WideDataSet further;
    shown.fill(0);
    unsigned object = 0;
    for (auto _ : state) {
        further.fill(++object);
        benchmark::DoNotOptimize(shown.merge(&further));
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["properties"] = kProperties;
    // The seconds of the whole selection (the inverse of one run per second).
    state.counters["total"] = benchmark::Counter(1, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(DataSetFill)->Iterations(10000);
// One run per selection size, each object once.
BENCHMARK(DataSetFillAndMergeIntoSelection)->Arg(1000)->Iterations(1000);
BENCHMARK(DataSetFillAndMergeIntoSelection)->Arg(10000)->Iterations(10000);
BENCHMARK(DataSetFillAndMergeIntoSelection)->Arg(100000)->Iterations(100000);
