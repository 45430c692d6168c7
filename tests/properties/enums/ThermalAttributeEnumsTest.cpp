#include "EnumTestSupport.h"

#include "properties/enums/OccupancyExchangeEnums.h"
#include "properties/enums/ThermalAttributeEnums.h"

using namespace qardata;
using enumtest::codeForIndex;
using enumtest::EnumTest;
using enumtest::keywordForCode;
using enumtest::keywordOf;

TEST_F(EnumTest, ThermalModelReadsBothHeatFlowCodesAndWritesTheLaterOne) {
    const struct {
        int code;
        const char* keyword;
    } cases[] = {{0, "conduction"}, {1, "fixedTemperature"}, {2, "fixedHeatFlow"},
                 {3, "fixedHeatFlow"}, {-1, "conduction"}, {17, "conduction"}};
    for (const auto& c : cases)
        EXPECT_EQ(keywordForCode(ThermalModelEnum(2178), c.code), c.keyword) << c.code;

    const int written[] = {0, 1, 3, 4};
    for (unsigned index = 0; index < 4; ++index) {
        int code = -5;
        ASSERT_TRUE(codeForIndex(ThermalModelEnum(2178), index, code));
        EXPECT_EQ(code, written[index]);
    }
}

TEST_F(EnumTest, JouleHeatingIsOfferedOnlyWhileHeldInTheThermalProduct) {
    qardata::testing::setThermalProduct(true);
    ThermalModelEnum e(2178);
    ASSERT_TRUE(e.modelInitialiseValue(4));
    EXPECT_EQ(e.getIndex(), 3u);
    EXPECT_EQ(e.getItems()->size(), 4u);
    EXPECT_EQ(keywordOf(e), "jouleHeating");

    EXPECT_TRUE(e.setValue(0));
    EXPECT_EQ(e.getItems()->size(), 3u);
    EXPECT_FALSE(e.setValue(3)) << "leaving Joule heating is final";
    EXPECT_EQ(e.getIndex(), 0u);
}

TEST_F(EnumTest, JouleHeatingIsNotTakenOutsideTheThermalProduct) {
    ThermalModelEnum e(2178);
    EXPECT_FALSE(e.modelInitialiseValue(4));
    EXPECT_EQ(e.getState(), StateUnset);
    EXPECT_EQ(e.getIndex(), 0u);

    // The model may still write it back as an old value; it names no shown item.
    e.modelSetValue(4);
    EXPECT_EQ(e.getIndex(), 3u);
    EXPECT_EQ(keywordOf(e), "Invalid Index");
    EXPECT_EQ(ThermalModelEnum::modelCodeToIndex(4), 3u);
}

TEST_F(EnumTest, PowerFlowAndDirectionTranslateTheirCodes) {
    EXPECT_EQ(keywordForCode(PowerTypeEnum("powerSpecification", 2181), 3), "powerArea");
    EXPECT_EQ(keywordForCode(PowerTypeEnum("powerSpecification", 2181), 0), "powerArea");
    EXPECT_EQ(keywordForCode(PowerTypeEnum("powerSpecification", 2181), 7), "powerArea");
    EXPECT_EQ(keywordForCode(PowerTypeEnum("powerSpecification", 2181), 2), "totalPower");
    int code = 0;
    ASSERT_TRUE(codeForIndex(PowerTypeEnum("p", 1), 0, code));
    EXPECT_EQ(code, 3);
    ASSERT_TRUE(codeForIndex(PowerTypeEnum("p", 1), 1, code));
    EXPECT_EQ(code, 2);

    EXPECT_EQ(keywordForCode(ElectricalFlowTypeEnum("electricalFlowType", 2188), 2), "current");
    EXPECT_EQ(keywordForCode(ElectricalFlowTypeEnum("electricalFlowType", 2188), 1), "voltage");
    EXPECT_EQ(keywordForCode(ElectricalDirectionEnum("d", 2193), 3), "z0");
    EXPECT_EQ(keywordForCode(ElectricalDirectionEnum("d", 2193), 4), "longest");
}

// An index the model has no code for is no edit: the model keeps its code
// rather than being told it was changed.
TEST_F(EnumTest, IndexWithoutACodeIsNotHandedBackAsAnEdit) {
    int code = 42;
    EXPECT_FALSE(codeForIndex(ElectricalDirectionEnum("d", 1), 5, code));
    EXPECT_FALSE(codeForIndex(PowerTypeEnum("p", 1), 2, code));
    EXPECT_FALSE(codeForIndex(ThermalModelEnum(1), 4, code));
    EXPECT_FALSE(codeForIndex(SurfaceExchangeTypeEnum("s", 1), 2, code));
    EXPECT_EQ(code, 42);
}

TEST_F(EnumTest, ActivityLevelPutsTheSpecifiedCodeLast) {
    const struct {
        int code;
        const char* keyword;
    } cases[] = {{0, "specified"}, {1, "low"}, {2, "medium"}, {3, "high"}, {9, "low"}, {-1, "low"}};
    for (const auto& c : cases)
        EXPECT_EQ(keywordForCode(ActivityLevelEnum("activityLevel", 2179), c.code), c.keyword) << c.code;

    ActivityLevelEnum e("activityLevel", 2179);
    e.initialise(3);
    EXPECT_EQ(e.modelGetValue(), 0) << "read directly, whatever the state";
    int code = -1;
    ASSERT_TRUE(codeForIndex(ActivityLevelEnum("a", 1), 3, code));
    EXPECT_EQ(code, 0);
    // An index past the list still has a code to give: the first level.
    ASSERT_TRUE(codeForIndex(ActivityLevelEnum("a", 1), 7, code));
    EXPECT_EQ(code, 1);
    EXPECT_EQ(ActivityLevelEnum::indexToModelCode(7), 1);
    EXPECT_EQ(ActivityLevelEnum::modelCodeToIndex(0), 3u);
}

TEST_F(EnumTest, SurfaceExchangeChoicesShareAListButNotTheirValues) {
    SurfaceExchangeTypeEnum coefficient("surfaceCoefficientType", 149);
    SurfaceExchangeTypeEnum reference("referenceTemperatureType", 154);
    EXPECT_EQ(coefficient.getItems(), reference.getItems());
    coefficient.modelInitialiseValue(1);
    reference.modelInitialiseValue(2);
    EXPECT_EQ(keywordOf(coefficient), "specified");
    EXPECT_EQ(keywordOf(reference), "calculated");
    EXPECT_EQ(HeatTransferMethodTypeEnum(3).getName(), "heatTransferMethod");
    EXPECT_EQ(keywordForCode(SurfaceVolumeExchangeTypeEnum("v", 150), 1), "specifiedProfile");
    EXPECT_EQ(SurfaceVolumeExchangeTypeEnum::modelCodeToIndex(5), 0u);
}
