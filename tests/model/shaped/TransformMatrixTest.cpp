/*
 * Checks a 4x4 matrix that is built from a placement transform, from two factors or entry by
 * entry. Points are row vectors, so translation sits in the last row and the last column gives the
 * homogeneous weight. The determinant is cached and must follow every change of the entries, while
 * the inverse rests on an LU decomposition that reports failure through its result. Shortcut
 * products with a transform are held against the general matrix product.
 */
#include <gtest/gtest.h>

#include "core/CGTransform.h"
#include "core/TransformMatrix.h"

#include <cmath>
#include <limits>
#include <sstream>
#include <string>

namespace {

// The uniform scale applies to all three axes on top of the mirror, so the determinant is -1 * 2 *
// 2 * 2 = -8; the translation has no part in it.
CGTransform mirroringScaledBy2()
{
    // Mirror in x, uniform scale 2, some translation.
    const double m[9] = {-1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0};
    return CGTransform(m, CGVector(1.0, 2.0, 3.0), 2.0);
}

CGTransform turnedAndMoved()
{
    return CGTransform::compose(CGTransform::makeRotation(3, 30.0), CGTransform::makeTranslation(4.0, -1.0, 2.5));
}

bool nearlyIdentity(const TransformMatrix& m, double eps)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (std::fabs(m.at(r, c) - (r == c ? 1.0 : 0.0)) > eps)
                return false;
    return true;
}

TEST(TransformMatrixTest, DeterminantSaysWhetherThePlacementMirrors)
{
    TransformMatrix identity;
    EXPECT_DOUBLE_EQ(identity.determinant(), 1.0);
    TransformMatrix translation(CGTransform::makeTranslation(5.0, 6.0, 7.0));
    EXPECT_DOUBLE_EQ(translation.determinant(), 1.0);
    TransformMatrix mirrored(mirroringScaledBy2());
    EXPECT_DOUBLE_EQ(mirrored.determinant(), -8.0);
}

TEST(TransformMatrixTest, DeterminantIsCachedUntilTheEntriesChange)
{
    TransformMatrix m(mirroringScaledBy2());
    // This read fills the cache; without it the next check could not tell whether the setter drops
    // an old value.
    EXPECT_DOUBLE_EQ(m.determinant(), -8.0);
    m.set(0, 0, 3.0); // through the setter the cache is dropped
    // Entry (0, 0) was -2 and is now 3, while the other two diagonal entries are still 2.
    EXPECT_DOUBLE_EQ(m.determinant(), 3.0 * 2.0 * 2.0);
    m.setIdentity();
    EXPECT_DOUBLE_EQ(m.determinant(), 1.0);
    m = mirroringScaledBy2();
    EXPECT_DOUBLE_EQ(m.determinant(), -8.0);
}

TEST(TransformMatrixTest, ProductsWithATransformAgreeWithTheGeneralProduct)
{
    const CGTransform t = turnedAndMoved();
    TransformMatrix a(mirroringScaledBy2());
    a.set(0, 3, 0.25); // a homogeneous part, so that column 3 matters
    const TransformMatrix mt(t);
    // Both factor orders are tried, as matrix products do not commute and each side has its own
    // shortcut. The 30 degree turn is not symmetric, so a transposed factor would show too.
    const TransformMatrix viaTransformRight(a, t);
    const TransformMatrix general(a, mt);
    const TransformMatrix viaTransformLeft(t, a);
    const TransformMatrix generalLeft(mt, a);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            EXPECT_NEAR(viaTransformRight.at(r, c), general.at(r, c), 1e-12) << r << "," << c;
            EXPECT_NEAR(viaTransformLeft.at(r, c), generalLeft.at(r, c), 1e-12) << r << "," << c;
        }
}

TEST(TransformMatrixTest, PointsMapAsTheTransformMapsThem)
{
    const CGTransform t = CGTransform::compose(turnedAndMoved(), CGTransform::makeUniformScaling(1.5));
    const TransformMatrix m(t);
    const CGVector p(1.0, 2.0, 3.0);
    const CGVector expected = t.applyToPoint(p);
    const CGVector got = p * m;
    EXPECT_NEAR(got.x, expected.x, 1e-12);
    EXPECT_NEAR(got.y, expected.y, 1e-12);
    EXPECT_NEAR(got.z, expected.z, 1e-12);
    const CGVector same = m.transformPoint(p);
    EXPECT_EQ(same.x, got.x);
}

TEST(TransformMatrixTest, ATinyHomogeneousWeightMapsToTheOrigin)
{
    TransformMatrix m;
    m.set(3, 0, 1.0);
    // The origin maps to the last row (1, 0, 0) with this weight, so x becomes 1 / 1e-6, a
    // million. Half the weight falls below the limit and gives the origin instead of two million.
    m.set(3, 3, 1e-6); // weight exactly at the limit: divided
    const CGVector divided = m.transformPoint(CGVector(0.0, 0.0, 0.0));
    EXPECT_NEAR(divided.x, 1.0 / 1e-6, 1e-3);
    m.set(3, 3, 5e-7);
    const CGVector dropped = m.transformPoint(CGVector(0.0, 0.0, 0.0));
    EXPECT_EQ(dropped.x, 0.0);
    EXPECT_EQ(dropped.y, 0.0);
    EXPECT_EQ(dropped.z, 0.0);
}

TEST(TransformMatrixTest, InverseUndoesThePlacement)
{
    TransformMatrix identity;
    // The output starts as something other than the identity, so the check shows that it was
    // really written.
    TransformMatrix inverseOfIdentity(mirroringScaledBy2());
    ASSERT_TRUE(identity.inverse(inverseOfIdentity));
    EXPECT_TRUE(nearlyIdentity(inverseOfIdentity, 0.0));

    const TransformMatrix m(CGTransform::compose(turnedAndMoved(), CGTransform::makeAxisScaling(2.0, 0.5, 3.0)));
    TransformMatrix inverse;
    ASSERT_TRUE(m.inverse(inverse));
    EXPECT_TRUE(nearlyIdentity(TransformMatrix(inverse, m), 1e-12));
    EXPECT_TRUE(nearlyIdentity(TransformMatrix(m, inverse), 1e-12));
}

TEST(TransformMatrixTest, AZeroRowHasNoInverseAndLeavesTheOutputAlone)
{
    TransformMatrix m;
    for (int c = 0; c < 4; ++c)
        m.set(1, c, 0.0);
    // A recognisable output, so that any write before the failure is noticed.
    TransformMatrix out(mirroringScaledBy2());
    const TransformMatrix before = out;
    EXPECT_FALSE(m.inverse(out));
    EXPECT_TRUE(out == before);
}

TEST(TransformMatrixTest, EqualRowsStillInvertThroughTheTinyPivot)
{
    // Singular without a zero row: the elimination carries on with a tiny
    // pivot, as the decomposition is meant to.
    TransformMatrix m;
    // Subtracting row 0 from its copy leaves no pivot in row 1, and a tiny value stands in for it.
    // A true result therefore does not prove that the matrix was regular.
    for (int c = 0; c < 4; ++c)
        m.set(1, c, m.at(0, c));
    TransformMatrix out;
    EXPECT_TRUE(m.inverse(out));
}

TEST(TransformMatrixTest, EntriesThatAreNotNumbersGiveNoInverse)
{
    TransformMatrix m;
    m.set(2, 2, std::numeric_limits<double>::infinity());
    TransformMatrix out;
    EXPECT_FALSE(m.inverse(out));
    EXPECT_TRUE(nearlyIdentity(out, 0.0));
}

TEST(TransformMatrixTest, EqualityComparesEntriesOnly)
{
    TransformMatrix a;
    TransformMatrix b;
    // Negative zero equals zero as a number though its bits differ, so entries must not be
    // compared as raw bytes.
    b.set(0, 1, -0.0);
    EXPECT_TRUE(a == b);
    a.determinant(); // different cache states
    EXPECT_TRUE(a == b);
    // NaN differs even from itself, so a shortcut for comparing an object with itself would be
    // wrong here.
    b.set(0, 1, std::nan(""));
    EXPECT_FALSE(b == b);
}

TEST(TransformMatrixTest, DecompositionReportsParityAndZeroRows)
{
    // One row swap turns this into the identity, which makes the parity -1.
    double a[4][4] = {{0, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    int pivots[4];
    double parity = 0.0;
    EXPECT_EQ(TransformMatrix::luDecompose(a, pivots, parity), 0);
    EXPECT_EQ(parity, -1.0);
    double zero[4][4] = {{1, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    EXPECT_EQ(TransformMatrix::luDecompose(zero, pivots, parity), -1);
}

TEST(TransformMatrixTest, PrintsFiveLines)
{
    std::ostringstream out;
    out << TransformMatrix();
    // Each row ends with a space before its line break.
    EXPECT_EQ(out.str(), "[\n1 0 0 0 \n0 1 0 0 \n0 0 1 0 \n0 0 0 1 \n]\n");
}

} // namespace
