/*
 * Exercises the choices of the fan and cylinder sheets in both directions: a code stored by the
 * model becomes a keyword, and an edited index becomes a code again. The helpers take a choice by
 * value, so their checks leave the caller's object alone, while the variant checks keep one object
 * and ask for its items again after a switch. The product is state shared by the whole run: the
 * fixture sets it before a test and resets the enum caches afterwards, so a test for a further
 * product switches before it creates its first choice.
 */
#include "EnumTestSupport.h"

#include "properties/enums/FanCylinderEnums.h"

#include <memory>

using namespace qardata;
using enumtest::codeForIndex;
using enumtest::EnumTest;
using enumtest::keywordForCode;
using enumtest::keywordOf;
using enumtest::keywords;

TEST_F(EnumTest, FanChoicesStartWhereTheFanSheetExpects) {
    EXPECT_EQ(keywordOf(FanModelEnum("fanModel", 155)), "3D4Facet");
    EXPECT_EQ(keywordOf(PrimitiveSideEnum("primitiveLocation", 187)), "front");
    CylinderModelingLevelEnum cylinder("modelingLevel", 146);
    EXPECT_EQ(keywordOf(cylinder), "facets12");
    EXPECT_EQ(cylinder.getItems()->size(), 16u);
    EXPECT_EQ(cylinder.getItems()->back().keyword, "facets64");
}

TEST_F(EnumTest, FanModelDefaultsToItsInitialChoice) {
    // Code 9 belongs to no fan model, so filling succeeds but leaves the same choice a fresh
    // object shows.
    EXPECT_EQ(keywordForCode(FanModelEnum("fanModel", 155), 9), "3D4Facet");
    FanModelEnum e("fanModel", 155);
    // An index and its code differ here: index 7 reads back as model code 2. The hub question
    // follows the index too, as 7 has no faceted hub and 6 has one.
    e.setModifiedValue(7);
    EXPECT_EQ(e.modelGetValue(), 2);
    EXPECT_FALSE(e.hasFacetedHub());
    e.setModifiedValue(6);
    EXPECT_TRUE(e.hasFacetedHub());

    e.setVariant(true);
    EXPECT_FALSE((*e.getItems())[5].enabled);
    EXPECT_EQ((*e.getItems())[6].messageKey, "fanSquareHub");
    EXPECT_TRUE((*e.getItems())[4].enabled);
    FanModelEnum other("fanModel", 155);
    // The comparison is between pointers, so copying a variant must make both objects use one
    // list, not two lists with equal contents.
    other.copyVariant(&e);
    EXPECT_EQ(other.getItems(), e.getItems());
}

TEST_F(EnumTest, FanFlowDirectionOutsideTheVentilationProduct) {
    FanFlowDirectionEnum e("flowType", 170);
    EXPECT_EQ(keywords(e), (std::vector<std::string>{"normal", "angled", "swirl"}));
    EXPECT_EQ(keywordForCode(FanFlowDirectionEnum("flowType", 170), 3), "swirl");
    // A circular fan made with the other product keeps its code, though this
    // product does not offer it.
    FanFlowDirectionEnum circular("flowType", 170);
    circular.modelInitialiseValue(2);
    EXPECT_EQ(keywordOf(circular), "Invalid Index");
    // Storing through modelSetValue makes the value count as modified, so the code can be read
    // back even though it has no entry among the three shown.
    circular.modelSetValue(2);
    int code = 0;
    ASSERT_TRUE(circular.modelGetModifiedValue(&code));
    EXPECT_EQ(code, 2);

    // This variant keeps the three entries and changes their message keys. It also rules out the
    // angled entry, which is why picking index 1 is refused below.
    e.setVariant(2);
    const std::vector<EnumValueItem>& items = *e.getItems();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[1].messageKey, "angledRotatedAbout");
    EXPECT_EQ(items[2].messageKey, "swirlRectangular");
    EXPECT_FALSE(e.setValue(1));
    std::string tag;
    // The resource name joins a colon, the property name, an underscore and the item's keyword:
    // flowType and swirl at index 2 give ":flowType_swirl".
    e.getItemResourceName(tag, 2);
    EXPECT_EQ(tag, ":flowType_swirl");
}

TEST_F(EnumTest, FanFlowDirectionInTheVentilationProduct) {
    // SetUp has already chosen the non-thermal product, so this must override it before a list is
    // requested.
    qardata::testing::setVentilationProduct();
    FanFlowDirectionEnum e("flowType", 170);
    EXPECT_EQ(keywords(e).back(), "circular");
    EXPECT_EQ(keywordForCode(FanFlowDirectionEnum("flowType", 170), 2), "circular");
    int code = 0;
    // Position and code are separate numbers: circular is shown at index 3 but stored as 2.
    // Writing the index itself would store 3, which reads as swirl in the test above.
    ASSERT_TRUE(codeForIndex(FanFlowDirectionEnum("f", 1), 3, code));
    EXPECT_EQ(code, 2);
    e.setVariant(1);
    EXPECT_TRUE((*e.getItems())[1].enabled);
    EXPECT_EQ((*e.getItems())[3].messageKey, "circularRectangular");
    e.setVariant(2);
    EXPECT_FALSE((*e.getItems())[3].enabled);
    EXPECT_FALSE((*e.getItems())[1].enabled);

    FanTypeEnum type("fanType", 148);
    type.setVariant(1);
    EXPECT_EQ((*type.getItems())[1].messageKey, "rectangularSwirlCircular");
}

TEST_F(EnumTest, FanTypeExplainsTheRuledOutRectangle) {
    FanTypeEnum e("fanType", 148);
    EXPECT_TRUE((*e.getItems())[1].enabled);
    e.setVariant(1);
    EXPECT_FALSE((*e.getItems())[1].enabled);
    EXPECT_EQ((*e.getItems())[1].messageKey, "rectangularSwirl");
    int code = 4;
    // The code starts at 4 so that the next check can tell "nothing handed back" from "a zero was
    // written".
    EXPECT_FALSE(codeForIndex(FanTypeEnum("t", 1), 2, code));
    EXPECT_EQ(code, 4);
}

using SwirlModel = enumtest::ProductTest;

TEST_P(SwirlModel, ShortListHoldsTheProductsOwnSpeedModel) {
    const bool thermal = GetParam();
    FanSwirlModelEnum e("swirlModel", 174);
    EXPECT_EQ(keywords(e), (std::vector<std::string>{"constantSpeed",
                                                     thermal ? "flowDependentSpeed" : "VelocityDependentSpeed"}));
    int code = 0;
    e.setModifiedValue(1);
    ASSERT_TRUE(e.modelGetModifiedValue(&code));
    // The second entry means a different speed model in each product, so index 1 must be stored as
    // 2 in the thermal product and as 3 in the other. In the opposite direction both codes land on
    // index 1, whichever product runs.
    EXPECT_EQ(code, thermal ? 2 : 3);
    EXPECT_EQ(FanSwirlModelEnum::modelCodeToIndex(2), 1u);
    EXPECT_EQ(FanSwirlModelEnum::modelCodeToIndex(3), 1u);
}

TEST_P(SwirlModel, LongListShowsTheOtherProductsModelDisabled) {
    const bool thermal = GetParam();
    FanSwirlModelEnum e("swirlModel", 174);
    e.setVariant(true);
    ASSERT_TRUE(e.modelInitialiseValue(thermal ? 3 : 2));
    // The long list has fixed places, flow dependent at 1 and velocity dependent at 2, so the
    // foreign model is at 2 in the thermal product and at 1 otherwise. A model filled with the
    // foreign code still shows its keyword, although the entry is disabled and cannot be offered
    // as a new pick.
    const unsigned other = thermal ? 2 : 1;
    EXPECT_EQ(keywordOf(e), thermal ? "VelocityDependentSpeed" : "flowDependentSpeed");
    const EnumValueItem& item = (*e.getItems())[other];
    EXPECT_FALSE(item.enabled);
    EXPECT_EQ(item.messageKey, thermal ? "brisaneOnly" : "calvaneOnly");
    int code = 0;
    e.setModifiedValue(thermal ? 1 : 2);
    ASSERT_TRUE(e.modelGetModifiedValue(&code));
    EXPECT_EQ(code, thermal ? 2 : 3);
    EXPECT_EQ(FanSwirlModelEnum::modelCodeToLongListIndex(9), 0u);
}

// The code an edit hands back must not depend on whether a list was built.
TEST_P(SwirlModel, TranslationDoesNotWaitForTheLists) {
    FanSwirlModelEnum e("swirlModel", 174);
    // No item list is requested before the value is read, so the translation has to consult the
    // product by itself.
    e.initialise(1);
    EXPECT_EQ(e.modelGetValue(), GetParam() ? 2 : 3);
}

INSTANTIATE_TEST_SUITE_P(Products, SwirlModel, ::testing::Values(true, false), enumtest::productName);

TEST_F(EnumTest, RotationAxisKeepsItsOwnItems) {
    AxisEnum e("fanRotatedAbout", 156);
    AxisEnum other("fanRotatedAbout", 156);
    std::vector<EnumValueItem>* shared = other.getItems();
    EXPECT_EQ(e.getItems(), shared);
    // Until this call the object uses the list it shares with other axis choices. The first change
    // to an item must give it a list of its own, or the other object would show the change too.
    e.setItemsMessageKey("rotatedAboutAngled");
    for (const EnumValueItem& item : *e.getItems()) {
        EXPECT_TRUE(item.enabled);
        EXPECT_EQ(item.messageKey, "rotatedAboutAngled");
    }
    e.setAxesEnabled(false);
    EXPECT_TRUE((*e.getItems())[0].enabled) << "no rotation stays possible";
    EXPECT_FALSE((*e.getItems())[1].enabled);
    EXPECT_FALSE((*e.getItems())[2].enabled);
    EXPECT_EQ(other.getItems(), shared);
    EXPECT_TRUE((*shared)[1].enabled);
    // A clone has to carry the private items along. Falling back to the shared list would enable
    // the axes again.
    std::unique_ptr<Property> copy(e.clone());
    EXPECT_FALSE((*static_cast<AxisEnum&>(*copy).getItems())[1].enabled);
}

TEST_F(EnumTest, FanAndCollapseCodes) {
    EXPECT_EQ(keywordForCode(FanSwirlDirectionEnum("swirlDirection", 175), 5), "clockwise");
    EXPECT_EQ(keywordForCode(SimpleCollapseEnum(148), 7), "noCollapse");
    EXPECT_EQ(keywordForCode(SimpleCollapseEnum(148), 2), "midPoint");
    EXPECT_EQ(keywordForCode(FanFlowTypeEnum("flowSpecification", 160), 2), "nonLinearFan");
    EXPECT_EQ(keywordForCode(PrimitiveSideEnum("primitiveLocation", 187), 0), "back");
    int code = 6;
    EXPECT_FALSE(codeForIndex(SimpleCollapseEnum(148), 5, code));
    EXPECT_EQ(code, 6);
    // Unlike the collapse choice just above, an axis index outside the list still hands back a
    // code, namely 0.
    ASSERT_TRUE(codeForIndex(AxisEnum("a", 1), 5, code));
    EXPECT_EQ(code, 0);
}
