/*
 * Checks the solver controls kept per variable: how they read and write records with fixed byte
 * offsets, print themselves, hold termination criteria tied to monitor points, and trade values
 * with the edit sheets. Records enter through a constructor or setFromRecord and come back through
 * getRecord or record. Sheets are filled by getData and applied by setData, which takes the rows
 * edited in between. A recording listener stands for the host, so the tests can check what it was
 * told and in which order.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "datasets/solver/VariableControlDataSet.h"
#include "datasets/solver/VariableData.h"
#include "model/setup/PRJControlEntries.h"
#include "model/setup/RecordIdentity.h"
#include "properties/SolverControlChangeListener.h"

namespace {

// Logs one text per notice in order of arrival, so a test can compare the whole history with one
// vector. The last changed value and the last removed serial are kept apart for their own checks.
class Listener : public SolverControlChangeListener {
public:
    void overallControlChanged(PRJOverallControl*) override { notices.push_back("overall"); }
    void terminatorChanged(PRJVarTerminator* t) override {
        notices.push_back("changed");
        lastValue = t->value;
    }
    void terminatorRemoved(unsigned variable, const qarserial& serial) override {
        notices.push_back("removed " + std::to_string(variable));
        removed = serial;
    }
    void variableControlChanged(PRJVarControl*) override { notices.push_back("variableControl"); }
    void solverControlChanged(PRJSolControl*) override { notices.push_back("solverControl"); }
    void initialVariableChanged(PRJInitVar*) override { notices.push_back("initialVariable"); }

    std::vector<std::string> notices;
    float lastValue = 0.0f;
    qarserial removed{0, 0, 0, 0};
};

PRJVarControl controlFor(std::uint32_t variable) {
    PRJVarControl::Record r;
    r.setUInt32(PRJVarControl::VariableId, variable);
    return PRJVarControl(r);
}

TEST(PRJVarControl, RecordFieldsSitAtTheirOffsetsAndLeaveTheGapAlone) {
    PRJVarControl::Record in;
    // Each row pairs a byte offset with a value. The offset is held as a float too, which is exact
    // for such small whole numbers, and the loop below casts it back to an index.
    const float floats[][2] = {{60, 0.25f}, {68, 1e-6f}, {76, 0.5f}, {80, 0.01f}, {96, 3.0f}, {100, 4.0f}};
    in.setUInt32(52, 7);
    in.setUInt32(56, 1);
    in.setUInt32(64, 1);
    in.setUInt32(72, 100);
    in.setUInt32(104, 2);
    for (const auto& f : floats) in.setFloat(static_cast<std::size_t>(f[0]), f[1]);
    in.setText(16, 33, "temperature");
    const PRJVarControl control(in);
    EXPECT_EQ(control.variable, 7u);
    EXPECT_EQ(control.innerIterations, 100u);
    EXPECT_FLOAT_EQ(control.TRuserVal, 1e-6f);
    EXPECT_FLOAT_EQ(control.autoResidual, 0.01f);
    // The 5 was not written to the record; it follows from variable 7, as the class table further
    // down shows.
    EXPECT_EQ(control.residualUnitClass, 5u);
    EXPECT_EQ(control.getStatus(), 1);
    EXPECT_STREQ(control.getName(), "temperature");

    PRJVarControl::Record out;
    // Puts a marker into the words at 84, 88 and 92 before the write, so a getRecord that touched
    // the gap, even with zeros, would show.
    for (std::size_t at = 84; at < 96; at += 4) out.setUInt32(at, 0xDEADBEEF);
    control.getRecord(out);
    for (std::size_t at = 52; at < 108; ++at)
        if (at < 84 || at >= 96) {
            EXPECT_EQ(out.data()[at], in.data()[at]) << at;
        }
    for (std::size_t at = 84; at < 96; at += 4) EXPECT_EQ(out.getUInt32(at), 0xDEADBEEFu) << at;
    EXPECT_STREQ(reinterpret_cast<const char*>(out.data() + 16), "temperature");
}

TEST(PRJVarControl, SetFromRecordKeepsIdentityUnitsAndResidualClass) {
    PRJVarControl control = controlFor(7);
    control.setName("kept");
    control.timeUnit = 2;
    PRJVarControl::Record r;
    // Byte 52 is the variable number, so this record speaks of variable 1, for which a newly built
    // control has unit class 14. The class must stay 5 all the same, and the record's unset name
    // must not replace the one given.
    r.setUInt32(52, 1);
    r.setUInt32(72, 50);
    control.setFromRecord(r);
    EXPECT_STREQ(control.getName(), "kept");
    EXPECT_EQ(control.timeUnit, 2u);
    EXPECT_EQ(control.residualUnitClass, 5u);
    EXPECT_EQ(control.innerIterations, 50u);
}

TEST(PRJVarControl, ResidualUnitClassByVariable) {
    const std::pair<std::uint32_t, std::uint32_t> cases[] = {{7, 5},   {1, 14},  {9, 14}, {88, 14},
                                                             {3, 12},  {6, 33},  {104, 57}, {5, 70}, {0, 70}};
    for (const auto& [variable, unitClass] : cases) EXPECT_EQ(controlFor(variable).residualUnitClass, unitClass);
}

TEST(PRJVarControl, DefaultRecordsByVariable) {
    const std::pair<std::uint32_t, std::uint32_t> cases[] = {{1, 50}, {7, 100}, {10, 100}, {93, 100},
                                                             {104, 1000}, {2, 1}, {94, 1}};
    for (const auto& [variable, inner] : cases) {
        const PRJVarControl control(PRJVarControl::defaultRecord(variable));
        EXPECT_EQ(control.innerIterations, inner) << variable;
        EXPECT_FLOAT_EQ(control.TRuserVal, 1e-10f);
        EXPECT_EQ(control.TermR, 0u);
    }
    const PRJSolControl sol(PRJSolControl::defaultRecord(6));
    EXPECT_EQ(sol.variable, 6u);
    EXPECT_FLOAT_EQ(sol.linRelax, 1.0f);
    EXPECT_EQ(sol.ErrorFrq, 0u);
    EXPECT_FLOAT_EQ(sol.Relax, 1.0f);
}

TEST(PRJVarControl, DumpLines) {
    PRJVarControl control = controlFor(7);
    // The member is 2 but the last line of the dump must end in 1, so the dump tells whether it is
    // set and not its number.
    control.transientMonitoring = 2;
    std::ostringstream out;
    control.dump(out);
    const std::string text = out.str();
    EXPECT_EQ(text.rfind("Variable: 7\nFTSType : 0\n", 0), 0u) << text;
    EXPECT_NE(text.find("TRuserVal:0\n"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 22), "Transient Monitoring1\n");
}

TEST(PRJVarControl, TerminatorsMatchByMonitoredSerial) {
    PRJVarControl control = controlFor(7);
    PRJView probe, other;
    Listener listener;
    EXPECT_TRUE(control.addTerminator(PRJVarTerminator::recordFor(probe, 40.0f, 7), &listener));
    // A second criterion for the same monitor point returns false but is not lost: it overwrites
    // 40 with 45 in the existing entry, and the listener is told again. False here means no new
    // entry, not no effect.
    EXPECT_FALSE(control.addTerminator(PRJVarTerminator::recordFor(probe, 45.0f, 7), &listener));
    EXPECT_TRUE(control.addTerminator(PRJVarTerminator::recordFor(other, 50.0f, 7), nullptr));
    ASSERT_EQ(control.terminators().size(), 2u);
    EXPECT_FLOAT_EQ(control.terminators().front().value, 45.0f);
    EXPECT_EQ(listener.notices, (std::vector<std::string>{"changed", "changed"}));
    EXPECT_FLOAT_EQ(listener.lastValue, 45.0f);
    // The criterion takes the monitor's identity and serial.
    EXPECT_TRUE(control.terminators().front().hasSameSerial(probe));
    EXPECT_EQ(control.terminators().front().monitorSerial, probe.serial());

    EXPECT_TRUE(refersTo(control, probe));
    PRJView stranger;
    EXPECT_FALSE(refersTo(control, stranger));

    // Removal goes by the monitored serial and not by the value: the record says 0 while the
    // stored criterion says 45.
    EXPECT_TRUE(control.removeTerminator(PRJVarTerminator::recordFor(probe, 0.0f, 7), &listener));
    EXPECT_EQ(listener.notices.back(), "removed 7");
    // The host is told the monitor point's serial as its nodes carry it.
    qarserial exchange;
    EXPECT_EQ(listener.removed, probe.getSerial(exchange));
    EXPECT_FALSE(control.removeTerminator(PRJVarTerminator::recordFor(probe, 0.0f, 7), &listener));
    EXPECT_FALSE(refersTo(control, probe));
}

TEST(PRJVarControl, ACriterionWithoutMonitorPointIsRefused) {
    PRJVarControl control = controlFor(7);
    PRJVarTerminator::Record r;  // null serial at 56..71
    // Gives the record a finite value, so that the null serial is what causes the refusal.
    r.setFloat(PRJVarTerminator::Value, 30.0f);
    EXPECT_FALSE(control.addTerminator(r));
    EXPECT_TRUE(control.terminators().empty());
}

TEST(PRJVarControl, MonitorValuesHoldOneUseEach) {
    PRJVarControl control = controlFor(7);
    PRJView probe;
    probe.addRef();  // attached elsewhere as well
    // The first value adds a criterion and takes one use, so the count goes from 1 to 2. The
    // second replaces 40 by 41 in that criterion and must take no further use, or the removal
    // below would leave the count too high.
    EXPECT_TRUE(control.setMonitorValue(probe, 40.0));
    EXPECT_FALSE(control.setMonitorValue(probe, 41.0));
    EXPECT_EQ(probe.getUseCount(), 2);
    double value = 0.0;
    EXPECT_TRUE(control.getMonitorValue(probe, value));
    EXPECT_DOUBLE_EQ(value, 41.0);
    EXPECT_EQ(control.terminators().front().variableId, 7);

    // The use the other holder has survives the stop's removal.
    Listener listener;
    EXPECT_TRUE(control.removeTerminatorsFor(probe, &listener));
    EXPECT_EQ(probe.getUseCount(), 1);
    EXPECT_EQ(listener.notices, (std::vector<std::string>{"removed 7"}));
    // A repeated removal finds nothing and must not give back a use, since the remaining one
    // belongs to the other holder.
    EXPECT_FALSE(control.removeTerminatorsFor(probe, &listener));
    EXPECT_EQ(probe.getUseCount(), 1);
    EXPECT_FALSE(control.getMonitorValue(probe, value));

    EXPECT_FALSE(control.setMonitorValue(probe, std::numeric_limits<double>::infinity()));
    EXPECT_TRUE(control.terminators().empty());
}

TEST(PRJVarControl, RemovingBySerialTakesEveryCriterionOfTheMonitor) {
    PRJVarControl control = controlFor(7);
    PRJView probe;
    control.setMonitorStop(probe, 1.0);
    // Appending to the list directly gets past the matching by serial that addTerminator does, so
    // two entries for one monitor can exist. Removal has to go through the whole list and not stop
    // at the first match.
    control.terminators().emplace_back(2.0f, probe.serial(), 7);  // a duplicate from an old file
    EXPECT_TRUE(control.removeTerminatorsBySerial(probe.serial()));
    EXPECT_TRUE(control.terminators().empty());
    EXPECT_FALSE(control.removeTerminatorsBySerial(probe.serial()));
}

// The two sheets of an apply step: edited carries the changes and has the listener, old receives
// the values that were replaced and tells nobody.
struct SheetFixture : ::testing::Test {
    Listener listener;
    qardata::VariableControlDataSet edited{nullptr, nullptr, &listener};
    qardata::VariableControlDataSet old{nullptr, nullptr, nullptr};
};

using VariableSheet = SheetFixture;

TEST_F(VariableSheet, FillShowsTheEntrysValues) {
    PRJVarControl control = controlFor(7);
    control.innerIterations = 100;
    control.FTSType = 1;
    control.FTSValue = 0.5f;
    control.TermR = 3;  // not a user residual
    control.TRuserVal = 1e-4f;
    control.residualUnit = 2;
    edited.currentVariable = 7;
    control.getData(&edited);
    qardata::VariableData* rows = edited.variableDataFor(7);
    ASSERT_NE(rows, nullptr);
    int inner = 0;
    rows->innerIterations().getValue(inner);
    EXPECT_EQ(inner, 100);
    // Starts at a value the check does not expect, so a getValue that left the variable untouched
    // would fail.
    unsigned index = 9;
    rows->falseTimeStepType().getValue(index);
    EXPECT_EQ(index, 1u);
    rows->terminationResidualsType().getValue(index);
    EXPECT_EQ(index, 0u);
    double user = 0.0;
    rows->terminationResidualsValue(3, true)->getValue(user);
    EXPECT_FLOAT_EQ(static_cast<float>(user), 1e-4f);
    EXPECT_EQ(rows->residualUnitKind.position(), 0);
    unsigned unit = 0;
    // The unit is filed under the residual unit class, and variable 7 has class 5.
    edited.residualUnitOfClass(5)->getValue(unit);
    EXPECT_EQ(unit, 2u);
}

TEST_F(VariableSheet, ApplyTakesEditsKeepsTheFormerValuesAndTellsTheListener) {
    PRJVarControl control = controlFor(1);
    control.innerIterations = 50;
    edited.currentVariable = 1;
    old.currentVariable = 1;
    edited.setCurrentVariable(1);
    control.getData(&edited);
    control.getData(&old);
    control.setData(&edited, &old, nullptr);
    EXPECT_TRUE(listener.notices.empty());  // nothing edited

    qardata::VariableData* rows = edited.variableDataFor(1);
    ASSERT_TRUE(rows->innerIterations().setValue(20));
    ASSERT_TRUE(rows->falseTimeStepType().setValue(1));
    control.setData(&edited, &old, nullptr);
    EXPECT_EQ(control.innerIterations, 20u);
    EXPECT_EQ(control.FTSType, 1u);
    int former = 0;
    // The replaced value lands in the old sheet marked as modified: the control now has 20 and
    // this row 50.
    ASSERT_TRUE(old.variableDataFor(1)->innerIterations().getModifiedValue(former));
    EXPECT_EQ(former, 50);
    // Two rows edited in one apply give a single notice.
    EXPECT_EQ(listener.notices, (std::vector<std::string>{"variableControl"}));
}

TEST_F(VariableSheet, SolverControlTakesOnlyAnEditedRelaxation) {
    PRJSolControl::Record r;
    r.setUInt32(52, 7);
    r.setFloat(PRJSolControl::LinRelaxField, 1.0f);
    r.setFloat(PRJSolControl::RelaxField, 1.0f);
    PRJSolControl sol(r);
    edited.currentVariable = 7;
    edited.setCurrentVariable(7);
    sol.getData(&edited);
    sol.setData(&edited, &old, nullptr);
    EXPECT_TRUE(listener.notices.empty());

    ASSERT_TRUE(edited.variableDataFor(7)->linearRelaxation().setValue(0.7));
    bool changed = false;
    // The flagged form takes the value and reports it through changed, but does not tell the
    // listener.
    sol.setDataFlagged(&edited, &old, nullptr, changed);
    EXPECT_TRUE(changed);
    EXPECT_FLOAT_EQ(sol.linRelax, 0.7f);
    EXPECT_TRUE(listener.notices.empty());
    // The control already holds 0.7 from the call above, yet applying the same edited sheet
    // through the plain form still sends its notice.
    sol.setData(&edited, &old, nullptr);
    EXPECT_EQ(listener.notices, (std::vector<std::string>{"solverControl"}));
}

TEST(PRJSolControl, RecordAndDump) {
    PRJSolControl::Record r;
    r.setUInt32(52, 7);
    r.setFloat(56, 0.5f);
    r.setUInt32(60, 3);
    r.setFloat(64, 0.25f);
    const PRJSolControl sol(r);
    EXPECT_EQ(sol.getStatus(), 1);
    PRJSolControl::Record out = sol.record();
    for (std::size_t at = 52; at < 68; ++at) EXPECT_EQ(out.data()[at], r.data()[at]) << at;
    std::ostringstream dump;
    sol.dump(dump);
    EXPECT_EQ(dump.str(), "Variable: 7\nlinRelax: 0.5\nErrorFrq: 3\nRelax   : 0.25\n");
    EXPECT_TRUE(sol.hasSameVariable(PRJSolControl(r)));
}

}  // namespace
