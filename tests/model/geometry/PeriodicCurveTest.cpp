/*
 * Checks a curve given by a list of points that repeats with the distance from its first to its
 * last time. Single values come from wrapping the time into one period and interpolating there,
 * and a window is built from its two interpolated ends plus the points of each shifted copy that
 * lie between them. The curve works on a pointer to the list, which may be null. The later tests
 * fix what happens with too few points, no usable period and windows that are too large or not
 * finite.
 */
#include "model/geometry/PeriodicCurve.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using Point = PeriodicCurve::Point;
using PointList = PeriodicCurve::PointList;

std::vector<Point> asVector(const PointList& l) { return {l.begin(), l.end()}; }

class Triangle : public ::testing::Test {
protected:
    PointList points{{0, 0}, {1, 10}, {2, 0}};
    PeriodicCurve curve{&points};
};

TEST_F(Triangle, ValuesRepeatWithThePeriod)
{
    EXPECT_EQ(curve.period(), 2.0);
    EXPECT_EQ(curve.front(), Point(0, 0));
    EXPECT_EQ(curve.back(), Point(2, 0));
    // Time 2.5 wraps to 0.5, halfway up from 0 to 10, which gives 5. Time -0.5 wraps to 1.5,
    // halfway down, and gives 5 too.
    EXPECT_DOUBLE_EQ(curve.valueAt(2.5), 5.0);
    EXPECT_DOUBLE_EQ(curve.valueAt(-0.5), 5.0);
    EXPECT_DOUBLE_EQ(curve.valueAt(1.0), 10.0);
    EXPECT_DOUBLE_EQ(curve.valueAt(41.0), 10.0);
    // A full period wraps to 0 and not to 2, so the end of one copy counts as the start of the
    // next.
    EXPECT_EQ(curve.wrap(4.0), 0.0);
    EXPECT_EQ(curve.wrap(-1.0), 1.0);
}

TEST_F(Triangle, Bracket)
{
    Point lo, hi;
    EXPECT_TRUE(curve.bracket(1.0, lo, hi));
    EXPECT_EQ(lo, Point(1, 10));
    EXPECT_EQ(hi, Point(2, 0));
    // Unlike valueAt, bracket does not wrap: past the end it returns false with the last point in
    // lo, and before the start it returns true with the first point in both.
    EXPECT_FALSE(curve.bracket(3.0, lo, hi));
    EXPECT_EQ(lo, Point(2, 0));
    EXPECT_TRUE(curve.bracket(-1.0, lo, hi));
    EXPECT_EQ(lo, Point(0, 0));
    EXPECT_EQ(hi, Point(0, 0));
}

TEST_F(Triangle, WindowHoldsEndsAndEveryShiftedPoint)
{
    PointList out{{99, 99}};
    EXPECT_TRUE(curve.sampleWindow(0.5, 2.5, out));
    // Time 2 appears twice, once as the last point of copy 0 and once as the first point of copy
    // 1. The point that out held before the call is gone.
    const std::vector<Point> want{{0.5, 5}, {1, 10}, {2, 0}, {2, 0}, {2.5, 5}};
    EXPECT_EQ(asVector(out), want);

    EXPECT_TRUE(curve.sampleWindow(3.0, 7.0, out));
    const std::vector<Point> later{{3, 10}, {3, 10}, {4, 0}, {4, 0}, {5, 10}, {6, 0}, {6, 0}, {7, 10}, {7, 10}};
    EXPECT_EQ(asVector(out), later);
}

TEST(PeriodicCurve, CurveNotStartingAtZeroKeepsItsCopies)
{
    // Shifted by -10: the same curve must give the same window, shifted.
    PointList points{{-10, 0}, {-9, 10}, {-8, 0}};
    const PeriodicCurve curve(&points);
    PointList out;
    EXPECT_TRUE(curve.sampleWindow(0.5, 2.5, out));
    const std::vector<Point> want{{0.5, 5}, {1, 10}, {2, 0}, {2, 0}, {2.5, 5}};
    EXPECT_EQ(asVector(out), want);
}

TEST(PeriodicCurve, TooFewPointsGiveAnEmptyWindow)
{
    PointList one{{1, 5}};
    PointList out{{1, 1}};
    EXPECT_TRUE(PeriodicCurve(&one).sampleWindow(0, 10, out));
    EXPECT_TRUE(out.empty());
    PointList none;
    EXPECT_TRUE(PeriodicCurve(&none).sampleWindow(0, 10, out));
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(PeriodicCurve(&none).valueAt(3), 0.0);
    EXPECT_TRUE(PeriodicCurve(nullptr).sampleWindow(0, 10, out));
    EXPECT_EQ(PeriodicCurve(nullptr).valueAt(3), 0.0);
}

TEST(PeriodicCurve, NoPositivePeriodGivesOnlyTheEnds)
{
    // The first curve has period 0 and the second, whose times run backwards, has -2.
    const std::vector<PointList> curves{{{2, 1}, {2, 7}}, {{3, 1}, {1, 5}}};
    for (const PointList& points : curves) {
        const PeriodicCurve curve(&points);
        EXPECT_EQ(curve.wrap(12.3), 0.0);
        PointList out;
        EXPECT_FALSE(curve.sampleWindow(0, 100, out));
        ASSERT_EQ(out.size(), 2u);
        EXPECT_EQ(out.front().first, 0.0);
        EXPECT_EQ(out.back().first, 100.0);
        EXPECT_EQ(out.front().second, curve.valueAt(0.0));
    }
}

TEST(PeriodicCurve, HugeOrNonFiniteWindowsAreRefused)
{
    PointList points{{0, 0}, {1e-9, 1}};
    const PeriodicCurve curve(&points);
    PointList out;
    // 10^12 copies would be needed.
    EXPECT_FALSE(curve.sampleWindow(0, 1000, out));
    // This refusal still leaves the two ends in the list, while the non-finite windows below leave
    // it empty. The return value alone does not tell the two apart.
    EXPECT_EQ(out.size(), 2u);
    // Far from the start a copy index no longer fits a counter.
    PointList unit{{0, 0}, {1, 1}};
    EXPECT_FALSE(PeriodicCurve(&unit).sampleWindow(1e300, 1e300, out));
    EXPECT_EQ(out.size(), 2u);

    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double bad : {inf, -inf, nan}) {
        EXPECT_FALSE(PeriodicCurve(&unit).sampleWindow(0, bad, out));
        EXPECT_TRUE(out.empty());
        EXPECT_FALSE(PeriodicCurve(&unit).sampleWindow(bad, 1, out));
        EXPECT_TRUE(out.empty());
    }
}

TEST(PeriodicCurve, LargeButBoundedWindowIsExpanded)
{
    PointList unit{{0, 0}, {1, 1}};
    PointList out;
    EXPECT_TRUE(PeriodicCurve(&unit).sampleWindow(0, 100000, out));
    // Two ends, two points from each of the copies 0 to 99999, and the
    // last point of copy -1 at time 0.
    EXPECT_EQ(out.size(), 2u + 2u * 100000u + 1u);
}

TEST(PeriodicCurve, ReversedWindowHoldsOnlyEnds)
{
    PointList unit{{0, 0}, {1, 1}};
    PointList out;
    EXPECT_TRUE(PeriodicCurve(&unit).sampleWindow(5, 2, out));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out.front().first, 5.0);
    EXPECT_EQ(out.back().first, 2.0);
}

} // namespace
