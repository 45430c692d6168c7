/*
 * Tests how edits to a sheet of monitor point stop criteria are applied back to the variable's
 * control entry. The fixture gives the entry one criterion and fills two sheets from it, one left
 * as the former state and one to be edited. Applying compares them, updates the entry, notifies
 * the listener attached to the edited sheet and adjusts the use count of the monitor point.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "datasets/solver/MonitorPointStopDataSet.h"
#include "model/setup/PRJControlEntries.h"
#include "tests/datasets/solver/SolverSheetSupport.h"

namespace {

using qardata::MonitorPointStopDataSet;

class StopCriteriaSheet : public ::testing::Test {
protected:
    void SetUp() override {
        PRJVarControl::Record r;
        r.setUInt32(PRJVarControl::VariableId, 7);
        entry = std::make_unique<PRJVarControl>(r);
        inlet = points.add("inlet");
        // Setting the criterion also takes a use of the inlet, which the first test starts from.
        entry->setMonitorValue(*inlet, 40.0);
    }
    // Pass null for the former state and the listener for the sheet to be edited.
    std::unique_ptr<MonitorPointStopDataSet> filled(SolverControlChangeListener* l) {
        auto sheet = std::make_unique<MonitorPointStopDataSet>(nullptr, nullptr, &points, l);
        entry->fillMonitorPointStop(*sheet);
        return sheet;
    }

    MonitorPoints points;
    RecordingListener listener;
    PRJTransfObj* inlet = nullptr;
    // Declared after points, so it is destroyed first, while the points it uses still exist.
    std::unique_ptr<PRJVarControl> entry;
};

TEST_F(StopCriteriaSheet, ARemovedRowTellsTheListenerAndGivesTheUseBack) {
    ASSERT_EQ(inlet->getUseCount(), 1);
    auto old = filled(nullptr);
    auto edited = filled(&listener);
    edited->getTable().removeRow(0);
    entry->applyMonitorPointStop(*edited, *old, nullptr);
    EXPECT_TRUE(entry->terminators().empty());
    EXPECT_EQ(inlet->getUseCount(), 0);
    EXPECT_EQ(listener.notices, (std::vector<std::string>{"terminatorRemoved 7"}));
    ASSERT_EQ(listener.removedSerials.size(), 1u);
    qarserial exchange;
    // The criterion is gone by now, so the listener is told the serial of its monitor point
    // instead.
    EXPECT_EQ(listener.removedSerials[0], inlet->getSerial(exchange));
}

TEST_F(StopCriteriaSheet, AnEditedSwitchTellsTheListenerAndKeepsItsFormerStateInTheOldSheet) {
    auto old = filled(nullptr);
    auto edited = filled(&listener);
    ASSERT_TRUE(edited->getSwitch().setValue(true));
    entry->applyMonitorPointStop(*edited, *old, nullptr);
    EXPECT_EQ(entry->transientMonitoring, 1u);
    // Starts as true so that the false expected below can only come from the old sheet.
    bool former = true;
    ASSERT_TRUE(old->getSwitch().getModifiedValue(former));
    EXPECT_FALSE(former);
    EXPECT_EQ(listener.notices, (std::vector<std::string>{"variableControl"}));
    EXPECT_EQ(listener.records, (std::vector<const void*>{entry.get()}));
}

TEST_F(StopCriteriaSheet, AChangedTemperatureTellsTheListenerOfTheCriterion) {
    auto old = filled(nullptr);
    auto edited = filled(&listener);
    qardata::TableRow* row = edited->getTable().getRow(0);
    ASSERT_NE(row, nullptr);
    auto* temperature = dynamic_cast<qardata::Value<double>*>((*row)[MonitorPointStopDataSet::temperatureColumn]);
    ASSERT_NE(temperature, nullptr);
    temperature->setValue(55.0);
    // The cell was edited directly, so the test marks the row as changed itself.
    edited->getTable().markRowChanged(0);
    entry->applyMonitorPointStop(*edited, *old, nullptr);
    ASSERT_EQ(entry->terminators().size(), 1u);
    EXPECT_FLOAT_EQ(entry->terminators().front().value, 55.0f);
    EXPECT_EQ(listener.notices, (std::vector<std::string>{"terminatorChanged"}));
    // A new temperature changes the existing criterion, so the use count must neither grow nor
    // drop.
    EXPECT_EQ(inlet->getUseCount(), 1);
}

}  // namespace
