#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "grid/PRJGrid.h"
#include "model/entity/ProductFeature.h"
#include "model/project/Project.h"
#include "tests/model/services2/MockGrid.h"

namespace {
using ::testing::FloatEq;
using ::testing::InSequence;
}  // namespace

// The running product here is thermal, so the thermal record steers the
// grid; the electromagnetic record must not.
TEST(GridSmoothingTest, SmoothingLimitsComputedAxesAndCountsTheOthers) {
    Project project;
    {
        PRJGridSmooth* smooth = project.getThermalGridSmooth();
        PRJGridSmooth::Record r = smooth->record();
        r.setFloat(28, 0.001f);  // x: spacing, computed with 12.5 per cent
        r.setFloat(32, 12.5f);
        r.setInt32(44, 1);
        r.setFloat(48, 0.002f);  // y: seven cells
        r.setInt32(56, 7);
        r.setInt32(64, 0);
        r.setFloat(68, 0.003f);  // z: computed with 50 per cent
        r.setFloat(72, 50.0f);
        r.setInt32(84, 3);
        smooth->setData(r);
    }
    MockGrid grid;
    {
        InSequence order;
        EXPECT_CALL(grid, limitCellSizeX(FloatEq(12.5f), FloatEq(0.001f)));
        EXPECT_CALL(grid, ensureCellCountY(7, FloatEq(0.002f)));
        EXPECT_CALL(grid, limitCellSizeZ(FloatEq(50.0f), FloatEq(0.003f)));
    }
    ASSERT_TRUE(hasProductFeatures(ProductFeature::Thermal));
    project.applyGridSmoothing(&grid);
    project.applyGridSmoothing(nullptr);
}

TEST(GridSmoothingTest, SmoothingReachesTheGridsLines) {
    Project project;
    PRJGridSmooth* smooth = project.getThermalGridSmooth();
    PRJGridSmooth::Record r = smooth->record();
    r.setFloat(32, 25.0f);  // x computed: cells of at most a quarter
    r.setInt32(64, 0);      // y: four cells
    r.setInt32(56, 4);
    r.setInt32(76, -3);     // z: a negative count asks for nothing
    r.setInt32(84, 0);
    smooth->setData(r);
    const float xs[] = {0.0f, 0.25f, 0.5f, 1.0f};
    const float ends[] = {0.0f, 2.0f};
    PRJGrid grid(xs, 4, ends, 2, ends, 2, false);
    project.applyGridSmoothing(&grid);
    EXPECT_EQ(grid.axisList(1)->numEntries(), 5u);
    EXPECT_FLOAT_EQ(grid.axisList(1)->position(3), 0.75f);
    EXPECT_EQ(grid.axisList(2)->numEntries(), 5u);
    EXPECT_FLOAT_EQ(grid.axisList(2)->position(1), 0.5f);
    EXPECT_EQ(grid.axisList(3)->numEntries(), 2u);
}
