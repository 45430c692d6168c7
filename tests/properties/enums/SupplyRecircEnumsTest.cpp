#include "EnumTestSupport.h"

#include "properties/enums/SupplyRecircEnums.h"

#include <memory>

using namespace qardata;
using enumtest::codeForIndex;
using enumtest::EnumTest;
using enumtest::keywordForCode;
using enumtest::keywordOf;

TEST_F(EnumTest, SupplyDirectionShearedIsCodeFour) {
    SupplyFlowDirectionEnum e(147);
    EXPECT_EQ(e.modelGetValue(), 0);
    EXPECT_EQ(keywordForCode(SupplyFlowDirectionEnum(147), 4), "sheared");
    for (int code : {2, 3, 5})
        EXPECT_EQ(keywordForCode(SupplyFlowDirectionEnum(147), code), "normal") << code;
    int code = -1;
    ASSERT_TRUE(codeForIndex(SupplyFlowDirectionEnum(147), 2, code));
    EXPECT_EQ(code, 4);
    ASSERT_TRUE(codeForIndex(SupplyFlowDirectionEnum(147), 3, code));
    EXPECT_EQ(code, 0);
}

TEST_F(EnumTest, SupplyDirectionTagsItsItems) {
    SupplyFlowDirectionEnum e(147);
    EXPECT_TRUE(e.hasItemResources());
    std::string tag = "x";
    e.getItemResourceName(tag, 0);
    EXPECT_EQ(tag, ":supplyDirection_normal");
    e.getItemResourceName(tag, 3);
    EXPECT_EQ(tag, "");
}

TEST_F(EnumTest, ShearChoices) {
    EXPECT_EQ(keywordForCode(ShearDirectionEnum(152), 2), "yo");
    EXPECT_EQ(keywordForCode(ShearDirectionEnum(152), 3), "xo");
    int code = 0;
    ASSERT_TRUE(codeForIndex(ShearDirectionEnum(152), 0, code));
    EXPECT_EQ(code, 1);
    code = 8;
    EXPECT_FALSE(codeForIndex(ShearModelTypeEnum(154), 2, code));
    EXPECT_EQ(code, 8);
    EXPECT_EQ(MaxVelocityLocationEnum(153).getIndex(), 0u);
}

TEST_F(EnumTest, FlowTypesShareOneCodeSpaceThroughTheirBase) {
    std::unique_ptr<RecircBaseFlowTypeEnum> cooler(new CoolerFlowTypeEnum(163));
    std::unique_ptr<RecircBaseFlowTypeEnum> rack(new RackFlowTypeEnum(159));
    std::unique_ptr<RecircBaseFlowTypeEnum> recirc(new RecircFlowTypeEnum(148));
    EXPECT_EQ(cooler->getName(), "flowType");
    EXPECT_EQ(rack->modelGetValue(), 6u);
    EXPECT_EQ(cooler->modelGetValue(), 0u);
    EXPECT_EQ(recirc->modelGetValue(), 0u);

    // Code 1 only the recirculation device offers.
    ASSERT_TRUE(rack->modelInitialiseValue(1));
    EXPECT_EQ(keywordOf(*rack), "volumeFlowRate");
    ASSERT_TRUE(cooler->modelInitialiseValue(1));
    EXPECT_EQ(keywordOf(*cooler), "fixed");
    ASSERT_TRUE(recirc->modelInitialiseValue(1));
    EXPECT_EQ(keywordOf(*recirc), "normalVelocityAtSupply");

    unsigned code = 99;
    EXPECT_FALSE(cooler->modelGetModifiedValue(&code));
    EXPECT_EQ(code, 99u);
    cooler->setValue(2);
    ASSERT_TRUE(cooler->modelGetModifiedValue(&code));
    EXPECT_EQ(code, 4u);
    recirc->setValue(2);
    ASSERT_TRUE(recirc->modelGetModifiedValue(&code));
    EXPECT_EQ(code, 3u);
    rack->setModifiedValue(9);
    ASSERT_TRUE(rack->modelGetModifiedValue(&code));
    EXPECT_EQ(code, 0u);
}

TEST_F(EnumTest, FlowTypeVariantsDisableWhatTheSheetRulesOut) {
    CoolerFlowTypeEnum a(163), b(163);
    b.setVariant(true);
    ASSERT_NE(a.getItems(), b.getItems());
    EXPECT_FALSE((*b.getItems())[2].enabled);
    EXPECT_EQ((*b.getItems())[3].messageKey, "returnInvalid");
    a.copyVariant(&b);
    EXPECT_EQ(a.getItems(), b.getItems());

    RecircFlowTypeEnum r(148);
    for (const EnumValueItem& item : *r.getItems())
        EXPECT_TRUE(item.enabled);
    r.initialise(2);
    r.setVariant(false);
    EXPECT_FALSE((*r.getItems())[1].enabled);
    EXPECT_EQ((*r.getItems())[2].messageKey, "curveDisabled");
    EXPECT_TRUE((*r.getItems())[3].enabled);
    EXPECT_EQ(r.modelGetValue(), 3u) << "the stored choice is kept";
    std::unique_ptr<Property> copy(r.clone());
    EXPECT_EQ(static_cast<RecircFlowTypeEnum&>(*copy).getItems(), r.getItems());
}

TEST_F(EnumTest, CoolerAndRecirculationSettings) {
    EXPECT_EQ(keywordForCode(CapacityLimitTypeEnum(175), 5), "none");
    EXPECT_EQ(keywordForCode(CRACChildUnitTypeEnum(172), 2), "supply");

    RecircTemperatureSideEnum side(182);
    side.modelSetValue(7);
    EXPECT_EQ(keywordOf(side), "secondarySide");
    unsigned code = 0;
    side.setModifiedValue(5);
    ASSERT_TRUE(side.modelGetModifiedValue(&code));
    EXPECT_EQ(code, 1u);

    HeatExchangerConfigTypeEnum config(174);
    config.modelSetValue(7);
    EXPECT_EQ(keywordOf(config), "parallelFlow");
    RecircThermalTypeEnum thermal(159);
    thermal.modelSetValue(4);
    EXPECT_EQ(keywordOf(thermal), "temperatureChange");
    code = 6;
    EXPECT_FALSE(codeForIndex(HeatExchangerModelTypeEnum(166), 2, code));
    EXPECT_EQ(code, 6u);
}

TEST_F(EnumTest, SetPointLocationVariantKeepsAStoredReturn) {
    CRACChildUnitTypeEnum e(172);
    e.modelSetValue(1);
    e.setVariant(true);
    EXPECT_FALSE((*e.getItems())[1].enabled);
    EXPECT_EQ((*e.getItems())[1].messageKey, "supplyOnly");
    EXPECT_EQ(e.getIndex(), 1u);
    unsigned code = 0;
    ASSERT_TRUE(e.modelGetModifiedValue(&code));
    EXPECT_EQ(code, 1u);
    e.setValid(false);
    EXPECT_EQ(e.getIndex(), 1u);
}
