#include "EnumTestSupport.h"

#include "properties/enums/SourceResistanceEnums.h"

using namespace qardata;
using enumtest::codeForIndex;
using enumtest::EnumTest;
using enumtest::keywords;
using enumtest::keywordForCode;
using enumtest::keywordOf;

namespace {
const std::vector<std::string> kFull = {"sourceVolume", "sourceArea", "totalSource",
                                        "linearSource", "fixedValue", "nonLinearSource"};
}

TEST_F(EnumTest, SourceOptionListFollowsTheSolverVariable) {
    SourceOptionEnum e("option", 12);
    EXPECT_EQ(keywords(e), kFull) << "a new choice shows the full list";

    const struct {
        int variableId;
        unsigned items;
    } cases[] = {{1, 4},  {2, 5},  {4, 5},  {5, 5},  {6, 5},  {8, 5},  {12, 5}, {84, 5},
                 {93, 5}, {104, 4}, {0, 6}, {7, 6},  {13, 6}, {83, 6}, {94, 6}};
    for (const auto& c : cases) {
        e.setVariableId(c.variableId);
        EXPECT_EQ(e.getItems()->size(), c.items) << c.variableId;
    }
    e.setVariableId(104);
    EXPECT_EQ(keywords(e).back(), "fixedValue");
    e.setVariableId(1);
    EXPECT_EQ(keywords(e).back(), "linearSource");
}

TEST_F(EnumTest, PotentialListTranslatesItsFixedValue) {
    SourceOptionEnum e("option", 12);
    e.setVariableId(104);
    ASSERT_TRUE(e.setValue(3));
    EXPECT_EQ(keywordOf(e), "fixedValue");
    unsigned shown = 0;
    ASSERT_TRUE(e.getValue(shown));
    EXPECT_EQ(shown, 3u);
    std::string display;
    unsigned occurrence = 0;
    e.getDisplayString(display, occurrence);
    EXPECT_EQ(display, "fixedValue");
    EXPECT_TRUE(e.isDisplayedValueEqual(3));
    EXPECT_FALSE(e.isEqual(3)) << "the stored index stays the full list's";
    unsigned code = 0;
    ASSERT_TRUE(e.modelGetModifiedValue(&code));
    EXPECT_EQ(code, 3u);

    EXPECT_TRUE(e.setFromDisplayString("totalSource", 0));
    EXPECT_EQ(e.modelGetValue(), 2u);
}

// Saving and restoring the text of a choice must not turn one option into
// another.
TEST_F(EnumTest, PotentialListValueTextRoundTrips) {
    SourceOptionEnum e("option", 12);
    e.setVariableId(104);
    e.modelInitialiseValue(3);
    const std::string saved = keywordOf(e);
    EXPECT_EQ(saved, "fixedValue");
    SourceOptionEnum restored("option", 12);
    restored.setVariableId(104);
    restored.setFromValueString(saved, 0);
    EXPECT_EQ(restored.modelGetValue(), 3u);
}

// A stored option the shown list leaves out must not read as the shown
// item at its position.
TEST_F(EnumTest, PotentialListHasNoPlaceForALinearSource) {
    SourceOptionEnum e("option", 12);
    e.setVariableId(104);
    ASSERT_TRUE(e.modelInitialiseValue(4));
    unsigned shown = 99;
    EXPECT_FALSE(e.getValue(shown));
    EXPECT_EQ(shown, 99u);
    EXPECT_FALSE(e.isDisplayedValueEqual(3));
    EXPECT_EQ(keywordOf(e), "linearSource");
}

// A pick beyond the shown list would store an index of no option at all.
TEST_F(EnumTest, SourceOptionRefusesAPickTheShownListLacks) {
    SourceOptionEnum e("option", 12);
    e.setVariableId(2);
    ASSERT_TRUE(e.modelInitialiseValue(2));
    EXPECT_FALSE(e.setValue(5));
    EXPECT_FALSE(e.setValue(9));
    EXPECT_EQ(e.getState(), StateSet);
    EXPECT_EQ(e.modelGetValue(), 2u);
    e.setVariableId(104);
    EXPECT_FALSE(e.setValue(4));
    EXPECT_TRUE(e.setValue(2));
}

TEST_F(EnumTest, SourceOptionCodes) {
    const struct {
        int code;
        const char* keyword;
    } cases[] = {{1, "sourceVolume"}, {0, "sourceArea"}, {2, "totalSource"},    {4, "linearSource"},
                 {3, "fixedValue"},   {5, "nonLinearSource"}, {7, "sourceVolume"}, {-3, "sourceVolume"}};
    for (const auto& c : cases)
        EXPECT_EQ(keywordForCode(SourceOptionEnum("option", 1), c.code), c.keyword) << c.code;
    unsigned code = 0;
    ASSERT_TRUE(codeForIndex(SourceOptionEnum("option", 1), 5, code));
    EXPECT_EQ(code, 5u);
    ASSERT_TRUE(codeForIndex(SourceOptionEnum("option", 1), 11, code));
    EXPECT_EQ(code, 1u);
}

TEST_F(EnumTest, SourceOptionCopiesCarryTheVariant) {
    SourceOptionEnum e("option", 12);
    e.setVariableId(1);
    std::unique_ptr<Property> copy(e.clone());
    EXPECT_EQ(static_cast<SourceOptionEnum&>(*copy).getItems()->size(), 4u);
    SourceOptionEnum other("option", 13);
    other.copyVariant(&e);
    EXPECT_EQ(other.getVariant(), 0u);
}

TEST_F(EnumTest, DirectionFromOriginHasTwoSpellings) {
    DirectionFromOriginEnum origin(0, "direction", 2181);
    DirectionFromOriginEnum plain(5, "holeDirection", 149);
    EXPECT_EQ(keywords(origin), (std::vector<std::string>{"x0", "y0", "z0"}));
    EXPECT_EQ(keywords(plain), (std::vector<std::string>{"x", "y", "z"}));
    origin.copyVariant(&plain);
    EXPECT_EQ(origin.getItems(), plain.getItems());

    EXPECT_EQ(keywordForCode(DirectionFromOriginEnum(0, "d", 1), 3), "z0");
    EXPECT_EQ(keywordForCode(DirectionFromOriginEnum(0, "d", 1), 0), "x0");
    EXPECT_EQ(keywordForCode(DirectionFromOriginEnum(0, "d", 1), 4), "x0");
    DirectionFromOriginEnum e(0, "d", 1);
    e.initialise(1);
    EXPECT_EQ(e.modelGetValue(), 2u);
    e.setModifiedValue(3);
    EXPECT_EQ(e.modelGetValue(), 0u);
    unsigned code = 9;
    EXPECT_FALSE(e.modelGetModifiedValue(&code));
    EXPECT_EQ(code, 9u);
}

TEST_F(EnumTest, ResistanceFlagsTranslateBothWays) {
    EXPECT_EQ(keywordForCode(ExternalAngledResistanceTypeEnum(2206), true), "angled");
    EXPECT_EQ(keywordForCode(ExternalAngledResistanceTypeEnum(2206), false), "normal");
    EXPECT_EQ(keywordForCode(ResistanceFormulaTypeEnum(2180), true), "standard");
    EXPECT_EQ(keywordForCode(ResistanceTypeEnum(2178), false), "volume");
    EXPECT_EQ(keywordForCode(ResistanceTypeEnum(2178), true), "planar");
    bool flag = true;
    ASSERT_TRUE(codeForIndex(ResistanceTypeEnum(1), 1, flag));
    EXPECT_FALSE(flag);
    ASSERT_TRUE(codeForIndex(ResistanceFormulaTypeEnum(1), 0, flag));
    EXPECT_TRUE(flag);
    ASSERT_TRUE(codeForIndex(ExternalAngledResistanceTypeEnum(1), 4, flag));
    EXPECT_FALSE(flag);
    EXPECT_TRUE(ExternalAngledResistanceTypeEnum::indexToModelCode(1));
    EXPECT_EQ(ResistanceFormulaTypeEnum::modelCodeToIndex(false), 1u);
}

TEST_F(EnumTest, LossCoefficientAndRadiationDefaultToTheirFirstItem) {
    EXPECT_EQ(keywordForCode(LossCoefficientTypeEnum(2179), 3), "approachVelocity");
    EXPECT_EQ(keywordForCode(LossCoefficientTypeEnum(2179), 2), "accelerated");
    EXPECT_EQ(keywordForCode(RadiationTypeEnum(2178), 3), "nonRadiating");
    unsigned code = 9;
    ASSERT_TRUE(codeForIndex(RadiationTypeEnum(1), 6, code));
    EXPECT_EQ(code, 0u);
    EXPECT_EQ(LossCoefficientTypeEnum::indexToModelCode(1), 1u);
}
