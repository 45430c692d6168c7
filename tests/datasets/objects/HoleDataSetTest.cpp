/*
 * Checks the hole sheet's ten construction properties: their order, defaults and ids, and which of
 * them can be edited. Editing is governed by two independent calls. updateSizeStates takes the
 * block's hole direction and sets the four cross dimensions, while updateReplacementStates reads
 * the replacement and modelling level held by the sheet and sets the other dependent properties. A
 * plain fill leaves all ten enabled, so an owner has to make both calls to get the restricted
 * states. The last test covers the fresh copy and the matching find criteria.
 */
#include "SheetProbe.h"
#include "tests/datasets/HostNotifier.h"

#include "datasets/SheetRows.h"
#include "datasets/object/HoleDataSet.h"

#include <gtest/gtest.h>

using namespace qardata;

TEST(HoleDataSet, FreshSheet)
{
    HostNotifier host;
    HoleDataSet s(&host);
    PropertySheet sheet;
    s.fillPropertySheet(&sheet);
    expectConstructionTabFirst(sheet, "Hole", {"holeLengthX",    "holeLengthY",    "holeWidthY",     "holeWidthZ",
                                              "holeReplaceWith", "holeMaterial",  "holeResistance", "holeModelLevel",
                                              "holePosition",   "holeThickness"});
    // The default replacement is open space, which would close most of these, yet they are all
    // enabled here because neither update call has been made.
    for (Property* p : sheet.getGroups()[0]->getMembers())
        EXPECT_EQ(p->getEnabledState(), Property::Enabled) << p->getName();
    EXPECT_TRUE(s.holeReplaceWith.isOpenSpace());
    EXPECT_TRUE(s.holeModelLevel.isThick());
    EXPECT_EQ(s.holePosition.getStoredValue(), 0u);
    EXPECT_EQ(s.getProperty(6), &s.constructionLengthUnit);
    EXPECT_EQ(s.getProperty(148), &s.holeMaterial);
    EXPECT_EQ(s.holeMaterial.getAttachmentKind(), 2u);
    EXPECT_EQ(s.holeResistance.getAttachmentKind(), 4u);
    EXPECT_EQ(s.holeResistance.getResolver(), &host);
    EXPECT_DOUBLE_EQ(s.holeWidthZ.getStoredValue(), 0.2);
    EXPECT_DOUBLE_EQ(s.holeThickness.getStoredValue(), 0.3);
    // The lower bound is exclusive: a thickness of exactly zero counts as too low.
    EXPECT_EQ(s.holeThickness.getLimits().check(0.0), 1u);
    EXPECT_EQ(s.holeThickness.getUnitProxy()->getUnit(), &s.constructionLengthUnit);
}

TEST(HoleDataSet, CrossDimensionsFollowTheBlocksHoleDirection)
{
    struct Case {
        int direction;
        bool lengthX, lengthY, widthY, widthZ;
    };
    // Directions 1, 2 and 3 stand for X, Y and Z, and each opens the two dimensions across that
    // axis. Direction 1, for example, opens the Y length and the Z width. Any other number tried
    // here, including zero and a negative one, closes all four.
    const Case cases[] = {
        {1, false, true, false, true}, {2, true, false, false, true},   {3, true, false, true, false},
        {0, false, false, false, false}, {4, false, false, false, false}, {-1, false, false, false, false},
    };
    for (const Case& c : cases) {
        // A new sheet for each case, so that states left by the previous direction cannot hide a
        // missing update.
        HoleDataSet s(nullptr);
        s.updateSizeStates(c.direction);
        EXPECT_EQ(s.holeLengthX.isEnabled(), c.lengthX) << c.direction;
        EXPECT_EQ(s.holeLengthY.isEnabled(), c.lengthY) << c.direction;
        EXPECT_EQ(s.holeWidthY.isEnabled(), c.widthY) << c.direction;
        EXPECT_EQ(s.holeWidthZ.isEnabled(), c.widthZ) << c.direction;
    }
}

TEST(HoleDataSet, ReplacementDecidesWhatIsEditable)
{
    struct Case {
        unsigned replace;
        unsigned level;
        bool levelValid;
        bool material, resistance, modelLevel, position, thickness;
    };
    // Replacement 1 opens the material and 2 opens the resistance. Position and thickness are open
    // for both unless the level is 2 and valid, as the last two rows show: the same values with an
    // invalid level open them again.
    const Case cases[] = {
        {0, 0, true, false, false, false, false, false}, // open space, whatever the level
        {0, 2, true, false, false, false, false, false},
        {1, 0, true, true, false, true, true, true},
        {1, 1, true, true, false, true, true, true},
        {2, 2, true, false, true, true, false, false}, // the block's level applies
        {2, 2, false, false, true, true, true, true},  // a level not shown does not count
    };
    for (const Case& c : cases) {
        HoleDataSet s(nullptr);
        s.holeReplaceWith.initialise(c.replace);
        s.holeModelLevel.initialise(c.level);
        s.holeModelLevel.setValid(c.levelValid);
        // The states are computed from the stored values at the time of this call, so the
        // replacement, level and validity have to be in place first.
        s.updateReplacementStates();
        EXPECT_EQ(s.holeMaterial.isEnabled(), c.material);
        EXPECT_EQ(s.holeResistance.isEnabled(), c.resistance);
        EXPECT_EQ(s.holeModelLevel.isEnabled(), c.modelLevel);
        EXPECT_EQ(s.holePosition.isEnabled(), c.position);
        EXPECT_EQ(s.holeThickness.isEnabled(), c.thickness);
    }
}

TEST(HoleDataSet, CreateNewAndFindCriteria)
{
    HostNotifier host;
    HoleDataSet s(&host);
    std::unique_ptr<DataSet> fresh(s.createNew());
    ASSERT_NE(dynamic_cast<HoleDataSet*>(fresh.get()), nullptr);
    {
        // A notifier different from the sheet's host, so the resolver checks below prove that the
        // criteria use the argument they were given.
        HostNotifier finder;
        FindList find;
        HoleDataSet::getFindPropertyList(find.list, &finder);
        const std::vector<std::string> keys = {"holeLengthX",    "holeLengthY",    "holeWidthY",     "holeWidthZ",
                                               "holeReplaceWith", "holeMaterial",  "holeResistance", "holeModelLevel",
                                               "holePosition",   "holeThickness"};
        EXPECT_EQ(find.keys(), keys);
        // The criteria keep the sheet's order and ids, running from 143 to 152 without a gap.
        for (unsigned i = 0; i < 10; ++i)
            EXPECT_EQ(find.list[i]->getId(), 143 + i);
        EXPECT_EQ(dynamic_cast<AttachmentProperty*>(find.list[5])->getResolver(), &finder);
        EXPECT_EQ(dynamic_cast<AttachmentProperty*>(find.list[6])->getResolver(), &finder);
        auto* thickness = dynamic_cast<NumericValue<double>*>(find.list[9]);
        ASSERT_NE(thickness, nullptr);
        EXPECT_DOUBLE_EQ(thickness->getStoredValue(), 0.0);
        // A criterion starts at zero and allows it, whereas the sheet's own thickness starts at
        // 0.3 and refuses zero.
        EXPECT_EQ(thickness->getLimits().check(0.0), 0u);
    }
    // Runs after the inner scope has deleted the criteria, and stops their shared units from
    // carrying over into another test.
    rows::testing::resetCriteriaUnits();
}
