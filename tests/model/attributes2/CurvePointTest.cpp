/*
 * Tests curve points, which compare by x alone, and the list that keeps them in ascending x.
 * Lookups that miss give zeros, and removals past the end do nothing.
 */
#include "core/PRJCurvePoint.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

std::vector<float> ys(const PRJCurvePointList<PRJHTCCurvePoint>& list) {
    std::vector<float> out;
    for (const auto& p : list.points()) out.push_back(p.y);
    return out;
}

TEST(CurvePoint, ComparesByXAloneWithinTheTolerance) {
    const PRJHTCCurvePoint a(2.0f, 1.0f), b(2.0f, 5.0f), c(2.5f, 1.0f);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    EXPECT_TRUE(a != c);
    EXPECT_TRUE(a < c);
    EXPECT_FALSE(c < a);
    EXPECT_FALSE(a < b);
    std::ostringstream out;
    a.print(out);
    EXPECT_EQ(out.str(), "2 1");
}

TEST(CurvePoint, InsertGoesBeforePointsAtTheSameXAndRemoveTakesThemAll) {
    PRJCurvePointList<PRJHTCCurvePoint> list;
    list.insert({3.0f, 30.0f});
    list.insert({1.0f, 10.0f});
    list.insert({2.0f, 20.0f});
    // Of two points at x = 2 the later goes first, so 21 precedes 20; removeAll below drops both.
    list.insert({2.0f, 21.0f});
    EXPECT_EQ(ys(list), (std::vector<float>{10.0f, 21.0f, 20.0f, 30.0f}));
    list.removeAll(2.0f);
    EXPECT_EQ(ys(list), (std::vector<float>{10.0f, 30.0f}));
}

TEST(CurvePoint, IndicesPastTheEndReadZeroAndRemoveNothing) {
    PRJCurvePointList<PRJResCurvePoint> list;
    list.insert({1.0f, 4.0f});
    // Starting at -1 proves that a miss writes zeros.
    float x = -1.0f, y = -1.0f;
    list.get(x, y, 1);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 0.0f);
    list.removeAt(1);
    // This is the largest index, where a check computing index + 1 would wrap to 0.
    list.removeAt(static_cast<std::size_t>(-1));
    EXPECT_EQ(list.size(), 1u);
    list.find(x, y, 1.0f);
    EXPECT_EQ(y, 4.0f);
    list.find(x, y, 7.0f);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 0.0f);
}

}  // namespace
