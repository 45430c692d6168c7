/*
 * Covers plates, holes, enclosure walls, sloping blocks, fixed flows and board components, where
 * codes often run in a different order from the list shown. The tests fill a choice from the model
 * and read its keyword, then edit it by index and read the code back. Two habits for a bad index
 * are kept apart: some classes hand back a default code, others hand back nothing and leave the
 * caller's variable as it was. Variants are tested on one object switched repeatedly, and again
 * through clones and copies.
 */
#include "EnumTestSupport.h"

#include "properties/enums/PlateHoleEnums.h"
#include "properties/enums/ShapeFlowComponentEnums.h"

#include <memory>

using namespace qardata;
using enumtest::codeForIndex;
using enumtest::EnumTest;
using enumtest::keywordForCode;
using enumtest::keywordOf;
using enumtest::keywords;

TEST_F(EnumTest, PlateCoverageAndResistanceCodesRunAgainstTheirLists) {
    EXPECT_EQ(keywordForCode(PerforatedPlateCoverageOptionEnum(152), 0), "define");
    EXPECT_EQ(keywordForCode(PerforatedPlateCoverageOptionEnum(152), 1), "calculate");
    EXPECT_EQ(keywordForCode(PerforatedPlateCoverageOptionEnum(152), 4), "calculate");
    EXPECT_EQ(keywordForCode(PerforatedPlateResistanceTypeEnum(146), 0), "standard");
    EXPECT_EQ(keywordForCode(PerforatedPlateResistanceTypeEnum(146), 2), "automatic");
    EXPECT_EQ(keywordForCode(PerforatedPlateResistanceTypeEnum(146), 9), "automatic");
    unsigned code = 9;
    // Coverage is stored in reverse: calculate is index 0 with code 1, and define is index 1 with
    // code 0.
    ASSERT_TRUE(codeForIndex(PerforatedPlateCoverageOptionEnum(152), 1, code));
    EXPECT_EQ(code, 0u);
    // Resistance is rotated, not reversed: automatic at index 0 is code 2, standard at index 1 is
    // code 0, and index 2 is code 1.
    ASSERT_TRUE(codeForIndex(PerforatedPlateResistanceTypeEnum(146), 2, code));
    EXPECT_EQ(code, 1u);

    PerforatedPlateResistanceTypeEnum model(146);
    EXPECT_TRUE(model.isAutomatic());
    model.initialise(1);
    EXPECT_TRUE(model.isStandard());
    PerforatedPlateLossCoefOptionEnum loss(157);
    loss.initialise(2);
    EXPECT_TRUE(loss.isAccelerated());
    EXPECT_FALSE(loss.isApproachVelocity());
}

TEST_F(EnumTest, PlateVariantsDisableWhatTheDimensionsRuleOut) {
    PerforatedPlateHoleTypeEnum holes(147);
    // Selector 1 rules out only the hexagon, and 2 leaves only the round hole. A value without a
    // rule, such as 7, behaves like 0, and because it comes straight after 2 it also proves that
    // the disabled entries return.
    const struct {
        unsigned selector;
        bool square, round, hexagon;
    } cases[] = {{0, true, true, true}, {1, true, true, false}, {2, false, true, false}, {7, true, true, true}};
    for (const auto& c : cases) {
        holes.setVariant(c.selector);
        const std::vector<EnumValueItem>& items = *holes.getItems();
        EXPECT_EQ(items[0].enabled, c.square) << c.selector;
        EXPECT_EQ(items[1].enabled, c.round) << c.selector;
        EXPECT_EQ(items[2].enabled, c.hexagon) << c.selector;
    }
    holes.setVariant(2);
    EXPECT_EQ((*holes.getItems())[0].messageKey, "perfPlateDisableSqaure");
    EXPECT_EQ((*holes.getItems())[2].messageKey, "perfPlateDisableHex");
    std::unique_ptr<Property> copy(holes.clone());
    // Hole lists are shared between objects, so the clone must point to the same list and not to a
    // copy of it.
    EXPECT_EQ(static_cast<EnumValue&>(*copy).getItems(), holes.getItems());

    PerforatedPlateCoverageOptionEnum coverage(152);
    coverage.setVariant(true);
    EXPECT_EQ((*coverage.getItems())[0].messageKey, "perfPlateDisableCalculate");
    PerforatedPlateResistanceTypeEnum model(146), other(146);
    model.setVariant(true);
    EXPECT_EQ((*model.getItems())[0].messageKey, "perfPlateDisableAutomatic");
    other.copyVariant(&model);
    EXPECT_FALSE((*other.getItems())[0].enabled);
}

TEST_F(EnumTest, SourceSideAndHoleChoices) {
    SourceSideEnum plateSide("", 151);
    EXPECT_EQ(plateSide.getName(), "");
    unsigned side = 4;
    // Index 2 is not a side, so the preset 4 must remain.
    EXPECT_FALSE(codeForIndex(SourceSideEnum("applySourceTo", 143), 2, side));
    EXPECT_EQ(side, 4u);

    EXPECT_EQ(keywordForCode(HolePositionEnum("holePosition", 151), 2), "midFace");
    // Hole positions are coded from 1, so 0 is as unknown as 4 or -1, and all three fall back to
    // the low face.
    for (int code : {0, 4, -1})
        EXPECT_EQ(keywordForCode(HolePositionEnum("holePosition", 151), code), "lowFace") << code;
    int code = 0;
    // Index 2 becomes code 3 by the offset of one. Index 5 is outside the list and gives 1, the
    // low face, not 6.
    ASSERT_TRUE(codeForIndex(HolePositionEnum("p", 1), 2, code));
    EXPECT_EQ(code, 3);
    ASSERT_TRUE(codeForIndex(HolePositionEnum("p", 1), 5, code));
    EXPECT_EQ(code, 1);
    EXPECT_EQ(keywordForCode(HoleReplaceWithEnum("holeReplaceWith", 147), 9), "openSpace");
    EXPECT_EQ(HoleModelLevelEnum::indexToModelCode(3), 0);
    HoleReplaceWithEnum filling("holeReplaceWith", 147);
    EXPECT_TRUE(filling.isOpenSpace());
    EXPECT_FALSE(filling.isMaterial());
    HoleModelLevelEnum level("holeModelLevel", 150);
    level.initialise(2);
    EXPECT_TRUE(level.isBlockSet());
}

TEST_F(EnumTest, EnclosureWallLevelListsAndCodes) {
    // The flag selects the list: true gives the enclosure's own sheet with two entries, false
    // gives the longer list that ends in enclosureSet. Clones and copied variants carry that
    // selection, so the block drops to two entries below.
    EnclosureWallModelLevelEnum enclosure(true, 150);
    EnclosureWallModelLevelEnum block(false, 152);
    EXPECT_EQ(keywordOf(enclosure), "thin");
    EXPECT_EQ(keywords(enclosure), (std::vector<std::string>{"thick", "thin"}));
    EXPECT_EQ(keywords(block).back(), "enclosureSet");
    std::unique_ptr<Property> copy(enclosure.clone());
    EXPECT_EQ(static_cast<EnumValue&>(*copy).getItems()->size(), 2u);
    block.copyVariant(&enclosure);
    EXPECT_EQ(block.getItems()->size(), 2u);

    EXPECT_EQ(keywordForCode(EnclosureWallModelLevelEnum(false, 1), 7), "thin");
    // The enclosure's own set is kept as the model gave it, though this
    // sheet does not offer it.
    EnclosureWallModelLevelEnum shortList(true, 150);
    // Code 2 is a known level and so does not fall back to thin as 7 does. It simply has no entry
    // in the two-item list, hence the text for an invalid index.
    shortList.modelInitialiseValue(2);
    EXPECT_EQ(keywordOf(shortList), "Invalid Index");

    SizeTypeEnum size(148);
    EXPECT_EQ(keywordOf(size), "external");
    // Only unknown codes fall back to external; 0 is a real code and must stay internal.
    EXPECT_EQ(keywordForCode(SizeTypeEnum(148), -3), "external");
    EXPECT_EQ(keywordForCode(SizeTypeEnum(148), 0), "internal");
    int code = 8;
    EXPECT_FALSE(codeForIndex(SizeTypeEnum(148), 4, code));
    EXPECT_EQ(code, 8);
    ASSERT_TRUE(codeForIndex(SizeTypeEnum(148), 1, code));
    EXPECT_EQ(code, 1);
}

TEST_F(EnumTest, SlopingBlockChoicesPassIndicesThrough) {
    SlopingBlockDimensionEnum dimension("defineUsing", 145);
    // Filling this choice expects an index, so the model's code is translated by the caller first.
    // Here 1 stays 1 and selects sides.
    ASSERT_TRUE(dimension.modelInitialiseValue(SlopingBlockDimensionEnum::modelCodeToIndex(1)));
    EXPECT_EQ(keywordOf(dimension), "sides");
    // Both translations limit their input: index 2 and code -1 are outside the range and become 0.
    EXPECT_EQ(SlopingBlockModelingLevelEnum::indexToModelCode(2), 0);
    EXPECT_EQ(SlopingBlockModelingLevelEnum::modelCodeToIndex(-1), 0u);
    SlopingBlockModelingLevelEnum level("modelingLevel", 143);
    level.modelSetValue(1);
    int index = 0;
    ASSERT_TRUE(level.modelGetModifiedValue(&index));
    EXPECT_EQ(index, 1);
}

TEST_F(EnumTest, FixedFlowChoicesAlwaysHandBackACode) {
    EXPECT_EQ(keywordOf(FixedFlowTypeEnum("fixedFlowType", 143)), "normalVelocity");
    EXPECT_EQ(FixedFlowTypeEnum("fixedFlowType", 143).getIndex(), 1u);
    int code = -1;
    // An index outside the list gives 1 for the flow type but 0 for the direction, so the two
    // defaults cannot be shared.
    ASSERT_TRUE(codeForIndex(FixedFlowTypeEnum("t", 1), 3, code));
    EXPECT_EQ(code, 1);
    ASSERT_TRUE(codeForIndex(FixedFlowDirectionTypeEnum("d", 1), 3, code));
    EXPECT_EQ(code, 0);
    FixedFlowAngleEnum angle("fixedFlowAngle", 149);
    // One object takes both values in turn, so the fallback to angled must hold below the range as
    // well as above it.
    for (int c : {-1, 2}) {
        angle.modelSetValue(c);
        EXPECT_EQ(keywordOf(angle), "angled") << c;
    }
}

TEST_F(EnumTest, ComponentModellingOptionJoinsTwoFields) {
    // Code 0 decides first: the component is applied over the board whatever the flag says. For
    // other codes the flag picks solidComponent, and without it even -1 reads as
    // discreteFootprint.
    const struct {
        int code;
        bool solid;
        const char* keyword;
    } cases[] = {{0, true, "applyOverBoard"}, {0, false, "applyOverBoard"}, {7, true, "solidComponent"},
                 {-1, false, "discreteFootprint"}};
    for (const auto& c : cases) {
        PCBCompModelingOptionEnum e("modelingOption", 152);
        e.modelInitialiseValue(c.code, c.solid);
        EXPECT_EQ(keywordOf(e), c.keyword);
    }
    PCBCompModelingOptionEnum e("modelingOption", 152);
    e.modelInitialiseValue(1, true);
    e.modelInitialiseValue(0, false);
    EXPECT_TRUE(e.isSolidComponent()) << "a filled choice is not refilled";
    int code = 5;
    bool solid = false;
    // Filling from the model is no edit, so neither output is written and the code keeps its 5.
    EXPECT_FALSE(e.modelGetModifiedValue(&code, &solid));
    EXPECT_EQ(code, 5);
    // One pick sets both fields. Index 1 gives code 1 with the flag cleared, and index 2 raises
    // the flag, so the model must read the two together.
    e.setValue(1);
    ASSERT_TRUE(e.modelGetModifiedValue(&code, &solid));
    EXPECT_EQ(code, 1);
    EXPECT_FALSE(solid);
    e.setValue(2);
    ASSERT_TRUE(e.modelGetModifiedValue(&code, &solid));
    EXPECT_TRUE(solid);
}

TEST_F(EnumTest, BoardSideCountsEveryOtherCodeAsBottom) {
    EXPECT_EQ(keywordForCode(PCBCompSideOfBoardEnum("sideOfBoard", 150), 2), "bottom");
    EXPECT_EQ(PCBCompSideOfBoardEnum::modelCodeToIndex(2), 0u);
    int code = 0;
    // An index outside the list is stored as 1, while the unknown code 2 above reads as bottom at
    // index 0.
    ASSERT_TRUE(codeForIndex(PCBCompSideOfBoardEnum("s", 1), 5, code));
    EXPECT_EQ(code, 1);
}
