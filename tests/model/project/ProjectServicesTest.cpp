/*
 * Checks the project's solver set-up and a number of its plain queries. SolverFixture puts a fluid
 * into the attribute lists; once a test sets it as the domain fluid, the project derives its
 * solved variables from the model data and the overall control, and then makes the control and
 * initial-value entries that belong to them. Settings that shape the variables therefore have to
 * be in place before setDomainFluid is called. The ProjectQueries tests need no fluid and cover
 * flags, serials and searches by name or type.
 */
#include "model/project/Project.h"

#include <gtest/gtest.h>

#include <utility>

#include <memory>
#include <string>
#include <vector>

#include "model/assemblies/PRJAssembly.h"
#include "model/attributes/PRJFluidP.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/objects/PRJCutOut.h"
#include "model/objects/PRJOverAll.h"
#include "model/project/PRJGeometricModel.h"
#include "model/project/ProjectAttributeLists.h"
#include "model/project/SolvedVariableList.h"
#include "model/project/VariableControlHelper.h"
#include "ProjectTestSupport.h"

namespace {

// A standard project whose domain carries a fluid, with a temperature-only
// steady model.
struct SolverFixture : ::testing::Test {
    Project project{0xFFFFFFFFu};
    PRJFluidP* fluid = nullptr;

    void SetUp() override {
        // The position of the variable walk is reset through a free function and not through the
        // project, so each test starts it afresh and does not depend on the tests before it.
        qarcore::testing::resetVariableCursor();
        auto f = std::make_unique<PRJFluidP>();
        // The pointer is taken before the move, after which the attribute lists own the fluid. It
        // is not on the domain yet: the tests do that themselves with setDomainFluid.
        fluid = f.get();
        project.getAttributeLists()->add(std::move(f));
        PRJModelData::Record r = project.getPRJModelData()->record();
        r.setInt32(PRJModelData::SolutionType, 0);
        project.getPRJModelData()->setData(r);
    }
    // Changes one field in a copy of the current record and writes the whole back, so the other
    // settings keep their values.
    void setOverall(std::size_t field, std::int32_t value) {
        PRJOverallControl::Record r = project.getPRJOverallControl()->record();
        r.setInt32(field, value);
        project.getPRJOverallControl()->setData(r);
    }
    std::vector<std::int32_t> walk(std::int32_t kind) {
        std::vector<std::int32_t> ids;
        const std::int32_t n = project.getNumberOfVariables(kind);
        // The first call passes false to start the walk and the later ones true to continue it.
        // For a count of 3 the flags are false, true, true.
        for (std::int32_t i = 0; i < n; ++i) ids.push_back(project.getVariable(kind, i != 0));
        return ids;
    }
};

TEST_F(SolverFixture, RefreshNeedsADomainFluid) {
    EXPECT_EQ(project.refreshVariables(), 0);
    EXPECT_EQ(project.getStatusCode(), 4);
    EXPECT_EQ(project.getSolvedVariableList(), nullptr);
    // Without a variable list the count and the walk answer 0, so callers need no check of their
    // own before they ask.
    EXPECT_EQ(project.getNumberOfVariables(2), 0);
    EXPECT_EQ(project.getVariable(2, false), 0);

    // A serial that belongs to no fluid is refused with status 2 and leaves the domain without
    // one.
    EXPECT_EQ(project.setDomainFluid(qarserial(777, 1, 1, 1)), 0);
    EXPECT_EQ(project.getStatusCode(), 2);
    EXPECT_EQ(project.getDomainFluid(), nullptr);
}

TEST_F(SolverFixture, SettingTheDomainFluidBuildsVariablesAndTheirEntries) {
    // Set before the fluid, because the entries take their display unit when they are made. The
    // index 4 and the value 2 come back below as the unit class and the unit of the temperature
    // entry.
    project.getDisplayUnitRecord().units[4] = 2;  // temperatures shown in a unit of their own
    ASSERT_EQ(project.setDomainFluid(exchangeSerialOf(*fluid)), 1);
    EXPECT_EQ(project.getDomainFluid(), fluid);
    ASSERT_NE(project.getSolvedVariableList(), nullptr);
    // Solver-control entries for the relaxed variables, variable-control
    // entries for the solved ones, initial values for the stored ones.
    EXPECT_EQ(project.getSolControls().size(), 5u);
    EXPECT_EQ(project.getVarControls().size(), 5u);
    EXPECT_EQ(project.getVarControls()[4]->getVariableId(), 7);
    const std::size_t initialValues = project.getInitVarList()->size();
    EXPECT_GT(initialValues, 0u);
    // The new entries start from the default records.
    EXPECT_EQ(project.getVarControls()[4]->record().getUInt32(PRJVarControl::InnerIterations), 100u);
    EXPECT_FLOAT_EQ(project.getSolControls()[0]->record().getFloat(PRJSolControl::RelaxField), 1.0f);
    const PRJInitVar* temperature = project.getInitVarList()->find(7);
    ASSERT_NE(temperature, nullptr);
    EXPECT_EQ(temperature->record().getUInt32(PRJInitVar::UnitClass), 4u);
    EXPECT_EQ(temperature->record().getUInt32(PRJInitVar::Unit), 2u);

    // A second pass adds nothing and keeps the records.
    PRJSolControl::Record edited = project.getSolControls()[0]->record();
    // Differs from the default of 1.0, so an entry made anew by the second pass would give itself
    // away.
    edited.setFloat(PRJSolControl::RelaxField, 0.3f);
    project.getSolControls()[0]->setFromRecord(edited);
    project.ensureVariableEntries();
    EXPECT_EQ(project.getSolControls().size(), 5u);
    EXPECT_EQ(project.getInitVarList()->size(), initialValues);
    EXPECT_FLOAT_EQ(project.getSolControls()[0]->record().getFloat(PRJSolControl::RelaxField), 0.3f);
}

TEST_F(SolverFixture, InitialValuesLeaveOutTheMeltFraction) {
    // The model data and the phase-change material both come before setDomainFluid, which builds
    // the variable list from them.
    PRJModelData::Record r = project.getPRJModelData()->record();
    r.setInt32(PRJModelData::SolutionType, 2);
    r.setInt32(PRJModelData::SteadyTransient, 1);
    project.getPRJModelData()->setData(r);
    PRJMaterialP::Record m;
    m.setInt32(PRJMaterialP::phaseChangeOffset, 1);
    project.getAttributeLists()->add(std::make_unique<PRJMaterialP>(m));
    EXPECT_EQ(project.hasPhaseChangeMaterial(), 1);
    ASSERT_EQ(project.setDomainFluid(exchangeSerialOf(*fluid)), 1);
    // The stray 99 shows that the call replaces the contents of the vector and does not append to
    // them.
    std::vector<std::int32_t> ids{99};
    project.getVariableControl()->collectInitialValueVariables(ids);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{7}));
    // The melt fraction is solved for, so it is in the list, but it gets no initial value.
    EXPECT_TRUE(project.getSolvedVariableList()->contains(111));
}

TEST_F(SolverFixture, KindTenCountAndWalkAgreeWhateverTheBlockCorrection) {
    struct Row { int pressureType; int temperatureType; int coupling; };
    const Row rows[] = {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {2, 2, 0}, {0, 2, 2}};
    for (const Row& r : rows) {
        setOverall(4, r.pressureType);
        setOverall(8, r.temperatureType);
        setOverall(40, r.coupling);
        // Setting the same fluid again rebuilds the variables for the settings of this row.
        ASSERT_EQ(project.setDomainFluid(exchangeSerialOf(*fluid)), 1);
        const std::vector<std::int32_t> walked = walk(10);
        // Everything stored, with the block field only when the pressure is
        // block-corrected.
        std::vector<std::int32_t> expected;
        const SolvedVariableList& list = *project.getSolvedVariableList();
        // A 0 ends the walk, as it does in getVariable. In the row {0, 2, 0} the id 18 is left out
        // although the temperature type is 2, while {2, 0, 0} keeps it if it is listed, because
        // the pressure type alone decides.
        for (std::int32_t id = list.firstOfKind(10); id != 0; id = list.nextOfKind(id, 10))
            if (id != 18 || r.pressureType == 2) expected.push_back(id);
        EXPECT_EQ(walked, expected) << r.pressureType << r.temperatureType << r.coupling;
        EXPECT_EQ(project.getVariable(10, true), 0);  // nothing after the last
    }
}

TEST_F(SolverFixture, InitialValueEntriesAreMadeOnceAndPruned) {
    VariableControlHelper* helper = project.getVariableControl();
    PRJInitVar* entry = helper->getInitialValueEntry(7);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(helper->getInitialValueEntry(7), entry);
    EXPECT_EQ(helper->getInitialValueList()->size(), 1u);
    // With no solved variables, no entry has a variable to belong to, so the one for 7 goes. The
    // pointer entry must not be used after this.
    helper->pruneInitialValues();  // no solved variables yet
    EXPECT_EQ(helper->getInitialValueList()->size(), 0u);
}

TEST_F(SolverFixture, VarControlIsFoundOrMadeByVariable) {
    const std::int32_t id = 7;
    PRJVarControl* made = project.findOrCreateVarControl(&id);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(project.findOrCreateVarControl(&id), made);
    EXPECT_EQ(project.findOrCreateVarControl(nullptr), nullptr);
    EXPECT_EQ(project.getVarControlRecord(7).getInt32(PRJVarControl::VariableId), 7);
    // A variable without an entry answers with its default record; a made
    // entry starts from it too.
    const PRJVarControl::Record absent = project.getVarControlRecord(1);
    EXPECT_EQ(absent.getUInt32(PRJVarControl::VariableId), 1u);
    EXPECT_EQ(absent.getUInt32(PRJVarControl::InnerIterations), 50u);
    EXPECT_FLOAT_EQ(absent.getFloat(PRJVarControl::TRuserValField), 1e-10f);
    EXPECT_EQ(made->record().getUInt32(PRJVarControl::InnerIterations), 100u);
    const PRJSolControl::Record solver = project.getSolControlRecord(1);
    EXPECT_EQ(solver.getUInt32(PRJSolControl::VariableId), 1u);
    EXPECT_FLOAT_EQ(solver.getFloat(PRJSolControl::LinRelaxField), 1.0f);
    EXPECT_FLOAT_EQ(solver.getFloat(PRJSolControl::RelaxField), 1.0f);
}

TEST(ProjectQueries, FlagsAccessorsAndSearches) {
    Project p(0xFFFFFFFFu);
    EXPECT_EQ(p.isModified(), 0);
    p.setChangeFlagA(1);
    EXPECT_EQ(p.isModified(), 1);
    // The query answers with 1 and does not pass on the 3 that was set.
    p.setChangeFlagB(3);
    EXPECT_EQ(p.isGeometryModified(), 1);
    EXPECT_EQ(p.getDomain(), p.getDomain());
    EXPECT_EQ(p.getDomain()->getObjectType(), 10);

    PRJModelData::Record r = p.getPRJModelData()->record();
    // Stays in r while the loop below writes the record again and again, so the flag at 164 still
    // reads 1 afterwards and its neighbour at 168 reads 0.
    r.setInt32(164, 1);
    // The radiation field: 0 on, 1 off, 2 on with high accuracy.
    for (const auto& [code, on] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{2, 1}, std::pair{5, 0}}) {
        r.setInt32(PRJModelData::Radiation, code);
        p.getPRJModelData()->setData(r);
        EXPECT_EQ(p.isRadiationOn(), on) << code;
    }
    EXPECT_EQ(p.getModelDataFlag164(), 1);
    EXPECT_EQ(p.getModelDataFlag168(), 0);
    EXPECT_TRUE(p.updateModelDataFlag84());
    EXPECT_EQ(p.getPRJModelData()->record().getInt32(84), 1);

    // Called for its effect: it makes sure that the copper material exists. The search then needs
    // the full name, as "Copper" alone finds nothing.
    p.getCopperMaterial();
    EXPECT_EQ(p.findMaterialByName("Copper"), nullptr);
    EXPECT_NE(p.findMaterialByName("Copper (Pure)"), nullptr);

    const qarserial fresh(4321, 5, 6, 7);
    p.setSerial(fresh);
    EXPECT_TRUE(p.hasSerial(fresh));
    // An all-zero serial is ignored, so the project keeps the one it was given before.
    p.setSerial(qarserial(0, 0, 0, 0));
    EXPECT_TRUE(p.hasSerial(fresh));

    p.setAuxFlag(true);
    EXPECT_TRUE(p.getAuxFlag());
}

TEST(ProjectQueries, CollectsObjectsByTypeUnderTheRightAssembly) {
    Project p(0xFFFFFFFFu);
    auto* rack = new PRJAssembly();
    p.insertObject(nullptr, rack);
    p.insertObject(rack, new PRJCutOut());
    p.insertObject(nullptr, new PRJCutOut());
    // The null entry has to disappear, which shows that the collection starts by clearing the
    // queue. Type 12 then gives two cut-outs, one inside the rack and one directly under the root.
    std::deque<PRJTransfObj*> out{nullptr};
    p.collectObjectsOfType(out, 12);
    EXPECT_EQ(out.size(), 2u);
    p.collectObjectsOfType(out, 10);  // the domain lives in the system assembly
    EXPECT_TRUE(out.empty());
    // Only the rack is counted; the root assembly itself is not among the results.
    p.collectObjectsOfType(out, 5);
    EXPECT_EQ(out.size(), 1u);
}

}  // namespace
