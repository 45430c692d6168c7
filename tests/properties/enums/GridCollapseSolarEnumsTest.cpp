/*
 * Covers grid, density, collapse and solar choices whose stored form is not a plain index: some
 * are flags, and the collapse is a pair of numbers. Values go in through the model calls and are
 * compared as keywords, then edits are read back into variables preset to a recognisable value, so
 * an untouched output shows. The last test follows item lists that begin shared and become private
 * on the first change, through cloning and copying.
 */
#include "EnumTestSupport.h"

#include "properties/enums/GridCollapseSolarEnums.h"

#include <memory>

using namespace qardata;
using enumtest::codeForIndex;
using enumtest::EnumTest;
using enumtest::keywordForCode;
using enumtest::keywordOf;
using enumtest::keywords;

TEST_F(EnumTest, GridSpecAndDensityFlags) {
    GridSpecEnum byName(3, GridSpecEnum::defineMeshBy);
    EXPECT_EQ(keywords(byName), (std::vector<std::string>{"maximumSize", "minimumNumber"}));
    EXPECT_EQ(keywordForCode(GridSpecEnum(2181), true), "maximumSize");
    EXPECT_EQ(keywordForCode(GridSpecEnum(2181), false), "minimumNumber");
    EXPECT_EQ(keywordForCode(DensityEnum(2196), false), "idealGasLaw");
    bool flag = false;
    // The flags run against the indices: index 0 stands for true and index 1 for false. Passing an
    // index straight through as a bool would swap the two choices.
    ASSERT_TRUE(codeForIndex(DensityEnum(1), 0, flag));
    EXPECT_TRUE(flag);
    GridSpecEnum e(1);
    e.initialise(1);
    EXPECT_FALSE(e.modelGetValue());
}

TEST_F(EnumTest, CollapseMakesOneChoiceOfAxisAndPosition) {
    // Axes 1 to 3 are x, y and z, and positions 1 to 3 are low, middle and high, so axis 2 with
    // position 3 is y0HighFace. If either number is outside its range, position 0 included, the
    // pair as a whole reads as noCollapse.
    const struct {
        int axis, position;
        const char* keyword;
    } cases[] = {{2, 3, "y0HighFace"}, {1, 1, "x0LowFace"}, {3, 2, "z0MidFace"},  {3, 0, "noCollapse"},
                 {4, 1, "noCollapse"}, {0, 2, "noCollapse"}, {1, 4, "noCollapse"}, {-1, 1, "noCollapse"},
                 {1, -1, "noCollapse"}};
    for (const auto& c : cases) {
        CollapseEnum e(141);
        ASSERT_TRUE(e.modelInitialiseValue(c.axis, c.position));
        EXPECT_EQ(keywordOf(e), c.keyword) << c.axis << "," << c.position;
    }
    // Every face and plane reads back as the axis and position it came from.
    for (int axis = 1; axis <= 3; ++axis) {
        for (int position = 1; position <= 3; ++position) {
            CollapseEnum e(141);
            // The value is set and not initialised, because a choice that was only initialised has
            // nothing modified to read back.
            e.modelSetValue(axis, position);
            unsigned a = 0, p = 0;
            ASSERT_TRUE(e.modelGetModifiedValue(&a, &p));
            EXPECT_EQ(a, static_cast<unsigned>(axis));
            EXPECT_EQ(p, static_cast<unsigned>(position));
        }
    }
}

TEST_F(EnumTest, CollapseWritesBothCodesOrNeither) {
    CollapseEnum e(141);
    unsigned axis = 7, position = 7;
    e.modelInitialiseValue(1, 1);
    // A freshly filled choice counts as unchanged, so neither output may be written. Writing just
    // one would leave the caller with an axis and a position that do not belong together.
    EXPECT_FALSE(e.modelGetModifiedValue(&axis, &position));
    EXPECT_EQ(axis, 7u);
    EXPECT_EQ(position, 7u);
    e.setModifiedValue(0);
    ASSERT_TRUE(e.modelGetModifiedValue(&axis, &position));
    EXPECT_EQ(axis, 0u);
    EXPECT_EQ(position, 0u);
    // An index beyond the list is handed back as no collapse, with both codes 0. The outputs are
    // set to 7 again first, since the previous read already left them at 0.
    e.setModifiedValue(12);
    axis = position = 7;
    ASSERT_TRUE(e.modelGetModifiedValue(&axis, &position));
    EXPECT_EQ(axis, 0u);
    EXPECT_EQ(position, 0u);
}

TEST_F(EnumTest, SolarCalculationLeavesAnUnknownIndexUnapplied) {
    EXPECT_EQ(keywordForCode(SolarCalculationTypeEnum(9097), true), "cloudiness");
    bool flag = true;
    // Index 2 is neither of the two flags, so nothing is handed back and the caller keeps its
    // true.
    EXPECT_FALSE(codeForIndex(SolarCalculationTypeEnum(1), 2, flag));
    EXPECT_TRUE(flag);
    ASSERT_TRUE(codeForIndex(SolarCalculationTypeEnum(1), 1, flag));
    EXPECT_FALSE(flag);
}

TEST_F(EnumTest, AngleMeasuredFromTranslatesAxes) {
    EXPECT_EQ(keywordForCode(AngleMeasuredFromEnum("angleMeasuredFrom", 9090), 0), "xAxis");
    EXPECT_EQ(keywordForCode(AngleMeasuredFromEnum("angleMeasuredFrom", 9090), 5), "xAxis");
    EXPECT_EQ(keywordForCode(AngleMeasuredFromEnum("angleMeasuredFrom", 9090), 3), "zAxis");
    unsigned code = 9;
    // Axis codes start at 1, so index 1 gives code 2. An index past the list gives 0, which is no
    // axis code but reads back as xAxis, as the first check shows.
    ASSERT_TRUE(codeForIndex(AngleMeasuredFromEnum("a", 1), 3, code));
    EXPECT_EQ(code, 0u);
    ASSERT_TRUE(codeForIndex(AngleMeasuredFromEnum("a", 1), 1, code));
    EXPECT_EQ(code, 2u);
}

TEST_F(EnumTest, AngleMeasuredFromKeepsItsOwnItemsApart) {
    AngleMeasuredFromEnum e("angleMeasuredFrom", 9090);
    AngleMeasuredFromEnum other("angleMeasuredFrom", 9090);
    std::vector<EnumValueItem>* shared = other.getItems();
    EXPECT_EQ(e.getItems(), shared);

    // The first change must detach the object from the shared list, so the pointer has to differ
    // afterwards and the shared entries have to stay enabled.
    e.setItemsEnabled(false);
    ASSERT_NE(e.getItems(), shared);
    for (const EnumValueItem& item : *e.getItems())
        EXPECT_FALSE(item.enabled);
    for (const EnumValueItem& item : *shared)
        EXPECT_TRUE(item.enabled);

    e.setItemsMessageKey("northAxisFixed");
    for (const EnumValueItem& item : *e.getItems()) {
        EXPECT_FALSE(item.enabled) << "the key does not re-enable";
        EXPECT_EQ(item.messageKey, "northAxisFixed");
    }
    EXPECT_EQ(keywords(e), keywords(other));

    std::unique_ptr<Property> copy(e.clone());
    auto& cloned = static_cast<AngleMeasuredFromEnum&>(*copy);
    // The clone needs a list of its own with the same contents. If both pointed to one list,
    // enabling the clone's items would enable the original's as well.
    ASSERT_NE(cloned.getItems(), e.getItems());
    cloned.setItemsEnabled(true);
    EXPECT_FALSE((*e.getItems())[0].enabled);

    other.copyVariant(&e);
    EXPECT_FALSE((*other.getItems())[1].enabled);
    // Copying from itself must keep the private items; dropping the old list before reading the
    // source would lose them.
    other.copyVariant(&other);
    EXPECT_FALSE((*other.getItems())[1].enabled);
}
