/*
 * Checks how the network type and the ball or pin coverage translate between model codes and list
 * indices, above all for values outside the list. Both accept unknown values in either direction,
 * but their fallbacks differ, so the tables spell them out.
 */
#include "../EnumTestSupport.h"
#include "PredicateChecks.h"

#include "properties/enums/CompactComponentEnums.h"

using namespace qardata;
using enumtest::codeForIndex;
using enumtest::EnumTest;
using enumtest::keywordForCode;
using enumtest::keywordOf;

TEST_F(EnumTest, NetworkTypeTreatsEveryNonZeroCodeAsGeneral) {
    CCNetworkTypeEnum fresh("modelType", 150);
    EXPECT_EQ(keywordOf(fresh), "generalModel");
    // The network type starts at index 1, so even an unset choice reads as code 1.
    EXPECT_EQ(fresh.modelGetValue(), 1) << "read before the model fills it";

    EXPECT_EQ(keywordForCode(CCNetworkTypeEnum("modelType", 150), 0), "two-ResistorModel");
    for (int code : {1, 7, -1})
        EXPECT_EQ(keywordForCode(CCNetworkTypeEnum("modelType", 150), code), "generalModel") << code;

    // Indices 2 and 9 name no item and read as 1, in line with the rule that just 0 means the
    // two-resistor model.
    const struct {
        unsigned index;
        int code;
    } edits[] = {{0, 0}, {1, 1}, {2, 1}, {9, 1}};
    for (const auto& edit : edits) {
        int code = 42;
        EXPECT_TRUE(codeForIndex(CCNetworkTypeEnum("modelType", 150), edit.index, code));
        EXPECT_EQ(code, edit.code) << edit.index;
    }
}

TEST_F(EnumTest, NetworkTypeEditOfAGeneralModelWritesOne) {
    CCNetworkTypeEnum e("modelType", 150);
    // Code 7 is stored as index 1, and the original number is lost at this point.
    ASSERT_TRUE(e.modelInitialiseValue(7));
    int code = 42;
    EXPECT_FALSE(e.modelGetModifiedValue(&code));
    EXPECT_EQ(code, 42);
    // Going to index 0 and back ends on the item the model supplied, yet the choice still counts
    // as edited.
    ASSERT_TRUE(e.setValue(0));
    ASSERT_TRUE(e.setValue(1));
    ASSERT_TRUE(e.modelGetModifiedValue(&code));
    EXPECT_EQ(code, 1) << "the code written is 1, not the 7 that was read";
}

TEST_F(EnumTest, CoverageCodesAndTheirFallbacks) {
    const struct {
        int code;
        const char* keyword;
    } fills[] = {{0, "fullCoverage"}, {1, "peripheralCoverage"}, {2, "innerCoverage"},
                 {3, "bothCoverage"}, {4, "fullCoverage"},       {-1, "fullCoverage"}};
    for (const auto& fill : fills)
        EXPECT_EQ(keywordForCode(CCBallsPinsCoverageEnum("ballPinsCoverage", 168), fill.code), fill.keyword)
            << fill.code;

    int code = 42;
    EXPECT_TRUE(codeForIndex(CCBallsPinsCoverageEnum("ballPinsCoverage", 168), 2, code));
    EXPECT_EQ(code, 2);
    // The fallbacks are not mirror images: an unknown code becomes index 0, while an unknown index
    // becomes code 3.
    EXPECT_TRUE(codeForIndex(CCBallsPinsCoverageEnum("ballPinsCoverage", 168), 4, code));
    EXPECT_EQ(code, 3) << "an index past the list reads as both areas";
    EXPECT_EQ(CCBallsPinsCoverageEnum::indexToModelCode(4), 3);
    EXPECT_EQ(CCBallsPinsCoverageEnum::modelCodeToIndex(4), 0u);
}

TEST_F(EnumTest, ExactlyOneCoveragePredicateHolds) {
    using E = CCBallsPinsCoverageEnum;
    // The order of the predicates must follow the item indices 0 to 3.
    enumtest::expectOnePredicatePerIndex<E>(
        [] { return E("ballPinsCoverage", 168); },
        {&E::isFullCoverage, &E::isPeripheralCoverage, &E::isInnerCoverage, &E::isBothCoverage});
}
