/*
 * Checks the two board choices, whose model values are not plain list indices: the modeling level
 * is a bool and the material composition is numbered from 1. The tests follow values from the
 * model into the stored index and back out, covering unknown codes and indices past the list. They
 * also check that a value is handed back after an edit and that a disagreement between merged
 * choices survives a later fill.
 */
#include "../EnumTestSupport.h"
#include "PredicateChecks.h"

#include "properties/enums/PCBEnums.h"

using namespace qardata;
using enumtest::codeForIndex;
using enumtest::EnumTest;
using enumtest::keywordForCode;
using enumtest::keywordOf;

TEST_F(EnumTest, ModelingLevelIsTheConductingFlag) {
    EXPECT_EQ(keywordForCode(PCBModelingLevelEnum("modelingLevel", 148), true), "conducting");
    EXPECT_EQ(keywordForCode(PCBModelingLevelEnum("modelingLevel", 148), false), "nonConducting");

    PCBModelingLevelEnum e("modelingLevel", 148);
    ASSERT_TRUE(e.modelInitialiseValue(true));
    EXPECT_TRUE(e.modelGetValue());
    // Starting from true makes the later read meaningful: the variable can turn false just by
    // being written.
    bool conducting = true;
    EXPECT_FALSE(e.modelGetModifiedValue(&conducting)) << "nothing was edited";
    // Index 0 is the non-conducting item, so this edit reads back as false.
    ASSERT_TRUE(e.setValue(0));
    ASSERT_TRUE(e.modelGetModifiedValue(&conducting));
    EXPECT_FALSE(conducting);

    bool past = true;
    EXPECT_TRUE(codeForIndex(PCBModelingLevelEnum("modelingLevel", 148), 5, past));
    EXPECT_FALSE(past) << "only the conducting item reads as true";
}

// The model numbers the compositions from 1, so a translation that passed
// the index through would pick the neighbouring item.
TEST_F(EnumTest, MaterialCompositionCodesStartAtOne) {
    // Code n belongs to index n - 1, so 2 gives index 1, "boardMass". The codes 0, 4 and -1 have
    // no item and fall back to index 0.
    const struct {
        int code;
        const char* keyword;
    } fills[] = {{1, "percentageConductor"}, {2, "boardMass"},           {3, "layerDefinition"},
                 {0, "percentageConductor"}, {4, "percentageConductor"}, {-1, "percentageConductor"}};
    for (const auto& fill : fills)
        EXPECT_EQ(keywordForCode(PCBMaterialCompositionEnum("materialComposition", 153), fill.code),
                  fill.keyword)
            << fill.code;

    // Index 2 gives code 3. Indices 3 and 100 are past the list and give 1, the code of the first
    // item, so the model does not receive an unknown number.
    const struct {
        unsigned index;
        int code;
    } edits[] = {{0, 1}, {1, 2}, {2, 3}, {3, 1}, {100, 1}};
    for (const auto& edit : edits) {
        int code = 42;
        EXPECT_TRUE(codeForIndex(PCBMaterialCompositionEnum("materialComposition", 153), edit.index, code));
        EXPECT_EQ(code, edit.code) << edit.index;
        EXPECT_EQ(PCBMaterialCompositionEnum::indexToModelCode(edit.index), edit.code);
    }

    const std::map<unsigned, int>& map = PCBMaterialCompositionEnum::getModelCodeMap();
    // Comparing addresses shows that both calls return a reference to the same map.
    EXPECT_EQ(&map, &PCBMaterialCompositionEnum::getModelCodeMap()) << "built once";
    ASSERT_EQ(map.size(), 3u);
    // The map goes from index to code, so sending each code back through modelCodeToIndex proves
    // that the two directions agree.
    for (const auto& entry : map)
        EXPECT_EQ(PCBMaterialCompositionEnum::modelCodeToIndex(entry.second), entry.first);
}

TEST_F(EnumTest, MaterialCompositionEditsReachTheModel) {
    PCBMaterialCompositionEnum e("materialComposition", 153);
    ASSERT_TRUE(e.modelInitialiseValue(1));
    int code = 42;
    EXPECT_FALSE(e.modelGetModifiedValue(&code));
    EXPECT_EQ(code, 42);
    // This takes an index while modelInitialiseValue takes a code: index 1 is "boardMass" and
    // reads back as code 2.
    ASSERT_TRUE(e.setValue(1));
    EXPECT_EQ(keywordOf(e), "boardMass");
    ASSERT_TRUE(e.modelGetModifiedValue(&code));
    EXPECT_EQ(code, 2);
    // The model passes code 3, which is stored as index 2, and the write counts as an edit.
    e.modelSetValue(3);
    ASSERT_TRUE(e.modelGetModifiedValue(&code));
    EXPECT_EQ(code, 3);
    EXPECT_TRUE(e.isLayerDefinition());
}

TEST_F(EnumTest, MaterialCompositionKeepsADisagreement) {
    PCBMaterialCompositionEnum a("materialComposition", 153);
    PCBMaterialCompositionEnum b("materialComposition", 153);
    ASSERT_TRUE(a.modelInitialiseValue(2));
    ASSERT_TRUE(b.modelInitialiseValue(3));
    EXPECT_FALSE(a.merge(b));
    ASSERT_EQ(a.getState(), StateDiffer);
    // The fill is refused even though 3 is the value b held. The choice keeps its own index 1 and
    // stays in the differing state, so the disagreement is not silently settled.
    EXPECT_FALSE(a.modelInitialiseValue(3));
    EXPECT_TRUE(a.isBoardMass());
    EXPECT_EQ(a.getState(), StateDiffer);
}

TEST_F(EnumTest, ExactlyOneMaterialPredicateHolds) {
    using E = PCBMaterialCompositionEnum;
    // The order of the predicates must follow the item indices 0 to 2.
    enumtest::expectOnePredicatePerIndex<E>([] { return E("materialComposition", 153); },
                                            {&E::isPercentageConductor, &E::isBoardMass, &E::isLayerDefinition});
}
