/*
 * Follows temperature stops between a solver entry and the sheet a host edits. Filling turns each
 * stop into a row of monitor point and temperature; applying takes the edits recorded in the
 * table, changes the entry and turns the old sheet into the undo. The tests move outwards from the
 * sheet alone, to one entry with a few monitor points, to a whole project. Two rules run through
 * them: an edit of a row has to be recorded before the apply, and a monitor point holds a use
 * while stops refer to it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "datasets/solver/MonitorPointStopDataSet.h"
#include "model/attributes/PRJFluidP.h"
#include "model/project/Project.h"
#include "model/project/ProjectAttributeLists.h"
#include "model/project/VariableControlHelper.h"
#include "model/setup/PRJControlEntries.h"
#include "properties/NodeNameProperty.h"
#include "properties/TableColumnSpecification.h"
#include "tests/model/project/ProjectTestSupport.h"
#include "tests/datasets/solver/SolverSheetSupport.h"
#include "tests/properties/FakeResolver.h"

namespace {

using qardata::MonitorPointStopDataSet;
using qardata::Property;

// Variable id 7 is the temperature throughout these tests.
PRJVarControl temperatureEntry() {
    PRJVarControl::Record r;
    r.setInt32(PRJVarControl::VariableId, 7);
    return PRJVarControl(r);
}

// Flattens the table for comparison. An empty name stands both for a pending row and for a monitor
// point that cannot be found, and -1 for a temperature that could not be read.
std::vector<std::pair<std::string, double>> rowsOf(MonitorPointStopDataSet& sheet) {
    std::vector<std::pair<std::string, double>> rows;
    for (std::uint64_t i = 0; i < sheet.getTable().getNumberOfRows(); ++i) {
        const qardata::TableRow* row = sheet.getTable().getRow(i);
        PRJTransfObj* monitor = MonitorPointStopDataSet::monitorPointOf(row);
        double t = -1;
        MonitorPointStopDataSet::temperatureOf(row, t);
        rows.emplace_back(monitor ? monitor->getName() : "", t);
    }
    return rows;
}

using Rows = std::vector<std::pair<std::string, double>>;

TEST(MonitorPointStopSheet, OffersTheSwitchUnitAndTableUnderTheirIds) {
    qardata::Group group("stops");
    MonitorPointStopDataSet sheet(nullptr, &group, nullptr, nullptr);
    EXPECT_EQ(sheet.getProperty(6401), &sheet.getSwitch());
    EXPECT_EQ(sheet.getProperty(6402), &sheet.getTemperatureUnit());
    EXPECT_EQ(sheet.getProperty(6403), &sheet.getTable());
    EXPECT_EQ(sheet.getSwitch().getName(), "transientMonitorPointStop");
    EXPECT_EQ(sheet.getSwitch().getMessageKey(), "transientSolutionRequired");
    EXPECT_EQ(sheet.getTable().getName(), "monitorPointTable");
    const auto& columns = sheet.getTable().getColumns();
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_EQ(columns[0]->getName(), "monitorPoint");
    EXPECT_EQ(columns[0]->getColumnType(), 11u);
    EXPECT_EQ(columns[1]->getName(), "temperature");
    EXPECT_FALSE(sheet.getTable().getOptionA());
    EXPECT_EQ(sheet.createNew(), nullptr);

    sheet.fillPropertySheet(nullptr);
    // The unit has an id of its own but is not listed in the group. The switch comes before the
    // table.
    EXPECT_EQ(group.getMembers(), (std::vector<Property*>{&sheet.getSwitch(), &sheet.getTable()}));
    // The group outlives the sheet, so its pointers are cleared before the sheet's properties are
    // destroyed.
    group.clearMembers();
    MonitorPointStopDataSet unshown(nullptr, nullptr, nullptr, nullptr);
    unshown.fillPropertySheet(nullptr);  // no group: nothing to fill, no crash
}

TEST(MonitorPointStopSheet, EnablesTheTableOnlyForATransientSolvedTemperatureWithTheSwitchOn) {
    struct Case {
        bool solved, transient, on;
        unsigned switchState;
        bool tableEnabled;
    };
    // The table needs all three conditions. The switch itself depends on the first two: no solved
    // temperature disables it, and a steady solution leaves it enabled with a reason.
    const Case cases[] = {
        {false, true, true, Property::Disabled, false},
        {true, false, true, Property::EnabledWithReason, false},
        {true, true, false, Property::Enabled, false},
        {true, true, true, Property::Enabled, true},
    };
    for (const Case& c : cases) {
        MonitorPointStopDataSet sheet(nullptr, nullptr, nullptr, nullptr);
        // Both values are set first because updateEnabledStates works from them.
        sheet.setTransientSolution(c.transient);
        sheet.getSwitch().initialise(c.on);
        sheet.updateEnabledStates(c.solved);
        EXPECT_EQ(sheet.getSwitch().getEnabledState(), c.switchState) << c.solved << c.transient << c.on;
        EXPECT_EQ(sheet.getTable().isEnabled(), c.tableEnabled);
        EXPECT_EQ(sheet.getTemperatureUnit().isEnabled(), c.tableEnabled);
    }
}

TEST(MonitorPointStopSheet, TakesOnlyATemperatureUnitIndexItOffers) {
    MonitorPointStopDataSet sheet(nullptr, nullptr, nullptr, nullptr);
    sheet.setTemperatureUnitIndex(1);
    EXPECT_EQ(sheet.getTemperatureUnit().getSelectedIndex(), 1u);
    for (std::int32_t bad : {-1, 1000}) {
        // A fresh sheet for each bad index, so that the expected 0 is the starting selection and
        // not left over from an earlier call.
        MonitorPointStopDataSet other(nullptr, nullptr, nullptr, nullptr);
        other.setTemperatureUnitIndex(bad);
        EXPECT_EQ(other.getTemperatureUnit().getSelectedIndex(), 0u) << bad;
    }
}

// Plays the host for a single entry with two monitor points. Each sheet is filled from the entry
// as it stands at that moment, so the order of filling, editing and applying decides what a test
// sees.
class StopExchange : public ::testing::Test {
protected:
    void SetUp() override {
        inlet = points.add("inlet");
        outlet = points.add("outlet");
    }
    // A sheet as the model fills it for the host.
    std::unique_ptr<MonitorPointStopDataSet> filled(SolverControlChangeListener* listener = nullptr) {
        auto sheet = std::make_unique<MonitorPointStopDataSet>(nullptr, nullptr, &points, listener);
        entry.fillMonitorPointStop(*sheet);
        return sheet;
    }
    void apply(MonitorPointStopDataSet& edited, MonitorPointStopDataSet& old) {
        entry.applyMonitorPointStop(edited, old, nullptr);
    }
    // As the host edits a row; raw writes the stored value past the
    // cell's own checks, as a host restoring text might.
    void setRow(MonitorPointStopDataSet& sheet, std::uint64_t index, PRJTransfObj* monitor, double t,
                bool raw = false) {
        qardata::TableRow* row = sheet.getTable().getRow(index);
        // A failed assertion leaves this helper only; the calling test carries on with the row
        // unedited.
        ASSERT_NE(row, nullptr);
        auto* cell = dynamic_cast<qardata::NodeNameProperty*>((*row)[0]);
        ASSERT_NE(cell, nullptr);
        cell->setNode(monitor, &points.store);
        auto* temperature = dynamic_cast<qardata::Value<double>*>((*row)[1]);
        ASSERT_NE(temperature, nullptr);
        if (raw)
            temperature->setModifiedValue(t);
        else
            temperature->setValue(t);
    }

    // The host changes the first row of a freshly filled sheet, and the
    // entry takes the edit.
    void changeFirstRow(PRJTransfObj* monitor, double t, bool raw = false) {
        // Both sheets are filled before the edit, so they differ in the first row alone.
        auto old = filled();
        auto edited = filled();
        setRow(*edited, 0, monitor, t, raw);
        // Records the change in the table; the apply works through these recorded edits.
        edited->getTable().markRowChanged(0);
        apply(*edited, *old);
    }

    MonitorPoints points;
    PRJTransfObj* inlet = nullptr;
    PRJTransfObj* outlet = nullptr;
    PRJVarControl entry = temperatureEntry();
};

TEST_F(StopExchange, AnEntryWithoutStopsOffersAPendingRowAtTheDefault) {
    auto sheet = filled();
    EXPECT_EQ(rowsOf(*sheet), (Rows{{"", 25.0}}));
    ASSERT_NE(entry.getPendingTemperature(), nullptr);
    EXPECT_EQ(sheet->getTable().getSelectedRow(), 0);
    // Starts as the opposite of the expected value, so a getValue that wrote nothing would be
    // noticed.
    bool on = true;
    ASSERT_TRUE(sheet->getSwitch().getValue(on));
    EXPECT_FALSE(on);
}

TEST_F(StopExchange, ChoosingAMonitorPointMakesAStopThatHoldsAUse) {
    changeFirstRow(inlet, 40.5);
    // Checked first, since front() on an empty container is undefined.
    ASSERT_EQ(entry.terminators().size(), 1u);
    EXPECT_EQ(entry.terminators().front().monitorSerial, inlet->serial());
    // The sheet works in double and the stop in float; 40.5 is exact in both.
    EXPECT_FLOAT_EQ(entry.terminators().front().value, 40.5f);
    EXPECT_EQ(entry.terminators().front().variableId, 7);
    EXPECT_EQ(inlet->getUseCount(), 1);
    EXPECT_EQ(entry.getPendingTemperature(), nullptr);
    // The model shows it back as a row of its own, without a pending row.
    auto again = filled();
    EXPECT_EQ(rowsOf(*again), (Rows{{"inlet", 40.5}}));

    // A new temperature for the same monitor point keeps one stop.
    setRow(*again, 0, inlet, 50.0);
    again->getTable().markRowChanged(0);
    // Filled after the sheet was edited, yet it still shows 40.5, because edits reach the entry
    // only through the apply.
    auto before = filled();
    apply(*again, *before);
    ASSERT_EQ(entry.terminators().size(), 1u);
    EXPECT_FLOAT_EQ(entry.terminators().front().value, 50.0f);
    // The monitor point already held its use, so replacing the temperature must not add another.
    EXPECT_EQ(inlet->getUseCount(), 1);
}

TEST_F(StopExchange, RemovingARowDropsEveryStopOfItsMonitorPointAndItsUse) {
    entry.terminators().emplace_back(30.0f, inlet->serial(), 7);
    entry.terminators().emplace_back(31.0f, outlet->serial(), 7);
    entry.terminators().emplace_back(32.0f, inlet->serial(), 7);
    // The stops were put straight into the entry, past the apply that would have counted the use.
    // One use covers both stops of the inlet.
    inlet->addRef();
    auto old = filled();
    auto edited = filled();
    EXPECT_EQ(rowsOf(*edited), (Rows{{"inlet", 30.0}, {"outlet", 31.0}, {"inlet", 32.0}}));
    EXPECT_EQ(edited->getTable().getSelectedRow(), 2);
    // Removes the row with 30, but the stop with 32 must go too, as it has the same monitor point.
    // The single use is given back once, from 1 to 0.
    edited->getTable().removeRow(0);
    apply(*edited, *old);
    ASSERT_EQ(entry.terminators().size(), 1u);
    EXPECT_EQ(entry.terminators().front().monitorSerial, outlet->serial());
    EXPECT_EQ(inlet->getUseCount(), 0);
}

TEST_F(StopExchange, ARowThatLosesItsMonitorPointDropsItsStopAndBecomesPending) {
    entry.terminators().emplace_back(30.0f, inlet->serial(), 7);
    entry.terminators().emplace_back(35.0f, outlet->serial(), 7);
    changeFirstRow(nullptr, 30.0);
    ASSERT_EQ(entry.terminators().size(), 1u);
    EXPECT_EQ(entry.terminators().front().monitorSerial, outlet->serial());
    ASSERT_NE(entry.getPendingTemperature(), nullptr);
    EXPECT_DOUBLE_EQ(*entry.getPendingTemperature(), 35.0);  // the last stop's
    // The pending row follows the rows of the stops, which makes it row 1 for the removal below.
    EXPECT_EQ(rowsOf(*filled()), (Rows{{"outlet", 35.0}, {"", 35.0}}));

    // Removing the pending row leaves no pending row.
    auto withPending = filled();
    auto before = filled();
    withPending->getTable().removeRow(1);
    apply(*withPending, *before);
    EXPECT_EQ(entry.getPendingTemperature(), nullptr);
}

TEST_F(StopExchange, EveryQueuedEditIsTaken) {
    entry.terminators().emplace_back(30.0f, inlet->serial(), 7);
    entry.terminators().emplace_back(31.0f, outlet->serial(), 7);
    auto old = filled();
    auto edited = filled();
    setRow(*edited, 0, inlet, 40.0);
    setRow(*edited, 1, outlet, 41.0);
    // Two edits wait for one apply. If it took just the table's current edit, one stop would keep
    // its old temperature.
    edited->getTable().recordRowChanged(0);
    edited->getTable().recordRowChanged(1);
    apply(*edited, *old);
    ASSERT_EQ(entry.terminators().size(), 2u);
    EXPECT_FLOAT_EQ(entry.terminators().front().value, 40.0f);
    EXPECT_FLOAT_EQ(entry.terminators().back().value, 41.0f);
}

TEST_F(StopExchange, AStopOfAMonitorPointTheHostNoLongerKnowsShowsAnEmptyCell) {
    // This serial belongs to neither of the two monitor points, so no name can be found, but the
    // temperature still shows.
    entry.terminators().emplace_back(30.0f, qarserial(9, 9, 9, 9), 7);
    EXPECT_EQ(rowsOf(*filled()), (Rows{{"", 30.0}}));
}

TEST_F(StopExchange, TheSwitchFollowsTheEntryBothWays) {
    auto old = filled();
    auto edited = filled();
    // Changes no row: the switch has to reach the entry without an edit in the table.
    edited->getSwitch().setValue(true);
    apply(*edited, *old);
    EXPECT_EQ(entry.getTransientMonitoring(), 1);
    bool on = false;
    ASSERT_TRUE(filled()->getSwitch().getValue(on));
    EXPECT_TRUE(on);
}

TEST_F(StopExchange, ATemperatureAStopCannotHoldIsRefusedWithANote) {
    MessageLog log;
    // 1e300 is a finite double but lies far above the largest float, about 3.4e38, and a stop
    // keeps a float.
    for (double bad : {std::numeric_limits<double>::infinity(), std::nan(""), 1e300}) {
        // The raw write gets the value past the cell's checks, so the refusal must come from the
        // apply. A refused edit leaves no stop, so each round starts from an empty entry.
        changeFirstRow(inlet, bad, true);
        EXPECT_TRUE(entry.terminators().empty()) << bad;
    }
    // One note for each refused value; no use of the inlet may be left behind either.
    EXPECT_EQ(log.texts.size(), 3u);
    EXPECT_EQ(inlet->getUseCount(), 0);
}

TEST_F(StopExchange, AnUneditedSwitchTellsTheListenerNothing) {
    RecordingListener listener;
    auto old = filled();
    // Just the edited sheet has the listener, so a notice could come from nowhere else.
    auto edited = filled(&listener);
    apply(*edited, *old);
    EXPECT_TRUE(listener.notices.empty());
}

// The old sheet the host hands in may show anything (here: nothing); the
// apply makes it the undo of what it took.
TEST_F(StopExchange, TheOldSheetReceivesTheEntryAsItStoodAndEachEditsInverse) {
    struct Case {
        const char* what;
        // The host's edit of a sheet filled from inlet 30, outlet 31.
        std::function<void(MonitorPointStopDataSet&)> edit;
        // What the old sheet shows after the apply. The fields below it describe the edit the old
        // sheet hands out first, the number queued there and the selected row.
        Rows oldRows;
        std::uint64_t currentIndex;
        unsigned currentKind;
        std::size_t queued;
        int selected;
    };
    const Rows before{{"inlet", 30.0}, {"outlet", 31.0}};
    // Each edit comes back as its inverse: a change as a change, a removal as an addition, an
    // addition as a removal. In the last case the old sheet also shows the added row, since a
    // removal needs a row to act on.
    const Case cases[] = {
        {"changed row",
         [&](MonitorPointStopDataSet& s) {
             setRow(s, 0, inlet, 40.0);
             s.getTable().markRowChanged(0);
         },
         before, 0, qardata::RowChanged, 1, 1},
        {"removed row", [&](MonitorPointStopDataSet& s) { s.getTable().removeRow(1); }, before, 1,
         qardata::RowAdded, 2, 1},
        {"added row",
         [&](MonitorPointStopDataSet& s) {
             s.getTable().appendRowAtEnd();
             setRow(s, 2, points.add("exhaust"), 45.0);
         },
         {{"inlet", 30.0}, {"outlet", 31.0}, {"exhaust", 45.0}}, 2, qardata::RowRemoved, 1, 2},
        {"two changed rows",
         [&](MonitorPointStopDataSet& s) {
             setRow(s, 0, inlet, 40.0);
             setRow(s, 1, outlet, 41.0);
             // Row 1 is recorded last and so taken first. The inverse for row 0 is then the last
             // one recorded in the old sheet, which makes row 0 its current edit.
             s.getTable().recordRowChanged(0);
             s.getTable().recordRowChanged(1);
         },
         // The table hands out its current edit, the last, first.
         before, 0, qardata::RowChanged, 2, 1},
    };
    for (const Case& c : cases) {
        // The entry is shared by all cases, so each one restores the same two stops.
        entry.terminators().clear();
        entry.terminators().emplace_back(30.0f, inlet->serial(), 7);
        entry.terminators().emplace_back(31.0f, outlet->serial(), 7);
        MonitorPointStopDataSet old(nullptr, nullptr, &points, nullptr);
        auto edited = filled();
        c.edit(*edited);
        apply(*edited, old);
        EXPECT_EQ(rowsOf(old), c.oldRows) << c.what;
        qardata::TableRow* row = nullptr;
        // Neither 99 nor NoEdit is expected in any case, so results left unwritten would fail.
        std::uint64_t index = 99;
        unsigned kind = qardata::NoEdit;
        ASSERT_TRUE(old.getCurrentEdit(row, index, kind)) << c.what;
        EXPECT_EQ(index, c.currentIndex) << c.what;
        EXPECT_EQ(kind, c.currentKind) << c.what;
        EXPECT_EQ(old.getTable().getQueuedEditCount(), c.queued) << c.what;
        EXPECT_EQ(old.getTable().getSelectedRow(), c.selected) << c.what;
    }
}

TEST_F(StopExchange, ARowThatNeverNamedAMonitorPointKeepsItsTemperatureAsPending) {
    // The first row is the pending one here. With no monitor point there is nothing to make a stop
    // of, so 60 replaces the default of 25 as the pending temperature.
    changeFirstRow(nullptr, 60.0);
    ASSERT_NE(entry.getPendingTemperature(), nullptr);
    EXPECT_DOUBLE_EQ(*entry.getPendingTemperature(), 60.0);
    EXPECT_TRUE(entry.terminators().empty());
}

// The project's helper, over the temperature's variable-control entry.
struct HelperFixture : ::testing::Test {
    Project project{0xFFFFFFFFu};
    // The cursor lives outside the project, so a new project alone would not clear what an earlier
    // test left in it.
    void SetUp() override { qarcore::testing::resetVariableCursor(); }
    // Looks without creating and returns null if there is no entry, so a test can tell whether a
    // call made one.
    PRJVarControl* temperatureControl() {
        for (auto& e : project.getVarControls())
            if (e->getVariableId() == 7) return e.get();
        return nullptr;
    }
    // A steady temperature-only model: temperature takes an initial value.
    void solveTemperature() {
        PRJModelData::Record r = project.getPRJModelData()->record();
        r.setInt32(PRJModelData::SolutionType, 0);
        project.getPRJModelData()->setData(r);
        auto fluid = std::make_unique<PRJFluidP>();
        // Read before the move below, which leaves the pointer empty. The fluid goes into the
        // lists before the domain refers to it by this serial.
        const qarserial serial = exchangeSerialOf(*fluid);
        project.getAttributeLists()->add(std::move(fluid));
        ASSERT_EQ(project.setDomainFluid(serial), 1);
    }
};

TEST_F(HelperFixture, WithoutTemperatureSolvedTheStopsAreFilledButUnavailable) {
    ASSERT_EQ(temperatureControl(), nullptr);
    // Unit 1 is set for the project to see it arrive as the sheet's selected unit.
    project.getDisplayUnitRecord().units[4] = 1;
    MonitorPointStopDataSet sheet(nullptr, nullptr, nullptr, nullptr);
    project.getVariableControl()->getMonitorPointStopData(sheet);
    // Filling the sheet created the entry, although temperature is not solved.
    EXPECT_NE(temperatureControl(), nullptr);
    // The pending row holds 25 in the base unit, whatever unit shows it.
    EXPECT_EQ(rowsOf(sheet), (Rows{{"", 25.0}}));
    EXPECT_EQ(sheet.getTemperatureUnit().getSelectedIndex(), 1u);
    EXPECT_EQ(sheet.getSwitch().getEnabledState(), Property::Disabled);
}

TEST_F(HelperFixture, ATransientModelOffersTheTableOnceTheSwitchIsOn) {
    solveTemperature();
    const std::int32_t temperature = 7;
    // The entry has to exist before the sheets are filled, so that its switch can be turned on
    // first.
    PRJVarControl* control = project.findOrCreateVarControl(&temperature);
    ASSERT_NE(control, nullptr);
    PRJVarControl::Record r = control->record();
    r.setInt32(PRJVarControl::TransientMonitoring, 1);
    control->setFromRecord(r);
    struct Case {
        std::int32_t transient;
        unsigned switchState;
        bool table;
    };
    // The switch stays on in both rounds. Going from transient to steady is enough to close the
    // table and its unit, while the switch remains enabled with a reason.
    for (const Case& c : {Case{1, Property::Enabled, true}, Case{0, Property::EnabledWithReason, false}}) {
        PRJModelData::Record model = project.getPRJModelData()->record();
        model.setInt32(PRJModelData::SteadyTransient, c.transient);
        project.getPRJModelData()->setData(model);
        // A new sheet for each round, so no state carries over from the transient one.
        MonitorPointStopDataSet sheet(nullptr, nullptr, nullptr, nullptr);
        project.getVariableControl()->getMonitorPointStopData(sheet);
        EXPECT_EQ(sheet.getSwitch().getEnabledState(), c.switchState) << c.transient;
        EXPECT_EQ(sheet.getTable().isEnabled(), c.table) << c.transient;
        EXPECT_EQ(sheet.getTemperatureUnit().isEnabled(), c.table) << c.transient;
    }
}

TEST_F(HelperFixture, WithTemperatureSolvedTheSwitchIsOfferedAndEditsReachTheEntry) {
    solveTemperature();
    MonitorPointStopDataSet sheet(nullptr, nullptr, nullptr, nullptr);
    project.getVariableControl()->getMonitorPointStopData(sheet);
    EXPECT_NE(sheet.getSwitch().getEnabledState(), Property::Disabled);

    // Filled before the switch changes, so it shows the entry as it stood and the switch is the
    // one difference between the sheets.
    MonitorPointStopDataSet old(nullptr, nullptr, nullptr, nullptr);
    project.getVariableControl()->getMonitorPointStopData(old);
    sheet.getSwitch().setValue(true);
    project.getVariableControl()->setMonitorPointStopData(sheet, old, nullptr);
    // The entry is looked up again in the project, which proves that the edit went beyond the
    // sheet.
    ASSERT_NE(temperatureControl(), nullptr);
    EXPECT_EQ(temperatureControl()->getTransientMonitoring(), 1);
}

}  // namespace
