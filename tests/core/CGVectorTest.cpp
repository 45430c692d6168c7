/*
 * Checks the arithmetic, comparison and printing of a three-component double vector. Division and
 * normalisation return the zero vector when the divisor or length is too small, and == allows a
 * small tolerance.
 */
#include "core/CGVector.h"

#include <gtest/gtest.h>

#include <locale>
#include <sstream>

namespace {

TEST(CGVector, ArithmeticAndProducts)
{
    const CGVector a(1, 2, 3), b(4, 5, 6);
    EXPECT_EQ(CGVector::add(a, b), CGVector(5, 7, 9));
    EXPECT_EQ(CGVector::subtract(a, b), CGVector(-3, -3, -3));
    EXPECT_EQ(CGVector::scaled(2, a), CGVector(2, 4, 6));
    EXPECT_EQ(a * 2.0, CGVector(2, 4, 6));
    EXPECT_DOUBLE_EQ(CGVector::dot(a, b), 32.0);
    EXPECT_EQ(CGVector::cross(CGVector(1, 0, 0), CGVector(0, 1, 0)), CGVector(0, 0, 1));
    EXPECT_EQ(CGVector::cross(a, b), CGVector(-3, 6, -3));
    // Computes (-a) x b, which is the negative of the plain cross product above.
    EXPECT_EQ(CGVector::crossNegatedFirst(a, b), CGVector(3, -6, 3));
    EXPECT_EQ(-a, CGVector(-1, -2, -3));
    CGVector c = a;
    // The running value goes (5,7,9), then (4,6,8), then (2,3,4).
    c += b;
    c -= CGVector(1, 1, 1);
    c *= 0.5;
    EXPECT_EQ(c, CGVector(2, 3, 4));
    c /= 2.0;
    EXPECT_EQ(c, CGVector(1, 1.5, 2));
    EXPECT_DOUBLE_EQ(CGVector(3, 4, 0).length(), 5.0);
    EXPECT_EQ(CGVector(0, 3, 4).normalised(), CGVector(0, 0.6, 0.8));
}

TEST(CGVector, DegenerateDivisionGivesZeroVector)
{
    const CGVector zero;
    EXPECT_EQ(CGVector(0, 0, 0).normalised(), zero);
    // A length of 1e-15 counts as zero, so the result is not (1,0,0).
    EXPECT_EQ(CGVector(1e-15, 0, 0).normalised(), zero);
    EXPECT_EQ(CGVector::divided(CGVector(1, 2, 3), 0.0), zero);
    CGVector v(1, 2, 3);
    v /= 1e-15;
    // Components are compared one by one because the tolerant == would also accept values merely
    // close to zero.
    EXPECT_EQ(v.x, 0.0);
    EXPECT_EQ(v.y, 0.0);
    EXPECT_EQ(v.z, 0.0);
}

TEST(CGVector, EqualityIsTolerantPerComponent)
{
    EXPECT_TRUE(CGVector(1, 2, 3) == CGVector(1 + 1e-9, 2, 3));
    EXPECT_FALSE(CGVector(1, 2, 3) == CGVector(1, 2, 3.001));
}

struct CommaLocale : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(CGVector, PrintUsesStreamFormatButClassicLocale)
{
    std::ostringstream os;
    // The locale owns the facet and deletes it with its last copy, so the plain new needs no
    // matching delete.
    os.imbue(std::locale(std::locale::classic(), new CommaLocale));
    CGVector(1, 2.5, -3).print(os);
    CGVector(0.125, 0, 1).printInline(os);
    EXPECT_EQ(os.str(), "[ 1, 2.5, -3 ]\n[ 0.125, 0, 1 ]");

    std::ostringstream fixed;
    fixed.setf(std::ios::fixed);
    fixed.precision(2);
    // Flags and precision come from the stream; only its decimal comma is ignored.
    CGVector(1, 2, 3).printInline(fixed);
    EXPECT_EQ(fixed.str(), "[ 1.00, 2.00, 3.00 ]");
}

} // namespace
