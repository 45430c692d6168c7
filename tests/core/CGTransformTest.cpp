/*
 * Checks a transform made of a 3x3 matrix m, a uniform scale s and a translation t, where a point
 * p maps to s * (p * m) + t with p as a row vector. The factories build simple transforms, compose
 * chains them in order of application, and the mapping functions reduce the matrix to axis, face
 * and side codes. Many tests start from a quarter turn about z, which takes x to y and y to -x.
 * Degenerate factory input yields the identity, and out-of-range codes come back unchanged.
 */
#include "core/CGTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

namespace {

// Compares each component within 1e-12, which is tighter than CGVector's own ==, since that
// accepts a difference of 1e-9.
void expectNear(const CGVector& got, const CGVector& want, double eps = 1e-12)
{
    EXPECT_NEAR(got.x, want.x, eps);
    EXPECT_NEAR(got.y, want.y, eps);
    EXPECT_NEAR(got.z, want.z, eps);
}

TEST(CGTransform, PointsTakeTranslationVectorsDoNot)
{
    const CGTransform t = CGTransform::makeTranslation(10, 0, 0);
    EXPECT_EQ(t.applyToPoint({1, 2, 3}), CGVector(11, 2, 3));
    EXPECT_EQ(t.applyToVector({1, 2, 3}), CGVector(1, 2, 3));
    const CGTransform k = CGTransform::makeUniformScaling(3);
    EXPECT_EQ(k.applyToPoint({1, 2, 3}), CGVector(3, 6, 9));
    const CGTransform a = CGTransform::makeAxisScaling(CGVector(2, 3, 4));
    EXPECT_EQ(a.applyToVector({1, 1, 1}), CGVector(2, 3, 4));
}

TEST(CGTransform, ConstructionFromMatrixIsRowMajor)
{
    const double m[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
    const CGTransform t(m, {1, 2, 3}, 2);
    // Row 0 is the image of x: (1,0,0) -> 2*(0,1,0) + t.
    EXPECT_EQ(t.applyToPoint({1, 0, 0}), CGVector(1, 4, 3));
    double out[13];
    t.toSolverLayout(out);
    // The layout is nine matrix entries row by row, then the scale 2, then the translation; the
    // matrix entries are not multiplied by the scale.
    const double want[13] = {0, 1, 0, -1, 0, 0, 0, 0, 1, 2, 1, 2, 3};
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(out[i], want[i]) << i;
}

TEST(CGTransform, ComposeAppliesFirstThenSecond)
{
    const CGTransform s = CGTransform::makeAxisScaling(2, 2, 2);
    const CGTransform t = CGTransform::makeTranslation(1, 0, 0);
    // Scaling first gives 1 * 2 + 1 = 3; translating first gives (1 + 1) * 2 = 4.
    EXPECT_EQ(CGTransform::compose(s, t).applyToPoint({1, 0, 0}), CGVector(3, 0, 0));
    EXPECT_EQ(CGTransform::compose(t, s).applyToPoint({1, 0, 0}), CGVector(4, 0, 0));
    // Uniform scale of the second multiplies the first's translation too.
    CGTransform c = t;
    // composeWith applies its argument after the existing transform: (1 + 1) * 3 = 6.
    c.composeWith(CGTransform::makeUniformScaling(3));
    EXPECT_EQ(c.applyToPoint({1, 0, 0}), CGVector(6, 0, 0));
}

TEST(CGTransform, InverseUndoesRigidPlacement)
{
    const CGTransform p =
        CGTransform::compose(CGTransform::makeRotation(3, 90.0), CGTransform::makeTranslation(5, 0, 0));
    // The forward path turns (1,0,0) into (0,1,0) and then shifts it to (5,1,0), so the inverse
    // has to remove the shift before turning back.
    expectNear(p.inverse().applyToPoint({5, 1, 0}), {1, 0, 0});
    // Rotation, scale 4 and translation are applied in that order, so the round trip also covers
    // dividing the translation by the scale.
    const CGTransform q = CGTransform::compose(CGTransform::makeRotation('y', 30.0),
                                               CGTransform::compose(CGTransform::makeUniformScaling(4),
                                                                    CGTransform::makeTranslation(1, 2, 3)));
    const CGVector x(0.3, -7, 2);
    expectNear(q.inverse().applyToPoint(q.applyToPoint(x)), x);
}

// Such a scale has no usable reciprocal. The whole result falls back to the identity, translation
// included, so that points mapped with it stay finite.
TEST(CGTransform, InverseOfZeroOrNonFiniteScaleIsIdentity)
{
    for (double s : {0.0, -0.0, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        CGTransform t = CGTransform::makeTranslation(1, 2, 3);
        t.s = s;
        const CGTransform inv = t.inverse();
        EXPECT_TRUE(inv == CGTransform()) << s;
        EXPECT_TRUE(std::isfinite(inv.applyToPoint({1, 1, 1}).x)) << s;
    }
}

TEST(CGTransform, AxisRotationsAreRightHanded)
{
    // The three turns follow the cycle x to y, y to z, z to x. Axes may be given as a number or a
    // letter, and an unknown one gives the identity.
    expectNear(CGTransform::makeRotation(3, 90).applyToPoint({1, 0, 0}), {0, 1, 0});
    expectNear(CGTransform::makeRotation(1, 90).applyToPoint({0, 1, 0}), {0, 0, 1});
    expectNear(CGTransform::makeRotation(2, 90).applyToPoint({0, 0, 1}), {1, 0, 0});
    expectNear(CGTransform::makeRotation('Z', 90).applyToPoint({1, 0, 0}), {0, 1, 0});
    EXPECT_TRUE(CGTransform::makeRotation(4, 90) == CGTransform());
    EXPECT_TRUE(CGTransform::makeRotation('q', 90) == CGTransform());
    // No snapping here: the cosine of a quarter turn stays as computed.
    EXPECT_EQ(CGTransform::makeRotation(3, 90).m[0][0], 6.123233995736766e-17);
}

TEST(CGTransform, RotationAboutLineKeepsTheLineAndSnaps)
{
    // The first argument is the direction, which need not have unit length, and the second is a
    // point on the line. Unlike makeRotation, the quarter-turn entries are exactly 0 and 1 here,
    // hence the exact comparisons.
    const CGTransform r = CGTransform::makeRotationAboutLine({0, 0, 2}, {1, 1, 0}, 90);
    EXPECT_EQ(r.m[0][0], 0.0);
    EXPECT_EQ(r.m[0][1], 1.0);
    EXPECT_EQ(r.m[1][0], -1.0);
    expectNear(r.applyToPoint({1, 1, 5}), {1, 1, 5});
    // The offset from the line is (1,0,0), which turns into (0,1,0) and lands at (1,2,0).
    expectNear(r.applyToPoint({2, 1, 0}), {1, 2, 0});
    EXPECT_EQ(r.mapAxis(1), 2);
    // A direction of zero length defines no line, so the result is the identity.
    EXPECT_TRUE(CGTransform::makeRotationAboutLine({0, 0, 0}, {1, 1, 1}, 45) == CGTransform());
}

TEST(CGTransform, ReflectionMirrorsInPlane)
{
    // The normal (2,0,0) is not of unit length and the plane is x = 1, so x = 3 maps to 2 * 1 - 3
    // = -1 while y and z stay.
    const CGTransform r = CGTransform::makeReflection({2, 0, 0}, {1, 0, 0});
    expectNear(r.applyToPoint({3, 4, 5}), {-1, 4, 5});
    expectNear(r.applyToPoint({1, 7, 7}), {1, 7, 7});
    EXPECT_TRUE(CGTransform::makeReflection({0, 0, 0}, {1, 0, 0}) == CGTransform());
}

TEST(CGTransform, OrientationFromTwoPoints)
{
    // With all components of p2 - p1 positive there is nothing to turn or mirror.
    EXPECT_TRUE(CGTransform::makeOrientation(3, {0, 0, 0}, {1, 1, 1}) == CGTransform());
    const CGTransform half = CGTransform::makeOrientation(3, {1, 1, 1}, {0, 0, 0});
    const CGTransform want =
        CGTransform::compose(CGTransform::makeRotationAboutLine({0, 0, 1}, {0.5, 0.5, 0.5}, 180),
                             CGTransform::makeReflection({0, 0, 1}, {0, 0, 0}));
    EXPECT_TRUE(half == want);
    // The half turn about the line through (0.5, 0.5) takes (0,0,2) to (1,1,2), and the mirror in
    // z = 0 then gives (1,1,-2).
    expectNear(half.applyToPoint({0, 0, 2}), {1, 1, -2});
    // Plane axis 1: a positive x component swaps x and z.
    expectNear(CGTransform::makeOrientation(1, {0, 0, 0}, {1, 1, 1}).applyToPoint({0, 0, 1}), {1, 0, 0});
    // Plane axis 2 with a non-positive y component turns about x.
    expectNear(CGTransform::makeOrientation(2, {0, 0, 0}, {1, 0, 1}).applyToPoint({0, 0, 1}), {0, -1, 0});
    // Axis 0 names no plane, so even a fully negative direction leaves the identity.
    EXPECT_TRUE(CGTransform::makeOrientation(0, {0, 0, 0}, {-1, -1, -1}) == CGTransform());
}

TEST(CGTransform, OrientationTurnsQuadrantOntoDirection)
{
    // For every sign pair of the in-plane components, the positive x-y
    // quadrant around the midpoint lands in the quadrant of p2 - p1.
    const CGVector p1(1, 2, 3);
    const double signs[][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    for (const auto& sg : signs) {
        const CGVector p2 = CGVector::add(p1, CGVector(sg[0] * 2, sg[1] * 4, 6));
        const CGTransform o = CGTransform::makeOrientation(3, p1, p2);
        // The midpoint adds half of (2, 4, 6) with the signs applied, so its z is 3 + 3 = 6.
        const CGVector mid(p1.x + sg[0], p1.y + sg[1] * 2, 6);
        // The probe offset (1,1,0) has equal components, so a quarter turn that swaps them still
        // yields plain signs to compare with sg.
        const CGVector image = CGVector::subtract(o.applyToPoint(CGVector::add(mid, CGVector(1, 1, 0))), mid);
        EXPECT_NEAR(image.x, sg[0], 1e-12) << sg[0] << "," << sg[1];
        EXPECT_NEAR(image.y, sg[1], 1e-12) << sg[0] << "," << sg[1];
    }
}

TEST(CGTransform, RowNormalisationStripsAxisScales)
{
    CGTransform t = CGTransform::compose(CGTransform::makeAxisScaling(2, 0, 4), CGTransform::makeTranslation(1, 1, 1));
    // Setting s directly leaves the translation at (1,1,1); composing with a scaling would have
    // multiplied it.
    t.s = 3;
    expectNear(t.getAxisScales(), {2, 0, 4});
    // The zero length is reported as 1 here, so the value can serve as a divisor.
    expectNear(t.getNonZeroAxisScales(), {2, 1, 4});
    const CGTransform d = t.decompose();
    EXPECT_EQ(d.m[0][0], 1.0);
    EXPECT_EQ(d.m[1][1], 0.0); // a zero row is kept, not divided by zero
    EXPECT_EQ(d.s, 3.0);
    EXPECT_EQ(d.t, CGVector(1, 1, 1));
    const CGTransform r = t.rotationPart();
    EXPECT_EQ(r.s, 1.0);
    EXPECT_EQ(r.t, CGVector());
    // The row scales are gone but s and t still apply: 3 * 1 + 1 = 4, while the zero row leaves
    // only the translation 1. The vector form below omits the translation.
    expectNear(t.applyRotationToPoint({1, 1, 1}), {4, 1, 4});
    expectNear(t.applyRotationToVector({1, 1, 1}), {3, 0, 3});
}

TEST(CGTransform, MapAxis)
{
    const CGTransform quarter = CGTransform::makeRotation(3, 90);
    EXPECT_EQ(quarter.mapAxis(1), 2);
    EXPECT_EQ(quarter.mapAxis(2), 1);
    EXPECT_EQ(quarter.mapAxis(3), 3);
    EXPECT_EQ(quarter.mapAxisIndex(0), 1);
    // Starts at a value that is neither 0 nor 1, so both results below must really have been
    // written.
    int sense = -1;
    EXPECT_EQ(quarter.mapAxisWithSense(2, sense), 1);
    // Sense 1 means reversed: the quarter turn sends y to -x. Axis 1 goes to +y and gets sense 0.
    EXPECT_EQ(sense, 1);
    EXPECT_EQ(quarter.mapAxisWithSense(1, sense), 2);
    EXPECT_EQ(sense, 0);

    // The last row is (1,1,0), so two components share the largest size and no single axis wins;
    // the input axis is returned.
    const double m[9] = {1, 0, 0, 0, 1, 0, 1, 1, 0};
    const CGTransform tie(m, {}, 1);
    sense = 7;
    EXPECT_EQ(tie.mapAxis(3), 3);
    EXPECT_EQ(tie.mapAxisWithSense(3, sense), 3);
    EXPECT_EQ(sense, 7); // untouched on a tie

    // At 45 degrees the two in-plane components are equal up to rounding, and each axis maps to
    // itself.
    const CGTransform diagonal = CGTransform::makeRotation(3, 45);
    EXPECT_EQ(diagonal.mapAxis(1), 1);
    EXPECT_EQ(diagonal.mapAxis(2), 2);

    for (int bad : {0, 4, -1})
        EXPECT_EQ(quarter.mapAxis(bad), bad);
    EXPECT_EQ(quarter.mapAxisIndex(3), 3);
}

TEST(CGTransform, MapFaceDirection)
{
    const CGTransform quarter = CGTransform::makeRotation(3, 90);
    // Entry i is the image of face i. Face 1 on axis 1 becomes face 3 on axis 2 with its sense
    // kept, while face 3 becomes face 2, because y turns to -x.
    const int want[7] = {0, 3, 4, 2, 1, 5, 6};
    for (int face = 0; face <= 6; ++face)
        EXPECT_EQ(quarter.mapFaceDirection(face), want[face]) << face;
    EXPECT_EQ(CGTransform::makeRotation(3, 30).mapFaceDirection(1), 1);
    CGTransform mirror;
    // The sign of the uniform scale counts too: a scale of -1 swaps the two faces of an axis
    // although the matrix is the identity.
    mirror.s = -1;
    EXPECT_EQ(mirror.mapFaceDirection(5), 6);
    for (int bad : {7, -1, 100})
        EXPECT_EQ(quarter.mapFaceDirection(bad), bad);
}

TEST(CGTransform, MapSide)
{
    CGTransform mirror;
    // Reverses only the image of x. Sides 1 and 3 therefore swap on axis 1 but stay on axis 2; the
    // middle side and the invalid axis 4 are unaffected.
    mirror.negateRow(1);
    EXPECT_EQ(mirror.mapSide(1, 1), 3);
    EXPECT_EQ(mirror.mapSide(3, 1), 1);
    EXPECT_EQ(mirror.mapSide(1, 2), 1);
    EXPECT_EQ(mirror.mapSide(2, 1), 2);
    EXPECT_EQ(mirror.mapSide(1, 4), 1);
    EXPECT_EQ(CGTransform::makeRotation(3, 30).mapSide(3, 1), 3); // no axis matches
}

TEST(CGTransform, NegateOperationsIgnoreBadAxes)
{
    CGTransform t = CGTransform::makeTranslation(1, 2, 3);
    // Axes are numbered from 1, so this changes m[1][1]; the y translation keeps its value 2.
    t.negateColumn(2);
    t.negateTranslation(3);
    EXPECT_EQ(t.m[1][1], -1.0);
    EXPECT_EQ(t.t, CGVector(1, 2, -3));
    const CGTransform before = t;
    for (int bad : {0, 4, -7}) {
        t.negateRow(bad);
        t.negateColumn(bad);
        t.negateTranslation(bad);
    }
    EXPECT_TRUE(t == before);
    t.setIdentity();
    EXPECT_TRUE(t == CGTransform());
}

TEST(CGTransform, EqualityComparesScaledMatrix)
{
    CGTransform a = CGTransform::makeAxisScaling(2, 2, 2);
    CGTransform b;
    b.s = 2;
    // Equality looks at s * m, not at the stored parts: rows of length 2 with scale 1 match the
    // identity with scale 2. The translation is compared as well.
    EXPECT_TRUE(a == b);
    b.t.x = 1e-3;
    EXPECT_TRUE(a != b);
    CGTransform c = CGTransform::makeAxisScaling(2, 2, 2.001);
    EXPECT_FALSE(a == c);
}

TEST(CGTransform, PrintLayout)
{
    std::ostringstream os;
    CGTransform::makeTranslation(1, 2, 3).print(os);
    // The matrix comes first, then the translation and a blank line, and the uniform scale stands
    // last on its own line.
    EXPECT_EQ(os.str(), "[\n1 0 0 \n0 1 0 \n0 0 1 \n]\n[ 1, 2, 3 ]\n\n1\n");
}

} // namespace
