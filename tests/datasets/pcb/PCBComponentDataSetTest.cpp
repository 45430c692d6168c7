/*
 * Checks the sheet of a component on a board: its layout with separators, the properties opened by
 * the modelling option, and the limits that tie size, count and pitch together when the component
 * is repeated. Both the enabled states and these limits are recomputed by
 * updateDependentProperties, so each test sets its values first and then calls it. The X and Y
 * directions are handled independently. The accepts helper tries out a value against the current
 * limits without altering the sheet.
 */
#include "tests/datasets/HostNotifier.h"
#include "tests/datasets/objects/SheetProbe.h"

#include "datasets/pcb/PCBComponentDataSet.h"

#include <gtest/gtest.h>

#include <cfloat>

using namespace qardata;

namespace {
// Tries the value on a copy, which brings the limits along, so neither the value nor the state of
// the sheet's property changes between checks.
template <typename T>
bool accepts(NumericValue<T>& v, T x)
{
    NumericValue<T> probe(v);
    return probe.setValue(x);
}
} // namespace

TEST(PCBComponentDataSet, FreshSheetDefaultsAndLayout)
{
    HostNotifier host;
    PCBComponentDataSet s(&host);
    EXPECT_DOUBLE_EQ(s.lengthX0.getStoredValue(), 0.01);
    EXPECT_EQ(s.numberInX0.getStoredValue(), 1);
    EXPECT_DOUBLE_EQ(s.pitchInY0.getStoredValue(), 0.0);
    EXPECT_EQ(s.getProperty(143), &s.powerUnit);
    EXPECT_EQ(s.getProperty(144), &s.constructionLengthUnit);
    EXPECT_EQ(s.getProperty(145), &s.resistanceUnit);
    // Ids without a property give null, even though their neighbours are in use.
    EXPECT_EQ(s.getProperty(151), nullptr);
    EXPECT_EQ(s.getProperty(157), nullptr);
    EXPECT_TRUE(s.componentMaterial.getExtraFlag());
    PropertySheet sheet;
    s.fillPropertySheet(&sheet);
    expectConstructionTabFirst(sheet, "PCBComponent",
                               {"power", "lengthX0", "widthY0", "heightZ0", "sideOfBoard", "|", "modelingOption",
                                "componentMaterial", "junctionBoardResistance", "junctionCaseTopResistance",
                                "junctionSidesResistance", "|", "numberInX0", "numberInY0", "pitchInX0", "pitchInY0",
                                "lumpComponents"});
    s.heightZ0.setValid(false);
    PropertySheet again;
    s.fillPropertySheet(&again);
    // Position 3 belonged to the height; once that is invalid, the next member moves up and no gap
    // remains.
    EXPECT_EQ(memberKeys(again.getGroups()[0])[3], "sideOfBoard");
}

TEST(PCBComponentDataSet, ModellingOptionOpensMaterialResistancesAndLumping)
{
    struct Case {
        unsigned option;
        bool solid, lump;
    } cases[] = {{0, false, false}, {1, false, true}, {2, true, true}, {6, false, false}};
    // Option 1 opens lumping alone, option 2 opens lumping together with the material and
    // resistances. Option 0 and the unlisted option 6 open neither, and power stays open
    // throughout.
    for (const Case& k : cases) {
        PCBComponentDataSet s(nullptr);
        s.modelingOption.initialise(k.option);
        s.updateDependentProperties();
        for (Property* p : std::initializer_list<Property*>{&s.componentMaterial, &s.junctionBoardResistance,
                                                            &s.junctionCaseTopResistance, &s.junctionSidesResistance})
            EXPECT_EQ(p->isEnabled(), k.solid) << k.option << p->getName();
        EXPECT_EQ(s.lumpComponents.isEnabled(), k.lump) << k.option;
        EXPECT_TRUE(s.power.isEnabled());
    }
}

TEST(PCBComponentDataSet, RepeatedComponentsFitTheirPitch)
{
    PCBComponentDataSet s(nullptr);
    s.updateDependentProperties();
    // A single component with zero pitch is not limited by the pattern, so the length keeps its
    // general maximum and message.
    EXPECT_DOUBLE_EQ(s.lengthX0.getLimits().maximum, static_cast<double>(FLT_MAX));
    EXPECT_EQ(s.lengthX0.getLimits().maximumMessage, gMaximumNumericLimit);
    EXPECT_TRUE(accepts(s.pitchInX0, 0.0));

    // Two components of the default length 0.01 at a pitch of 0.02. The length may grow to the
    // pitch but not past it, and the pitch may shrink to the length but not below it; both bounds
    // are inclusive.
    s.numberInX0.initialise(2);
    s.pitchInX0.initialise(0.02);
    s.updateDependentProperties();
    EXPECT_TRUE(accepts(s.lengthX0, 0.02));
    EXPECT_FALSE(accepts(s.lengthX0, 0.021));
    EXPECT_EQ(s.lengthX0.getLimits().maximumMessage, "componentLengthXConstrainedByPatternPitchX");
    EXPECT_TRUE(accepts(s.pitchInX0, 0.01));
    EXPECT_FALSE(accepts(s.pitchInX0, 0.009));
    // Mode 0 means that no maximum applies. The pitch is long enough, so any number of components
    // can follow.
    EXPECT_EQ(s.numberInX0.getLimits().maximumMode, 0u);
    EXPECT_TRUE(accepts(s.numberInX0, 50));
    // The other direction is unaffected.
    EXPECT_DOUBLE_EQ(s.widthY0.getLimits().maximum, static_cast<double>(FLT_MAX));
}

TEST(PCBComponentDataSet, APitchShorterThanTheComponentAllowsOne)
{
    PCBComponentDataSet s(nullptr);
    // The pitch of 0.005 is less than the default width of 0.01, so repeated components would
    // overlap and the count is held at one.
    s.pitchInY0.initialise(0.005);
    s.updateDependentProperties();
    EXPECT_FALSE(accepts(s.numberInY0, 2));
    EXPECT_TRUE(accepts(s.numberInY0, 1));
    EXPECT_EQ(s.numberInY0.getLimits().maximumMessage, "componentPatternNumberYConstrainedByPatternPitchY");

    // A pitch nearly equal to the width leaves the count open again, with
    // its key kept.
    s.pitchInY0.setModifiedValue(0.01 * (1.0 - 1e-9));
    s.updateDependentProperties();
    EXPECT_EQ(s.numberInY0.getLimits().maximumMode, 0u);
    // The message is left over from the earlier limit. The mode, not the presence of a message,
    // tells whether a maximum applies.
    EXPECT_EQ(s.numberInY0.getLimits().maximumMessage, "componentPatternNumberYConstrainedByPatternPitchY");
}

TEST(PCBComponentDataSet, FindListAndCreateNew)
{
    HostNotifier host;
    PCBComponentDataSet s(&host);
    s.power.initialise(3.0);
    std::unique_ptr<DataSet> fresh(s.createNew());
    auto* other = dynamic_cast<PCBComponentDataSet*>(fresh.get());
    ASSERT_NE(other, nullptr);
    // The new sheet starts from defaults, so the power of 3.0 is not carried over, but it does
    // receive the same host as resolver.
    EXPECT_DOUBLE_EQ(other->power.getStoredValue(), 0.0);
    EXPECT_EQ(other->componentMaterial.getResolver(), &host);

    FindList find;
    PCBComponentDataSet::getFindPropertyList(find.list, &host);
    // Separators and the lumping switch have no criterion. The counts and pitches use longer keys
    // than on the sheet, so they cannot be matched by the sheet's names.
    const std::vector<std::string> keys = {
        "power", "lengthX0", "widthY0", "heightZ0", "sideOfBoard", "modelingOption", "componentMaterial",
        "junctionBoardResistance", "junctionCaseTopResistance", "junctionSidesResistance", "verboseNumberInX0",
        "verboseNumberInY0", "verbosePitchInX0", "verbosePitchInY0"};
    EXPECT_EQ(find.keys(), keys);
    // The count criterion starts at 0, whereas the sheet's count starts at 1.
    EXPECT_EQ(dynamic_cast<NumericValue<int>*>(find.byId(158))->getStoredValue(), 0);
    // A second list must reuse the same unit proxy, so that a unit chosen for one set of criteria
    // applies to the other.
    FindList again;
    PCBComponentDataSet::getFindPropertyList(again.list, &host);
    EXPECT_EQ(dynamic_cast<NumericValue<double>*>(again.byId(147))->getUnitProxy(),
              dynamic_cast<NumericValue<double>*>(find.byId(147))->getUnitProxy());
}
