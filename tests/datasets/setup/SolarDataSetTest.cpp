/*
 * Checks the solar settings sheet from its property map through to its tab layout. Inputs enter a
 * sheet through setValue, which applies the limits, or through initialise, which lets a test plant
 * any stored value. calculate then passes the stored inputs to a calculator, here a fake with
 * fixed answers, and writes three results back. The fixture resets the kept host answers and enum
 * caches around each test, so test order does not matter.
 */
#include "datasets/setup/SolarDataSet.h"
#include "properties/PropertySheet.h"
#include "tests/datasets/setup/SetupHost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

using namespace qardata;

namespace {

// Hands back fixed results and remembers what it was given.
class FixedCalculator : public SolarCalculatorInterface {
public:
    // The incoming array is inspected before it is written, since the assignments would hide what
    // the sheet passed in. Three different results make swapped slots show up in the sheet.
    void calculate(const SolarCalculationInput& in, double results[3]) override
    {
        ++calls;
        input = in;
        sawZeroes = results[0] == 0.0 && results[1] == 0.0 && results[2] == 0.0;
        results[Intensity] = 812.5;
        results[Azimuth] = 171.0;
        results[Altitude] = 61.0;
    }
    SolarCalculationInput input;
    int calls = 0;
    bool sawZeroes = false;
};

using SolarDataSetTest = SetupSheetTest;

// A new sheet has its flags down. Raising them all reaches latitude and the area unit but leaves
// azimuthAngle alone, so a calculated value has to get its flag by other means.
TEST_F(SolarDataSetTest, MapsTheInputsButNotTheCalculatedValues)
{
    SolarDataSet sheet(nullptr);
    EXPECT_EQ(sheet.getProperty(9092), &sheet.angle);
    EXPECT_EQ(sheet.getProperty(9091), &sheet.latitude);
    EXPECT_EQ(sheet.getProperty(9099), &sheet.powerAreaUnit);
    for (unsigned id : {9089u, 9101u, 9102u, 9103u})
        EXPECT_EQ(sheet.getProperty(id), nullptr) << id;
    std::string unit;
    unsigned occurrence = 0;
    sheet.timeUnit.getDisplayString(unit, occurrence);
    EXPECT_EQ(unit, "hr");
    EXPECT_FALSE(sheet.getAllPropertyFlags());

    sheet.setAllPropertyFlags(true);
    EXPECT_TRUE(sheet.getAllPropertyFlags());
    EXPECT_TRUE(sheet.latitude.getFlag());
    EXPECT_TRUE(sheet.powerAreaUnit.getFlag());
    EXPECT_FALSE(sheet.azimuthAngle.getFlag());
}

TEST_F(SolarDataSetTest, RefusesEditsOutsideTheSite)
{
    SolarDataSet sheet(nullptr);
    EXPECT_FALSE(sheet.latitude.setValue(90.5));
    EXPECT_FALSE(sheet.latitude.setValue(-90.5));
    EXPECT_TRUE(sheet.latitude.setValue(-90.0));
    EXPECT_FALSE(sheet.solarDay.setValue(0));
    EXPECT_TRUE(sheet.solarDay.setValue(1));
    EXPECT_FALSE(sheet.cloudiness.setValue(1.5));
    EXPECT_TRUE(sheet.cloudiness.setValue(1.0));
    EXPECT_FALSE(sheet.solarIntensity.setValue(-1.0));
    EXPECT_DOUBLE_EQ(sheet.latitude.getStoredValue(), -90.0);
}

// Type 0 puts solarIntensity in state 2 and cloudiness in 0; type 1 swaps the two and moves
// calculatedSolarIntensity from 0 to 1. Running both radiation values shows that solarRadiation
// has no say in these states.
TEST_F(SolarDataSetTest, CalculationTypeSwitchesIntensityAndCloudiness)
{
    for (unsigned type : {0u, 1u}) {
        for (bool radiation : {false, true}) {
            SolarDataSet sheet(nullptr);
            sheet.solarRadiation.initialise(radiation);
            sheet.solarCalculationType.initialise(type);
            sheet.updateEnabledStates();
            EXPECT_EQ(stateOf(sheet.solarIntensity), type == 0 ? 2u : 0u) << type;
            EXPECT_EQ(stateOf(sheet.cloudiness), type == 0 ? 0u : 2u) << type;
            EXPECT_EQ(stateOf(sheet.calculatedSolarIntensity), type == 0 ? 0u : 1u) << type;
            EXPECT_EQ(stateOf(sheet.angle), 0u);
        }
    }
    SolarDataSet sheet(nullptr);
    sheet.angleMeasuredFrom.initialise(3);
    sheet.setAllPropertyFlags(false);
    // Besides the states, this call raises the flags of the three calculated values, which the
    // all-flags call does not do for azimuthAngle.
    sheet.updateEnabledStates();
    EXPECT_EQ(stateOf(sheet.angle), 1u) << "no axis chosen";
    for (Property* p : std::initializer_list<Property*>{&sheet.calculatedSolarIntensity, &sheet.azimuthAngle,
                                                        &sheet.solarAltitude})
        EXPECT_TRUE(p->getFlag()) << p->getName();
}

TEST_F(SolarDataSetTest, CalculateHandsOverTheStoredValuesAndKeepsTheResults)
{
    SolarDataSet sheet(nullptr);
    sheet.latitude.initialise(51.5);
    sheet.solarDay.initialise(172);
    sheet.solarTime.initialise(36000.0);
    sheet.cloudiness.initialise(0.25);
    sheet.solarIntensity.initialise(700.0);
    // Disabling the intensity must not keep its 700 from the calculator: the stored value counts,
    // not the enabled state.
    sheet.solarIntensity.setEnabled(false);
    // An edit of 12 is left on the azimuth to show that calculate replaces it with 171 and brings
    // it to state 1 like the other two results.
    sheet.azimuthAngle.setValue(12.0);
    FixedCalculator calculator;
    ASSERT_TRUE(sheet.calculate(calculator));
    EXPECT_TRUE(calculator.sawZeroes);
    EXPECT_DOUBLE_EQ(calculator.input.latitude, 51.5);
    EXPECT_EQ(calculator.input.day, 172);
    EXPECT_DOUBLE_EQ(calculator.input.time, 36000.0);
    EXPECT_DOUBLE_EQ(calculator.input.cloudiness, 0.25);
    EXPECT_DOUBLE_EQ(calculator.input.intensity, 700.0);
    EXPECT_DOUBLE_EQ(sheet.calculatedSolarIntensity.getStoredValue(), 812.5);
    EXPECT_DOUBLE_EQ(sheet.azimuthAngle.getStoredValue(), 171.0);
    EXPECT_DOUBLE_EQ(sheet.solarAltitude.getStoredValue(), 61.0);
    for (Property* p : std::initializer_list<Property*>{&sheet.calculatedSolarIntensity, &sheet.azimuthAngle,
                                                        &sheet.solarAltitude})
        EXPECT_EQ(p->getState(), 1u) << p->getName();
}

// Each case spoils one input and keeps the others in range, so a refusal can be put down to that
// input alone. NaN compares false with every number, so a plain below-or-above test would let it
// through. The azimuth of 42 must survive, as a refused calculation writes no result.
TEST_F(SolarDataSetTest, StoredInputsOutsideTheSiteAreNotCalculatedWith)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        double latitude;
        int day;
        double time;
        double cloudiness;
        double intensity;
    } cases[] = {
        {"latitude NaN", nan, 10, 0.0, 0.0, 0.0},     {"latitude 90.5", 90.5, 10, 0.0, 0.0, 0.0},
        {"day 0", 10.0, 0, 0.0, 0.0, 0.0},            {"day negative", 10.0, -5, 0.0, 0.0, 0.0},
        {"time negative", 10.0, 10, -1.0, 0.0, 0.0},  {"time infinite", 10.0, 10, INFINITY, 0.0, 0.0},
        {"cloudiness 1.5", 10.0, 10, 0.0, 1.5, 0.0},  {"intensity NaN", 10.0, 10, 0.0, 0.0, nan},
    };
    for (const Case& c : cases) {
        SolarDataSet sheet(nullptr);
        sheet.latitude.initialise(c.latitude);
        sheet.solarDay.initialise(c.day);
        sheet.solarTime.initialise(c.time);
        sheet.cloudiness.initialise(c.cloudiness);
        sheet.solarIntensity.initialise(c.intensity);
        sheet.azimuthAngle.initialise(42.0);
        FixedCalculator calculator;
        EXPECT_FALSE(sheet.calculate(calculator)) << c.what;
        EXPECT_EQ(calculator.calls, 0) << c.what;
        EXPECT_DOUBLE_EQ(sheet.azimuthAngle.getStoredValue(), 42.0) << c.what;
    }
}

TEST_F(SolarDataSetTest, OneTabOfTenEntriesAndTheSubsets)
{
    SetupObserver observer;
    SolarDataSet sheet(&observer);
    LogicalGroup* tab = soleTabAfterTwoFills(sheet);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getTitle(), "SolarConfig");
    ASSERT_EQ(tab->getMembers().size(), 10u);
    EXPECT_EQ(tab->getMembers()[3], &sheet.angleUnit);
    EXPECT_EQ(tab->getMembers()[9], &sheet.cloudiness);

    // The four parts together give 12 entries, two more than the tab. The group is emptied while
    // the sheet, whose fields these entries are, still exists.
    Group own("layout");
    sheet.appendRadiationSwitch(own);
    sheet.appendAngleSettings(own);
    sheet.appendPositionAndIntensity(own);
    sheet.appendCalculatedValues(own);
    EXPECT_EQ(own.getMembers().size(), 12u);
    EXPECT_EQ(own.getMembers()[11], &sheet.solarAltitude);
    own.clearMembers();

    sheet.latitude.initialise(20.0);
    // The caller owns the sheet createNew returns. It carries the observer on but not the values:
    // latitude is 20 in the source and 0 in the new sheet.
    std::unique_ptr<DataSet> made(sheet.createNew());
    auto* fresh = dynamic_cast<SolarDataSet*>(made.get());
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->getContext(), &observer);
    EXPECT_DOUBLE_EQ(fresh->latitude.getStoredValue(), 0.0);
    EXPECT_FALSE(sheet.merge(fresh));
}

// The list receives a newly made property that belongs to no sheet, so the caller has to delete
// it.
TEST_F(SolarDataSetTest, FindListHasTheSolarTime)
{
    std::vector<Property*> list;
    SolarDataSet::getFindPropertyList(list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->getName(), "time");
    EXPECT_EQ(list[0]->getId(), 9095u);
    EXPECT_NE(dynamic_cast<TimeProperty*>(list[0]), nullptr);
    delete list[0];
}

} // namespace
