/*
 * Takes the overall solver control record through construction, dumping, filling its sheet and
 * applying the sheet again. Several values have one code in the record and another in the sheet,
 * so the tests check both directions of that translation. Applying writes only edited values, puts
 * the earlier ones into a second sheet and then notifies the listener once. The host decides what
 * the sheet may offer, and its answer on block correction is kept for the whole process, which is
 * why the fixture clears it around each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "datasets/solver/OverallControlDataSet.h"
#include "datasets/solver/SystemGridDataSet.h"
#include "core/DisplayUnitRecord.h"
#include "model/setup/PRJOverallControl.h"
#include "properties/Group.h"
#include "tests/datasets/solver/SolverSheetSupport.h"
#include "tests/support/NullAttributeNotifier.h"

namespace {

using Sheet = qardata::OverallControlDataSet;
using F = PRJOverallControl::Field;

// A conduction-only model: only the temperature can have its error stored.
class ConductionHost : public NullAttributeNotifier {
public:
    int getSolutionType() override { return 2; }
    bool isBlockCorrectionOffered() override {
        // Counts the calls, so that a test can tell a remembered answer from a repeated question.
        ++asked;
        return true;
    }
    int asked = 0;
};

class OverallControlRecord : public ::testing::Test {
protected:
    // An answer left over from an earlier test would keep the host from being asked and make the
    // count depend on the order of the tests.
    void SetUp() override { qarcore::testing::resetBlockCorrectionAnswer(); }
    void TearDown() override { qarcore::testing::resetBlockCorrectionAnswer(); }
    ConductionHost host;
    qardata::Group group{"solver"};
    RecordingListener listener;
};

// A temperature block correction of 1 becomes 0 and a solver coupling of 0 becomes 1. Every other
// code is kept, even an unlisted coupling of 7, so this is a replacement of two values and not a
// range check.
TEST_F(OverallControlRecord, NewAndRecordConstructionsCorrectTheTwoCodesTheSolverCannotTake) {
    const PRJOverallControl fresh;
    EXPECT_EQ(fresh.record(), PRJOverallControl::defaultRecord());
    EXPECT_EQ(fresh.getStatus(), 1);
    struct Case {
        std::int32_t temperature, coupling, keptTemperature, keptCoupling;
    };
    for (const Case& c : {Case{1, 0, 0, 1}, Case{2, 2, 2, 2}, Case{0, 1, 0, 1}, Case{1, 7, 0, 7}}) {
        PRJOverallControl::Record r = PRJOverallControl::defaultRecord();
        r.setInt32(F::TemperatureBlockCorrection, c.temperature);
        r.setInt32(F::SolverCoupling, c.coupling);
        PRJOverallControl control;
        control.setData(r);
        EXPECT_EQ(control.record().getInt32(F::TemperatureBlockCorrection), c.keptTemperature);
        EXPECT_EQ(control.record().getInt32(F::SolverCoupling), c.keptCoupling);
        // The constructor has to apply the same corrections as setData, or a record would depend
        // on the way it was taken in.
        const PRJOverallControl built(r);
        EXPECT_EQ(built.record(), control.record());
        EXPECT_EQ(built.getStatus(), 1);
    }
}

TEST_F(OverallControlRecord, FloatsThatAreNoNumberTakeTheirDefaults) {
    PRJOverallControl::Record r = PRJOverallControl::defaultRecord();
    // NaN goes into five floats and infinity into a sixth; each falls back to its own default, so
    // the result equals the default record as a whole.
    for (std::size_t at : {24u, 36u, 44u, 52u, 60u}) r.setFloat(at, std::nanf(""));
    r.setFloat(F::FanRelaxation, HUGE_VALF);
    PRJOverallControl control(r);
    EXPECT_EQ(control.record(), PRJOverallControl::defaultRecord());
}

// Fan relaxation and termination precision lose their fraction toward zero, so 0.7 prints as 0 and
// -3.9 as -3. Other floats, such as the 0.2 below, print in full.
TEST_F(OverallControlRecord, DumpsItsFieldsWithTwoFloatsCutToWholeNumbers) {
    PRJOverallControl::Record r = PRJOverallControl::defaultRecord();
    r.setFloat(F::FanRelaxation, 0.7f);
    r.setFloat(F::TerminationPrecision, -3.9f);
    PRJOverallControl control(r);
    std::ostringstream out;
    control.dump(out);
    const std::string text = out.str();
    EXPECT_EQ(text.find(" --------------------------------------------- \n ----Overall control data -------------------- \n"
                        "      Number of outer iterations :500\n"),
              0u);
    EXPECT_NE(text.find("      Fan Relaxation             :0\n"), std::string::npos);
    EXPECT_NE(text.find("      Free convection velocity   :0.2\n"), std::string::npos);
    EXPECT_NE(text.find("      Solver coupling            :2\n      Termination Precision      :-3\n"),
              std::string::npos);
    EXPECT_NE(text.find("      StoreError for var number  :1\n"), std::string::npos);

    // 1e30 does not fit an integer, and converting it would be undefined, so it is printed as the
    // float it is.
    r.setFloat(F::TerminationPrecision, 1e30f);
    control.setData(r);
    std::ostringstream huge;
    control.dump(huge);
    EXPECT_NE(huge.str().find("Termination Precision      :1e+30\n"), std::string::npos);
}

TEST_F(OverallControlRecord, FillsTheSheetAndOffersAnErrorVariableTheModelSolves) {
    PRJOverallControl::Record r = PRJOverallControl::defaultRecord();
    r.setInt32(F::SolverCoupling, 1);
    r.setInt32(F::StoreError, 1);
    r.setInt32(F::NetworkBlockCorrection, 1);
    r.setFloat(F::FanRelaxation, 0.25f);
    r.setInt32(F::VelocityUnit, 1);
    PRJOverallControl control(r);
    DisplayUnitRecord units;
    // Entry 37 of the display units supplies the temperature difference unit. Without a unit
    // record, as in the second fill below, the sheet shows index 0.
    units.units[37] = 1;
    Sheet sheet(nullptr, &group, nullptr, &host);
    control.initialiseDataSet(&sheet, &units, true);
    // Coupling 1 in the record is option 0 in the sheet, so the two codings are one apart.
    EXPECT_EQ(sheet.getSolverOption().getStoredValue(), 0u);  // segregated
    EXPECT_TRUE(sheet.getSwitch(Sheet::StoreError).getStoredValue());
    EXPECT_TRUE(sheet.getSwitch(Sheet::UseNetworkAssemblyBlockCorrection).getStoredValue());
    EXPECT_TRUE(sheet.getSwitch(Sheet::UseNetworkAssemblyBlockCorrection).isValid());
    EXPECT_DOUBLE_EQ(sheet.getNumber(Sheet::FanRelaxation).getStoredValue(), 0.25);
    EXPECT_EQ(sheet.getVelocityUnit().getStoredValue(), 1u);
    EXPECT_EQ(sheet.getTemperatureDifferenceUnit().getStoredValue(), 1u);
    EXPECT_EQ(sheet.getNumberOfIterations().getStoredValue(), 30);
    // Pressure is not solved: the temperature stands in, as an edit.
    EXPECT_EQ(sheet.getErrorVariable().getSelectedCode(), 4u);
    EXPECT_TRUE(sheet.getErrorVariable().isModified());
    EXPECT_TRUE(sheet.getErrorVariable().isEnabled());

    // The host is asked once for the process.
    Sheet again(nullptr, &group, nullptr, &host);
    control.initialiseDataSet(&again, nullptr, false);
    EXPECT_EQ(host.asked, 1);
    EXPECT_EQ(again.getTemperatureDifferenceUnit().getStoredValue(), 0u);
    EXPECT_FALSE(again.getMonitorPointSeparator().isEnabled());

    // A temperature that is solved is no edit.
    r.setInt32(F::StoreErrorVariable, 7);
    control.setData(r);
    Sheet solved(nullptr, &group, nullptr, &host);
    control.initialiseDataSet(&solved, nullptr, true);
    EXPECT_FALSE(solved.getErrorVariable().isModified());

    qardata::SystemGridDataSet other;
    // A sheet of another class and a null sheet are both ignored; the calls pass by returning.
    control.initialiseDataSet(&other, nullptr, true);
    control.initialiseDataSet(nullptr, nullptr, true);
}

TEST_F(OverallControlRecord, AppliesOnlyEditsRecordsFormerValuesAndTellsTheListenerOnce) {
    PRJOverallControl control;
    Sheet shown(nullptr, &group, &listener, &host);
    Sheet former(nullptr, &group, &listener, &host);
    PRJOverallControl::Record r = PRJOverallControl::defaultRecord();
    // Temperature is solved by this host, so filling the sheet makes no edit of its own. With the
    // default variable the replacement would count as one, and the first apply below would not be
    // silent.
    r.setInt32(F::StoreErrorVariable, 7);
    control.setData(r);
    control.initialiseDataSet(&shown, nullptr, true);
    control.initialiseDataSet(&former, nullptr, true);
    control.applyDataSet(&shown, &former);
    EXPECT_TRUE(listener.notices.empty());
    EXPECT_EQ(control.record(), r);

    ASSERT_TRUE(shown.getSwitch(Sheet::UseFreezeFlow).setValue(true));
    control.applyDataSet(&shown, &former);
    EXPECT_EQ(control.record().getInt32(F::FreezeFlow), 1);
    bool formerValue = true;
    // The former sheet receives the value from before the edit, marked as modified so that
    // applying that sheet would restore it.
    ASSERT_TRUE(former.getSwitch(Sheet::UseFreezeFlow).getModifiedValue(formerValue));
    EXPECT_FALSE(formerValue);
    ASSERT_EQ(listener.notices, (std::vector<std::string>{"overall"}));
    EXPECT_EQ(listener.records[0], &control);
}

TEST_F(OverallControlRecord, AppliesTheCouplingNumbersAndVariableInTheirRecordForms) {
    PRJOverallControl control;
    Sheet shown(nullptr, &group, &listener, &host);
    Sheet former(nullptr, &group, &listener, &host);
    control.initialiseDataSet(&shown, nullptr, true);
    // Option 0 has to arrive in the record as coupling 1, the reverse of the translation made when
    // the sheet is filled.
    ASSERT_TRUE(shown.getSolverOption().setValue(0));
    ASSERT_TRUE(shown.getNumber(Sheet::FanRelaxation).setValue(0.3));
    ASSERT_TRUE(shown.getOuterIteration().setValue(800));
    ASSERT_TRUE(shown.getSwitch(Sheet::UseDoublePrecisionSolver).setValue(true));
    shown.getErrorVariable().setModifiedValue(4);  // temperature
    control.applyDataSet(&shown, &former);
    EXPECT_EQ(control.record().getInt32(F::SolverCoupling), 1);
    EXPECT_FLOAT_EQ(control.record().getFloat(F::FanRelaxation), 0.3f);
    EXPECT_EQ(control.record().getInt32(F::OuterIterations), 800);
    EXPECT_EQ(control.record().getInt32(F::DoublePrecisionSolver), 1);
    EXPECT_EQ(control.record().getInt32(F::StoreErrorVariable), 7);
    int iterations = 0;
    ASSERT_TRUE(former.getOuterIteration().getModifiedValue(iterations));
    // 500 is the default count that the edit to 800 replaced.
    EXPECT_EQ(iterations, 500);
    // Five values were edited, yet the listener hears of them in a single notice.
    EXPECT_EQ(listener.notices.size(), 1u);

    // Sheets of another class change nothing.
    const PRJOverallControl::Record before = control.record();
    qardata::SystemGridDataSet other;
    // Both sheets are needed: a wrong class for the shown one or a null former one stops the apply
    // before it writes or notifies.
    control.applyDataSet(&other, &former);
    control.applyDataSet(&shown, nullptr);
    EXPECT_EQ(control.record(), before);
    EXPECT_EQ(listener.notices.size(), 1u);
}

}  // namespace
