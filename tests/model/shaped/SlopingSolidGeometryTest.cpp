/*
 * Checks the geometry that tetrahedra, prisms and sloping plates derive from their placement: the
 * slope's normal and plane, the surface area and the box in the parent. Solids are built from an
 * origin and extents, from a record or by default, and many are then turned, moved or resized
 * before the values are read, so anything not brought up to date would show. Expected values are
 * worked out by hand from small extents.
 */
#include <gtest/gtest.h>

#include "core/CGPlane.h"
#include "model/objects/PRJSlopingPlate.h"
#include "model/objects/PRJSolidPrism.h"
#include "model/objects/PRJSolidTet.h"
#include "core/PRJTransfObjRecord.h"
#include "tests/model/shaped/ShapedFixtures.h"
#include "tests/model/solids/SolidFixtures.h"

#include <cmath>

namespace {

::testing::AssertionResult nearVector(const CGVector& v, double x, double y, double z, double eps = 1e-12)
{
    if (std::fabs(v.x - x) > eps || std::fabs(v.y - y) > eps || std::fabs(v.z - z) > eps)
        return ::testing::AssertionFailure() << "(" << v.x << ", " << v.y << ", " << v.z << ") wanted (" << x << ", "
                                             << y << ", " << z << ")";
    return ::testing::AssertionSuccess();
}

const qarserial noSerial(0, 0, 0, 0);


TEST(TetGeometryTest, SolidTetrahedronNormalPlaneAndArea)
{
    PRJSolidTet tet(noSerial, CGVector(0, 0, 0), CGVector(2, 3, 4));
    // The slope's corners (2, 0, 0), (0, 3, 0) and (0, 0, 4) give the edge cross product (12, 8,
    // 6), twice (6, 4, 3). Half its length is the area, sqrt(36 + 16 + 9), and the same root
    // scales the normal.
    const double r = std::sqrt(61.0);
    EXPECT_TRUE(nearVector(tet.getSlopeNormal(), 6 / r, 4 / r, 3 / r));
    const std::vector<CGVector>& p = tet.slopePlane().getPoints();
    ASSERT_EQ(p.size(), 3u);
    EXPECT_TRUE(nearVector(p[0], 2, 0, 0));
    EXPECT_TRUE(nearVector(p[1], 0, 3, 0));
    EXPECT_TRUE(nearVector(p[2], 0, 0, 4));
    EXPECT_NEAR(tet.slopePlane().getArea(), r, 1e-12);
    // The three right-angled faces add 2*3/2 + 3*4/2 + 2*4/2 = 13.
    EXPECT_NEAR(tet.getSurfaceArea(), r + 13.0, 1e-12);
}

TEST(TetGeometryTest, InvertedTetrahedronHasTheSameNormalAndMoreFaces)
{
    PRJSolidInvertedTet tet(noSerial, CGVector(0, 0, 0), CGVector(2, 3, 4));
    const double r = std::sqrt(61.0);
    EXPECT_TRUE(nearVector(tet.getSlopeNormal(), 6 / r, 4 / r, 3 / r));
    // With the same normal, a plane through this point is x/2 + y/3 + z/4 = 2, so the solid is the
    // box with its far corner (2, 3, 4) cut off.
    EXPECT_TRUE(nearVector(tet.slopePlane().getPoints()[0], 0, 3, 4));
    // Three whole box faces, 6 + 12 + 8 = 26, and three halved ones, 13, make up the 39.
    EXPECT_NEAR(tet.getSurfaceArea(), r + 39.0, 1e-12);
}

TEST(TetGeometryTest, MirroredPlacementStillPointsOutOfTheSolid)
{
    // Mirrored in x: the solid lies at x <= 0 and its slope faces -x.
    PRJSolidTet tet(noSerial, CGVector(0, 0, 0), CGVector(-2, 3, 4));
    // Mirroring reverses the turning sense of the corners, so their plain cross product would
    // point into the solid; the sign has to be turned back.
    const CGVector n = tet.getSlopeNormal();
    EXPECT_LT(n.x, 0.0);
    EXPECT_GT(n.y, 0.0);
    EXPECT_GT(n.z, 0.0);
    const double r = std::sqrt(61.0);
    EXPECT_TRUE(nearVector(n, -6 / r, 4 / r, 3 / r));
}

TEST(TetGeometryTest, TurnedTetrahedronKeepsItsArea)
{
    PRJSolidTet tet(noSerial, CGVector(0, 0, 0), CGVector(2, 3, 4));
    const double before = tet.getSurfaceArea();
    tet.rotate('z', 30.0);
    EXPECT_NEAR(tet.getSurfaceArea(), before, 1e-9);
}

TEST(TetGeometryTest, RecordSolidHasNoPlaneUntilItIsPlaced)
{
    const PRJTransfObjRecord record = unitRecord(99);
    PRJSolidTet tet(record);
    EXPECT_EQ(tet.getObjectType(), 7);
    EXPECT_EQ(tet.slopePlane().getArea(), 0.0);
    // A move by nothing still counts as a placement and builds the plane. The unit slope is a
    // triangle with sides sqrt(2), hence the area sqrt(3)/2.
    tet.translate(0.0, 0.0, 0.0);
    EXPECT_NEAR(tet.slopePlane().getArea(), std::sqrt(3.0) / 2.0, 1e-12);
    PRJSolidInvertedTet inverted(record);
    EXPECT_EQ(inverted.getObjectType(), 8);
}

TEST(TetGeometryTest, ResizeKeepsTheBoxMinimumAndRefusesAZeroExtent)
{
    PRJSolidTet tet(noSerial, CGVector(1, 1, 1), CGVector(1, 1, 1));
    // A zero extent is refused for its own axis only: x and z grow to 2 and 5 while y stays 1.
    tet.setSize(2.0, 0.0, 5.0, 0);
    EXPECT_TRUE(nearBox(tet.getParentBox(), 1, 3, 1, 2, 1, 6));
    // Not a number: that extent stays too.
    tet.setSize(std::nan(""), 4.0, 5.0, 0);
    EXPECT_TRUE(nearBox(tet.getParentBox(), 1, 3, 1, 5, 1, 6));
}

TEST(TetGeometryTest, AnchorModeOneKeepsTheSolidsOwnOrigin)
{
    PRJSolidTet tet(noSerial, CGVector(0, 0, 0), CGVector(1, 1, 1));
    tet.rotate('z', 90.0); // its origin stays at 0 while its box moves to x < 0
    // The turned box spans x from -1 to 0. Holding its minimum would give -1 to 1; holding the
    // origin gives -2 to 0.
    tet.setSize(2.0, 3.0, 4.0, 1);
    const CGVector origin = tet.getRelativeTransform().applyToPoint(CGVector(0, 0, 0));
    EXPECT_TRUE(nearVector(origin, 0, 0, 0, 1e-12));
    EXPECT_TRUE(nearBox(tet.getParentBox(), -2, 0, 0, 3, 0, 4));
}

TEST(PrismGeometryTest, NormalAndArea)
{
    PRJSolidPrism prism(noSerial, CGVector(0, 0, 0), CGVector(3, 4, 5));
    EXPECT_TRUE(nearVector(prism.getSlopeNormalInParent(), 0.8, 0.6, 0.0));
    EXPECT_TRUE(nearVector(prism.getScaledSlopeNormal(), 0.8, 0.6, 0.0));
    // Two triangles of 6 each, plus sides 3*5, 4*5 and the slope's 5*5.
    EXPECT_NEAR(prism.getSurfaceArea(), 72.0, 1e-12);
}

TEST(PrismGeometryTest, MirroredPrismPointsAway)
{
    PRJSolidPrism prism(noSerial, CGVector(0, 0, 0), CGVector(-3, 4, 5));
    EXPECT_TRUE(nearVector(prism.getSlopeNormalInParent(), -0.8, 0.6, 0.0));
}

TEST(PrismGeometryTest, QuarterTurnKeepsTheArea)
{
    PRJSolidPrism prism(noSerial, CGVector(0, 0, 0), CGVector(3, 4, 5));
    prism.rotate('z', 90.0);
    EXPECT_NEAR(prism.getSlopeNormalInParent().z, 0.0, 1e-14);
    EXPECT_NEAR(prism.getSurfaceArea(), 72.0, 1e-9);
}

TEST(PrismGeometryTest, GenerallyTurnedPrismIsStillMeasured)
{
    PRJSolidPrism prism(noSerial, CGVector(0, 0, 0), CGVector(3, 4, 5));
    prism.rotate('x', 30.0);
    prism.rotate('y', 20.0);
    EXPECT_NEAR(prism.getSurfaceArea(), 72.0, 1e-9);
}

TEST(PlateGeometryTest, SmartPartSizingGivesTheSlopeAndNormal)
{
    PRJSlopingPlate plate;
    const double a = 30.0 * 3.141592653589793 / 180.0;
    // A slope 2 long at 30 degrees: it runs sqrt(3) in y and rises 1 in z, so its normal is (0,
    // -sin 30, cos 30).
    plate.setSize(0.5, 2.0 * std::cos(a), 2.0 * std::sin(a), 1);
    EXPECT_TRUE(nearBox(plate.getParentBox(), 0, 0.5, 0, std::sqrt(3.0), 0, 1));
    EXPECT_TRUE(nearVector(plate.getSlopeNormalInParent(), 0.0, -0.5, std::sqrt(3.0) / 2.0));
}

TEST(PlateGeometryTest, ZeroExtentFlattensAndAFlatAxisKeepsItsExtent)
{
    PRJSlopingPlate plate;
    plate.setSize(2.0, 3.0, 4.0, 0);
    EXPECT_TRUE(nearBox(plate.getParentBox(), 0, 2, 0, 3, 0, 4));
    plate.setSize(1.0, 1.0, 1.0, 0);
    EXPECT_TRUE(nearBox(plate.getParentBox(), 0, 1, 0, 1, 0, 1));
    // Unlike the tetrahedron, the plate accepts a zero extent.
    plate.setSize(1.0, 1.0, 0.0, 0);
    EXPECT_TRUE(nearBox(plate.getParentBox(), 0, 1, 0, 1, 0, 0));
    // A flat axis has no scale left to undo: it stays flat, nothing breaks.
    plate.setSize(2.0, 2.0, 3.0, 0);
    const QARDoubleBox box = plate.getParentBox();
    EXPECT_TRUE(nearBox(box, 0, 2, 0, 2, 0, 0));
    EXPECT_TRUE(std::isfinite(plate.getRelativeTransform().m[2][2]));
}

} // namespace
