/*
 * Checks the gravity and turbulence sheets: how ids map onto entries, what a new sheet holds, and
 * which entries open for a given type and choice. The rule tests run through tables whose rows
 * give the settings and the expected states, 0 for open and 2 for closed, with a new sheet built
 * for each row. The gravity rules work from the sheet alone. The turbulence rules also ask the
 * host whether the product is the thermal one and keep that answer for the process, so the fixture
 * is reset between rows.
 */
#include "datasets/setup/GravityDataSet.h"
#include "datasets/setup/TurbulenceDataSet.h"
#include "properties/Group.h"
#include "tests/datasets/setup/SetupHost.h"

#include <gtest/gtest.h>

#include <memory>

using namespace qardata;

namespace {

using GravityDataSetTest = SetupSheetTest;

TEST_F(GravityDataSetTest, MapsTheTripletAndItsComponents)
{
    GravityDataSet sheet(nullptr, nullptr);
    // The triplet has an id of its own, 8578, and its components follow it from 8579 to 8581.
    EXPECT_EQ(sheet.getProperty(8578), &sheet.direction);
    EXPECT_EQ(sheet.getProperty(8579), sheet.direction.getMember(0));
    EXPECT_EQ(sheet.getProperty(8581), sheet.direction.getMember(2));
    EXPECT_EQ(sheet.getProperty(8583), &sheet.gravityG);
    EXPECT_EQ(sheet.getProperty(8584), &sheet.accelerationUnit);
    EXPECT_EQ(sheet.getProperty(8585), nullptr);
    EXPECT_DOUBLE_EQ(sheet.direction.getMember(1)->getStoredValue(), -1.0);
    EXPECT_EQ(sheet.direction.getMember(0)->getName(), "directionXN");
    EXPECT_DOUBLE_EQ(sheet.gravityG.getStoredValue(), 1.0);
    EXPECT_EQ(sheet.value.getStoredValue(), 0u);
    std::vector<Property*> units;
    sheet.gravityG.getUnits(units);
    ASSERT_EQ(units.size(), 1u);
    // The magnitude must point to the unit entry of this very sheet, not to an equal one
    // elsewhere.
    EXPECT_EQ(units[0], &sheet.accelerationUnit);
}

TEST_F(GravityDataSetTest, EnabledStatesFollowTheTypeAndTheMagnitudeChoice)
{
    // The first two numbers go into the sheet, the other four are expected states. In {2, 1, 2, 0,
    // 0, 0} type 2 closes the axis and opens the triplet, and value 1 opens the magnitude; {2, 0,
    // ...} differs in the magnitude alone.
    struct Case {
        unsigned type;
        unsigned value;
        unsigned axis, triplet, choice, magnitude;
    } cases[] = {
        {0, 1, 2, 2, 2, 2}, // off: everything closed, whatever "value" holds
        {1, 0, 0, 2, 0, 2}, {1, 1, 0, 2, 0, 0}, {2, 0, 2, 0, 0, 2}, {2, 1, 2, 0, 0, 0},
        {5, 1, 0, 0, 0, 0}, // unknown type: only the magnitude re-derived
        {5, 0, 0, 0, 0, 2},
    };
    for (const Case& c : cases) {
        // For type 5 the rules leave axis, triplet and choice alone, so their expected 0 is simply
        // the state of a newly built entry.
        GravityDataSet sheet(nullptr, nullptr);
        sheet.gravityType.initialise(c.type);
        sheet.value.initialise(c.value);
        sheet.updateEnabledStates();
        EXPECT_EQ(stateOf(sheet.gravityDirection), c.axis) << c.type << "/" << c.value;
        EXPECT_EQ(stateOf(sheet.direction), c.triplet) << c.type << "/" << c.value;
        // Each component has a state of its own, which has to follow the triplet's.
        for (unsigned i = 0; i < 3; ++i)
            EXPECT_EQ(stateOf(*sheet.direction.getMember(i)), c.triplet) << c.type << "/" << c.value;
        EXPECT_EQ(stateOf(sheet.value), c.choice) << c.type << "/" << c.value;
        EXPECT_EQ(stateOf(sheet.gravityG), c.magnitude) << c.type << "/" << c.value;
    }
}

TEST_F(GravityDataSetTest, FindListMapsOntoTheComponents)
{
    std::vector<Property*> list;
    GravityDataSet::getFindPropertyList(list);
    GravityDataSet::getFindPropertyList(list);
    // Each call appends three entries and keeps what the list already holds, so two calls give
    // six.
    ASSERT_EQ(list.size(), 6u);
    const char* names[] = {"gravityDirectionXN", "gravityDirectionYN", "gravityDirectionZN"};
    for (unsigned i = 0; i < 3; ++i) {
        EXPECT_EQ(list[i]->getName(), names[i]);
        // The find entries use the ids of the sheet's components, 8579 to 8581, but carry longer
        // names: "gravityDirectionXN" against "directionXN".
        EXPECT_EQ(list[i]->getId(), 8579 + i);
        auto* v = dynamic_cast<NumericValue<double>*>(list[i]);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->getStoredValue(), 0.0);
        EXPECT_EQ(v->getUnitProxy(), nullptr);
    }
    // The function is static and no sheet owns these entries, so the caller must delete them,
    // those of the second call included.
    for (Property* p : list)
        delete p;
}

TEST_F(GravityDataSetTest, AppendsItsBlockAndMakesFreshSheets)
{
    LogicalGroup tab("UNSEEN_STRING", "ModelSetup", 1);
    SetupObserver observer;
    GravityDataSet sheet(&tab, &observer);
    sheet.fillPropertySheet(nullptr);
    ASSERT_EQ(tab.getMembers().size(), 6u);
    EXPECT_EQ(tab.getMembers()[2], &sheet.direction);
    EXPECT_EQ(tab.getMembers()[4], &sheet.gravityG);
    sheet.gravityType.initialise(2);
    std::unique_ptr<DataSet> made(sheet.createNew());
    auto* fresh = dynamic_cast<GravityDataSet*>(made.get());
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->getContext(), &observer);
    EXPECT_EQ(fresh->getParentGroup(), &tab);
    // Type 2 was loaded into the old sheet; state 0 shows that the new sheet's type has been
    // neither loaded nor edited.
    EXPECT_EQ(fresh->gravityType.getState(), 0u);
    EXPECT_FALSE(sheet.merge(fresh));
}

using TurbulenceDataSetTest = SetupSheetTest;

TEST_F(TurbulenceDataSetTest, NewSheetHoldsItsDefaultsInBaseUnits)
{
    TurbulenceDataSet sheet(nullptr, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(sheet.velocity.getStoredValue(), 1.0);
    EXPECT_DOUBLE_EQ(sheet.length.getStoredValue(), 0.025);
    EXPECT_DOUBLE_EQ(sheet.multiplier.getStoredValue(), 100.0);
    EXPECT_FALSE(sheet.keModelStratification.getStoredValue());
    EXPECT_EQ(sheet.getProperty(8707), &sheet.velocityUnit);
    EXPECT_EQ(sheet.getProperty(8709), &sheet.lengthUnit);
    EXPECT_EQ(sheet.getProperty(8711), &sheet.keModelStratification);
    EXPECT_EQ(sheet.getProperty(8712), nullptr);
    EXPECT_FALSE(sheet.velocity.setValue(-0.1));
    // The lower limit of the length is 0 and belongs to the range, while negative velocities and
    // multipliers are refused.
    EXPECT_TRUE(sheet.length.setValue(0.0));
    EXPECT_FALSE(sheet.multiplier.setValue(-1.0));
    // The refused -1.0 leaves the default in place.
    EXPECT_DOUBLE_EQ(sheet.multiplier.getStoredValue(), 100.0);
}

TEST_F(TurbulenceDataSetTest, EnabledStatesFollowTypeAndModel)
{
    // Velocity, length, multiplier, stratification; 9 for "as built".
    struct Case {
        unsigned type, model;
        bool thermal;
        // The trailing underscore sets the expected state of the model entry apart from the model
        // number loaded above. For type 0 and model 0 the product decides: the thermal one opens
        // velocity and length and closes the multiplier, the other does the reverse.
        unsigned model_, velocity, length, multiplier, stratification;
    } cases[] = {
        {1, 2, false, 2, 2, 2, 2, 2}, {0, 0, true, 0, 0, 0, 2, 2}, {0, 0, false, 0, 2, 2, 0, 2},
        {0, 1, false, 0, 2, 2, 2, 2}, {0, 2, false, 0, 2, 2, 2, 0}, {0, 5, false, 0, 0, 0, 0, 0},
        {4, 0, false, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // The second and third rows differ in the product alone, so an answer kept from the second
        // would make the third fail.
        SetupSheetTest::reset();
        SetupHost host;
        host.thermalProduct = c.thermal;
        TurbulenceDataSet sheet(nullptr, nullptr, &host);
        sheet.turbulenceType.initialise(c.type);
        sheet.turbulenceModel.initialise(c.model);
        sheet.updateEnabledStates();
        EXPECT_EQ(stateOf(sheet.turbulenceModel), c.model_) << c.type << "/" << c.model;
        EXPECT_EQ(stateOf(sheet.velocity), c.velocity) << c.type << "/" << c.model;
        EXPECT_EQ(stateOf(sheet.length), c.length) << c.type << "/" << c.model;
        EXPECT_EQ(stateOf(sheet.multiplier), c.multiplier) << c.type << "/" << c.model;
        EXPECT_EQ(stateOf(sheet.keModelStratification), c.stratification) << c.type << "/" << c.model;
    }
}

TEST_F(TurbulenceDataSetTest, ProductIsAskedOncePerProcess)
{
    SetupHost thermal;
    thermal.thermalProduct = true;
    TurbulenceDataSet a(nullptr, nullptr, &thermal);
    a.turbulenceModel.initialise(0);
    a.updateEnabledStates();
    // A repeated update on the same sheet must not ask again either, hence the count of 1 further
    // down.
    a.updateEnabledStates();
    SetupHost ventilation;
    TurbulenceDataSet b(nullptr, nullptr, &ventilation);
    b.turbulenceModel.initialise(0);
    b.updateEnabledStates();
    EXPECT_EQ(thermal.thermalQuestions, 1);
    EXPECT_EQ(ventilation.thermalQuestions, 0);
    // Open velocity and closed multiplier are the thermal outcome for model 0. The sheet reaches
    // it although its own host was not asked.
    EXPECT_EQ(stateOf(b.velocity), 0u);
    EXPECT_EQ(stateOf(b.multiplier), 2u);

    TurbulenceDataSet orphan(nullptr, nullptr, nullptr);
    orphan.turbulenceModel.initialise(0);
    orphan.updateEnabledStates();
    // The kept answer serves a sheet without a host too, so the missing host does no harm.
    EXPECT_EQ(stateOf(orphan.velocity), 0u);
}

TEST_F(TurbulenceDataSetTest, AppendsSevenEntriesEachFill)
{
    LogicalGroup tab("UNSEEN_STRING", "ModelSetup", 1);
    SetupHost host;
    SetupObserver observer;
    TurbulenceDataSet sheet(&tab, &observer, &host);
    sheet.fillPropertySheet(nullptr);
    sheet.fillPropertySheet(nullptr);
    // Filling appends seven entries each time without clearing, so two fills give 14 and index 6
    // is the end of the first block.
    ASSERT_EQ(tab.getMembers().size(), 14u);
    EXPECT_EQ(tab.getMembers()[2], &sheet.velocity);
    EXPECT_EQ(tab.getMembers()[6]->getName(), "UNUSED_STRING");
    sheet.velocity.initialise(3.0);
    std::unique_ptr<DataSet> made(sheet.createNew());
    auto* fresh = dynamic_cast<TurbulenceDataSet*>(made.get());
    ASSERT_NE(fresh, nullptr);
    // The 3.0 loaded into the old sheet is not copied; the new one starts at its default.
    EXPECT_DOUBLE_EQ(fresh->velocity.getStoredValue(), 1.0);
    EXPECT_EQ(fresh->getContext(), &observer);
    EXPECT_FALSE(sheet.merge(fresh));
}

} // namespace
