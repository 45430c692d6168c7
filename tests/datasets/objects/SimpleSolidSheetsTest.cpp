/*
 * Checks the sheets of two simple solids, the cylinder and the sloping block: layout, defaults,
 * units, limits and find criteria. Values are held in a base unit and converted on reading, so the
 * tests compare getStoredValue with getValue to tell the two apart. On the sloping block the
 * definition choice decides which pair of dimensions can be edited, but this takes effect when the
 * owner calls updateDimensionStates, not when the choice changes. Tests that build find criteria
 * finish by resetting the units those criteria share.
 */
#include "SheetProbe.h"
#include "tests/datasets/HostNotifier.h"

#include "datasets/SheetRows.h"
#include "datasets/object/CylinderDataSet.h"
#include "datasets/object/SlopingBlockDataSet.h"

#include <gtest/gtest.h>

using namespace qardata;

TEST(CylinderDataSet, FreshSheet)
{
    CylinderDataSet s(nullptr);
    PropertySheet sheet;
    s.fillPropertySheet(&sheet);
    expectConstructionTabFirst(sheet, "Cylinder", {"radius", "lengthZo", "modelingLevel"});
    EXPECT_DOUBLE_EQ(s.radius.getStoredValue(), 0.05);
    EXPECT_DOUBLE_EQ(s.lengthZo.getStoredValue(), 0.1);
    EXPECT_EQ(s.modelingLevel.getStoredValue(), 2u);
    const auto* items = s.modelingLevel.getItems();
    // The stored level is a position in this list, so 16 entries make 15 the highest usable code;
    // the default of 2 selects the third entry.
    ASSERT_EQ(items->size(), 16u);
    EXPECT_EQ(items->front().keyword, "facets4");
    EXPECT_EQ(items->back().keyword, "facets64");
    // The length unit has an id and can be looked up, but it is not among the members listed on
    // the sheet.
    EXPECT_EQ(s.getProperty(143), &s.constructionLengthUnit);
    EXPECT_EQ(s.constructionLengthUnit.getName(), "constructionLengthUnit");
    EXPECT_EQ(s.radius.getLimits().check(0.0), 1u);

    // An invalid property leaves the group, which stays on the sheet.
    s.lengthZo.setValid(false);
    s.radius.setValid(false);
    s.modelingLevel.setValid(false);
    PropertySheet again;
    s.fillPropertySheet(&again);
    // With all three properties invalid the tab is still expected, with its title and an empty
    // member list.
    expectConstructionTabFirst(again, "Cylinder", {});
}

TEST(CylinderDataSet, UnitChangesTheDisplayOnly)
{
    CylinderDataSet s(nullptr);
    s.radius.initialise(0.05);
    s.lengthZo.initialise(0.1);
    // Selects a unit other than the default. The readings must change while the stored numbers
    // stay as they were.
    s.constructionLengthUnit.setValue(1u);
    double r = 0, l = 0;
    ASSERT_TRUE(s.radius.getValue(r));
    ASSERT_TRUE(s.lengthZo.getValue(l));
    EXPECT_NE(r, 0.05);
    EXPECT_NE(l, 0.1);
    EXPECT_DOUBLE_EQ(s.radius.getStoredValue(), 0.05);
    // Both lengths must be scaled by the same factor, which shows that they follow the one unit.
    EXPECT_DOUBLE_EQ(r / 0.05, l / 0.1);
}

TEST(CylinderDataSet, FacetCodesPastTheListAreRefused)
{
    // Covers both ends of the valid range, 0 and 15, and a code in between.
    for (unsigned code : {0u, 7u, 15u}) {
        CylinderDataSet s(nullptr);
        EXPECT_TRUE(s.initialiseModelingLevel(code));
        EXPECT_EQ(s.modelingLevel.getStoredValue(), code);
    }
    // 16 is the first code past the list. The largest unsigned value would turn into -1 if it were
    // handled as a signed number, so it guards against a check that looks at the upper end alone.
    for (unsigned code : {16u, 100u, 0xFFFFFFFFu}) {
        CylinderDataSet s(nullptr);
        EXPECT_FALSE(s.initialiseModelingLevel(code));
        // A refused code changes nothing: the default choice remains and the property still counts
        // as unset.
        EXPECT_EQ(s.modelingLevel.getStoredValue(), 2u);
        EXPECT_EQ(s.modelingLevel.getState(), StateUnset);
    }
}

TEST(CylinderDataSet, FindCriteria)
{
    {
        FindList find;
        CylinderDataSet::getFindPropertyList(find.list);
        const std::vector<std::string> keys = {"radius", "lengthZo", "modelingLevel"};
        EXPECT_EQ(find.keys(), keys);
        // The length criteria start at zero instead of the sheet's 0.05 and 0.1, while the facet
        // choice keeps the sheet's default.
        EXPECT_DOUBLE_EQ(dynamic_cast<NumericValue<double>*>(find.list[0])->getStoredValue(), 0.0);
        EXPECT_DOUBLE_EQ(dynamic_cast<NumericValue<double>*>(find.list[1])->getStoredValue(), 0.0);
        EXPECT_EQ(dynamic_cast<EnumValue*>(find.list[2])->getStoredValue(), 2u);
    }
    HostNotifier host;
    CylinderDataSet s(&host);
    std::unique_ptr<DataSet> fresh(s.createNew());
    EXPECT_NE(dynamic_cast<CylinderDataSet*>(fresh.get()), nullptr);
    rows::testing::resetCriteriaUnits();
}

TEST(SlopingBlockDataSet, FreshSheet)
{
    SlopingBlockDataSet s(nullptr);
    PropertySheet sheet;
    s.fillPropertySheet(&sheet);
    // Eight members are listed. The two units hold ids 147 and 149, in the middle of the members'
    // ids, so ids cannot be derived from positions in this list.
    expectConstructionTabFirst(sheet, "SlopingBlock", {"modelingLevel", "widthX0",  "defineUsing", "lengthY0Verbose",
                                              "angle",         "opposite", "adjacent",    "thicknessZ0"});
    EXPECT_EQ(s.getProperty(147), &s.constructionLengthUnit);
    EXPECT_EQ(s.getProperty(149), &s.angleUnit);
    EXPECT_EQ(s.getProperty(148), &s.angle);
    EXPECT_EQ(s.getProperty(143), &s.modelingLevel);
    EXPECT_EQ(s.getProperty(145), &s.defineUsing);
    EXPECT_EQ(s.thicknessZ0.getLimits().check(0.0), 1u);
}

TEST(SlopingBlockDataSet, DefinitionChoiceEnablesOnePairAtATime)
{
    SlopingBlockDataSet s(nullptr);
    // Choice 0 defines the slope by length and angle, choice 1 by the opposite and adjacent sides.
    s.defineUsing.modelInitialiseValue(0);
    s.updateDimensionStates();
    EXPECT_TRUE(s.lengthY0Verbose.isEnabled());
    EXPECT_TRUE(s.angle.isEnabled());
    EXPECT_FALSE(s.opposite.isEnabled());
    EXPECT_FALSE(s.adjacent.isEnabled());
    // Changing the choice and updating the states are two steps, so the states are stale between
    // them.
    s.defineUsing.setValue(1u);
    // Nothing changes until the owner asks again.
    EXPECT_TRUE(s.angle.isEnabled());
    s.updateDimensionStates();
    EXPECT_FALSE(s.lengthY0Verbose.isEnabled());
    EXPECT_FALSE(s.angle.isEnabled());
    EXPECT_TRUE(s.opposite.isEnabled());
    EXPECT_TRUE(s.adjacent.isEnabled());
    PropertySheet sheet;
    s.fillPropertySheet(&sheet);
    EXPECT_EQ(sheet.getGroups()[0]->getMembers().size(), 8u); // disabled ones stay shown
}

TEST(SlopingBlockDataSet, AngleBoundsInTheDisplayedUnit)
{
    SlopingBlockDataSet s(nullptr);
    // Both ends are exclusive in the default unit, degrees: 0 and 90 are refused, 89.9 is
    // accepted.
    EXPECT_FALSE(s.angle.setValue(90.0));
    EXPECT_FALSE(s.angle.setValue(0.0));
    EXPECT_TRUE(s.angle.setValue(89.9));
    s.angleUnit.setValue(1u); // radians
    // The bound has to move with the unit. A right angle is about 1.571 radians, so 1.5 (about 86
    // degrees) fits and 1.6 (about 92 degrees) does not. A bound left at 90 would let both
    // through.
    EXPECT_TRUE(s.angle.setValue(1.5));
    EXPECT_FALSE(s.angle.setValue(1.6));
}

TEST(SlopingBlockDataSet, FindCriteria)
{
    {
        FindList find;
        SlopingBlockDataSet::getFindPropertyList(find.list);
        const std::vector<std::string> keys = {"modelingLevel", "widthX0",  "defineUsing", "findlengthY0",
                                               "angle",         "opposite", "adjacent",    "thicknessZ0"};
        EXPECT_EQ(find.keys(), keys);
        // 147 and 149 are skipped because they belong to the sheet's units, which are not search
        // criteria.
        const unsigned ids[] = {143, 144, 145, 146, 148, 150, 151, 152};
        for (unsigned i = 0; i < 8; ++i)
            EXPECT_EQ(find.list[i]->getId(), ids[i]);
        auto* angle = dynamic_cast<NumericValue<double>*>(find.list[4]);
        auto* width = dynamic_cast<NumericValue<double>*>(find.list[1]);
        ASSERT_NE(angle, nullptr);
        ASSERT_NE(width, nullptr);
        // Angle and lengths use separate shared proxies, one for each kind of unit, not the units
        // of a particular sheet.
        EXPECT_EQ(angle->getUnitProxy(), rows::criteriaProxy<AngleUnit>());
        EXPECT_EQ(width->getUnitProxy(), rows::criteriaProxy<LengthUnit>());
        // The criterion is not held to the sheet's limit of 90 degrees, so 120 passes.
        EXPECT_EQ(angle->getLimits().check(120.0), 0u);
    }
    HostNotifier host;
    SlopingBlockDataSet s(&host);
    std::unique_ptr<DataSet> fresh(s.createNew());
    EXPECT_NE(dynamic_cast<SlopingBlockDataSet*>(fresh.get()), nullptr);
    rows::testing::resetCriteriaUnits();
}
