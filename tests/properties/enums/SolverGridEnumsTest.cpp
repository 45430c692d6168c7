#include "EnumTestSupport.h"

#include "properties/enums/SolverGridEnums.h"

#include <memory>

using namespace qardata;
using enumtest::codeForIndex;
using enumtest::EnumTest;
using enumtest::keywordForCode;
using enumtest::keywordOf;

TEST_F(EnumTest, SetIndividuallyIsReachedOnlyFromTheModel) {
    InitialValueToAllEnum e("allInitialValues", 5);
    const std::vector<EnumValueItem>& items = *e.getItems();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_FALSE(items[3].enabled);
    EXPECT_EQ(items[3].keyword, "setIndividually");
    EXPECT_EQ(items[3].messageKey, "useInitialValueToChangeASingleVariable");
    for (unsigned i = 0; i < 3; ++i)
        EXPECT_TRUE(items[i].enabled);

    EXPECT_EQ(keywordForCode(InitialValueToAllEnum("a", 5), 3), "automatic");
    ASSERT_TRUE(e.initialiseIndividually());
    EXPECT_EQ(keywordOf(e), "setIndividually");
    EXPECT_EQ(e.getState(), StateSet);
    EXPECT_FALSE(e.initialiseIndividually());
    EXPECT_FALSE(e.setValue(3));

    int code = -1;
    ASSERT_TRUE(codeForIndex(InitialValueToAllEnum("a", 5), 3, code));
    EXPECT_EQ(code, 0);
    ASSERT_TRUE(codeForIndex(InitialValueToAllEnum("a", 5), 2, code));
    EXPECT_EQ(code, 2);
}

TEST_F(EnumTest, InitialValueTypeTakesTheAllVariablesCode) {
    EXPECT_EQ(keywordForCode(InitialValueTypeEnum("initialValue", 5), 0), "automatic");
    EXPECT_EQ(keywordForCode(InitialValueTypeEnum("initialValue", 5), 9), "automatic");
    InitialValueTypeEnum e("initialValue", 5);
    e.initialise(0);
    e.setFromCode(2);
    EXPECT_EQ(e.getState(), StateEdited);
    int code = 0;
    ASSERT_TRUE(e.modelGetModifiedValue(&code));
    EXPECT_EQ(code, 2);
    EXPECT_EQ(e.modelGetValue(), 2);
}

TEST_F(EnumTest, DieChoicesTranslateOnlyTheirTwoCodes) {
    EXPECT_EQ(keywordForCode(DiePowerDissipationTypeEnum("powerDissipationType", 5), 2), "uniformDissipation");
    EXPECT_EQ(keywordForCode(DieNonUniformDissipationSourceTypeEnum("sourceType", 5), 1),
              "totalCoverageSources");
    DiePowerDissipationTypeEnum e("p", 5);
    EXPECT_EQ(e.modelGetValue(), 0);
    e.resetState();
    e.setModifiedValue(1);
    EXPECT_EQ(e.modelGetValue(), 1);
    e.setModifiedValue(5);
    EXPECT_EQ(e.modelGetValue(), 0);
    int code = 9;
    EXPECT_FALSE(e.modelGetModifiedValue(&code));
    EXPECT_EQ(code, 9);
}

TEST_F(EnumTest, CouplingCodes) {
    CouplingTypeEnum e(5);
    EXPECT_EQ(keywordOf(e), "multiGrid");
    EXPECT_EQ(keywordForCode(CouplingTypeEnum(5), 1), "segregatedConjugateResidual");
    EXPECT_EQ(keywordForCode(CouplingTypeEnum(5), 0), "multiGrid");
    int code = 0;
    ASSERT_TRUE(codeForIndex(CouplingTypeEnum(5), 1, code));
    EXPECT_EQ(code, 2);
    ASSERT_TRUE(codeForIndex(CouplingTypeEnum(5), 0, code));
    EXPECT_EQ(code, 1);
}

TEST_F(EnumTest, DirectionVariantDisablesOverrideAll) {
    DirectionEnum e(5);
    for (const EnumValueItem& item : *e.getItems())
        EXPECT_TRUE(item.enabled);
    EXPECT_EQ(keywordForCode(DirectionEnum(5), 7), "overrideAll");
    EXPECT_EQ(keywordForCode(DirectionEnum(5), 3), "z");
    std::vector<EnumValueItem>* full = e.getItems();

    e.initialise(2);
    e.setVariant(false);
    EXPECT_FALSE((*e.getItems())[0].enabled);
    EXPECT_EQ((*e.getItems())[0].messageKey, "");
    EXPECT_FALSE(e.setValue(0));
    std::unique_ptr<Property> copy(e.clone());
    EXPECT_EQ(static_cast<DirectionEnum&>(*copy).getItems(), e.getItems());

    DirectionEnum other(5);
    other.copyVariant(&e);
    EXPECT_EQ(other.getItems(), full) << "the variant is not carried over by copyVariant";
    e.setVariant(true);
    EXPECT_EQ(e.getItems(), full);
}

TEST_F(EnumTest, GridVersionFlag) {
    EXPECT_EQ(keywordForCode(GridVersionEnum(5), true), "v3");
    bool newer = true;
    ASSERT_TRUE(codeForIndex(GridVersionEnum(5), 1, newer));
    EXPECT_FALSE(newer);
    EXPECT_FALSE(GridVersionEnum::indexToModelCode(4));
}
