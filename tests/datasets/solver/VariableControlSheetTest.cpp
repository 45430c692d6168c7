/*
 * Tests the sheet that holds solver settings and initial values per variable: how rows are
 * numbered and laid out, which of them open for the selected variable, which values they accept
 * and how units are shared. A variable with rows has one VariableData and one InitialVariableData
 * block, looked up by variable number, while the units belong to the sheet. Values go in first;
 * setCurrentVariable then works out the enabled rows from them. FakeVariableRecords plays the
 * stored records, filling a sheet and telling its listener about an applied initial value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "datasets/solver/InitialVariableData.h"
#include "datasets/solver/VariableControlDataSet.h"
#include "datasets/solver/VariableData.h"
#include "properties/Group.h"
#include "properties/SplitterProperty.h"
#include "tests/datasets/solver/SolverSheetSupport.h"

namespace {

using qardata::InitialVariableData;
using qardata::Property;
using qardata::VariableControlDataSet;
using qardata::VariableData;

// The ids of the enabled solver-setting rows of a sheet.
std::set<unsigned> enabledIds(VariableControlDataSet& sheet) {
    // The id window leaves out the sheet's own units and choices as well as the initial value
    // rows, so the enabling rules are compared on the settings alone.
    std::set<unsigned> ids;
    std::vector<Property*> all;
    sheet.getProperties(all);
    for (Property* p : all)
        if (p->isEnabled() && p->getId() >= VariableData::firstId && p->getId() < InitialVariableData::firstId)
            ids.insert(p->getId());
    return ids;
}

// Cases give ids as they stand in the first block, and the offset moves them to another one. For
// row 4 it is 4 * 18 = 72, so 6434 becomes 6506.
std::set<unsigned> idsOf(std::initializer_list<unsigned> relative, unsigned offset) {
    std::set<unsigned> ids;
    for (unsigned id : relative) ids.insert(id + offset);
    return ids;
}

TEST(VariableControlSheet, BuildsTheRowsOfEveryVariableButTheMeltFraction) {
    qardata::Group group("solver");
    RecordingListener listener;
    int host = 0;
    VariableControlDataSet sheet(&host, &group, &listener);
    EXPECT_EQ(sheet.getOwner(), &host);
    EXPECT_EQ(sheet.getChangeListener(), &listener);
    ASSERT_EQ(sheet.getVariableData().size(), 27u);
    ASSERT_EQ(sheet.getInitialVariableData().size(), 27u);
    EXPECT_EQ(sheet.currentVariable, 1u);

    // The sheet's own ids run from 6400 to 6416: 15 units first, then the two rows checked after
    // the loop.
    for (unsigned slot = 0; slot < 15; ++slot)
        EXPECT_EQ(sheet.getProperty(6400 + slot), &sheet.getUnit(static_cast<VariableControlDataSet::UnitSlot>(slot)));
    EXPECT_EQ(sheet.getProperty(6415), &sheet.getVariableChoice());
    EXPECT_EQ(sheet.getProperty(6416), &sheet.getAllInitialValues());
    std::vector<Property*> all;
    sheet.getProperties(all);
    for (Property* p : all) {
        // This unit can be reached by its slot but is not in the id map, so code that walks
        // getProperties does not meet it.
        EXPECT_NE(p, &sheet.getUnit(VariableControlDataSet::ViscositySlot));
        EXPECT_TRUE(p->isEnabled()) << p->getId();
    }

    // The last variable's block, and no row id among the sheet's own.
    VariableData& potential = *sheet.getVariableData()[26];
    // Each block takes 18 ids, counted from 6417. Row 26 therefore starts at 6417 + 26 * 18 =
    // 6885, and its relaxation, the last id of the block, is 6902.
    EXPECT_EQ(potential.getName(), "potential");
    EXPECT_EQ(potential.innerIterations().getId(), 6885u);
    EXPECT_EQ(potential.linearRelaxation().getId(), 6902u);
    for (const auto& data : sheet.getVariableData())
        EXPECT_GT(data->innerIterations().getId(), 6416u);

    InitialVariableData& viscosity = *sheet.getInitialVariableData()[25];
    // Initial value blocks take four ids each, counted from 7441, so row 25 starts at 7441 + 100 =
    // 7541. The third id of a block is left unregistered, which is why the lookups from 7443 in
    // steps of four find nothing.
    EXPECT_EQ(viscosity.getInitialValue().getId(), 7541u);
    EXPECT_EQ(viscosity.getValueProperty()->getId(), 7542u);
    EXPECT_EQ(viscosity.getSolutionSet().getId(), 7544u);
    EXPECT_EQ(viscosity.getSolutionSet().getSecondName(), "viscosity");
    EXPECT_EQ(viscosity.getSolutionSet().getType(), 19u);
    for (unsigned row = 0; row < 27; ++row) EXPECT_EQ(sheet.getProperty(7443 + 4 * row), nullptr);

    // Every separator is a row of the sheet, one of them alone in the map.
    unsigned separatorsInMap = 0;
    for (Property* p : all)
        if (dynamic_cast<qardata::SplitterProperty*>(p)) ++separatorsInMap;
    EXPECT_EQ(separatorsInMap, 1u);
}

TEST(VariableControlSheet, AppendsItsSixHundredAndTwentyFiveRowsOnEveryFill) {
    qardata::Group group("solver");
    VariableControlDataSet sheet(nullptr, &group, nullptr);
    // A fill only appends, so the second one doubles the group to 1250 rows. Whoever refills a
    // group has to clear it first.
    sheet.fillPropertySheet(nullptr);
    ASSERT_EQ(group.getMembers().size(), 625u);
    EXPECT_EQ(group.getMembers()[1], &sheet.getVariableChoice());
    EXPECT_EQ(group.getMembers()[2], &sheet.getVariableData()[0]->innerIterations());
    EXPECT_EQ(group.getMembers()[543], &sheet.getAllInitialValues());
    sheet.fillPropertySheet(nullptr);
    EXPECT_EQ(group.getMembers().size(), 1250u);
    // The group is declared before the sheet and so outlives it, while its members point at the
    // sheet's rows. Clearing drops those pointers before the rows are destroyed.
    group.clearMembers();

    VariableControlDataSet unshown(nullptr, nullptr, nullptr);
    unshown.fillPropertySheet(nullptr);  // no group: nothing to append to
}

TEST(VariableControlSheet, ACopyServesTheSameGroupOwnerAndListenerWithoutTheValues) {
    qardata::Group group("solver");
    RecordingListener listener;
    int host = 0;
    VariableControlDataSet sheet(&host, &group, &listener);
    sheet.currentVariable = 7;
    sheet.getVariableData()[0]->linearRelaxation().initialise(0.5);
    // The copy gets the owner, group and listener but none of the content: the selected variable
    // is back at 1 and the relaxation of 0.5 is unset. It needs a fill of its own.
    std::unique_ptr<qardata::DataSet> made(sheet.createNew());
    auto* copy = dynamic_cast<VariableControlDataSet*>(made.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getOwner(), &host);
    EXPECT_EQ(copy->getChangeListener(), &listener);
    EXPECT_EQ(copy->currentVariable, 1u);
    EXPECT_EQ(copy->getVariableData()[0]->linearRelaxation().getState(), qardata::StateUnset);
    copy->fillPropertySheet(nullptr);
    EXPECT_EQ(group.getMembers().size(), 625u);
    group.clearMembers();
}

TEST(VariableControlSheet, EnablesOnlyTheRowsOfTheSelectedVariable) {
    struct Case {
        unsigned variable;
        int row;  // -1: none
    };
    // Variable numbers are not row numbers: 7 is row 4 and 84 is row 10. A number without rows,
    // such as 111 for the melt fraction, closes the rows of all variables and makes both lookups
    // return null.
    for (const Case& c : {Case{7, 4}, Case{8, 5}, Case{84, 10}, Case{1, 0}, Case{111, -1}, Case{999, -1},
                          Case{0, -1}, Case{0xFFFFFFFFu, -1}}) {
        VariableControlDataSet sheet(nullptr, nullptr, nullptr);
        sheet.getVariableData()[4]->linearRelaxation().initialise(0.7);
        // Selecting a variable changes which rows are enabled but not currentVariable, which stays
        // at 1. Code that fills the sheet sets that field itself.
        sheet.setCurrentVariable(c.variable);
        EXPECT_EQ(sheet.currentVariable, 1u);
        for (unsigned row = 0; row < 27; ++row) {
            const bool shown = static_cast<int>(row) == c.row;
            EXPECT_EQ(sheet.getVariableData()[row]->innerIterations().isEnabled(), shown && row != 0 ? true : shown)
                << c.variable << " row " << row;
            EXPECT_EQ(sheet.getInitialVariableData()[row]->getInitialValue().isEnabled(), shown)
                << c.variable << " row " << row;
        }
        EXPECT_EQ(sheet.variableDataFor(c.variable) != nullptr, c.row >= 0) << c.variable;
        EXPECT_EQ(sheet.initialVariableDataFor(c.variable) != nullptr, c.row >= 0) << c.variable;
    }
}

// The rows a variable offers by its types, its residual kind and its relaxation.
struct EnablingCase {
    unsigned variable;
    unsigned falseTimeStepType;
    unsigned residualType;
    // Unit class of the residual; it decides which of the five value pairs is offered.
    int residualClass;
    // A value of 1.0 keeps the relaxation row closed, and the other values used here open it.
    double relaxation;
    std::initializer_list<unsigned> enabled;  // ids less the offset
};

TEST(VariableControlSheet, AppliesTheEnablingRulesOfTheShownVariable) {
    // In the first block the residual value pairs start at 6424, automatic before user. Class 5
    // uses pair 0, so type 0 opens 6424 and type 1 opens 6425. Class 12 uses pair 2, which gives
    // 6424 + 2 * 2 = 6428, and 6429 for the user value. The relaxation is 6434 and may open even
    // for a variable that is not solved for.
    const EnablingCase cases[] = {
        // Pressure: no false time step.
        {1, 0, 0, 5, 1.0, {6417, 6422, 6423, 6424}},
        // Temperature with automatic values, then with user values.
        {7, 0, 0, 5, 1.0, {6417, 6418, 6419, 6420, 6422, 6423, 6424}},
        {7, 1, 1, 5, 0.7, {6417, 6418, 6421, 6422, 6425, 6434}},
        // A residual in force shows pair 2 only.
        {7, 0, 0, 12, 0.0, {6417, 6418, 6419, 6420, 6422, 6423, 6428, 6434}},
        {7, 0, 1, 12, 1.0, {6417, 6418, 6419, 6420, 6422, 6429}},
        // Not solved for: at most the relaxation.
        {15, 1, 1, 5, 0.7, {6434}},
        {13, 0, 0, 5, 1.0, {}},
        {14, 0, 0, 5, 0.2, {6434}},
    };
    for (const EnablingCase& c : cases) {
        VariableControlDataSet sheet(nullptr, nullptr, nullptr);
        VariableData* data = sheet.variableDataFor(c.variable);
        ASSERT_NE(data, nullptr);
        data->falseTimeStepType().initialise(c.falseTimeStepType);
        data->terminationResidualsType().initialise(c.residualType);
        data->residualUnitKind.setFromCode(c.residualClass);
        data->linearRelaxation().initialise(c.relaxation);
        // Selection comes last because it derives the enabled rows from the values filled above.
        sheet.setCurrentVariable(c.variable);
        const unsigned offset = 18 * data->getRow();
        EXPECT_EQ(enabledIds(sheet), idsOf(c.enabled, offset)) << c.variable << " " << c.residualClass;
    }
}

TEST(VariableControlSheet, AnUnknownResidualClassKeepsThePreviousKind) {
    VariableControlDataSet sheet(nullptr, nullptr, nullptr);
    VariableData& data = *sheet.variableDataFor(7);
    data.residualUnitKind.setFromCode(57);
    // Class 3 has no residual kind, so the one set by 57 stays in force and its pair, number 4, is
    // the one enabled. Pairs count from 0 to 4, and an index outside that range gives null.
    data.residualUnitKind.setFromCode(3);
    data.terminationResidualsType().initialise(0);
    sheet.setCurrentVariable(7);
    EXPECT_TRUE(data.terminationResidualsValue(4, false)->isEnabled());
    EXPECT_FALSE(data.terminationResidualsValue(0, false)->isEnabled());
    EXPECT_EQ(data.terminationResidualsValue(5, false), nullptr);
    EXPECT_EQ(data.terminationResidualsValue(-1, true), nullptr);
}

TEST(VariableControlSheet, RefusesUserValuesOutsideTheirLimits) {
    VariableControlDataSet sheet(nullptr, nullptr, nullptr);
    VariableData& temperature = *sheet.variableDataFor(7);
    EXPECT_EQ(temperature.innerIterations().getStoredValue(), 0);  // below its limit until filled
    struct Case {
        const char* what;
        bool accepted;
        bool result;
    };
    // The setValue calls run in order while this array is initialised; the loop below only
    // compares their results. Iterations go from 1 to 32767. An automatic step may be negative,
    // while a user step of 1e-16 is already too small. Concentrations stay within 0 and 1, a cap
    // the temperature does not have.
    const Case cases[] = {
        {"inner 1", true, temperature.innerIterations().setValue(1)},
        {"inner 32767", true, temperature.innerIterations().setValue(32767)},
        {"inner 0", false, temperature.innerIterations().setValue(0)},
        {"inner 32768", false, temperature.innerIterations().setValue(32768)},
        {"residual 1e15", true, temperature.terminationResidualsValue(0, true)->setValue(1e15)},
        {"residual 1e16", false, temperature.terminationResidualsValue(0, true)->setValue(1e16)},
        {"residual 0", false, temperature.terminationResidualsValue(3, true)->setValue(0.0)},
        {"step 1e-16", false, temperature.falseTimeStepValue(true).setValue(1e-16)},
        {"automatic step -3", true, temperature.falseTimeStepValue(false).setValue(-3.0)},
        {"relaxation 1", true, temperature.linearRelaxation().setValue(1.0)},
        {"relaxation 1.1", false, temperature.linearRelaxation().setValue(1.1)},
        {"concentration 1", true, sheet.initialVariableDataFor(8)->getValueProperty()->setValue(1.0)},
        {"concentration 1.5", false, sheet.initialVariableDataFor(93)->getValueProperty()->setValue(1.5)},
        {"concentration -0.1", false, sheet.initialVariableDataFor(84)->getValueProperty()->setValue(-0.1)},
        {"temperature 5000", true, sheet.initialVariableDataFor(7)->getValueProperty()->setValue(5000.0)},
    };
    for (const Case& c : cases) EXPECT_EQ(c.result, c.accepted) << c.what;
    EXPECT_EQ(sheet.initialVariableDataFor(16)->getValueProperty()->getUnitProxy(), nullptr);
    EXPECT_NE(sheet.initialVariableDataFor(7)->getValueProperty()->getUnitProxy(), nullptr);
    EXPECT_TRUE(temperature.falseTimeStepValue(false).getFlag());
    EXPECT_FALSE(temperature.falseTimeStepValue(true).getFlag());
}

TEST(VariableControlSheet, DampingSlidersStartSetAtOneAndOnlyMoveWhenFilled) {
    VariableControlDataSet sheet(nullptr, nullptr, nullptr);
    VariableData& data = *sheet.variableDataFor(2);
    qardata::BoundedDoubleValue& step = data.falseTimeStepDamping();
    EXPECT_EQ(step.getState(), qardata::StateSet);
    // At the points checked, the position is the value plus 19: the starting 1.0 sits at 20 and
    // 5.0 at 24. The last of the 39 positions is 38.
    EXPECT_EQ(step.getPosition(), 20u);
    EXPECT_EQ(step.getPositionCount(), 39u);
    EXPECT_FALSE(step.getDisplayFlag());
    EXPECT_TRUE(step.getMarkFlag());
    std::vector<unsigned> marks;
    data.terminationResidualsDamping().getMarkedPositions(marks);
    EXPECT_EQ(marks, (std::vector<unsigned>{0, 19, 28}));
    EXPECT_EQ(data.terminationResidualsDamping().getPositionCount(), 29u);

    data.setFalseTimeStepDamping(5.0);
    EXPECT_EQ(step.getPosition(), 24u);
    // Filling moves the slider but leaves the stored value at 1.0, so the filled damping can be
    // read from the position alone.
    EXPECT_DOUBLE_EQ(step.getStoredValue(), 1.0);
    // Values off the scale sit at its ends.
    data.setTerminationResidualsDamping(40.0);
    EXPECT_EQ(data.terminationResidualsDamping().getPosition(), 28u);
    data.setTerminationResidualsDamping(-40.0);
    EXPECT_EQ(data.terminationResidualsDamping().getPosition(), 0u);
}

TEST(VariableControlSheet, DampingsThatAreNoNumberOrPositionsPastTheScaleStayOnIt) {
    VariableControlDataSet sheet(nullptr, nullptr, nullptr);
    VariableData& data = *sheet.variableDataFor(7);
    data.setFalseTimeStepDamping(std::nan(""));
    // A NaN has no place on the scale and ends up at the lowest position instead of an undefined
    // one.
    EXPECT_EQ(data.falseTimeStepDamping().getPosition(), 0u);
    EXPECT_DOUBLE_EQ(data.falseTimeStepDamping().getStoredValue(), 1.0);
    EXPECT_DOUBLE_EQ(data.falseTimeStepDamping().valueAtPosition(1000), 19.0);
    // Positions are numbered from 0, so 29, the count, is the first one past the end. It reads as
    // the top value, the one at position 28.
    EXPECT_DOUBLE_EQ(data.terminationResidualsDamping().valueAtPosition(29), 9.0);
    // A relaxation that is no number is offered for editing.
    data.linearRelaxation().initialise(std::nan(""));
    sheet.setCurrentVariable(7);
    // The row is closed for a relaxation of 1.0, and NaN is unequal to every number, so it counts
    // as a value to edit.
    EXPECT_TRUE(data.linearRelaxation().isEnabled());
}

// A variable's records as the project's handler fills them: every other
// variable first, the shown one last, the shared units by initialise.
struct FakeVariableRecords {
    unsigned variable;
    unsigned timeUnit;
    int residualClass;
    unsigned residualUnit;
    float relaxation;
    PRJInitVar* entity = nullptr;

    void fill(VariableControlDataSet& sheet) const {
        // The block is looked up through this field further down, so it has to be set first.
        sheet.currentVariable = variable;
        sheet.getUnit(VariableControlDataSet::TimeSlot).initialise(timeUnit);
        // Shared units are filled before the early return, so the melt fraction has a say in them
        // although it has no rows. A class without a residual unit gives null and is passed over.
        if (qardata::UnitEnum* unit = sheet.residualUnitOfClass(residualClass)) unit->initialise(residualUnit);
        VariableData* data = sheet.currentVariableData();
        if (!data) return;  // the melt fraction has no rows to fill
        data->residualUnitKind.setFromCode(residualClass);
        data->linearRelaxation().initialise(relaxation);
    }
    // The initial value's apply, told to the listener of the rows' sheet.
    bool applyInitialValue(VariableControlDataSet& edited) const {
        InitialVariableData* rows = edited.initialVariableDataFor(variable);
        double value = 0;
        if (!rows || !rows->getValueProperty()->getModifiedValue(value)) return false;
        // The listener is found through the sheet that owns the rows and may be null. It hears of
        // the change only once a modified value has been found, so an unedited row stays silent.
        if (SolverControlChangeListener* l = rows->getDataSet()->getChangeListener()) l->initialVariableChanged(entity);
        return true;
    }
};

TEST(VariableControlSheet, SharedUnitsKeepTheFirstFilledRecordsIndex) {
    const FakeVariableRecords pressure{1, 2, 14, 1, 0.7f};
    const FakeVariableRecords temperature{7, 1, 5, 3, 1.0f};
    const FakeVariableRecords melt{111, 3, 12, 2, 0.5f};
    VariableControlDataSet sheet(nullptr, nullptr, nullptr);
    // The time unit is given index 2, then 3, then 1, and the first stays, although the variable
    // shown is filled last. The residual units do not collide, as the three classes differ: 14
    // sets the mass flow rate, 12 the force and 5 the power.
    for (const FakeVariableRecords* r : {&pressure, &melt, &temperature}) r->fill(sheet);
    sheet.setCurrentVariable(7);
    EXPECT_EQ(sheet.getUnit(VariableControlDataSet::TimeSlot).getSelectedIndex(), 2u);
    EXPECT_EQ(sheet.getUnit(VariableControlDataSet::MassFlowrateSlot).getSelectedIndex(), 1u);
    EXPECT_EQ(sheet.getUnit(VariableControlDataSet::ForceSlot).getSelectedIndex(), 2u);
    EXPECT_EQ(sheet.getUnit(VariableControlDataSet::PowerSlot).getSelectedIndex(), 3u);
    EXPECT_TRUE(sheet.variableDataFor(1)->residualUnitKind.isSecond());
    // The record's 1.0f converts to exactly 1.0, which closes the row. A float such as 0.7f would
    // not equal the double 0.7 after the same conversion.
    EXPECT_FALSE(sheet.variableDataFor(7)->linearRelaxation().isEnabled());
}

TEST(VariableControlSheet, ARecordTellsTheListenerOfTheSheetItsRowsBelongTo) {
    RecordingListener listener;
    VariableControlDataSet sheet(nullptr, nullptr, &listener);
    const FakeVariableRecords temperature{7, 0, 5, 0, 1.0f};
    // Nothing has been edited yet, so there is no value to apply. The single notice checked below
    // shows that this call did not reach the listener.
    EXPECT_FALSE(temperature.applyInitialValue(sheet));
    ASSERT_TRUE(sheet.initialVariableDataFor(7)->getValueProperty()->setValue(20.0));
    EXPECT_TRUE(temperature.applyInitialValue(sheet));
    EXPECT_EQ(listener.notices, (std::vector<std::string>{"initialVariable"}));
    const FakeVariableRecords melt{111, 0, 5, 0, 1.0f};
    EXPECT_FALSE(melt.applyInitialValue(sheet));
}

TEST(VariableControlSheet, MapsTheRecordsUnitClassesOntoItsUnits) {
    VariableControlDataSet sheet(nullptr, nullptr, nullptr);
    // Residual classes and initial value classes are two separate sets, and a class from one gives
    // null in the other. A caller must ask the lookup that fits the record.
    for (int unitClass : {5, 14, 12, 33, 57}) {
        qardata::UnitEnum* unit = sheet.residualUnitOfClass(unitClass);
        ASSERT_NE(unit, nullptr) << unitClass;
        EXPECT_EQ(unit->getUnitClass(), unitClass);
        EXPECT_EQ(sheet.initialValueUnitOfClass(unitClass), nullptr);
    }
    for (int unitClass : {4, 10, 13, 16, 17, 30, 31, 44, 51}) {
        qardata::UnitEnum* unit = sheet.initialValueUnitOfClass(unitClass);
        ASSERT_NE(unit, nullptr) << unitClass;
        EXPECT_EQ(unit->getUnitClass(), unitClass);
        EXPECT_EQ(sheet.residualUnitOfClass(unitClass), nullptr);
    }
    // A viscosity record sets the registered unit, not the second one.
    EXPECT_EQ(sheet.initialValueUnitOfClass(16), &sheet.getUnit(VariableControlDataSet::DynamicViscositySlot));
    for (int other : {-1, 0, 70, 1000}) {
        EXPECT_EQ(sheet.residualUnitOfClass(other), nullptr);
        EXPECT_EQ(sheet.initialValueUnitOfClass(other), nullptr);
    }
}

TEST(InitialValueRows, OfferTheValueOrTheSolutionSetByTheType) {
    VariableControlDataSet sheet(nullptr, nullptr, nullptr);
    InitialVariableData& data = *sheet.initialVariableDataFor(7);
    const struct {
        unsigned type;
        bool value, solutionSet;
    } cases[] = {{0, false, false}, {1, true, false}, {2, false, true}};
    for (const auto& c : cases) {
        data.getInitialValue().setModifiedValue(c.type);
        // Type 0 opens neither row, 1 the value and 2 the solution set. The type row itself stays
        // open so that the choice can be changed again; disableAll closes it too.
        data.updateEnabledStates();
        EXPECT_TRUE(data.getInitialValue().isEnabled());
        EXPECT_EQ(data.getValueProperty()->isEnabled(), c.value) << c.type;
        EXPECT_EQ(data.getSolutionSet().isEnabled(), c.solutionSet) << c.type;
    }
    data.disableAll();
    EXPECT_FALSE(data.getInitialValue().isEnabled());
    EXPECT_EQ(data.getDataSet(), &sheet);
}

}  // namespace
