/*
 * Pins down the integer codes that describe how two intervals or two boxes lie to each other. The
 * interval classifier works on single-precision bounds with a tolerance; the box classifier
 * reports one relation per axis and combines them into a code for the whole box, and a further
 * check asks whether two boxes share a face on a given side. The codes are directional, so
 * swapping the arguments gives the mirrored code.
 */
#include <gtest/gtest.h>

#include <limits>

#include "grid/GridOverlap.h"
#include "core/QARBox.h"

namespace {

struct IntervalCase {
    float a0, a1, b0, b1;
    int expected;
};

class IntervalRelation : public ::testing::TestWithParam<IntervalCase> {};

TEST_P(IntervalRelation, FollowsTheCodeTable) {
    const IntervalCase c = GetParam();
    EXPECT_EQ(classifyIntervalOverlap(c.a0, c.a1, c.b0, c.b1), c.expected);
}

// Read from the first interval's view: 3 equal, 2 contains, 4 is contained, 12 and 11 touch at its
// upper or lower end, 8 and 7 lie apart below or above, 10 and 9 overlap partly from below or
// above. 1.0000001f is the next float after 1 and still counts as touching.
INSTANTIATE_TEST_SUITE_P(Cases, IntervalRelation,
                         ::testing::Values(IntervalCase{0, 1, 0, 1, 3}, IntervalCase{0, 2, 0.5f, 1, 2},
                                           IntervalCase{0.5f, 1, 0, 2, 4}, IntervalCase{0, 1, 1, 2, 12},
                                           IntervalCase{1, 2, 0, 1, 11}, IntervalCase{0, 1, 1.0000001f, 2, 12},
                                           IntervalCase{0, 1, 2, 3, 8}, IntervalCase{2, 3, 0, 1, 7},
                                           IntervalCase{0, 2, 1, 3, 10}, IntervalCase{1, 3, 0, 2, 9},
                                           IntervalCase{0, 1e-9f, 0, 1e-9f, 3}));

TEST(IntervalRelation, NoNumberGivesNone) {
    EXPECT_EQ(classifyIntervalOverlap(std::numeric_limits<float>::quiet_NaN(), 1, 0, 1), 0);
}

TEST(IntervalRelation, ZeroAgainstATinyValueIsNotEqual) {
    // The tolerance does not act as a fixed distance near zero: 0 and 1e-9 stay different,
    // although the last table case has two bounds of 1e-9 that match.
    EXPECT_NE(classifyIntervalOverlap(0, 1, 1e-9f, 1), 3);
}

QARDoubleBox cube(double x, double y, double z, double size = 1.0) {
    return QARDoubleBox(x, x + size, y, y + size, z, z + size);
}

TEST(BoxRelation, IdenticalBoxesContainUnlessEqualityIsAsked) {
    int rel[3];
    // Equal boxes satisfy containment as well, so the last argument decides between 2 and 3. The
    // relation array receives one interval code per axis, here 3 for x.
    EXPECT_EQ(classifyBoxOverlap(cube(0, 0, 0), cube(0, 0, 0), rel, false), 2);
    EXPECT_EQ(classifyBoxOverlap(cube(0, 0, 0), cube(0, 0, 0), rel, true), 3);
    EXPECT_EQ(rel[0], 3);
}

TEST(BoxRelation, FaceEdgeContainmentAndPartialOverlap) {
    // A shared face needs contact on one axis and overlap on the other two. Contact on two axes is
    // only an edge and gives 1, the same code as boxes that lie apart.
    EXPECT_EQ(classifyBoxOverlap(cube(0, 0, 0), cube(1, 0, 0), nullptr, false), 6);
    EXPECT_EQ(classifyBoxOverlap(cube(0, 0, 0), cube(1, 1, 0), nullptr, false), 1);
    // Containment wins over a shared face.
    EXPECT_EQ(classifyBoxOverlap(cube(0, 0, 0, 4), cube(0, 1, 1), nullptr, false), 2);
    EXPECT_EQ(classifyBoxOverlap(cube(0, 1, 1), cube(0, 0, 0, 4), nullptr, false), 4);
    EXPECT_EQ(classifyBoxOverlap(cube(0, 0, 0, 2), cube(1, 1, 1, 2), nullptr, false), 5);
    EXPECT_EQ(classifyBoxOverlap(cube(0, 0, 0), cube(5, 0, 0), nullptr, false), 1);
}

TEST(BoxRelation, BoundsDifferingBelowSinglePrecisionAreEqual) {
    const QARDoubleBox a(0, 1, 0, 1, 0, 1);
    // The excess of 1e-11 is far below the float spacing near 1, about 1e-7, so both bounds round
    // to the same float.
    const QARDoubleBox b(0, 1.00000000001, 0, 1, 0, 1);
    EXPECT_EQ(classifyBoxOverlap(a, b, nullptr, true), 3);
}

TEST(BoxRelation, TouchAlongAxisNamesTheSide) {
    EXPECT_EQ(boxesTouchAlongAxis(cube(0, 0, 0), 0, 1, cube(1, 0, 0)), 1);
    EXPECT_EQ(boxesTouchAlongAxis(cube(0, 0, 0), 0, 0, cube(1, 0, 0)), 0);
    EXPECT_EQ(boxesTouchAlongAxis(cube(1, 0, 0), 0, 0, cube(0, 0, 0)), 1);
    // Any nonzero side, here 7, means the upper face, and 0 means the lower one. The next check
    // has only an edge in common, which is not enough.
    EXPECT_EQ(boxesTouchAlongAxis(cube(0, 0, 0), 0, 7, cube(1, 0, 0)), 1);
    EXPECT_EQ(boxesTouchAlongAxis(cube(0, 0, 0), 0, 1, cube(1, 1, 0)), 0);
}

}  // namespace
