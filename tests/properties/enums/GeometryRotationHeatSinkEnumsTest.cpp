/*
 * Covers geometry types, rotation axes, boundaries and heat sink styles, mainly where the list
 * shown depends on the state of the object. A variant, condition or limit is set first, then the
 * items are read again and compared, and clones and copied variants show which part of that state
 * travels. The rotation axis adds a translation between the position in a shortened list and the
 * axis that is stored. Some lists are kept for the whole run, so the tests rely on the fixture
 * resetting them in between.
 */
#include "EnumTestSupport.h"

#include "properties/enums/GeomTypeEnum.h"
#include "properties/enums/HeatSinkStyleEnums.h"
#include "properties/enums/RotationBoundaryEnums.h"

#include <memory>

using namespace qardata;
using enumtest::codeForIndex;
using enumtest::EnumTest;
using enumtest::keywordForCode;
using enumtest::keywordOf;
using enumtest::keywords;

TEST_F(EnumTest, GeometryTypesOfTheThermalProduct) {
    GeomTypeEnum e(true);
    EXPECT_EQ(e.getId(), 2u);
    EXPECT_EQ(keywordOf(e), "assembly");
    const std::vector<EnumValueItem>& items = *e.getItems();
    ASSERT_EQ(items.size(), 36u);
    EXPECT_EQ(items[21].keyword, "pcb");
    EXPECT_EQ(items[35].keyword, "volumeRegion");
    // Index 30 is valid only because this list has 36 entries; the 24-entry list in the next test
    // refuses the same index.
    EXPECT_TRUE(e.setValue(30));
    EXPECT_EQ(GeomTypeEnum(false).getItems(), e.getItems()) << "the first asker decides the run's list";
}

TEST_F(EnumTest, GeometryTypesOfOtherProducts) {
    // The first request fixes the list for the run, so the short list appears here only if the
    // full one from another test has been dropped by TearDown.
    GeomTypeEnum e(false);
    const std::vector<EnumValueItem>& items = *e.getItems();
    ASSERT_EQ(items.size(), 24u);
    EXPECT_EQ(items[20].keyword, "squareDiffuser");
    EXPECT_EQ(items[23].keyword, "volumeRegion");
    EXPECT_FALSE(e.setValue(30));
    EXPECT_EQ(e.getState(), StateUnset);

    GeomTypeEnum full(true);
    // The full-list flag is set at construction and is not part of the variant, so copying from a
    // full object leaves this one short. A clone does keep the flag.
    e.copyVariant(&full);
    EXPECT_FALSE(e.isFullList());
    std::unique_ptr<Property> copy(full.clone());
    EXPECT_TRUE(static_cast<GeomTypeEnum&>(*copy).isFullList());
}

TEST_F(EnumTest, RotateAxisTranslatesBetweenShownAndStoredAxes) {
    RotateAxisEnum e("about", 145);
    EXPECT_EQ(keywords(e), (std::vector<std::string>{"none", "xAxis", "yAxis", "zAxis"}));
    // With x excluded the list reads none, y, z, so shown position 1 stores axis 2 and position 2
    // stores axis 3. Excluding y moves only z, from 3 to 2, while x keeps position 1. None stays
    // 0, and with nothing excluded both numbers agree.
    const struct {
        unsigned excluded, shown, stored;
    } cases[] = {{1, 1, 2}, {1, 2, 3}, {1, 0, 0}, {2, 2, 3}, {2, 1, 1}, {3, 2, 2}, {0, 3, 3}};
    for (const auto& c : cases) {
        RotateAxisEnum r("about", 145);
        r.setVariant(c.excluded);
        ASSERT_TRUE(r.setValue(c.shown)) << c.excluded << "/" << c.shown;
        EXPECT_EQ(r.modelGetValue(), static_cast<int>(c.stored));
        unsigned shown = 99;
        ASSERT_TRUE(r.getValue(shown));
        EXPECT_EQ(shown, c.shown);
        EXPECT_TRUE(r.isDisplayedValueEqual(c.shown));
    }
}

// A pick beyond the shown list, or an axis the list leaves out, must not be
// taken for another axis.
TEST_F(EnumTest, RotateAxisRefusesWhatTheShownListLacks) {
    RotateAxisEnum e("about", 145);
    e.setVariant(1);
    // Leaving out x gives three entries, so 2 is the last valid position. Shifting 3 upwards would
    // make an axis 4 that does not exist, hence the refusal and the state staying unset.
    EXPECT_FALSE(e.setValue(3));
    EXPECT_FALSE(e.setValue(5));
    EXPECT_EQ(e.getState(), StateUnset);

    unsigned shown = 99;
    e.modelInitialiseValue(1);
    EXPECT_FALSE(e.getValue(shown)) << "x is not shown, so it has no position";
    EXPECT_EQ(shown, 99u);
    std::string text;
    unsigned occurrence = 0;
    // The text comes from the stored axis and not from a shown position, so an axis missing from
    // the list can still be named.
    e.getDisplayString(text, occurrence);
    EXPECT_EQ(text, "xAxis");

    RotateAxisEnum z("about", 145);
    z.setVariant(3);
    z.modelInitialiseValue(3);
    EXPECT_FALSE(z.getValue(shown));
    int code = 0;
    // An edit set this way takes the stored axis, not a shown position: with z left out the list
    // ends at 2, yet 3 comes back as code 3.
    z.setModifiedValue(3);
    ASSERT_TRUE(z.modelGetModifiedValue(&code));
    EXPECT_EQ(code, 3);
}

TEST_F(EnumTest, RotateAxisKeepsItsVariantAndCodes) {
    RotateAxisEnum e("about", 145);
    e.setVariant(2);
    // Going back to 0 does not restore the four-entry list. The object stays on a shortened one,
    // still without y, so x remains at position 1.
    e.setVariant(0);
    EXPECT_EQ(e.getItems()->size(), 3u);
    EXPECT_EQ((*e.getItems())[1].keyword, "xAxis");
    RotateAxisEnum other("about", 145);
    other.copyVariant(&e);
    EXPECT_EQ(other.getItems(), e.getItems());
    std::unique_ptr<Property> copy(e.clone());
    EXPECT_EQ(static_cast<RotateAxisEnum&>(*copy).getItems(), e.getItems());

    EXPECT_EQ(keywordForCode(RotateAxisEnum("a", 1), 7), "none");
    EXPECT_EQ(RotateAxisEnum::indexToModelCode(6), 0);

    RotateAxisEnum saved("about", 145);
    saved.setVariant(1);
    // Stored axis 3 is shown at position 2 while x is left out. The saved text must lead back to
    // axis 3, since restoring the bare position would give y.
    saved.modelInitialiseValue(3);
    std::string text;
    unsigned occurrence = 0;
    saved.getValueString(text, occurrence);
    RotateAxisEnum restored("about", 145);
    restored.setVariant(1);
    restored.setFromValueString(text, 0);
    EXPECT_EQ(restored.modelGetValue(), 3);
}

TEST_F(EnumTest, BoundaryCodes) {
    EXPECT_EQ(BoundaryEnum(152).getName(), "faces");
    EXPECT_EQ(keywordForCode(BoundaryEnum(152), 1), "symmetry");
    EXPECT_EQ(keywordForCode(BoundaryEnum(152), 7), "open");
    int code = 5;
    // Index 2 has no boundary code, so the caller's 5 must survive.
    EXPECT_FALSE(codeForIndex(BoundaryEnum(152), 2, code));
    EXPECT_EQ(code, 5);
}

TEST_F(EnumTest, FabricationExplainsWhyBondedIsUnavailable) {
    HeatSinkFabricationEnum e("fabrication", 149);
    EXPECT_TRUE((*e.getItems())[1].enabled);

    e.setGrooveDepthCondition(true, 0.002);
    const EnumValueItem& bonded = (*e.getItems())[1];
    EXPECT_FALSE(bonded.enabled);
    EXPECT_EQ(bonded.messageKey, "finPinGrooveDepth");
    unsigned kind = 0;
    double value = 0.0;
    // The condition comes back in two ways: the return value tells which rule applies, 1 for
    // groove depth and 4 for width against diameter, and the last argument receives the limit.
    EXPECT_EQ(bonded.getCondition(kind, value), 1u);
    EXPECT_DOUBLE_EQ(value, 0.002);

    e.setWidthDiameterCondition(true, 0.004);
    EXPECT_EQ((*e.getItems())[1].messageKey, "finPinGrooveDepth") << "groove depth wins";
    // Both conditions are held independently. Clearing the one that wins must bring the other to
    // the front, not enable the bonded entry.
    e.setGrooveDepthCondition(false, 0.0);
    EXPECT_EQ((*e.getItems())[1].messageKey, "finPinWidthDiameter");
    EXPECT_EQ((*e.getItems())[1].getCondition(kind, value), 4u);

    HeatSinkFabricationEnum fresh("fabrication", 149);
    // Copying the variant passes on which rule applies but not its number, so the limit reads 0
    // here instead of 0.004.
    fresh.copyVariant(&e);
    (*fresh.getItems())[1].getCondition(kind, value);
    EXPECT_DOUBLE_EQ(value, 0.0) << "the limit's value stays the object's own";

    std::unique_ptr<Property> copy(e.clone());
    EXPECT_EQ((*static_cast<HeatSinkFabricationEnum&>(*copy).getItems())[1].messageKey, "finPinWidthDiameter");
}

TEST_F(EnumTest, FinStyleNamesTheMinimumInItsMessage) {
    const struct {
        unsigned kind;
        double value;
        const char* message;
    } cases[] = {{1, 0.001, "Fin Width has to be greater than or equal to 0.001"},
                 {2, 0.0015, "Pin Width has to be greater than or equal to 0.0015"},
                 {3, 0.0025, "Pin Diameter has to be greater than or equal to 0.0025"}};
    for (const auto& c : cases) {
        HeatSinkFinStyleEnum e("finStyle", 159);
        // The kind selects the dimension named in the text: 1 is fin width, 2 pin width and 3 pin
        // diameter. The finished sentence is stored as the message key, with the limit written
        // without trailing zeros, as in 0.0015.
        e.setLimit(c.kind, c.value);
        const EnumValueItem& taper = (*e.getItems())[1];
        EXPECT_FALSE(taper.enabled);
        EXPECT_EQ(taper.messageKey, c.message);
    }
    HeatSinkFinStyleEnum none("finStyle", 159);
    // Kind 4 names no dimension, so the limit is ignored and the taper stays available.
    none.setLimit(4, 1.0);
    EXPECT_TRUE((*none.getItems())[1].enabled);
}

// A copy that forgot its limit would offer a taper the geometry rules out.
TEST_F(EnumTest, FinStyleCloneKeepsItsLimit) {
    HeatSinkFinStyleEnum e("pinStyle", 203);
    e.setLimit(2, 0.003);
    std::unique_ptr<Property> copy(e.clone());
    const EnumValueItem& taper = (*static_cast<HeatSinkFinStyleEnum&>(*copy).getItems())[1];
    EXPECT_FALSE(taper.enabled);
    EXPECT_EQ(taper.messageKey, "Pin Width has to be greater than or equal to 0.003");
}

TEST_F(EnumTest, HeatSinkStyleCodes) {
    EXPECT_EQ(keywordForCode(HeatSinkFabricationEnum("f", 1), 2), "extrudedCast");
    EXPECT_EQ(keywordForCode(HeatSinkFinStyleEnum("f", 1), 1), "fullTaper");
    int code = 9;
    // An index past the styles is stored as 0, unlike the boundary choice, which hands back
    // nothing.
    ASSERT_TRUE(codeForIndex(HeatSinkFinStyleEnum("f", 1), 3, code));
    EXPECT_EQ(code, 0);
}
