/*
 * Exercises the helper that carries per-variable solver settings between a project and its
 * variable control sheet, and that sets and removes monitor point stops. The sheet tests call
 * solve() first, then fill sheets with getData, edit one and hand it to setData with an unedited
 * one as the old state. The stop test needs only a plain project, because a stop is kept as a
 * terminator on the temperature's variable control.
 */
#include "model/project/VariableControlHelper.h"

#include <gtest/gtest.h>

#include <vector>

#include "datasets/solver/InitialVariableData.h"
#include "datasets/solver/VariableControlDataSet.h"
#include "model/setup/PRJInitVarList.h"
#include "model/setup/PRJTimePatchList.h"
#include "properties/DataSet.h"
#include "SetupAccessSupport.h"

namespace {

// A sheet of a kind the helper does not handle, with just enough overridden to be instantiated.
struct OtherSheet : qardata::DataSet {
    void fillPropertySheet(qardata::PropertySheet*) override {}
    DataSet* createNew() override { return new OtherSheet; }
};

}  // namespace

TEST_F(SolvingProject, FillingAnotherKindOfSheetChangesNothing) {
    solve();
    VariableControlHelper* helper = project.getVariableControl();
    OtherSheet other;
    helper->getData(&other);
    helper->setData(&other, &other, nullptr);
    EXPECT_EQ(helper->getCurrentVariable(), 1);
}

TEST_F(SolvingProject, AVariableWithoutInitialValueGivesWayToTheFirst) {
    solve();
    VariableControlHelper* helper = project.getVariableControl();
    // The helper takes this number without complaint; it is getData that falls back to the first
    // initial variable. Helper, sheet and the sheet's choice control must then agree, or the sheet
    // would show one variable's settings under another's name.
    helper->setCurrentVariable(104);  // a variable this model does not solve
    ASSERT_FALSE(helper->isInitialValueVariable(104));
    qardata::VariableControlDataSet sheet(nullptr, nullptr, nullptr);
    helper->getData(&sheet);
    const std::int32_t first = project.getInitVarList()->firstVariableId();
    EXPECT_EQ(helper->getCurrentVariable(), first);
    EXPECT_EQ(sheet.currentVariable, static_cast<std::uint32_t>(first));
    EXPECT_EQ(sheet.getVariableChoice().modelGetValue(), static_cast<unsigned>(first));
    EXPECT_EQ(project.getInitVarList()->getSetting(), 0);
}

TEST_F(SolvingProject, SettingsAreFilledAndAppliedPerVariableButNeverTheMeltFraction) {
    solve();
    VariableControlHelper* helper = project.getVariableControl();
    PRJInitVar::Record melt;
    // Gives variable 111 an initial value, so that filling and applying the sheets meets it and
    // the loops below can show that it gains no solver entry.
    melt.setInt32(PRJInitVar::VariableId, 111);
    project.getInitVarList()->put(melt);

    qardata::VariableControlDataSet edited(nullptr, nullptr, nullptr);
    qardata::VariableControlDataSet old(nullptr, nullptr, nullptr);
    helper->getData(&edited);
    // Both sheets are filled from the same state, so the 42 set below is the only difference
    // between them.
    helper->getData(&old);
    qardata::InitialVariableData* temperature = edited.initialVariableDataFor(7);
    ASSERT_NE(temperature, nullptr);
    temperature->getValueProperty()->setValue(42.0);
    helper->setData(&edited, &old, nullptr);
    EXPECT_FLOAT_EQ(project.getInitVarList()->find(7)->userValue, 42.0f);
    for (const auto& entry : project.getSolControls()) EXPECT_NE(entry->getVariableId(), 111);
    for (const auto& entry : project.getVarControls()) EXPECT_NE(entry->getVariableId(), 111);

    // A variable without an initial value gets one as soon as it is filled.
    EXPECT_EQ(project.getInitVarList()->find(8), nullptr);
    helper->fillDataSetForVariable(&edited, 8);
    EXPECT_NE(project.getInitVarList()->find(8), nullptr);
    EXPECT_EQ(edited.currentVariable, 8u);
}

TEST(VariableControlHelperTest, MonitorStopsNeedTheTemperatureEntry) {
    Project project(0xFFFFFFFFu);
    VariableControlHelper* helper = project.getVariableControl();
    PRJTimePatch monitor;
    // A value no stop here uses, so that it reveals whether a failed removal writes to the output.
    // Both failures, first without the entry and then with an entry that has no stop, must leave
    // it at -1.
    double value = -1.0;
    EXPECT_EQ(helper->setMonitorPointStop(&monitor, 30.0), 0);
    EXPECT_EQ(helper->removeMonitorPointStop(&monitor, value), 0);
    const std::int32_t temperature = 7;
    PRJVarControl* entry = project.findOrCreateVarControl(&temperature);
    EXPECT_EQ(helper->removeMonitorPointStop(&monitor, value), 0);
    EXPECT_EQ(value, -1.0);
    helper->setMonitorPointStop(&monitor, 30.0);
    // The same monitor again overwrites its stop: one terminator remains, and its value is 45, not
    // 30.
    helper->setMonitorPointStop(&monitor, 45.0);
    ASSERT_EQ(entry->terminators().size(), 1u);
    EXPECT_FLOAT_EQ(entry->terminators().front().value, 45.0f);
    std::vector<std::int32_t> told;
    // The callback hears the variable whose stop was removed, once, and the removed value comes
    // back through the reference.
    EXPECT_EQ(helper->removeMonitorPointStop(&monitor, value,
                                             [&told](std::int32_t id, const qarserial&) { told.push_back(id); }),
              1);
    EXPECT_DOUBLE_EQ(value, 45.0);
    EXPECT_EQ(told, (std::vector<std::int32_t>{7}));
    EXPECT_EQ(helper->setMonitorPointStop(nullptr, 1.0), 0);
}
