/*
 * Checks planes built from three points: their normal and area, where lines and segments cross
 * them, and whether a point lies in the projected triangle, along with the free functions for
 * polygons. The crossing queries answer with a bool and fill an output argument. When they refuse,
 * they overwrite that output with a zero or default value, so a caller cannot keep an earlier
 * result in it.
 */
#include <gtest/gtest.h>

#include "core/CGPlane.h"

namespace {

const CGVector o(0, 0, 0), ex(1, 0, 0), exy(1, 1, 0);

TEST(CGPlane, NormalAndAreaOfATriangle)
{
    CGPlane plane(o, ex, exy);
    // The order of the points decides the direction: (1,0,0) x (1,1,0) is (0,0,1), and half its
    // length is the area 0.5.
    EXPECT_EQ(plane.getNormal(), CGVector(0, 0, 1));
    EXPECT_DOUBLE_EQ(plane.getArea(), 0.5);

    CGPlane collinear(o, ex, CGVector(2, 0, 0));
    // Points on one line have a zero cross product. The normal stays the default vector instead of
    // being divided by a length of zero.
    EXPECT_EQ(collinear.getNormal(), CGVector());
    EXPECT_DOUBLE_EQ(collinear.getArea(), 0.0);

    CGPlane empty;
    EXPECT_EQ(empty.getPoints().size(), 3u);
    EXPECT_DOUBLE_EQ(empty.getArea(), 0.0);
}

TEST(CGPlane, CopyKeepsGeometryButNotTheTag)
{
    CGPlane plane(o, ex, exy);
    plane.setAxisCode(3);
    CGPlane copy(plane);
    // The code 3 set above does not travel with the copy, so whoever copies a plane and needs the
    // code must set it again.
    EXPECT_EQ(copy.getAxisCode(), 0u);
    EXPECT_DOUBLE_EQ(copy.getArea(), 0.5);
    EXPECT_EQ(copy.getNormal(), CGVector(0, 0, 1));
}

TEST(CGPlane, LineCrossing)
{
    CGPlane z2(CGVector(0, 0, 2), CGVector(1, 0, 2), CGVector(1, 1, 2));
    CGVector at(9, 9, 9);
    // The two points only give the direction of an endless line: they lie at z = 0 and z = 1, yet
    // the crossing at z = 2 is found.
    EXPECT_TRUE(z2.intersectLine(at, CGVector(3, 4, 0), CGVector(3, 4, 1)));
    EXPECT_EQ(at, CGVector(3, 4, 2));
    double t = 0;
    EXPECT_TRUE(z2.lineParameter(t, CGVector(3, 4, 0), CGVector(3, 4, 1)));

    EXPECT_FALSE(z2.intersectLine(at, CGVector(0, 0, 0), CGVector(1, 0, 0)));
    EXPECT_EQ(at, CGVector());
    EXPECT_FALSE(z2.lineParameter(t, CGVector(0, 0, 0), CGVector(1, 0, 0)));
    EXPECT_EQ(t, 0.0);
}

TEST(CGPlane, AxisIntersection)
{
    CGPlane z2(CGVector(0, 0, 2), CGVector(1, 0, 2), CGVector(1, 1, 2));
    EXPECT_DOUBLE_EQ(z2.axisIntersection(CGVector(5, 5, 0), 1, 3), 2.0);
    // -1e10 stands for no crossing: axis 1 runs parallel to this plane, and 7 in the next line is
    // not an axis.
    EXPECT_DOUBLE_EQ(z2.axisIntersection(CGVector(5, 5, 0), 1, 1), -1e10);
    EXPECT_DOUBLE_EQ(z2.axisIntersection(CGVector(5, 5, 0), 1, 7), -1e10);
    // A sloping plane x + z = 2.
    CGPlane slope(CGVector(2, 0, 0), CGVector(0, 0, 2), CGVector(0, 1, 2));
    // With x = 0.5 the plane gives z = 2 - 0.5 = 1.5. The plane is parallel to y, so y = 3 has no
    // effect.
    EXPECT_NEAR(slope.axisIntersection(CGVector(0.5, 3, 0), 1, 3), 1.5, 1e-12);
    EXPECT_NEAR(slope.axisIntersection(CGVector(0, 3, 0.5), 1, 1), 1.5, 1e-12);
}

TEST(CGPlane, SegmentCrossesOnlyProperly)
{
    CGPlane z2(CGVector(0, 0, 2), CGVector(1, 0, 2), CGVector(1, 1, 2));
    CGVector at;
    EXPECT_TRUE(z2.intersectSegment(at, CGVector(1, 1, 0), CGVector(1, 1, 4)));
    EXPECT_EQ(at, CGVector(1, 1, 2));
    const struct {
        CGVector a, b;
    } refused[] = {
        {CGVector(1, 1, 2), CGVector(1, 1, 4)}, // starts on the plane
        {CGVector(1, 1, 0), CGVector(1, 1, 2)}, // ends on the plane
        {CGVector(1, 1, 0), CGVector(1, 1, 1)}, // stops short
        {CGVector(0, 0, 1), CGVector(5, 5, 1)}, // parallel
    };
    for (const auto& r : refused) {
        EXPECT_FALSE(z2.intersectSegment(at, r.a, r.b));
        EXPECT_EQ(at, CGVector());
    }
}

TEST(CGPlane, PointInProjectedTriangle)
{
    CGPlane plane(o, CGVector(2, 0, 0), CGVector(0, 2, 0));
    const double inside[3] = {0.5, 0.5, 7};
    const double onEdge[3] = {1, 1, 0};
    const double outside[3] = {1.5, 1.5, 0};
    // The third coordinate, 7, is ignored in the projection. The slanted edge is x + y = 2: the
    // point (1, 1) on it counts as inside, while 1.5 + 1.5 = 3 lies beyond. Column 5 does not
    // exist and is refused.
    EXPECT_TRUE(plane.containsPoint2D(inside, 0, 1));
    EXPECT_TRUE(plane.containsPoint2D(onEdge, 0, 1));
    EXPECT_FALSE(plane.containsPoint2D(outside, 0, 1));
    EXPECT_FALSE(plane.containsPoint2D(inside, 0, 5));
}

TEST(CGPlane, Determinants)
{
    EXPECT_DOUBLE_EQ(CGPlane::determinant3(ex, CGVector(0, 1, 0), CGVector(0, 0, 1)), 1.0);
    EXPECT_DOUBLE_EQ(CGPlane::cross2D(CGVector(1, 2, 3), CGVector(4, 5, 6), 0, 1), 1 * 5 - 2 * 4);
    // Only the last column's term: -d det[P0; P1; P2].
    EXPECT_DOUBLE_EQ(CGPlane::determinant4(0, 0, 0, 1, ex, CGVector(0, 1, 0), CGVector(0, 0, 1), o), -1.0);
}

TEST(PlanarPolygon, SignedAreaAndNormal)
{
    const CGVector square[4] = {o, ex, exy, CGVector(0, 1, 0)};
    EXPECT_DOUBLE_EQ(planarPolygonArea(CGVector(0, 0, 1), square, 4), 1.0);
    // The sign tells whether the points run counterclockwise about the given normal, so turning
    // the normal round negates the area.
    EXPECT_DOUBLE_EQ(planarPolygonArea(CGVector(0, 0, -1), square, 4), -1.0);
    EXPECT_DOUBLE_EQ(planarPolygonArea(CGVector(0, 0, 1), square, 2), 0.0);
    EXPECT_DOUBLE_EQ(planarPolygonArea(CGVector(0, 0, 1), nullptr, 4), 0.0);
    CGVector n(5, 5, 5);
    polygonNormal(n, square, 4);
    EXPECT_EQ(n, CGVector(0, 0, 1));
    polygonNormal(n, square, 2);
    EXPECT_EQ(n, CGVector());
}

} // namespace
