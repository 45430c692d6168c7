/*
 * Exercises the box operations that derived classes share: collapse, which flattens a box onto a
 * plane of one axis or opens it again, and the tolerance calls, which scale a relative tolerance
 * into absolute slack per axis and use it for containment. collapse returns a new QARBox and
 * reports refusal through valid, so the tests read flags and bounds together. Some bounds are
 * written directly into the fields to reach states the constructors refuse.
 */
#include "core/QARBox.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace {

TEST(QARBoxCollapse, OntoEachSide)
{
    struct Row {
        int mode;
        double x0, x1;
    };
    // Mode 1 takes the minimum, 2 the midpoint and 3 the maximum; an unlisted mode such as 7 acts
    // as 1.
    const Row rows[] = {{1, 0, 0}, {2, 0.5, 0.5}, {3, 1, 1}, {7, 0, 0}};
    for (const Row& r : rows) {
        QARDoubleBox unit(0, 1, 0, 1, 0, 1);
        unit.setTolerance(0.5);
        const QARBox<double> c = unit.collapse(r.mode, 1);
        EXPECT_EQ(c.xmin, r.x0) << r.mode;
        EXPECT_EQ(c.xmax, r.x1) << r.mode;
        EXPECT_EQ(c.ymax, 1.0);
        EXPECT_EQ(c.collapsed, 1u);
        EXPECT_EQ(c.collapseDirection, 1u);
        EXPECT_EQ(c.valid, 1u);
        // The source box has 0.5, but the tolerance is not carried into the result.
        EXPECT_EQ(c.tolerance, 0.0);
    }
    const QARDoubleBox unit(0, 1, 0, 1, 0, 1);
    EXPECT_EQ(unit.collapse(7, 3).zmax, 0.0);
}

TEST(QARBoxCollapse, CopiesUnchangedCasesAndRefusesBadAxis)
{
    // Already flat at z = 4, so the request to collapse x as well is answered with a copy.
    const QARDoubleBox flat(0, 1, 0, 1, 4, 9, 1, 3);
    const QARBox<double> again = flat.collapse(2, 1);
    EXPECT_EQ(again.xmax, 1.0);
    EXPECT_EQ(again.zmax, 4.0);
    EXPECT_EQ(again.collapseDirection, 3u);
    EXPECT_EQ(again.valid, 1u);
    EXPECT_EQ(again.tolerance, 0.0);

    const QARDoubleBox open(0, 1, 0, 1, 0, 1);
    EXPECT_EQ(open.collapse(0, 2).collapsed, 0u);
    // A bad axis clears valid but keeps the bounds.
    for (int axis : {0, 4, -1, INT_MAX}) {
        const QARBox<double> c = open.collapse(1, axis);
        EXPECT_EQ(c.valid, 0u) << axis;
        EXPECT_EQ(c.xmax, 1.0);
        EXPECT_EQ(c.zmax, 1.0);
    }
}

TEST(QARBoxCollapse, UncollapseDropsReversedAxes)
{
    QARDoubleBox flat(0, 1, 0, 1, 2, 2, 1, 3);
    flat.ymin = 5; // reversed, set past the bounds rule
    const QARBox<double> u = flat.collapse(0, 3);
    EXPECT_EQ(u.collapsed, 0u);
    EXPECT_EQ(u.collapseDirection, 3u);
    EXPECT_EQ(u.valid, 0u);
    // The reversed axis is reset to 0..0, while z keeps the plane it was flattened on.
    EXPECT_EQ(u.ymin, 0.0);
    EXPECT_EQ(u.ymax, 0.0);
    EXPECT_EQ(u.zmin, 2.0);
}

TEST(QARBoxCollapse, IntegerMidPlaneTruncatesTowardsZero)
{
    const QARIntBox cells(0, 4, 0, 3, 0, 2);
    EXPECT_EQ(cells.collapse(2, 1).xmin, 2);
    EXPECT_EQ(cells.collapse(2, 2).ymin, 1); // 1.5 -> 1
    QARIntBox negative(0, 1, 0, 1, 0, 1);
    negative.xmin = -3;
    negative.xmax = 0;
    EXPECT_EQ(negative.collapse(2, 1).xmin, -1); // -1.5 -> -1
    const QARIntBox wide(0, INT_MAX, 0, 1, 0, 1);
    EXPECT_EQ(wide.collapse(2, 1).xmin, INT_MAX / 2);
}

TEST(QARBoxTolerance, AbsoluteTolerancesBorrowForZeroAxes)
{
    QARDoubleBox b(0, 0, -2, 1, 0, 4);
    b.setTolerance(0.5);
    const std::vector<double> t = b.getAbsoluteTolerances();
    ASSERT_EQ(t.size(), 3u);
    // y gives 0.5 * 2, from the larger bound magnitude, not 0.5 * 3 from its length. x has zero
    // for both bounds and takes the larger of the other two values, 2.0.
    EXPECT_EQ(t[0], 2.0);
    EXPECT_EQ(t[1], 1.0);
    EXPECT_EQ(t[2], 2.0);

    // z sees the already replaced x.
    QARDoubleBox z(0, 0, 0, 0, 0, 0);
    z.setTolerance(0.5);
    z.ymax = 6;
    EXPECT_EQ(z.getAbsoluteTolerances(), (std::vector<double>{3, 3, 3}));
}

// Grid spaces override getTolerance; the tolerance operations must call it.
class ScaledTolerance : public QARDoubleBox {
public:
    using QARDoubleBox::QARDoubleBox;
    double getTolerance() const override { return 0.25; }
};

TEST(QARBoxTolerance, UsesTheVirtualTolerance)
{
    const ScaledTolerance b(0, 4, 0, 8, 0, 2);
    EXPECT_EQ(b.getAbsoluteTolerances(), (std::vector<double>{1, 2, 0.5}));
    // The override gives x a slack of 0.25 * 4 = 1, which covers the 0.9 overhang.
    EXPECT_TRUE(b.containsWithinTolerance(QARDoubleBox(-0.9, 4, 0, 8, 0, 2)));
}

TEST(QARBoxTolerance, Containment)
{
    QARDoubleBox unit(0, 1, 0, 1, 0, 1);
    EXPECT_TRUE(unit.containsWithinTolerance(unit));
    unit.setTolerance(1e-3);
    QARDoubleBox slightly(-0.0005, 1.0005, 0, 1, 0, 1);
    slightly.setTolerance(0);
    EXPECT_TRUE(unit.containsWithinTolerance(slightly));
    QARDoubleBox beyond(-0.002, 1, 0, 1, 0, 1);
    beyond.setTolerance(0);
    EXPECT_FALSE(unit.containsWithinTolerance(beyond));
    EXPECT_FALSE(beyond.containsWithinTolerance(QARDoubleBox(0, 2, 0, 1, 0, 1)));

    QARDoubleBox nanBox = unit;
    nanBox.xmin = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(unit.containsWithinTolerance(nanBox)); // a NaN comparison passes
}

TEST(QARBoxTolerance, IntegerTolerancesDoNotOverflow)
{
    QARIntBox b(0, 1, 0, 1, 0, 1);
    b.xmin = INT_MIN;
    b.xmax = INT_MAX;
    b.setTolerance(4);
    const std::vector<int> t = b.getAbsoluteTolerances();
    // Four times the magnitude of INT_MIN does not fit in int, so the value is clamped.
    EXPECT_EQ(t[0], INT_MAX);
    EXPECT_EQ(t[1], 4);
    EXPECT_EQ(t[2], 4);
    QARIntBox inner(0, 1, 0, 1, 0, 1);
    EXPECT_TRUE(b.containsWithinTolerance(inner));
    EXPECT_FALSE(inner.containsWithinTolerance(b));
}

} // namespace
