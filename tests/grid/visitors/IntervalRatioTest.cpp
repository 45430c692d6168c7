/*
 * Checks a record of two axis intervals: when it becomes valid, the ratio of their lengths, its
 * printed form, and the fallback to 1 where no ratio can be formed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

#include "grid/IntervalRatio.h"

namespace {

std::string text(const IntervalRatio& r) {
    std::ostringstream out;
    out << r;
    return out.str();
}

TEST(IntervalRatioTest, ADefaultRecordIsInvalidWithRatioOne) {
    IntervalRatio r;
    EXPECT_FALSE(r.isValid());
    EXPECT_EQ(r.ratio(), 1.0f);
    EXPECT_EQ(r.gridId(), 0);
    EXPECT_FALSE(r.secondOnGrid());
    EXPECT_EQ(text(r), "?\?\?=0 ?\?\?=0 ?\?\?=0 ?\?\?=0 => 1");
}

TEST(IntervalRatioTest, SetMakesItValidAndPrintsEachEnd) {
    IntervalRatio r;
    r.set(1, 0.0f, 2.0f, 1, 0.0f, 4.0f);
    EXPECT_TRUE(r.isValid());
    // (2 - 0) / (4 - 0) = 0.5.
    EXPECT_FLOAT_EQ(r.ratio(), 0.5f);
    EXPECT_EQ(text(r), "X=0 X=2 X=0 X=4 => 0.5");
    IntervalRatio copy = r;
    EXPECT_EQ(text(copy), text(r));
}

TEST(IntervalRatioTest, SettingEndsOneByOneKeepsItInvalid) {
    IntervalRatio r;
    r.setFirstLow(2, 0.0f);
    r.setFirstHigh(2, 3.0f);
    r.setSecondLow(3, 0.0f);
    r.setSecondHigh(3, 1.0f);
    // The lengths 3 and 1 would give 3, but only set() makes the record valid, so the ratio stays
    // 1.
    EXPECT_FALSE(r.isValid());
    EXPECT_EQ(r.ratio(), 1.0f);
    EXPECT_EQ(text(r), "Y=0 Y=3 Z=0 Z=1 => 1");
}

TEST(IntervalRatioTest, ASecondIntervalWithoutLengthGivesOne) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // In turn: zero length, reversed ends, and NaN at either end. All must give 1 instead of a
    // division.
    const float cases[][2] = {{1.0f, 1.0f}, {2.0f, 1.0f}, {0.0f, nan}, {nan, 1.0f}};
    for (const auto& c : cases) {
        IntervalRatio r;
        r.set(1, 0.0f, 5.0f, 2, c[0], c[1]);
        EXPECT_EQ(r.ratio(), 1.0f) << c[0] << " " << c[1];
    }
}

TEST(IntervalRatioTest, AxisNames) {
    EXPECT_EQ(IntervalRatio::axisName(1), "X");
    EXPECT_EQ(IntervalRatio::axisName(2), "Y");
    EXPECT_EQ(IntervalRatio::axisName(3), "Z");
    EXPECT_EQ(IntervalRatio::axisName(0), "???");
    EXPECT_EQ(IntervalRatio::axisName(4), "???");
}

TEST(IntervalRatioTest, PointBoxesNeedAValidRecordWithAGrid) {
    IntervalRatio::PointBox boxes[4];
    // 7 is a marker: if it survives, nothing was written.
    boxes[0].position = 7.0f;
    IntervalRatio r;
    r.getPointBoxes(boxes);
    EXPECT_EQ(boxes[0].position, 7.0f);
    r.set(1, 0.0f, 1.0f, 1, 0.0f, 2.0f);
    r.getPointBoxes(boxes);  // no grid: untouched
    EXPECT_EQ(boxes[0].position, 7.0f);
}

} // namespace
