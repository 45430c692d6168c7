/*
 * Tests the enclosure sheet and the holed cuboid sheet, which serves as an enclosure wall, a plain
 * cuboid or a block with holes. Each test builds a fresh sheet, sets values, limits or validity,
 * and then reads back the filled groups, the limit checks or the enabled states. Values from the
 * model pass through code tables with a fallback, while values from an edit pass through the
 * limits. Find criteria are separate property objects that share unit proxies, so the tests that
 * use them reset those units at the end.
 */
#include "SheetProbe.h"
#include "tests/datasets/HostNotifier.h"

#include "datasets/SheetRows.h"
#include "datasets/object/EnclosureDataSet.h"
#include "datasets/object/HoledCuboidDataSet.h"

#include <gtest/gtest.h>

#include <limits>

using namespace qardata;

namespace {
unsigned index(const EnumValue& choice) { return choice.getStoredValue(); }
} // namespace

TEST(EnclosureDataSet, FreshSheet)
{
    HostNotifier host;
    EnclosureDataSet s(&host);
    PropertySheet sheet;
    s.fillPropertySheet(&sheet);
    // The size definition comes first and the wall thickness last; the rows between them depend on
    // it only for their position.
    expectConstructionTabFirst(sheet, "Enclosure", {"sizeDefinition", "UNSEEN_STRING", "modelingLevel", "wallThickness"});
    EXPECT_EQ(index(s.sizeDefinition), 1u); // external
    EXPECT_EQ(index(s.modelingLevel), 1u);  // thin
    EXPECT_EQ(s.modelingLevel.getItems()->size(), 2u);
    EXPECT_DOUBLE_EQ(s.wallThickness.getStoredValue(), 0.1);
    EXPECT_EQ(s.getProperty(148), &s.sizeDefinition);
    EXPECT_EQ(s.getProperty(149), &s.wallThickness);
    EXPECT_EQ(s.getProperty(150), &s.modelingLevel);
    // The wall thickness uses the size's unit proxy, so both are shown in the same unit.
    EXPECT_EQ(s.wallThickness.getUnitProxy(), &s.sizeUnitProxy);

    // Without the size definition the group starts with the size.
    s.sizeDefinition.setValid(false);
    PropertySheet again;
    s.fillPropertySheet(&again);
    EXPECT_EQ(again.getGroups()[0]->getMembers()[0], &s.constructionSize);
    EXPECT_EQ(again.getGroups()[0]->getMembers().size(), 3u);
}

TEST(EnclosureDataSet, SizeLimitsAndTheirClearing)
{
    EnclosureDataSet s(nullptr);
    EXPECT_EQ(s.wallThickness.getLimits().check(0.0), 1u);
    // A new sheet has a lower bound for the wall but no upper one, so even 1e30 passes.
    EXPECT_EQ(s.wallThickness.getLimits().check(1e30), 0u);
    // The first three numbers are exclusive minima for x, y and z, the last an exclusive maximum
    // for the wall. check gives 1 for too low, 2 for too high and 0 for accepted: an x of 0.2 is
    // refused and 0.21 passes, a wall of 0.05 is refused and 0.049 passes.
    EXPECT_TRUE(s.setSizeLimits(0.2, 0.3, 0.4, 0.05));
    EXPECT_EQ(s.wallThickness.getLimits().check(0.05), 2u); // a wall as thick as the limit
    EXPECT_EQ(s.wallThickness.getLimits().check(0.049), 0u);
    EXPECT_TRUE(s.wallThickness.getLimits().maximumMessage.empty());
    const double minima[] = {0.2, 0.3, 0.4};
    for (unsigned i = 0; i < 3; ++i) {
        const auto& limits = s.constructionSize.getMember(i)->getLimits();
        EXPECT_EQ(limits.check(minima[i]), 1u);
        EXPECT_EQ(limits.check(minima[i] + 0.01), 0u);
        EXPECT_TRUE(limits.minimumMessage.empty());
    }
    // Clearing removes the wall's maximum, but the sizes fall back to their basic rule of more
    // than zero instead of losing every bound: 0.001 passes and 0.0 does not.
    s.clearSizeLimits();
    EXPECT_EQ(s.wallThickness.getLimits().check(1e30), 0u);
    EXPECT_EQ(s.wallThickness.getLimits().maximumMode, 0u);
    for (unsigned i = 0; i < 3; ++i) {
        EXPECT_EQ(s.constructionSize.getMember(i)->getLimits().check(0.001), 0u);
        EXPECT_EQ(s.constructionSize.getMember(i)->getLimits().check(0.0), 1u);
    }
}

TEST(EnclosureDataSet, SizeLimitsFromBadArgumentsAreNotTaken)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double x, y, z, wall;
    };
    // Each row spoils one argument and keeps the other three good. A size may be any finite number
    // from 0 up, whereas the wall limit has to be above 0.
    const Case cases[] = {{-1.0, 0.3, 0.4, 0.05}, {nan, 0.3, 0.4, 0.05}, {0.2, inf, 0.4, 0.05},
                          {0.2, 0.3, -inf, 0.05}, {0.2, 0.3, 0.4, -0.05}, {0.2, 0.3, 0.4, 0.0},
                          {0.2, 0.3, 0.4, nan},   {0.2, 0.3, 0.4, inf}};
    for (const Case& c : cases) {
        // A new sheet for each row keeps the limits of one case from showing up in the next.
        EnclosureDataSet s(nullptr);
        // False means that at least one argument was refused, not that nothing changed. In the
        // first row x is bad, yet the wall limit of 0.05 is in force afterwards.
        EXPECT_FALSE(s.setSizeLimits(c.x, c.y, c.z, c.wall));
        const double args[] = {c.x, c.y, c.z};
        for (unsigned i = 0; i < 3; ++i) {
            const auto& limits = s.constructionSize.getMember(i)->getLimits();
            // A size is never let through at 0 or below, nor refused everywhere.
            EXPECT_EQ(limits.check(0.0), 1u);
            EXPECT_EQ(limits.check(-1.0), 1u);
            // Written as a negated range so that NaN, for which every comparison is false, counts
            // as bad. Such a size keeps the basic bound, and 0.001 still passes.
            if (!(args[i] >= 0.0 && args[i] < inf)) {
                EXPECT_EQ(limits.check(0.001), 0u);
            }
        }
        // A wall limit of 0 is bad as well: with the minimum also excluding 0, no thickness would
        // be left to enter. After a bad limit the wall has no maximum.
        if (!(c.wall > 0.0 && c.wall < inf)) {
            EXPECT_EQ(s.wallThickness.getLimits().check(0.01), 0u);
            EXPECT_EQ(s.wallThickness.getLimits().check(1e30), 0u);
        } else {
            EXPECT_EQ(s.wallThickness.getLimits().check(c.wall), 2u);
        }
    }
}

TEST(EnclosureDataSet, SizeLimitBeyondTheCurrentSizeHoldsForTheNextEdit)
{
    EnclosureDataSet s(nullptr);
    NumericValue<double>& x0 = *s.constructionSize.getMember(0);
    // The value goes in before the limit, so it ends up below the new minimum of 0.5. Setting a
    // limit does not correct a stored value.
    x0.initialise(0.1);
    EXPECT_TRUE(s.setSizeLimits(0.5, 0.1, 0.1, 0.05));
    EXPECT_DOUBLE_EQ(x0.getStoredValue(), 0.1); // the value itself is kept
    // 0.4 is larger than the stored 0.1 but not above 0.5, so the edit is refused; 0.6 is above
    // it.
    EXPECT_FALSE(x0.setValue(0.4));
    EXPECT_TRUE(x0.setValue(0.6));
}

TEST(EnclosureDataSet, ModelCodesOfTheChoices)
{
    struct Case {
        int code;
        unsigned sizeIndex;
        unsigned levelIndex;
    };
    // Only code 0 selects index 0. Every other code in the table, negative ones included, ends at
    // index 1, which is also where a new sheet starts.
    const Case cases[] = {{0, 0, 0}, {1, 1, 1}, {2, 1, 1}, {3, 1, 1}, {-7, 1, 1}};
    for (const Case& c : cases) {
        EnclosureDataSet s(nullptr);
        EXPECT_TRUE(s.sizeDefinition.modelInitialiseValue(c.code));
        EXPECT_TRUE(s.initialiseModelingLevel(c.code));
        EXPECT_EQ(index(s.sizeDefinition), c.sizeIndex) << c.code;
        EXPECT_EQ(index(s.modelingLevel), c.levelIndex) << c.code;
        // The enclosure has two levels, so code 2 must not be used as an index directly; it would
        // point past the end of the list.
        EXPECT_LT(index(s.modelingLevel), s.modelingLevel.getItems()->size());
    }
}

TEST(EnclosureDataSet, CreateNewAndFindCriteria)
{
    HostNotifier host;
    EnclosureDataSet s(&host);
    std::unique_ptr<DataSet> fresh(s.createNew());
    auto* copy = dynamic_cast<EnclosureDataSet*>(fresh.get());
    ASSERT_NE(copy, nullptr);
    // The new sheet reports to the same host as the one it was created from.
    EXPECT_EQ(copy->getAttachments().getAttributeNotifier(), &host);
    {
        FindList first;
        FindList second;
        EnclosureDataSet::getFindPropertyList(first.list);
        EnclosureDataSet::getFindPropertyList(second.list);
        const std::vector<std::string> keys = {"findSizeX0",     "findSizeY0",    "findSizeZ0",
                                               "sizeDefinition", "modelingLevel", "wallThickness"};
        EXPECT_EQ(first.keys(), keys);
        EXPECT_EQ(second.keys(), keys);
        // Each call makes its own property objects, so changing a criterion in one list leaves the
        // other alone. The unit proxy compared further down is the part they do share.
        for (std::size_t i = 0; i < keys.size(); ++i)
            EXPECT_NE(first.list[i], second.list[i]);
        // The criteria start from the same defaults as a new sheet: external, thin and 0.1.
        EXPECT_EQ(index(*dynamic_cast<EnumValue*>(first.list[3])), 1u);
        EXPECT_EQ(index(*dynamic_cast<EnumValue*>(first.list[4])), 1u);
        auto* wall = dynamic_cast<NumericValue<double>*>(first.list[5]);
        ASSERT_NE(wall, nullptr);
        EXPECT_EQ(wall->getId(), 149u);
        EXPECT_DOUBLE_EQ(wall->getStoredValue(), 0.1);
        EXPECT_EQ(wall->getUnitProxy(), dynamic_cast<NumericValue<double>*>(second.list[5])->getUnitProxy());
    }
    rows::testing::resetCriteriaUnits();
}

TEST(HoledCuboidDataSet, FreshSheetIsAnEnclosureWall)
{
    HoledCuboidDataSet s(nullptr);
    EXPECT_FALSE(s.holedCuboidMode);
    PropertySheet sheet;
    s.fillPropertySheet(&sheet);
    expectConstructionTabFirst(sheet, "EnclosureWall", {"sideExists", "modelingLevel", "wallThickness"});
    EXPECT_FALSE(s.sideExists.getStoredValue());
    EXPECT_EQ(index(s.modelingLevel), 1u);
    // A wall has one level more than the enclosure itself; the third, index 2, lets the
    // enclosure's level apply.
    EXPECT_EQ(s.modelingLevel.getItems()->size(), 3u);
    // The starting thickness of 0.0 is outside the wall's own limit, as the next check shows.
    // Limits do not apply to it until someone edits the value.
    EXPECT_DOUBLE_EQ(s.wallThickness.getStoredValue(), 0.0);
    EXPECT_EQ(s.wallThickness.getLimits().check(0.0), 1u);
    EXPECT_EQ(s.sideExists.getMessageKey(), "atLeastOneWallIsRequired");
    // The ids include the two hole properties, which are reachable by id although a fresh wall
    // sheet does not show them.
    const unsigned ids[] = {148, 149, 150, 151, 152};
    const char* keys[] = {"collapseTo", "holeDirection", "sideExists", "wallThickness", "modelingLevel"};
    for (unsigned i = 0; i < 5; ++i)
        EXPECT_EQ(s.getProperty(ids[i])->getName(), keys[i]);
}

TEST(HoledCuboidDataSet, PlainCuboidShowsOnlyThePlacement)
{
    HoledCuboidDataSet s(nullptr);
    // With every construction row invalid the construction tab disappears, and the sheet begins
    // with the location.
    s.invalidateAllProperties();
    PropertySheet sheet;
    s.fillPropertySheet(&sheet);
    const std::vector<std::string> groups = {"location", "attachments", "notes"};
    EXPECT_EQ(groupNames(sheet), groups);
}

TEST(HoledCuboidDataSet, BlockWithHolesShowsSizeDirectionAndCollapse)
{
    HoledCuboidDataSet s(nullptr);
    // The block is set up in steps: wall rows off, mode on, title changed, hole rows on. All of it
    // has to happen before the fill, which reads the result.
    s.invalidateWallProperties();
    s.holedCuboidMode = true;
    s.getConstructionGroup().setTitle("HoledCuboid");
    s.setHolePropertiesValid();
    PropertySheet sheet;
    s.fillPropertySheet(&sheet);
    EXPECT_EQ(dynamic_cast<LogicalGroup*>(sheet.getGroups()[0])->getTitle(), "HoledCuboid");
    std::vector<std::string> leaves;
    for (Property* p : sheet.getGroups()[0]->getMembers()) {
        // The size is one member made of three values, so it is opened up here to compare the rows
        // as the user sees them.
        if (p == &s.constructionSize) {
            for (unsigned i = 0; i < 3; ++i)
                leaves.push_back(s.constructionSize.getMember(i)->getName());
        } else {
            leaves.push_back(p->getName());
        }
    }
    const std::vector<std::string> want = {"sizeX0", "sizeY0", "sizeZ0", "holeDirection", "collapseTo"};
    EXPECT_EQ(leaves, want);
    // The wall states are the wall's business.
    s.sideExists.initialise(true);
    // An existing side with no others would be locked in wall mode. Here the call must change
    // nothing, so the side stays plainly enabled.
    s.updateWallPropertyStates(false);
    EXPECT_EQ(s.sideExists.getEnabledState(), Property::Enabled);
}

TEST(HoledCuboidDataSet, WallStates)
{
    struct Case {
        bool exists;
        bool others;
        unsigned level;
        unsigned sideState;
        bool levelEnabled;
        bool thicknessEnabled;
    };
    // The level can be edited exactly when the side exists. The thickness also needs a level other
    // than 2, and the side itself is locked only if it exists and no other does. In the third row
    // no wall exists at all, and the side stays enabled so that one can be added.
    const Case cases[] = {
        {true, false, 1, Property::EnabledWithReason, true, true}, // the last wall is locked
        {true, true, 1, Property::Enabled, true, true},
        {false, false, 0, Property::Enabled, false, false},
        {false, true, 1, Property::Enabled, false, false},
        {true, true, 2, Property::Enabled, true, false}, // the enclosure's level applies
    };
    for (const Case& c : cases) {
        HoledCuboidDataSet s(nullptr);
        s.sideExists.initialise(c.exists);
        s.modelingLevel.modelInitialiseValue(static_cast<int>(c.level));
        // The states are worked out from the values present at this call, so the side and its
        // level are set first.
        s.updateWallPropertyStates(c.others);
        EXPECT_EQ(s.sideExists.getEnabledState(), c.sideState);
        EXPECT_EQ(s.modelingLevel.isEnabled(), c.levelEnabled);
        EXPECT_EQ(s.wallThickness.isEnabled(), c.thicknessEnabled);
    }
}

TEST(HoledCuboidDataSet, ModelCodesOutsideTheTables)
{
    HoledCuboidDataSet s(nullptr);
    s.modelingLevel.modelInitialiseValue(3);
    EXPECT_EQ(index(s.modelingLevel), 1u); // an unknown wall level reads as thin
    struct Case {
        unsigned code;
        unsigned expected;
    };
    // Direction codes count from 1 and indexes from 0: code 3 gives index 2. Codes outside 1 to 3,
    // such as 0 or 4, give index 0.
    for (const Case& c : {Case{1, 0}, Case{2, 1}, Case{3, 2}, Case{0, 0}, Case{4, 0}, Case{99, 0}}) {
        HoledCuboidDataSet d(nullptr);
        d.holeDirection.modelInitialiseValue(c.code);
        EXPECT_EQ(index(d.holeDirection), c.expected) << c.code;
    }
}

TEST(HoledCuboidDataSet, CreateNewAndFindCriteria)
{
    HostNotifier host;
    HoledCuboidDataSet s(&host);
    // Switched on here to show that createNew does not carry it over: the new sheet is an
    // enclosure wall again, title included.
    s.holedCuboidMode = true;
    std::unique_ptr<DataSet> fresh(s.createNew());
    auto* copy = dynamic_cast<HoledCuboidDataSet*>(fresh.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->holedCuboidMode);
    EXPECT_EQ(copy->getConstructionGroup().getTitle(), "EnclosureWall");
    {
        FindList find;
        HoledCuboidDataSet::getFindPropertyList(find.list);
        const std::vector<std::string> keys = {"findSizeX0",  "findSizeY0", "findSizeZ0",   "holeDirection",
                                               "collapseTo", "sideExists", "wallThickness", "modelingLevel"};
        EXPECT_EQ(find.keys(), keys);
        EXPECT_EQ(find.byId(152), find.list[7]);
        EXPECT_EQ(dynamic_cast<EnumValue*>(find.list[7])->getItems()->size(), 3u);
        // A search may ask for a thickness of 0.0, which the sheet itself refuses as an edit.
        EXPECT_EQ(dynamic_cast<NumericValue<double>*>(find.list[6])->getLimits().check(0.0), 0u);
    }
    rows::testing::resetCriteriaUnits();
}
