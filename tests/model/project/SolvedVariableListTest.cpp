/*
 * Checks which variable ids SolvedVariableList derives from the model settings, in what order, and
 * what each entry takes from the control records. Settings holds the inputs; its ids() builds a
 * new list and walks it from firstId through nextId until 0, so a test can change one field and
 * compare the full sequence. The order is the list's own and not numeric: 19 comes before 7. The
 * last tests keep one list alive and look at walks by kind, rebuilding, terminators and the
 * settings of a single variable.
 */
#include "model/project/SolvedVariableList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/attributes/PRJFluidP.h"
#include "model/setup/PRJControlEntries.h"
#include "solution/SolutionVariableCatalogue.h"

namespace {

// Settings that switch nothing on: the tests turn on what they look at.
struct Settings {
    PRJModelData modelData;
    SolvedVariableList::TurbulenceRecord turbulence;
    SolvedVariableList::OverallControlRecord overall;
    PRJFluidP fluid;
    // This and phaseChange go to the list as plain numbers of their own, next to the records.
    std::int32_t regionFluid = 0;
    std::int32_t phaseChange = 0;

    Settings(int solutionType, int dimensionality) {
        PRJModelData::Record r;
        r.setInt32(PRJModelData::SolutionType, solutionType);
        r.setInt32(PRJModelData::Dimensionality, dimensionality);
        modelData.setData(r);
    }
    void setModel(std::size_t field, std::int32_t value) {
        // Starts from the current record and puts it back whole, so switches set by earlier calls
        // survive.
        PRJModelData::Record r = modelData.record();
        r.setInt32(field, value);
        modelData.setData(r);
    }
    // Concentrations are numbered from 1: n = 2 sets numbers 1 and 2. A further call starts at 1
    // again and does not append.
    void addConcentrations(int n, std::uint32_t solve, std::uint32_t reverse = 0) {
        for (int i = 0; i < n; ++i)
            modelData.setConcentration(static_cast<std::uint32_t>(i + 1), solve, nullptr, reverse);
    }
    std::vector<std::int32_t> ids() const {
        // Built anew on each call, so the result follows the fields as they are now.
        SolvedVariableList list(&fluid, turbulence, modelData, overall, regionFluid, phaseChange);
        std::vector<std::int32_t> result;
        // 0 ends the walk and so cannot be the id of a variable. An empty list gives 0 at once.
        for (std::int32_t id = list.firstId(); id != 0; id = list.nextId(id)) result.push_back(id);
        return result;
    }
};

using Ids = std::vector<std::int32_t>;

TEST(SolvedVariableList, SolutionTypeAndDimensionalityChooseTheSolvedFields) {
    EXPECT_EQ(Settings(2, 1).ids(), (Ids{7}));                  // temperature only
    EXPECT_EQ(Settings(1, 0).ids(), (Ids{1, 2, 3, 19, 30}));    // 2-D flow: no FlowAngle
    EXPECT_EQ(Settings(1, 1).ids(), (Ids{1, 2, 3, 4, 19, 29, 30}));
    // Type 0 joins the flow fields of type 1 with the temperature of type 2, and adds 32, which
    // neither of them has alone. Temperature goes in after Speed, not at the end.
    EXPECT_EQ(Settings(0, 1).ids(), (Ids{1, 2, 3, 4, 19, 7, 29, 32, 30}));
    // An unknown dimensionality keeps Speed but no pressure or velocities.
    EXPECT_EQ(Settings(1, 5).ids(), (Ids{19, 30}));
    EXPECT_EQ(Settings(3, 1).ids(), (Ids{}));
}

TEST(SolvedVariableList, OnlyFifteenConcentrationsAreSolved) {
    Settings s(2, 1);
    s.addConcentrations(16, 1);
    const Ids ids = s.ids();
    ASSERT_EQ(ids.size(), 1u + 15u + 1u);  // temperature, the concentrations, PercentSaturation
    // The ids come in two runs: 8 to 12 for the first five concentrations, then 84 to 93 for the
    // next ten. With temperature at index 0, the fifth is ids[5] = 12 and the sixth jumps to
    // ids[6] = 84. The sixteenth gets no id.
    EXPECT_EQ(ids[1], 8);
    EXPECT_EQ(ids[5], 12);
    EXPECT_EQ(ids[6], 84);
    EXPECT_EQ(ids[15], 93);
    EXPECT_EQ(ids.back(), 33);
}

TEST(SolvedVariableList, DensityFollowsFluidConcentrationsAndRegions) {
    Settings plain(1, 1);
    const Ids without = plain.ids();
    EXPECT_EQ(std::count(without.begin(), without.end(), 13), 0);

    Settings conc(1, 1);
    conc.addConcentrations(1, 1);
    const Ids withConc = conc.ids();
    EXPECT_EQ(std::count(withConc.begin(), withConc.end(), 13), 1);

    Settings region(1, 1);
    region.regionFluid = 1;
    const Ids withRegion = region.ids();
    // A region with its own fluid brings in both 13 and 14, although the main fluid is unchanged.
    EXPECT_EQ(std::count(withRegion.begin(), withRegion.end(), 13), 1);
    EXPECT_EQ(std::count(withRegion.begin(), withRegion.end(), 14), 1);

    Settings varying(1, 1);
    // A varying viscosity alone adds 14 but leaves 13 out, so the two ids have separate
    // conditions.
    varying.fluid.setViscosityType(1);
    const Ids withViscosity = varying.ids();
    EXPECT_EQ(std::count(withViscosity.begin(), withViscosity.end(), 13), 0);
    EXPECT_EQ(std::count(withViscosity.begin(), withViscosity.end(), 14), 1);
}

TEST(SolvedVariableList, TurbulenceModelAddsItsFieldsInOrder) {
    Settings s(1, 1);
    // The word at offset 0 switches turbulence on and the one at offset 12 picks the model. Model
    // 3 puts 5, 6, 16 and 15 between Speed and FlowAngle; model 2 puts only 15 there.
    s.turbulence.setInt32(0, 1);
    s.turbulence.setInt32(12, 3);
    EXPECT_EQ(s.ids(), (Ids{1, 2, 3, 4, 19, 5, 6, 16, 15, 29, 30}));
    s.turbulence.setInt32(12, 2);
    EXPECT_EQ(s.ids(), (Ids{1, 2, 3, 4, 19, 15, 29, 30}));
}

TEST(SolvedVariableList, FieldErrorNeedsItsVariableInTheList) {
    Settings s(2, 1);
    // The word at offset 20 asks for the field error and the one at offset 16 names its variable.
    // 7 is in the list, so 17 is added; once 1 is named, 17 is gone, and this is no error.
    s.overall.setInt32(20, 1);
    s.overall.setInt32(16, 7);
    EXPECT_EQ(s.ids(), (Ids{7, 17}));
    s.overall.setInt32(16, 1);  // pressure is not solved
    EXPECT_EQ(s.ids(), (Ids{7}));
}

TEST(SolvedVariableList, BlockCorrectionUnlessCoupled) {
    Settings s(2, 1);
    s.overall.setInt32(4, 2);
    s.overall.setInt32(8, 2);
    EXPECT_EQ(s.ids(), (Ids{7, 18}));
    // Coupling wins over the two block correction settings above, which are still in place, and
    // takes 18 out again.
    s.overall.setInt32(40, 2);
    EXPECT_EQ(s.ids(), (Ids{7}));
}

TEST(SolvedVariableList, MeltFractionNeedsTransientAndPhaseChange) {
    Settings s(2, 1);
    // Phase change alone adds nothing in a steady run. 111 appears once the run is transient too,
    // and goes when either condition is missing.
    s.phaseChange = 1;
    EXPECT_EQ(s.ids(), (Ids{7}));
    s.setModel(PRJModelData::SteadyTransient, 1);
    EXPECT_EQ(s.ids(), (Ids{7, 111}));
    s.phaseChange = 0;
    EXPECT_EQ(s.ids(), (Ids{7}));
}

TEST(SolvedVariableList, StorageSwitchesAddDerivedFields) {
    Settings s(0, 1);
    s.setModel(PRJModelData::StoreMassFlux, 1);
    s.setModel(PRJModelData::StoreHeatFlux, 1);
    s.setModel(PRJModelData::StoreMRT, 1);
    s.setModel(PRJModelData::SolveSolar, 1);
    s.addConcentrations(2, 1, 1);
    // The fields of the plain type 0 list keep their relative order, 19, 7, 29, 32, 30, with the
    // added ones placed between and after them. The two concentrations, 8 and 9, follow
    // temperature.
    EXPECT_EQ(s.ids(), (Ids{1, 2, 3, 4, 19, 7, 8, 9, 13, 20, 21, 22, 24, 25, 26, 28, 31, 34, 35, 29, 32, 33, 30, 66,
                            67, 68, 69, 65, 73}));
}

TEST(SolvedVariableList, KindWalksSkipOtherKinds) {
    Settings s(0, 1);
    SolvedVariableList list(&s.fluid, s.turbulence, s.modelData, s.overall, 0, 0);
    const int solved = SolutionVariableCatalogue::SolvedFlag;
    // Solved: pressure, velocities, temperature; Speed and the rest are stored only.
    EXPECT_EQ(list.countOfKind(solved), 5u);
    EXPECT_EQ(list.firstOfKind(solved), 1);
    // In the list 4 is followed by 19, which is not solved, so the walk passes over it and stops
    // at 7.
    EXPECT_EQ(list.nextOfKind(4, solved), 7);
    EXPECT_EQ(list.nextOfKind(7, solved), 0);
    // An id that is not of the kind gives 0 even with later variables of it.
    EXPECT_EQ(list.nextOfKind(19, solved), 0);
    // An id that is not in the list gives 0, the same answer as the end of the walk, so a caller
    // cannot tell the two apart.
    EXPECT_EQ(list.nextOfKind(500, solved), 0);
    EXPECT_EQ(list.nextId(30), 0);
    EXPECT_EQ(list.nextId(500), 0);
    EXPECT_TRUE(list.hasVariableOfKind(7, solved));
    EXPECT_FALSE(list.hasVariableOfKind(19, solved));
    // No concentration was added, so 8 is not in the list at all.
    EXPECT_FALSE(list.hasVariableOfKind(8, 12));
}

TEST(SolvedVariableList, SettersRebuildAndDropEarlierSettings) {
    Settings s(2, 1);
    SolvedVariableList list(&s.fluid, s.turbulence, s.modelData, s.overall, 0, 0);
    ASSERT_TRUE(list.addTerminator(PRJVarTerminator(20.0f, qarserial(5, 1, 2, 3), 7), "probe"));
    ASSERT_EQ(list.find(7)->terminators.size(), 1u);
    // The serial is written as four words of eight hex digits, last argument first: (5, 1, 2, 3)
    // becomes 3, 2, 1, 5.
    EXPECT_EQ(list.find(7)->terminators.front().serialText, "00000003000000020000000100000005");
    EXPECT_EQ(list.find(7)->terminators.front().name, "probe");

    s.setModel(PRJModelData::SolutionType, 0);
    // The setter builds the list again from the new data. Pressure appears, and temperature is a
    // new entry without the terminator added above, so terminators have to be added again after
    // such a call.
    list.setModelData(s.modelData);
    EXPECT_TRUE(list.contains(1));
    EXPECT_TRUE(list.find(7)->terminators.empty());
}

TEST(SolvedVariableList, TerminatorsNeedAKnownVariableAndARealMonitor) {
    Settings s(2, 1);
    SolvedVariableList list(&s.fluid, s.turbulence, s.modelData, s.overall, 0, 0);
    // Type 2 solves temperature only, so variable 1 has no entry that could take the terminator.
    EXPECT_FALSE(list.addTerminator(PRJVarTerminator(1.0f, qarserial(5, 1, 2, 3), 1), "absent variable"));
    EXPECT_FALSE(list.addTerminator(PRJVarTerminator(1.0f, qarserial(0, 0, 0, 0), 7), "null monitor"));
    // A missing name is accepted and stored as empty text; only the variable and the monitor are
    // required.
    EXPECT_TRUE(list.addTerminator(PRJVarTerminator(1.0f, qarserial(5, 1, 2, 3), 7), nullptr));
    EXPECT_EQ(list.find(7)->terminators.back().name, "");
}

TEST(SolvedVariableList, VariableSettingsComeFromTheControlEntries) {
    Settings s(0, 1);
    s.addConcentrations(1, 1);
    s.setModel(PRJModelData::SteadyTransient, 1);
    s.overall.setInt32(12, 1);  // flow frozen
    s.overall.setInt32(4, 2);   // pressure block correction
    s.overall.setInt32(32, 1);  // linear solver
    SolvedVariableList list(&s.fluid, s.turbulence, s.modelData, s.overall, 0, 0);

    PRJSolControl::Record sr;
    sr.setFloat(PRJSolControl::LinRelaxField, 0.7f);
    sr.setInt32(PRJSolControl::ErrorFrqField, 3);
    sr.setFloat(PRJSolControl::RelaxField, 0.5f);
    PRJVarControl::Record cr;
    cr.setInt32(PRJVarControl::FTSTypeField, 1);
    cr.setFloat(PRJVarControl::FTSValueField, 0.25f);
    // The two variables use this differently: 8 takes 0.01 as its termination value, while 1
    // belongs to the frozen flow and gets 1.0 instead.
    cr.setFloat(PRJVarControl::AutoResidual, 0.01f);
    cr.setInt32(PRJVarControl::InnerIterations, 9);
    cr.setInt32(PRJVarControl::TransientMonitoring, 1);
    SolvedVariableList::SettingsBlock settings;
    settings.setInt32(60, 2);

    ASSERT_TRUE(list.applyVariableSettings(1, PRJSolControl(sr), PRJVarControl(cr), s.modelData.record(), s.overall,
                                           settings));
    const SolutionVariable* p = list.find(1);
    // Freezing the flow clears the solved mark but leaves the variable in the list, so the other
    // settings are still filled in.
    EXPECT_EQ(p->solved, 0);
    EXPECT_EQ(p->transient, 1);
    EXPECT_EQ(p->transientMonitoring, 1);
    EXPECT_EQ(p->settingsFlag, 1);
    EXPECT_FLOAT_EQ(p->linearRelaxation, 0.7f);
    EXPECT_EQ(p->blockCorrection, 1);
    EXPECT_EQ(p->blockCorrectionCode, 5);
    EXPECT_EQ(p->errorFrequency, 3);
    EXPECT_EQ(p->solverCode, 4);
    EXPECT_FLOAT_EQ(p->falseTimeStep, 0.25f);
    EXPECT_FLOAT_EQ(p->terminationValue, 1.0f);  // frozen flow counts as converged
    EXPECT_FLOAT_EQ(p->relaxation, 0.5f);
    EXPECT_EQ(p->lastSetting, 9);

    // The same control records go to a concentration. It is no flow variable, so it stays solved,
    // and the block correction set for pressure does not reach it. Its limits are those of a
    // fraction, 0 to 1.
    ASSERT_TRUE(list.applyVariableSettings(8, PRJSolControl(sr), PRJVarControl(cr), s.modelData.record(), s.overall,
                                           settings));
    const SolutionVariable* c = list.find(8);
    EXPECT_EQ(c->solved, 1);
    EXPECT_FLOAT_EQ(c->lowerLimit, 0.0f);
    EXPECT_FLOAT_EQ(c->upperLimit, 1.0f);
    EXPECT_FLOAT_EQ(c->terminationValue, 0.01f);
    EXPECT_EQ(c->blockCorrection, 0);

    // The run is transient but phase change is 0, so 111 is not in the list. The call then returns
    // false, and the caller has to check that.
    EXPECT_FALSE(list.applyVariableSettings(111, PRJSolControl(sr), PRJVarControl(cr), s.modelData.record(),
                                            s.overall, settings));
}

}  // namespace
