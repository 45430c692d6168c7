#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "datasets/solver/MonitorPointStopDataSet.h"
#include "model/setup/PRJControlEntries.h"
#include "properties/NodeNameProperty.h"
#include "tests/datasets/solver/SolverSheetSupport.h"
#include "tests/properties/FakeResolver.h"

namespace {

using qardata::MonitorPointStopDataSet;
using qardata::TableRow;

// The temperature's stop entry as the project keeps it, applying an edited
// sheet as the model does: the sheet that showed the former values is
// rebuilt for the first edit and receives the inverse of every edit, and
// each change is told to the edited sheet's listener.
struct FakeStopEntry {
    PRJVarControl entity{PRJVarControl::Record()};
    std::list<PRJVarTerminator> stops;
    // Temperature of the one row that has no monitor point yet; empty when there is no such row.
    // It cannot live in stops, whose entries are keyed by a monitor point's serial.
    std::optional<double> pending;
    bool monitoring = false;
    static constexpr unsigned variable = 7;

    const double* pendingTemperature() const { return pending ? &*pending : nullptr; }

    // An empty table is never shown: with no stops and nothing pending, the default temperature
    // becomes pending and the table is filled again, giving one row. That pending value stays in
    // the entry, so filling a sheet can change the entry too.
    void fill(MonitorPointStopDataSet& sheet) {
        sheet.getSwitch().initialise(monitoring);
        sheet.fillMonitorPointTable(stops, pendingTemperature());
        if (sheet.getTable().getNumberOfRows() == 0) {
            pending = MonitorPointStopDataSet::defaultTemperature;
            sheet.fillMonitorPointTable(stops, pendingTemperature());
        }
    }

    void removeStopsOf(PRJTransfObj* monitor, SolverControlChangeListener* listener) {
        const qarserial key = monitor->serial();
        // remove_if on a list need not report how many it took, so the sizes are compared. The
        // listener hears of a removal once, however many stops shared the serial, and not at all
        // when none matched.
        const std::size_t before = stops.size();
        stops.remove_if([&](const PRJVarTerminator& t) { return t.monitorSerial == key; });
        qarserial told;
        if (stops.size() != before && listener) listener->terminatorRemoved(variable, monitor->getSerial(told));
    }

    // Takes the switch first and then the row edits in queue order. Each old value goes into the
    // former sheet before the entry overwrites it.
    void apply(MonitorPointStopDataSet& edited, MonitorPointStopDataSet& former) {
        SolverControlChangeListener* listener = edited.getChangeListener();
        bool on = false;
        if (edited.getSwitch().getModifiedValue(on)) {
            former.getSwitch().setModifiedValue(monitoring);
            monitoring = on;
            if (listener) listener->variableControlChanged(&entity);
        }
        TableRow* row = nullptr;
        std::uint64_t index = 0;
        unsigned kind = 0;
        bool more = false;
        bool first = true;
        while (edited.getTable().getNextEdit(row, index, kind, more)) {
            // Only the first edit may rebuild the former sheet, because stops and pending still
            // hold the old values then. From the second edit on they are already altered, so a
            // rebuild would lose the former rows; the edit is just recorded at its index.
            if (first)
                former.rebuildMonitorPointTable(stops, pendingTemperature(), index, kind == qardata::RowRemoved);
            else
                former.getTable().recordRowEdit(index, false);
            first = false;
            PRJTransfObj* monitor = MonitorPointStopDataSet::monitorPointOf(row);
            double t = MonitorPointStopDataSet::defaultTemperature;
            MonitorPointStopDataSet::temperatureOf(row, t);
            if (kind == qardata::RowRemoved) {
                // The opposite of a removal is an addition, so the former sheet marks the row it
                // still shows for this monitor point. A row without a monitor point was the
                // pending one, and removing it clears pending.
                former.markMonitorPointRowAdded(monitor);
                if (monitor)
                    removeStopsOf(monitor, listener);
                else
                    pending.reset();
            } else if (monitor) {
                auto found = std::find_if(stops.begin(), stops.end(),
                                          [&](const PRJVarTerminator& s) { return s.monitorSerial == monitor->serial(); });
                // A new stop starts at 0 and gets its temperature on the next line, the same path
                // an existing stop takes. A list keeps its elements in place, so the address told
                // to the listener stays good while that stop exists.
                if (found == stops.end()) found = stops.insert(stops.end(), PRJVarTerminator(0.0f, monitor->serial(), 7));
                found->value = static_cast<float>(t);
                if (listener) listener->terminatorChanged(&*found);
                pending.reset();
                // Only an added row needs appending, as the former sheet has no row for it. A
                // changed row is there already from the rebuild.
                if (kind == qardata::RowAdded) former.appendMonitorPointRow(monitor, t);
            } else {
                // The row has no monitor point now. If it had one before the edit, the former
                // sheet still knows which, and that point's stops go; the temperature lives on as
                // the pending one.
                if (kind == qardata::RowChanged)
                    if (PRJTransfObj* before = former.getRowMonitorPoint(index)) removeStopsOf(before, listener);
                pending = t;
            }
            if (!more) break;
        }
    }
};

struct StopSheet : ::testing::Test {
    void SetUp() override {
        inlet = points.add("inlet");
        outlet = points.add("outlet");
    }
    std::unique_ptr<MonitorPointStopDataSet> sheet(SolverControlChangeListener* l = nullptr) {
        return std::make_unique<MonitorPointStopDataSet>(&host, nullptr, &points, l);
    }
    std::unique_ptr<MonitorPointStopDataSet> filled(SolverControlChangeListener* l = nullptr) {
        auto s = sheet(l);
        entry.fill(*s);
        return s;
    }
    std::string monitorName(MonitorPointStopDataSet& s, std::uint64_t row) {
        PRJTransfObj* m = s.getRowMonitorPoint(row);
        return m ? m->getName() : "";
    }
    // Starts at -1, so a row that yields no temperature cannot pass for one of the expected
    // values.
    double temperature(MonitorPointStopDataSet& s, std::uint64_t row) {
        double t = -1;
        MonitorPointStopDataSet::temperatureOf(s.getTable().getRow(row), t);
        return t;
    }
    qardata::NodeNameProperty* cell(MonitorPointStopDataSet& s, std::uint64_t row) {
        return dynamic_cast<qardata::NodeNameProperty*>((*s.getTable().getRow(row))[0]);
    }

    int host = 0;
    MonitorPoints points;
    PRJTransfObj* inlet = nullptr;
    PRJTransfObj* outlet = nullptr;
    FakeStopEntry entry;
    RecordingListener listener;
};

TEST_F(StopSheet, KeepsTheOwnerAndListenerItWasGiven) {
    auto s = sheet(&listener);
    EXPECT_EQ(s->getOwner(), &host);
    EXPECT_EQ(s->getChangeListener(), &listener);
    MonitorPointStopDataSet bare(nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(bare.getOwner(), nullptr);
    EXPECT_EQ(bare.getChangeListener(), nullptr);
}

// Rows follow the order of the stops, with the pending row last and selected. The name cell's flag
// is up for a row with a monitor point and down for the pending one.
TEST_F(StopSheet, FillsARowPerStopThenThePendingRowSelectedLast) {
    entry.stops.emplace_back(30.0f, inlet->serial(), 7);
    entry.stops.emplace_back(31.0f, outlet->serial(), 7);
    const double pending = 40.0;
    auto s = sheet();
    s->fillMonitorPointTable(entry.stops, &pending);
    ASSERT_EQ(s->getTable().getNumberOfRows(), 3u);
    EXPECT_EQ(monitorName(*s, 0), "inlet");
    EXPECT_EQ(monitorName(*s, 1), "outlet");
    EXPECT_EQ(monitorName(*s, 2), "");
    EXPECT_EQ(temperature(*s, 2), 40.0);
    EXPECT_EQ(s->getTable().getSelectedRows(), (std::set<int>{2}));
    EXPECT_TRUE(cell(*s, 0)->getFlag());
    EXPECT_FALSE(cell(*s, 2)->getFlag());
    EXPECT_EQ(s->getTable().getState(), qardata::StateSet);

    // A second fill replaces the rows instead of adding to them, and clears the selection with
    // them.
    s->fillMonitorPointTable({}, nullptr);
    EXPECT_EQ(s->getTable().getNumberOfRows(), 0u);
    EXPECT_TRUE(s->getTable().getSelectedRows().empty());
    EXPECT_EQ(s->getTable().getState(), qardata::StateSet);

    // A row filled from no stop is empty at the default temperature.
    TableRow* row = s->getTable().addRow();
    // The typed null picks the overload that takes a stop; another overload takes a monitor point
    // and a temperature.
    s->initialiseRow(*row, static_cast<const PRJVarTerminator*>(nullptr));
    EXPECT_EQ(MonitorPointStopDataSet::monitorPointOf(row), nullptr);
    EXPECT_EQ(temperature(*s, 0), 25.0);
}

// The flag says whether the edit being reversed was a removal: true for row 0 records RowAdded
// there, false records RowChanged. The index starts at 9 so that the 0 found afterwards must have
// been written by the call.
TEST_F(StopSheet, RebuildsItsTableWithTheInverseEdit) {
    entry.stops.emplace_back(30.0f, inlet->serial(), 7);
    auto s = sheet();
    TableRow* row = nullptr;
    std::uint64_t index = 9;
    unsigned kind = 0;
    s->rebuildMonitorPointTable(entry.stops, nullptr, 0, true);
    ASSERT_TRUE(s->getCurrentEdit(row, index, kind));
    EXPECT_EQ(index, 0u);
    EXPECT_EQ(kind, qardata::RowAdded);
    EXPECT_EQ(row, s->getTable().getRow(0));
    EXPECT_EQ(s->getTable().getQueuedEditCount(), 1u);

    s->rebuildMonitorPointTable(entry.stops, nullptr, 0, false);
    ASSERT_TRUE(s->getCurrentEdit(row, index, kind));
    EXPECT_EQ(kind, qardata::RowChanged);

    // A row past the table stands for a removal and queues nothing.
    auto past = sheet();
    past->rebuildMonitorPointTable(entry.stops, nullptr, 5, true);
    ASSERT_TRUE(past->getCurrentEdit(row, index, kind));
    EXPECT_EQ(past->getTable().getState(), qardata::StateEdited);
    EXPECT_EQ(kind, qardata::RowRemoved);
    EXPECT_EQ(index, 5u);
    EXPECT_EQ(past->getTable().getQueuedEditCount(), 0u);
}

// The return value is the row found, or the row count when there is none: outlet has no row in a
// table of one, so 1 comes back, is selected, and no edit is queued. Null looks for the row
// without a monitor point.
TEST_F(StopSheet, MarksTheRowOfAMonitorPointAsAddedOrNothingWithoutOne) {
    entry.stops.emplace_back(30.0f, inlet->serial(), 7);
    auto s = filled();
    EXPECT_EQ(s->markMonitorPointRowAdded(outlet), 1u);
    EXPECT_EQ(s->getTable().getSelectedRows(), (std::set<int>{1}));
    EXPECT_EQ(s->getTable().getQueuedEditCount(), 0u);
    TableRow* row = nullptr;
    std::uint64_t index = 0;
    unsigned kind = 0;
    EXPECT_FALSE(s->getCurrentEdit(row, index, kind));

    EXPECT_EQ(s->markMonitorPointRowAdded(inlet), 0u);
    ASSERT_TRUE(s->getCurrentEdit(row, index, kind));
    EXPECT_EQ(kind, qardata::RowAdded);
    EXPECT_EQ(index, 0u);

    const double pending = 22.0;
    s->fillMonitorPointTable(entry.stops, &pending);
    EXPECT_EQ(s->markMonitorPointRowAdded(nullptr), 1u);  // the pending row, last
    auto empty = sheet();
    EXPECT_EQ(empty->markMonitorPointRowAdded(nullptr), 0u);
    EXPECT_EQ(empty->getTable().getQueuedEditCount(), 0u);
}

// The entry has no stops, so the fill leaves one pending row at 0 and the appended row lands at 1.
// It is recorded as removed because taking it out again is the opposite of adding it.
TEST_F(StopSheet, AppendsARowRecordedAsRemoved) {
    auto s = filled();
    s->appendMonitorPointRow(outlet, 45.0);
    ASSERT_EQ(s->getTable().getNumberOfRows(), 2u);
    EXPECT_EQ(monitorName(*s, 1), "outlet");
    EXPECT_EQ(temperature(*s, 1), 45.0);
    EXPECT_EQ(s->getTable().getSelectedRows(), (std::set<int>{1}));
    TableRow* row = nullptr;
    std::uint64_t index = 0;
    unsigned kind = 0;
    ASSERT_TRUE(s->getCurrentEdit(row, index, kind));
    EXPECT_EQ(kind, qardata::RowRemoved);
    EXPECT_EQ(index, 1u);
}

TEST_F(StopSheet, AnAppliedRemovalIsToldAndShowsAsAddedInTheFormerSheet) {
    entry.stops.emplace_back(30.0f, inlet->serial(), 7);
    entry.stops.emplace_back(31.0f, outlet->serial(), 7);
    auto edited = filled(&listener);
    auto former = filled();
    edited->getTable().removeRow(0);
    entry.apply(*edited, *former);
    ASSERT_EQ(entry.stops.size(), 1u);
    EXPECT_EQ(listener.notices, (std::vector<std::string>{"terminatorRemoved 7"}));
    qarserial exchange;
    EXPECT_EQ(listener.removedSerials[0], inlet->getSerial(exchange));
    TableRow* row = nullptr;
    std::uint64_t index = 9;
    unsigned kind = 0;
    ASSERT_TRUE(former->getCurrentEdit(row, index, kind));
    EXPECT_EQ(kind, qardata::RowAdded);
    EXPECT_EQ(index, 0u);
    EXPECT_EQ(monitorName(*former, 0), "inlet");
}

// Both sheets begin with the pending row alone, so the new row has index 1. The rebuild restores
// the pending row in the former sheet and the append adds outlet after it, giving two rows, while
// the entry itself drops pending once a stop exists.
TEST_F(StopSheet, AnAppliedAdditionIsToldAndShowsAsRemovedInTheFormerSheet) {
    auto edited = filled(&listener);
    auto former = filled();
    TableRow* row = edited->getTable().appendRowAtEnd();
    ASSERT_NE(row, nullptr);
    edited->initialiseRow(*row, outlet, 0.0);
    dynamic_cast<qardata::Value<double>*>((*row)[1])->setValue(55.0);
    entry.apply(*edited, *former);
    ASSERT_EQ(entry.stops.size(), 1u);
    EXPECT_FLOAT_EQ(entry.stops.front().value, 55.0f);
    EXPECT_EQ(listener.notices, (std::vector<std::string>{"terminatorChanged"}));
    EXPECT_EQ(listener.records[0], &entry.stops.front());
    EXPECT_EQ(entry.pending, std::nullopt);
    ASSERT_EQ(former->getTable().getNumberOfRows(), 2u);
    EXPECT_EQ(monitorName(*former, 1), "outlet");
    std::uint64_t index = 0;
    unsigned kind = 0;
    ASSERT_TRUE(former->getCurrentEdit(row, index, kind));
    EXPECT_EQ(kind, qardata::RowRemoved);
    EXPECT_EQ(index, 1u);
}

TEST_F(StopSheet, TheSwitchIsToldAsAVariableControlChangeAndNothingWithoutAListener) {
    auto edited = filled(&listener);
    auto former = filled();
    ASSERT_TRUE(edited->getSwitch().setValue(true));
    entry.apply(*edited, *former);
    EXPECT_TRUE(entry.monitoring);
    EXPECT_EQ(listener.notices, (std::vector<std::string>{"variableControl"}));
    EXPECT_EQ(listener.records[0], &entry.entity);
    bool before = true;
    ASSERT_TRUE(former->getSwitch().getModifiedValue(before));
    EXPECT_FALSE(before);

    auto quiet = filled();
    auto quietFormer = filled();
    // Monitoring was switched on by the first apply, so false is a real change here. Row 0 is the
    // pending row, and removing it empties pending without touching any stop.
    ASSERT_TRUE(quiet->getSwitch().setValue(false));
    quiet->getTable().removeRow(0);
    entry.apply(*quiet, *quietFormer);  // no listener: the edits are taken, nothing is told
    EXPECT_FALSE(entry.monitoring);
    EXPECT_EQ(entry.pending, std::nullopt);
    EXPECT_EQ(listener.notices.size(), 1u);
}

// An index beyond the rows is ignored by the record calls and gives null from the lookup. The
// largest 64-bit index is tried as well, since adding one to it would wrap round to 0.
TEST_F(StopSheet, EditsPastTheLastRowRecordNothing) {
    auto s = filled();
    s->getTable().recordRowAdded(7);
    s->getTable().recordRowRemoved(7);
    s->getTable().recordRowChanged(7);
    EXPECT_EQ(s->getTable().getQueuedEditCount(), 0u);
    EXPECT_EQ(s->getRowMonitorPoint(7), nullptr);
    EXPECT_EQ(s->getRowMonitorPoint(~0ull), nullptr);
}

}  // namespace
