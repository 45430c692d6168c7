#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "datasets/solver/OverallControlDataSet.h"
#include "model/setup/PRJOverallControl.h"
#include "properties/Group.h"
#include "properties/SplitterProperty.h"
#include "tests/datasets/solver/SolverSheetSupport.h"
#include "tests/support/NullAttributeNotifier.h"

namespace {

using qardata::OverallControlDataSet;
using qardata::Property;
using Sheet = OverallControlDataSet;

// A conduction-only model: the error may be stored for the temperature
// alone.
class ConductionHost : public NullAttributeNotifier {
public:
    int getSolutionType() override { return 2; }
};

// A flow model with turbulence.
class FlowHost : public NullAttributeNotifier {
public:
    bool isTurbulenceModelled() override { return true; }
};

// The overall-control record as the project keeps it: twenty 32-bit fields
// (floats where the sheet shows a double), filled into the sheet and read
// back as the project's record does, telling the sheet's listener with the
// record it stands for.
struct FakeOverallControl {
    PRJOverallControl entity;
    // Both arrays use the same field numbers, and a field is read from one of them only: 6, 9, 13
    // and 15 are floats, the other fields used are integers. The 7 in field 4 comes out as code 4
    // in the sheet's error variable.
    std::array<std::int32_t, 20> ints{500, 0, 0, 0, 7, 0, 0, 0, 0, 0, 1, 0, 0, 0, 500, 0, 0, 0, 0, 0};
    std::array<float, 20> floats{};
    FakeOverallControl() {
        floats[6] = 0.2f;
        floats[9] = 0.5f;
        floats[13] = 0.5f;
        floats[15] = 10.0f;
    }

    // Field number of each switch, indexed by Sheet::Switch, so the order must follow that enum.
    // StoreError, for example, lands in field 5.
    static constexpr unsigned switchFields[Sheet::switchCount] = {16, 17, 3, 5, 12, 19, 18};

    void fill(Sheet& sheet, bool monitorSection) {
        sheet.getOuterIteration().initialise(ints[0]);
        // Only a stored 1 selects option 0; any other number, such as 3, falls to option 1.
        sheet.getSolverOption().initialise(ints[10] == 1 ? 0 : 1);
        for (unsigned s = 0; s < Sheet::switchCount; ++s)
            sheet.getSwitch(static_cast<Sheet::Switch>(s)).initialise(ints[switchFields[s]] == 1);
        sheet.getNumber(Sheet::FanRelaxation).initialise(floats[9]);
        sheet.getNumber(Sheet::EstimatedFreeConvectionVelocity).initialise(floats[6]);
        sheet.getNumber(Sheet::RequiredAccuracy).initialise(floats[13]);
        sheet.getNumber(Sheet::ResidualThreshold).initialise(floats[15]);
        sheet.getNumberOfIterations().initialise(ints[14]);
        // The stored number is first mapped to the sheet's codes and then checked against what the
        // host's model offers. The sheet is set to the code that comes back, which may differ from
        // the stored one when that quantity is not offered.
        const int mapped = qardata::SourceProperty::mapValue(ints[4]);
        unsigned valid = 0;
        sheet.getErrorVariable().selectValidCode(static_cast<unsigned>(mapped), valid);
        sheet.getErrorVariable().initialise(valid);
        // This comes last because the enabled rows depend on the switches and the solver option
        // stored above.
        sheet.updateEnabledStates(monitorSection);
    }

    // Writes only edited values back to the record. For the switches and the outer iteration the
    // old field value goes to the former sheet first, before it is overwritten. Edits are gathered
    // in one flag, so several of them lead to a single notice, and the result is true even without
    // a listener.
    bool apply(Sheet& edited, Sheet& former) {
        bool changed = false;
        for (unsigned s = 0; s < Sheet::switchCount; ++s) {
            bool on = false;
            if (!edited.getSwitch(static_cast<Sheet::Switch>(s)).getModifiedValue(on)) continue;
            former.getSwitch(static_cast<Sheet::Switch>(s)).setModifiedValue(ints[switchFields[s]] == 1);
            ints[switchFields[s]] = on ? 1 : 0;
            changed = true;
        }
        int iterations = 0;
        if (edited.getOuterIteration().getModifiedValue(iterations)) {
            former.getOuterIteration().setModifiedValue(ints[0]);
            ints[0] = iterations;
            changed = true;
        }
        unsigned quantity = 0;
        if (edited.getErrorVariable().getModifiedValue(quantity)) {
            // Turns the sheet's code back into the record's own numbering, the reverse of the
            // mapping done in fill.
            ints[4] = static_cast<std::int32_t>(qardata::SourceProperty::variableForIndex(static_cast<int>(quantity)));
            changed = true;
        }
        double relaxation = 0;
        if (edited.getNumber(Sheet::FanRelaxation).getModifiedValue(relaxation)) {
            floats[9] = static_cast<float>(relaxation);
            changed = true;
        }
        if (changed && edited.getChangeListener()) edited.getChangeListener()->overallControlChanged(&entity);
        return changed;
    }
};

// Before C++17 a static constexpr array indexed at run time needs this definition outside the
// class to link; since C++17 the line is a permitted repeat.
constexpr unsigned FakeOverallControl::switchFields[];

// The group outlives the sheets made inside a test, yet holds pointers to their rows. A test that
// fills it therefore clears it while the sheet still exists, or before counting anew.
struct OverallControl : ::testing::Test {
    FlowHost host;
    qardata::Group group{"solver"};
    RecordingListener listener;
};

// The ids run without a gap from 6272 to 6288, in the order of registration. The separator is not
// among them and is reached through its own getter.
TEST_F(OverallControl, RegistersItsSeventeenPropertiesButNotTheSeparator) {
    int owner = 0;
    Sheet sheet(&owner, &group, &listener, &host);
    EXPECT_EQ(sheet.getOwner(), &owner);
    std::vector<Property*> all;
    sheet.getProperties(all);
    ASSERT_EQ(all.size(), 17u);
    for (unsigned i = 0; i < 17; ++i) EXPECT_EQ(all[i]->getId(), 6272 + i);
    EXPECT_EQ(sheet.getProperty(6283), &sheet.getVelocityUnit());
    EXPECT_EQ(sheet.getProperty(6286), &sheet.getTemperatureDifferenceUnit());
    EXPECT_TRUE(sheet.getTemperatureDifferenceUnit().getFlag());
    EXPECT_EQ(sheet.getMonitorPointSeparator().getName(), "monitorPoint");
    EXPECT_EQ(sheet.getSwitch(Sheet::UseDoublePrecisionSolver).getId(), 6284u);
    EXPECT_EQ(sheet.getOuterIteration().getStoredValue(), 500);
    EXPECT_DOUBLE_EQ(sheet.getNumber(Sheet::ResidualThreshold).getStoredValue(), 10.0);
    EXPECT_EQ(sheet.getNumber(Sheet::EstimatedFreeConvectionVelocity).getUnitProxy()->getUnit(),
              &sheet.getVelocityUnit());
    EXPECT_EQ(sheet.createNew(), nullptr);
    Sheet other(nullptr, nullptr, nullptr, &host);
    EXPECT_FALSE(sheet.merge(&other));
}

// Rows go to the group given at construction, so the property sheet argument may be null. A fill
// appends without clearing: 16 rows after one, 32 after two.
TEST_F(OverallControl, AppendsItsValidRowsAndTheSeparatorOnEveryFill) {
    Sheet sheet(nullptr, &group, nullptr, &host);
    sheet.fillPropertySheet(nullptr);
    ASSERT_EQ(group.getMembers().size(), 16u);
    EXPECT_EQ(group.getMembers()[0], &sheet.getSolverOption());
    EXPECT_EQ(group.getMembers()[2], &sheet.getNumber(Sheet::FanRelaxation));
    EXPECT_EQ(group.getMembers()[11], &sheet.getMonitorPointSeparator());
    EXPECT_EQ(group.getMembers()[15], &sheet.getNumber(Sheet::ResidualThreshold));
    sheet.fillPropertySheet(nullptr);
    EXPECT_EQ(group.getMembers().size(), 32u);
    group.clearMembers();

    // Invalid rows are left out, so the 16 drop by one for the switch. The separator does not
    // count as a second loss, which gives 15 for each fill.
    sheet.getSwitch(Sheet::UseNetworkAssemblyBlockCorrection).setValid(false);
    sheet.getMonitorPointSeparator().setValid(false);  // the separator is shown anyway
    for (int fill = 1; fill <= 2; ++fill) {
        sheet.fillPropertySheet(nullptr);
        EXPECT_EQ(group.getMembers().size(), 15u * fill);
    }
    group.clearMembers();
    // Without a group there is nowhere to put the rows, and the fill must simply return.
    Sheet unshown(nullptr, nullptr, nullptr, &host);
    unshown.fillPropertySheet(nullptr);
}

// check gives 0 for a value in range, 1 below the minimum and 2 above the maximum. The iterations
// run from 1 to 32767 and the fan relaxation from 0 to 1, ends included. Zero is too low for the
// velocity and the residual threshold but allowed for the required accuracy.
TEST_F(OverallControl, BoundsItsNumbersWithUnnamedLimits) {
    Sheet sheet(nullptr, &group, nullptr, &host);
    const auto& outer = sheet.getOuterIteration().getLimits();
    EXPECT_EQ(outer.check(1), 0u);
    EXPECT_EQ(outer.check(32767), 0u);
    EXPECT_EQ(outer.check(0), 1u);
    EXPECT_EQ(outer.check(32768), 2u);
    EXPECT_EQ(outer.minimumMessage, "");
    EXPECT_EQ(sheet.getNumberOfIterations().getLimits().check(32768), 2u);
    const auto& fan = sheet.getNumber(Sheet::FanRelaxation).getLimits();
    EXPECT_EQ(fan.check(0.0), 0u);
    EXPECT_EQ(fan.check(1.0), 0u);
    EXPECT_EQ(fan.check(1.1), 2u);
    EXPECT_EQ(fan.maximumMessage, "");
    EXPECT_EQ(sheet.getNumber(Sheet::EstimatedFreeConvectionVelocity).getLimits().check(0.0), 1u);
    EXPECT_EQ(sheet.getNumber(Sheet::ResidualThreshold).getLimits().check(0.0), 1u);
    EXPECT_EQ(sheet.getNumber(Sheet::RequiredAccuracy).getLimits().check(0.0), 0u);
    // Edits past the limits are refused.
    EXPECT_FALSE(sheet.getOuterIteration().setValue(32768));
    EXPECT_FALSE(sheet.getNumber(Sheet::FanRelaxation).setValue(1.1));
    EXPECT_TRUE(sheet.getNumber(Sheet::RequiredAccuracy).setValue(1e9));
}

// The convergence values need both the monitor section and the convergence switch: the first case
// has only the switch, the second only the section, and just the third enables them. The error
// variable follows StoreError and the damping follows solver option 1, whatever the section says.
TEST_F(OverallControl, EnablesRowsByTheStoredSwitchesAndTheMonitorSection) {
    struct Case {
        bool storeError, multiGrid, monitorSection, convergence;
        bool errorVariable, damping, separator, convergenceSwitch, convergenceValues;
    };
    const Case cases[] = {
        {false, false, false, true, false, false, false, false, false},
        {true, true, true, false, true, true, true, true, false},
        {true, false, true, true, true, false, true, true, true},
    };
    for (const Case& c : cases) {
        Sheet sheet(nullptr, &group, nullptr, &host);
        sheet.getSwitch(Sheet::StoreError).initialise(c.storeError);
        sheet.getSolverOption().initialise(c.multiGrid ? 1 : 0);
        // The stored value counts, edited or not.
        sheet.getSwitch(Sheet::UseMonitorPointConvergenceForTemp).setValue(c.convergence);
        sheet.updateEnabledStates(c.monitorSection);
        EXPECT_EQ(sheet.getErrorVariable().isEnabled(), c.errorVariable);
        EXPECT_EQ(sheet.getSwitch(Sheet::UseMultiGridDamping).isEnabled(), c.damping);
        EXPECT_EQ(sheet.getMonitorPointSeparator().isEnabled(), c.separator);
        EXPECT_EQ(sheet.getSwitch(Sheet::UseMonitorPointConvergenceForTemp).isEnabled(), c.convergenceSwitch);
        EXPECT_EQ(sheet.getTemperatureDifferenceUnit().isEnabled(), c.convergenceValues);
        EXPECT_EQ(sheet.getNumber(Sheet::RequiredAccuracy).isEnabled(), c.convergenceValues);
        EXPECT_EQ(sheet.getNumberOfIterations().isEnabled(), c.convergenceValues);
        EXPECT_EQ(sheet.getNumber(Sheet::ResidualThreshold).isEnabled(), c.convergenceValues);
    }
}

TEST_F(OverallControl, ARecordFillsAndAppliesItAndTellsTheListenerOfRealChangesOnly) {
    FakeOverallControl record;
    record.ints[10] = 3;  // an unknown coupling shows the multigrid solver
    Sheet shown(nullptr, &group, &listener, &host);
    Sheet former(nullptr, &group, &listener, &host);
    record.fill(shown, true);
    record.fill(former, true);
    EXPECT_EQ(shown.getSolverOption().getStoredValue(), 1u);
    EXPECT_EQ(shown.getErrorVariable().getSelectedCode(), 4u);  // temperature
    // A sheet that was filled but not edited has nothing to apply, so the record stays as it is
    // and no notice goes out.
    EXPECT_FALSE(record.apply(shown, former));
    EXPECT_TRUE(listener.notices.empty());

    ASSERT_TRUE(shown.getSwitch(Sheet::StoreError).setValue(true));
    ASSERT_TRUE(shown.getOuterIteration().setValue(800));
    EXPECT_TRUE(record.apply(shown, former));
    EXPECT_EQ(record.ints[5], 1);
    EXPECT_EQ(record.ints[0], 800);
    bool formerStore = true;
    ASSERT_TRUE(former.getSwitch(Sheet::StoreError).getModifiedValue(formerStore));
    EXPECT_FALSE(formerStore);
    // Two edits, the switch and the iteration count, have produced one notice between them.
    ASSERT_EQ(listener.notices, (std::vector<std::string>{"overall"}));
    EXPECT_EQ(listener.records[0], &record.entity);

    // Without a listener the apply still takes the edit.
    Sheet quiet(nullptr, &group, nullptr, &host);
    Sheet quietFormer(nullptr, &group, nullptr, &host);
    record.fill(quiet, false);
    ASSERT_TRUE(quiet.getNumber(Sheet::FanRelaxation).setValue(0.25));
    EXPECT_TRUE(record.apply(quiet, quietFormer));
    EXPECT_FLOAT_EQ(record.floats[9], 0.25f);
    EXPECT_EQ(listener.notices.size(), 1u);
}

TEST_F(OverallControl, TheErrorVariableOffersWhatTheModelSolves) {
    ConductionHost conduction;
    Sheet sheet(nullptr, &group, nullptr, &conduction);
    ASSERT_EQ(sheet.getErrorVariable().getCodeCount(), 1u);
    // The 99 is no answer the test accepts, so the 4 found below must have been written by the
    // call.
    unsigned valid = 99;
    // Pressure is not solved: the first offered quantity stands in.
    EXPECT_TRUE(sheet.getErrorVariable().selectValidCode(0, valid));
    EXPECT_EQ(valid, 4u);
    // A sheet the host gave no notifier still builds and shows its rows.
    Sheet orphan(nullptr, &group, nullptr, nullptr);
    // The null notifier leaves the number of rows at 16, the same as with a host.
    orphan.fillPropertySheet(nullptr);
    EXPECT_EQ(group.getMembers().size(), 16u);
    group.clearMembers();
}

}  // namespace
