// Tables and attachment lists at the sizes of large models: a table of
// 100,000 rows filled by the model, 10,000 queued edits drained one by one
// as an apply operation does, and the choice list of an attachment over
// 10,000 attributes. Each benchmark runs its whole job once per iteration.
#include "properties/AttachmentProperty.h"
#include "properties/TableColumnSpecification.h"
#include "properties/TableProperty.h"
#include "tests/properties/FakeResolver.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

using namespace qardata;

namespace {

// Cells follow the order in which columns are added: 0 is the name, 1 the start time, 2 the end
// time. The fill benchmark casts cells 1 and 2 by position, so a column inserted before them would
// break it.
std::unique_ptr<TableProperty> timeTable() {
    auto table = std::make_unique<TableProperty>("timePatches", 1);
    table->addColumn(new TableColumnSpecification("name", 1));
    // The cast gives the null pointer a type, which selects the constructor taking a UnitProxy.
    table->addColumn(new TableColumnSpecification("startTime", static_cast<UnitProxy*>(nullptr)));
    table->addColumn(new TableColumnSpecification("endTime", static_cast<UnitProxy*>(nullptr)));
    return table;
}

} // namespace

static void TableFill100000Rows(benchmark::State& state) {
    for (auto _ : state) {
        auto table = timeTable();
        for (int i = 0; i < 100000; ++i) {
            TableRow& row = *table->addRow();
            // The cast is unchecked and relies on a numeric column. Row i runs from i to i + 1, so
            // row 5 holds 5 and 6 and each row starts where the last ended.
            static_cast<NumericValue<double>*>(row[1])->initialise(i);
            static_cast<NumericValue<double>*>(row[2])->initialise(i + 1.0);
        }
        table->setStateSet();
        benchmark::DoNotOptimize(table->canAppendRow());
    }
}
BENCHMARK(TableFill100000Rows)->Unit(benchmark::kMillisecond);

static void TableDrain10000QueuedEdits(benchmark::State& state) {
    auto table = timeTable();
    for (int i = 0; i < 10000; ++i)
        table->addRow();
    for (auto _ : state) {
        state.PauseTiming();
        // Draining uses up the queued edits, so they are recorded again before each pass, outside
        // the timed part.
        for (std::uint64_t i = 0; i < 10000; ++i)
            table->recordRowChanged(i);
        state.ResumeTiming();
        TableRow* row = nullptr;
        std::uint64_t index = 0;
        unsigned kind = 0;
        bool more = true;
        int drained = 0;
        // An edit returned by the call that clears more is still counted, since more is tested
        // again only afterwards.
        while (more && table->getNextEdit(row, index, kind, more))
            ++drained;
        benchmark::DoNotOptimize(drained);
    }
}
BENCHMARK(TableDrain10000QueuedEdits)->Unit(benchmark::kMillisecond);

static void AttachmentChoicesOver10000Attributes(benchmark::State& state) {
    FakeResolver resolver;
    std::vector<std::unique_ptr<NamedAttribute>> attributes;
    for (int i = 0; i < 10000; ++i) {
        // The vector owns the attributes and the resolver gets raw pointers. Growth of the vector
        // moves only the owning pointers, so those already offered stay valid.
        attributes.emplace_back(new NamedAttribute(("Material " + std::to_string(i)).c_str()));
        resolver.offerAttribute(2, attributes.back().get());
    }
    AttachmentProperty material("material", &resolver, 2, 1);
    // Attaches the last attribute offered, so a front-to-back search for the selection must pass
    // the other 9,999.
    material.initialiseAttachment(attributes[9999].get(), false);
    for (auto _ : state) {
        unsigned index = 0;
        std::vector<std::string> names;
        material.getChoices(index, names);
        benchmark::DoNotOptimize(index);
    }
}
BENCHMARK(AttachmentChoicesOver10000Attributes)->Unit(benchmark::kMillisecond);
