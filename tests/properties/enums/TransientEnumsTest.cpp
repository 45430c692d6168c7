#include "EnumTestSupport.h"

#include "properties/enums/TransientMaterialGridEnums.h"
#include "properties/enums/TransientTimeStepEnums.h"

#include <memory>

using namespace qardata;
using enumtest::codeForIndex;
using enumtest::EnumTest;
using enumtest::keywordForCode;
using enumtest::keywordOf;
using enumtest::keywords;

TEST_F(EnumTest, TimeStepChoicesUseTheirFirstItemForUnknownCodes) {
    TransientTimeStepsEnum steps("stepsType", 303);
    TransientTimeStepDistributionEnum spread("distributionType", 306);
    EXPECT_EQ(keywordOf(steps), "additionalSteps");
    EXPECT_EQ(keywordOf(spread), "uniform");
    EXPECT_EQ(keywordForCode(TransientTimeStepsEnum("s", 1), 2), "maximumSize");
    for (int code : {3, 5, -1})
        EXPECT_EQ(keywordForCode(TransientTimeStepsEnum("s", 1), code), "additionalSteps") << code;
    EXPECT_EQ(keywordForCode(TransientTimeStepDistributionEnum("d", 1), 3), "symmetricalPower");
    EXPECT_EQ(keywordForCode(TransientTimeStepDistributionEnum("d", 1), 4), "uniform");

    spread.setValue(2);
    EXPECT_EQ(spread.modelGetValue(), 2);
    spread.setModifiedValue(7);
    EXPECT_EQ(spread.modelGetValue(), 0);

    steps.modelSetValue(9);
    EXPECT_EQ(steps.getState(), StateEdited);
    EXPECT_EQ(keywordOf(steps), "additionalSteps");
}

TEST_F(EnumTest, TimePatchCopyRefillsAfterAReset) {
    TransientTimeStepsEnum source("stepsType", 303), target("stepsType", 303);
    source.setValue(1);
    target.initialise(0);
    EXPECT_FALSE(target.initialise(1));
    unsigned index = 0;
    ASSERT_TRUE(source.getModifiedValue(index));
    target.resetState();
    EXPECT_TRUE(target.initialise(index));
    EXPECT_EQ(target.getState(), StateSet);
    EXPECT_EQ(keywordOf(target), "minimumNumber");
}

TEST_F(EnumTest, TransientTimeTypeAndOverlap) {
    EXPECT_EQ(keywordForCode(TransientTimeTypeEnum("type", 2180), true), "profile");
    EXPECT_EQ(keywordForCode(TransientTimeTypeEnum("type", 2180), false), "function");
    bool flag = false;
    ASSERT_TRUE(codeForIndex(TransientTimeTypeEnum("t", 1), 4, flag));
    EXPECT_TRUE(flag);
    TransientTimeTypeEnum type("type", 2180);
    type.setModifiedValue(4);
    EXPECT_FALSE(type.modelGetValue()) << "only the first item reads as a profile";

    TransientTimeOverlapEnum overlap("overlap", 2185);
    overlap.modelSetValue(5);
    EXPECT_EQ(keywordOf(overlap), "multiply");
    int code = 9;
    ASSERT_TRUE(codeForIndex(TransientTimeOverlapEnum("o", 1), 0, code));
    EXPECT_EQ(code, 0);
    EXPECT_EQ(TransientTimeOverlapEnum::modelCodeToIndex(0), 0u);
}

TEST_F(EnumTest, SubFunctionTypeSevenNamesNoFunction) {
    EXPECT_EQ(keywordForCode(TransientSubFuncTypeEnum("subFunctionType", 2187), 6u), "doubleExponential");
    TransientSubFuncTypeEnum e("subFunctionType", 2187);
    e.modelInitialiseValue(12u);
    EXPECT_EQ(e.getIndex(), 7u);
    EXPECT_EQ(keywordOf(e), "Invalid Index");
    unsigned code = 0;
    EXPECT_FALSE(e.modelGetCheckedValue(&code));
    EXPECT_EQ(code, 7u);

    e.setModifiedValue(7);
    code = 0;
    ASSERT_TRUE(e.modelGetModifiedValue(&code));
    EXPECT_EQ(code, 7u);

    TransientSubFuncTypeEnum unset("subFunctionType", 2187);
    code = 3;
    EXPECT_FALSE(unset.modelGetCheckedValue(&code));
    EXPECT_EQ(code, 3u);
    unset.modelInitialiseValue(3u);
    ASSERT_TRUE(unset.modelGetCheckedValue(&code));
    EXPECT_EQ(code, 3u);
}

TEST_F(EnumTest, CVListsGrowWithTheSelector) {
    EXPECT_EQ(CVEnum(0, "c", 1).getItems()->size(), 2u);
    EXPECT_EQ(CVEnum(1, "c", 1).getItems()->size(), 3u);
    EXPECT_EQ(CVEnum(2, "c", 1).getItems()->size(), 4u);
    EXPECT_EQ(CVEnum(5, "c", 1).getItems(), CVEnum(1, "c", 1).getItems());
    EXPECT_EQ(keywords(CVEnum(2, "c", 1)).back(), "resistance");

    CVEnum narrow(0, "viscosityType", 3);
    CVEnum wide(2, "conductivityType", 2179);
    narrow.copyVariant(&wide);
    EXPECT_EQ(narrow.getItems()->size(), 4u);
    std::unique_ptr<Property> copy(wide.clone());
    EXPECT_EQ(static_cast<CVEnum&>(*copy).getItems()->size(), 4u);
}

TEST_F(EnumTest, CVReportsAnUnknownCode) {
    CVEnum e(1, "conductivityType", 2179);
    ::testing::internal::CaptureStdout();
    e.modelSetCVValue(4);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), " CVEnum::modelSetCVValue invalid value <4>\n");
    EXPECT_EQ(keywordOf(e), "constant");
    EXPECT_EQ(e.getState(), StateEdited);

    CVEnum fresh(1, "c", 1);
    ::testing::internal::CaptureStdout();
    EXPECT_TRUE(fresh.modelInitialiseCVValue(-1));
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), " CVEnum::modelSetCVValue invalid value <-1>\n");

    ::testing::internal::CaptureStdout();
    EXPECT_EQ(CVEnum::modelCodeToIndex(2), 2u);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
}

TEST_F(EnumTest, CVHandsBackCodesOfTheFullTable) {
    CVEnum e(0, "c", 1);
    e.setModifiedValue(3);
    int code = -1;
    ASSERT_TRUE(e.modelGetModifiedCVValue(&code));
    EXPECT_EQ(code, 3);
    e.setModifiedValue(9);
    code = -1;
    EXPECT_FALSE(e.modelGetModifiedCVValue(&code));
    EXPECT_EQ(code, -1);
}

TEST_F(EnumTest, TransparencyModelPassesCodesThrough) {
    TransparencyModelEnum e("transparencyModel", 2195);
    EXPECT_EQ(keywordOf(e), "modelTypeOne");
    e.modelSetValue(0);
    unsigned code = 9;
    ASSERT_TRUE(e.modelGetModifiedValue(&code));
    EXPECT_EQ(code, 0u);
    EXPECT_EQ(TransparencyModelEnum::modelCodeToIndex(5), 5u);
}

TEST_F(EnumTest, GridSizeFlag) {
    EXPECT_EQ(keywordForCode(GridSizeEnum(2185, "inflation"), true), "size");
    bool flag = true;
    ASSERT_TRUE(codeForIndex(GridSizeEnum(1, "inflation"), 0, flag));
    EXPECT_FALSE(flag);
    EXPECT_TRUE(GridSizeEnum::indexToModelCode(1));
    GridSizeEnum e(2191, "inflation");
    e.initialise(1);
    EXPECT_TRUE(e.modelGetValue());
}
