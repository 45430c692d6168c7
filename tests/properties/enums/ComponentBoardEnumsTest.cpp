/*
 * Checks how the heat sink, compact component and board choices translate between model codes,
 * list indices and keywords. The two directions are tested apart, because a code outside the
 * expected set falls back to some entry and an index outside the list falls back to some code, and
 * these fallbacks need not mirror each other. The leads and node count tests then switch list
 * variants, which disable items or shorten the list while the stored index stays as it was.
 */
#include "EnumTestSupport.h"

#include "properties/enums/CompactComponentEnums.h"
#include "properties/enums/HeatSinkEnums.h"
#include "properties/enums/PCBEnums.h"

using namespace qardata;
using enumtest::codeForIndex;
using enumtest::EnumTest;
using enumtest::keywordForCode;
using enumtest::keywordOf;
using enumtest::keywords;

TEST_F(EnumTest, HeatSinkChoicesTakeOnlyCodeOne) {
    EXPECT_EQ(keywordForCode(HeatSinkTypeEnum("type", 147), 1), "pinFin");
    // Codes other than 1 fall back to plateFin instead of being refused.
    for (int code : {2, -1})
        EXPECT_EQ(keywordForCode(HeatSinkTypeEnum("type", 147), code), "plateFin") << code;
    EXPECT_EQ(keywordForCode(HeatSinkPinShapeEnum("pinShape", 202), 0), "rectangular");
    HeatSinkModelingMethodEnum method("modelingMethod", 148);
    // Filled with 0 before the edit, so that the 1 read back must come from modelSetValue.
    method.modelInitialiseValue(0);
    method.modelSetValue(1);
    int code = 0;
    ASSERT_TRUE(method.modelGetModifiedValue(&code));
    EXPECT_EQ(code, 1);
    // Index 4 also yields a code, 0, rather than a failure.
    ASSERT_TRUE(codeForIndex(HeatSinkPinArrangementEnum("pinArrangement", 213), 4, code));
    EXPECT_EQ(code, 0);
    // The two objects have different names but one class, and the list belongs to the class.
    EXPECT_EQ(HeatSinkTypeEnum("type", 147).getItems(), HeatSinkTypeEnum("findHeatSinkType", 147).getItems());

    HeatSinkPinFacetEnum facets("facets", 209);
    EXPECT_EQ(keywordOf(facets), "facets8");
    // Indices 0 to 2 exist, so 3 is the first one refused.
    EXPECT_FALSE(facets.setValue(3));
    EXPECT_TRUE(facets.setValue(2));
}

TEST_F(EnumTest, PackageNetworkAndCoverage) {
    EXPECT_EQ(keywordForCode(CCPackageTypeEnum("packageType", 149), 7), "arrayArea");
    CCTopStyleEnum top("topStyle", 152);
    // modelGetValue answers even for an unset choice, unlike getValue, which refuses.
    EXPECT_EQ(top.modelGetValue(), 0);
    top.setValue(1);
    EXPECT_EQ(top.modelGetValue(), 1);

    CCNetworkTypeEnum network("modelType", 150);
    EXPECT_EQ(network.modelGetValue(), 1);
    EXPECT_EQ(keywordForCode(CCNetworkTypeEnum("modelType", 150), 7), "generalModel");
    EXPECT_EQ(keywordForCode(CCNetworkTypeEnum("modelType", 150), 0), "two-ResistorModel");
    int code = 0;
    ASSERT_TRUE(codeForIndex(CCNetworkTypeEnum("m", 1), 5, code));
    EXPECT_EQ(code, 1);

    // Code 4 gives fullCoverage, whereas index 4 gives code 3, so the number 4 means different
    // things in the two directions.
    EXPECT_EQ(keywordForCode(CCBallsPinsCoverageEnum("ballPinsCoverage", 168), 4), "fullCoverage");
    ASSERT_TRUE(codeForIndex(CCBallsPinsCoverageEnum("c", 1), 4, code));
    EXPECT_EQ(code, 3);
    CCBallsPinsCoverageEnum coverage("ballPinsCoverage", 168);
    for (unsigned index = 0; index <= 4; ++index) {
        // setModifiedValue is used because it stores index 4 as well, an index that none of the
        // four predicates claims.
        coverage.setModifiedValue(index);
        // The bools add up as integers, so a sum of 1 means exactly one predicate holds; two at
        // once would give 2.
        const int holding = coverage.isFullCoverage() + coverage.isPeripheralCoverage() +
                            coverage.isInnerCoverage() + coverage.isBothCoverage();
        EXPECT_EQ(holding, index < 4 ? 1 : 0) << index;
    }
}

TEST_F(EnumTest, LeadsVariantsRuleOutWhatDoesNotFit) {
    CCLeadsInterconnectEnum leads("leadsInterconnect", 176);
    for (const EnumValueItem& item : *leads.getItems())
        EXPECT_TRUE(item.enabled);

    // Expected enabled items and message keys of each variant ("-" enabled).
    const struct {
        // A pointer to the member function that selects the variant, so one loop can run all of
        // them.
        void (CCLeadsInterconnectEnum::*set)();
        // An empty string stands for an item that is disabled without a message key.
        const char* keys[6];
    } cases[] = {
        {&CCLeadsInterconnectEnum::setVariantQuadDual,
         {"-", "-", "-", "-", "leadsInterconnectQuadDual", "leadsInterconnectQuadDual"}},
        {&CCLeadsInterconnectEnum::setVariantQuad,
         {"-", "-", "leadsInterconnectQuad", "leadsInterconnectQuad", "leadsInterconnectQuad",
          "leadsInterconnectQuad"}},
        {&CCLeadsInterconnectEnum::setVariantPRC,
         {"-", "leadsInterconnectPRC", "-", "leadsInterconnectPRC", "-", "leadsInterconnectPRC"}},
        {&CCLeadsInterconnectEnum::setVariantQuadDualPRC,
         {"-", "", "-", "", "leadsInterconnectQuadDual", "leadsInterconnectQuadDual"}},
        {&CCLeadsInterconnectEnum::setVariantQuadPRC,
         {"-", "", "leadsInterconnectQuad", "leadsInterconnectQuad", "leadsInterconnectQuad",
          "leadsInterconnectQuad"}},
    };
    // The same object passes through the variants in turn, so each must overwrite all that the one
    // before left. Item 1 goes from enabled under Quad to disabled with a key under PRC, then to
    // disabled with an empty key.
    for (const auto& c : cases) {
        (leads.*c.set)();
        const std::vector<EnumValueItem>& items = *leads.getItems();
        for (unsigned i = 0; i < 6; ++i) {
            const std::string expected = c.keys[i];
            EXPECT_EQ(items[i].enabled, expected == "-") << i;
            EXPECT_EQ(items[i].messageKey, expected == "-" ? "" : expected) << i;
        }
    }
    // Item 5 is ruled out by all five variants above, so it shows that the full list is back.
    leads.setVariantAll();
    EXPECT_TRUE((*leads.getItems())[5].enabled);

    CCLeadsInterconnectEnum other("leadsInterconnect", 176);
    other.modelInitialiseValue(4);
    leads.setVariantQuadPRC();
    // copyVariant takes over the list but not the choice: index 4 stays, although this variant
    // disables that item.
    other.copyVariant(&leads);
    EXPECT_EQ(other.getItems(), leads.getItems());
    EXPECT_EQ(other.getIndex(), 4u);
    leads.setVariantPRC();
    // Item 1 lies inside the list but is disabled under PRC, and setValue refuses disabled items
    // too.
    EXPECT_FALSE(leads.setValue(1));
}

TEST_F(EnumTest, LeadsKindAndGroups) {
    // flat is the kind expected from getLeadsKind(false) and raised the one from
    // getLeadsKind(true); index 3, for example, gives 1 and 2.
    const struct {
        unsigned index;
        int flat, raised;
    } cases[] = {{0, 2, 0}, {1, 0, 2}, {2, 2, 1}, {3, 1, 2}, {4, 2, 2}};
    for (const auto& c : cases) {
        CCLeadsInterconnectEnum leads("leadsInterconnect", 176);
        leads.setModifiedValue(c.index);
        EXPECT_EQ(leads.getLeadsKind(false), c.flat) << c.index;
        EXPECT_EQ(leads.getLeadsKind(true), c.raised) << c.index;
    }
    CCLeadsInterconnectEnum leads("leadsInterconnect", 176);
    leads.modelInitialiseValue(3);
    EXPECT_TRUE(leads.isDual());
    EXPECT_FALSE(leads.isQuad());
    EXPECT_EQ(keywordForCode(CCLeadsInterconnectEnum("l", 1), 6), "quadLeadsAtHalfHeight");
}

TEST_F(EnumTest, NodeCountListsShrinkWithTheLeads) {
    EXPECT_EQ(keywordForCode(CCNumberOfNodesEnum("numberOfLeadsNodes", 177), 3), "one");
    EXPECT_EQ(keywordForCode(CCNumberOfNodesEnum("numberOfLeadsNodes", 177), 4), "four");
    int code = 0;
    // Index 2 is the entry "four" and so gives code 4; index 3 is past the three entries and gives
    // 0.
    ASSERT_TRUE(codeForIndex(CCNumberOfNodesEnum("n", 1), 2, code));
    EXPECT_EQ(code, 4);
    ASSERT_TRUE(codeForIndex(CCNumberOfNodesEnum("n", 1), 3, code));
    EXPECT_EQ(code, 0);

    CCNumberOfNodesEnum nodes("numberOfLeadsNodes", 177);
    nodes.modelInitialiseValue(4);
    EXPECT_TRUE(nodes.isFour());
    // Code 4 was stored as index 2, which the shortened list of two entries still lacks room for;
    // setVariantOne cuts it further, and the keyword then reads as invalid.
    nodes.setVariantTwo();
    EXPECT_EQ(keywords(nodes), (std::vector<std::string>{"one", "two"}));
    nodes.setVariantOne();
    EXPECT_EQ(nodes.getItems()->size(), 1u);
    EXPECT_EQ(keywordOf(nodes), "Invalid Index");
    EXPECT_EQ(nodes.getIndex(), 2u) << "the stored count stays";

    CCNumberOfSideNodesEnum side("numberOfSideNodes", 178);
    EXPECT_EQ(side.getItems()->size(), 2u);
    side.setVariant(1);
    EXPECT_EQ(side.getItems()->size(), 1u);
    // Kinds 0 and 2 must both bring back the second entry that kind 1 removed.
    for (int kind : {0, 2}) {
        side.setVariant(kind);
        EXPECT_EQ(side.getItems()->size(), 2u) << kind;
    }
    EXPECT_EQ(keywordForCode(CCNumberOfSideNodesEnum("s", 1), 1), "one");
    EXPECT_EQ(keywordForCode(CCNumberOfSideNodesEnum("s", 1), 2), "two");
    ASSERT_TRUE(codeForIndex(CCNumberOfSideNodesEnum("s", 1), 1, code));
    EXPECT_EQ(code, 2);
}

TEST_F(EnumTest, JunctionPowerRowDefaultsToNoNode) {
    CCJunctionPowerRow row;
    // The default is all 64 bits set, 18446744073709551615, so it cannot be confused with node 0.
    EXPECT_EQ(row.getNode(), ~std::uint64_t(0));
    EXPECT_EQ(row.getPower(), 0.0);
    CCJunctionPowerRow set(7, 1.5);
    EXPECT_EQ(set.getNode(), 7u);
    EXPECT_EQ(set.getPower(), 1.5);
}

TEST_F(EnumTest, BoardChoices) {
    EXPECT_EQ(keywordForCode(PCBModelingLevelEnum("modelingLevel", 148), true), "conducting");
    // Starts as true, so that the false expected for index 0 has to be written by the call.
    bool conducting = true;
    ASSERT_TRUE(codeForIndex(PCBModelingLevelEnum("m", 1), 0, conducting));
    EXPECT_FALSE(conducting);

    for (int code : {1, 0, 4})
        EXPECT_EQ(keywordForCode(PCBMaterialCompositionEnum("materialComposition", 153), code),
                  "percentageConductor")
            << code;
    EXPECT_EQ(keywordForCode(PCBMaterialCompositionEnum("materialComposition", 153), 3), "layerDefinition");
    int code = 0;
    ASSERT_TRUE(codeForIndex(PCBMaterialCompositionEnum("m", 1), 1, code));
    EXPECT_EQ(code, 2);
    ASSERT_TRUE(codeForIndex(PCBMaterialCompositionEnum("m", 1), 7, code));
    EXPECT_EQ(code, 1);
    // at throws when the key is missing, so a lost entry fails the test instead of being created
    // on the spot.
    EXPECT_EQ(PCBMaterialCompositionEnum::getModelCodeMap().at(2), 3);
    PCBMaterialCompositionEnum e("materialComposition", 153);
    // initialise takes a list index, not a model code: index 1 is the board mass choice, whose
    // code is 2.
    e.initialise(1);
    EXPECT_TRUE(e.isBoardMass());
    EXPECT_FALSE(e.isLayerDefinition());
}
