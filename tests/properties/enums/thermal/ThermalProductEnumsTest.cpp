// Runs with the thermal product's configuration, so that the choices ask
// the real product configuration rather than a value set for tests.
#include "properties/enums/ModelSetupEnums.h"
#include "properties/enums/ThermalAttributeEnums.h"

#include <gtest/gtest.h>

using namespace qardata;

TEST(ThermalProductEnums, ChoicesFollowTheConfiguredProduct) {
    ThermalModelEnum model(2178);
    ASSERT_TRUE(model.modelInitialiseValue(4));
    EXPECT_EQ(model.getItems()->size(), 4u);

    TurbulenceModelEnum turbulence(5);
    EXPECT_EQ((*turbulence.getItems())[0].keyword, "revisedAlgebraic");

    TurbulenceTypeEnum flow(5);
    flow.setModifiedValue(0);
    int code = 0;
    ASSERT_TRUE(flow.modelGetModifiedValue(&code));
    EXPECT_EQ(code, 1);
}
