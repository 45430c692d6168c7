/*
 * Checks QARDoubleBox from construction through measures, comparison, pairwise relations, union
 * and mapping. Constructors apply a bounds rule that zeroes badly ordered axes and clears valid,
 * while direct field writes bypass it. The relations take an out box, return 1 or 0 and also
 * report through out's bounds, collapsed, collapseDirection and valid, so a 0 can still come with
 * a valid overlap. They differ mainly in how they treat bare contact and in how much of out they
 * fill in when the boxes are apart.
 */
#include "core/CGTransform.h"
#include "core/QARBox.h"
#include "tests/core/BoxExpect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

namespace {

// intersection and quickIntersection write this value to both bounds of an axis on which they find
// no overlap.
constexpr double kApart = 1e30;
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Builds a cube from its low corner, so cube(0) and cube(1) share the face x = 1.
QARDoubleBox cube(double x0, double y0 = 0, double z0 = 0, double edge = 1)
{
    return QARDoubleBox(x0, x0 + edge, y0, y0 + edge, z0, z0 + edge);
}

TEST(QARDoubleBox, DefaultsAndTolerances)
{
    const QARDoubleBox d;
    expectBounds(d, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(d.collapsed, 0u);
    EXPECT_EQ(d.collapseDirection, 1u);
    EXPECT_EQ(d.valid, 0u);
    EXPECT_EQ(d.tolerance, 0.0);

    QARDoubleBox b = cube(0);
    EXPECT_EQ(b.valid, 1u);
    EXPECT_EQ(b.tolerance, QARDoubleBox::kDefaultTolerance);
    b.setTolerance(0.5);
    EXPECT_EQ(b.getTolerance(), 0.5);
    // Copy construction, from either type, goes back to the default tolerance instead of taking
    // 0.5 along.
    const QARDoubleBox copy(b);
    EXPECT_EQ(copy.tolerance, QARDoubleBox::kDefaultTolerance);
    const QARBox<double>& base = b;
    const QARDoubleBox fromBase(base);
    EXPECT_EQ(fromBase.tolerance, QARDoubleBox::kDefaultTolerance);
    expectBounds(fromBase, 0, 1, 0, 1, 0, 1);
}

TEST(QARDoubleBox, BoundsRule)
{
    // Collapsing drops the box onto its minimum: y 3..5 becomes 3..3.
    const QARDoubleBox flat(0, 1, 3, 5, 0, 1, 1, 2);
    EXPECT_EQ(flat.ymax, 3.0);
    EXPECT_EQ(flat.valid, 1u);
    EXPECT_EQ(flat.collapsed, 1u);
    EXPECT_EQ(QARDoubleBox(0, 1, 3, 5, 0, 1, 1, 4).valid, 0u);
    EXPECT_EQ(QARDoubleBox(0, 1, 3, 5, 0, 1, 1, 0).valid, 0u);

    const QARDoubleBox reversed(0, 1, 5, 3, 0, 1);
    EXPECT_EQ(reversed.valid, 0u);
    expectBounds(reversed, 0, 1, 0, 0, 0, 1);

    // NaN fails ordering comparisons, so the axis is treated like a reversed one.
    const QARDoubleBox withNaN(kNaN, 1, 0, 1, 0, 1);
    EXPECT_EQ(withNaN.valid, 0u);
    EXPECT_EQ(withNaN.xmin, 0.0);
    EXPECT_EQ(withNaN.xmax, 0.0);

    const QARDoubleBox sized = QARDoubleBox::fromOriginAndSize({1, 2, 3}, {1, 1, 2});
    expectBounds(sized, 1, 2, 2, 3, 3, 5);
    const QARDoubleBox corners({1, 2, 3}, {2, 3, 5}, 1, 3);
    expectBounds(corners, 1, 2, 2, 3, 3, 3);
}

TEST(QARDoubleBox, MeasuresAndPoints)
{
    const QARDoubleBox b(1, 3, 0, 4, 2, 7);
    // The sides are 2, 4 and 5. faceArea takes the axis the face is perpendicular to, so axis 1
    // gives 4 * 5 = 20, and an axis outside 1 to 3 gives 0.
    EXPECT_EQ(b.volume(), 40.0);
    EXPECT_EQ(b.faceArea(1), 20.0);
    EXPECT_EQ(b.faceArea(2), 10.0);
    EXPECT_EQ(b.faceArea(3), 8.0);
    EXPECT_EQ(b.faceArea(0), 0.0);
    EXPECT_EQ(b.faceArea(4), 0.0);
    EXPECT_EQ(b.getMin(), CGVector(1, 0, 2));
    EXPECT_EQ(b.getSize(), CGVector(2, 4, 5));
    EXPECT_EQ(b.getCentre(), CGVector(2, 2, 4.5));
    EXPECT_EQ(b.getMinAlong(2), 0.0);
    EXPECT_EQ(b.getMaxAlong(3), 7.0);
    EXPECT_EQ(b.getMinAlong(0), 0.0);
    EXPECT_EQ(b.getMaxAlong(4), 0.0);
    EXPECT_EQ(b.getMaxAlong(-1), 0.0);
}

TEST(QARDoubleBox, ContainsPointWithinRelativeTolerance)
{
    const QARDoubleBox b(100, 200, 100, 200, 100, 200);
    EXPECT_TRUE(b.containsPoint({100, 150, 200}));    // on faces
    EXPECT_TRUE(b.containsPoint({100 - 1e-7, 150, 150})); // outside by 1e-9 of 100
    EXPECT_FALSE(b.containsPoint({100 - 1e-4, 150, 150})); // outside by 1e-6 of 100
    EXPECT_FALSE(b.containsPoint({150, 150, 200 + 2e-4}));
    EXPECT_FALSE(b.containsPoint({kNaN, 150, 150}));
}

TEST(QARDoubleBox, EqualityAndFlatness)
{
    QARDoubleBox a = cube(0);
    EXPECT_TRUE(a == QARDoubleBox(0, 1 + 1e-9, 0, 1, 0, 1));
    EXPECT_FALSE(a == cube(1e-3));
    EXPECT_FALSE(a.isFlat());
    // isFlat goes by the bounds: this box is built without collapse arguments.
    EXPECT_TRUE(QARDoubleBox(0, 1, 2, 2, 0, 1).isFlat());
    // Flags and tolerance do not take part.
    QARDoubleBox c = cube(0);
    c.collapsed = 1;
    c.setTolerance(3);
    EXPECT_TRUE(a == c);
}

// The relation table: this box, the other box, and the expected return of
// each relation.
TEST(QARDoubleBox, RelationsOnSharedFaceAndFlatBoxes)
{
    const QARDoubleBox unit = cube(0);
    const QARDoubleBox neighbour = cube(1);
    QARDoubleBox out;

    // The two solids have just x = 1 in common, which intersection does not count; touchesFace
    // below reports the same contact as a flat box.
    EXPECT_EQ(unit.intersection(out, neighbour), 0);
    EXPECT_EQ(out.xmin, kApart);
    EXPECT_EQ(out.xmax, kApart);
    EXPECT_EQ(out.valid, 0u);

    EXPECT_EQ(unit.touchesFace(out, neighbour), 1);
    expectBounds(out, 1, 1, 0, 1, 0, 1);
    EXPECT_EQ(out.collapsed, 1u);
    EXPECT_EQ(out.collapseDirection, 1u);
    EXPECT_EQ(out.valid, 1u);

    // Asymmetric: a flat box on the cube's face overlaps only as the other.
    const QARDoubleBox face(1, 1, 0, 1, 0, 1);
    EXPECT_EQ(unit.intersection(out, face), 1);
    expectBounds(out, 1, 1, 0, 1, 0, 1);
    EXPECT_EQ(face.intersection(out, unit), 0);
}

// The quick contact test answers as touchesFace does, direction included,
// for face, edge and corner contact, gaps at and beyond the tolerance,
// flat boxes on either side and bounds that are no number.
TEST(QARDoubleBox, MeetsFaceAnswersAsTouchesFace)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const QARDoubleBox unit = cube(0);
    // Each box is compared with the unit cube. 1 + 1e-8 lies within the relative bound of
    // nearlyEqual, about 2.4e-7, and 1 + 1e-6 lies outside it.
    const QARDoubleBox others[] = {
        cube(1),                                   // face across x
        QARDoubleBox(0, 1, 1, 2, 0, 1),            // face across y
        QARDoubleBox(0, 1, 0, 1, -1, 0),           // face across z, below
        QARDoubleBox(1, 2, 1, 2, 0, 1),            // edge
        QARDoubleBox(1, 2, 1, 2, 1, 2),            // corner
        QARDoubleBox(1 + 1e-8, 2, 0, 1, 0, 1),     // within the tolerance
        QARDoubleBox(1 + 1e-6, 2, 0, 1, 0, 1),     // just beyond it
        QARDoubleBox(1.5, 2, 0, 1, 0, 1),          // apart
        QARDoubleBox(0.5, 2, 0, 1, 0, 1),          // overlapping
        QARDoubleBox(1, 1, 0, 1, 0, 1),            // flat, on the face
        QARDoubleBox(1, 2, 3, 4, 0, 1),            // contact across x, apart across y
        QARDoubleBox(nan, 2, 0, 1, 0, 1),          // no number
        QARDoubleBox(1, inf, 0, 1, 0, 1),          // unbounded
        QARDoubleBox(1e-300, 1, 0, 1, 0, 1),       // near zero
    };
    for (const QARDoubleBox& other : others) {
        // Both orders are tried because the relations are not symmetric for flat boxes.
        for (const bool swapped : {false, true}) {
            const QARDoubleBox& a = swapped ? other : unit;
            const QARDoubleBox& b = swapped ? unit : other;
            QARDoubleBox patch;
            const bool expected = a.touchesFace(patch, b) != 0;
            // 0 names no axis, so the comparison below fails if meetsFace leaves the direction
            // unset, even when it answers false.
            std::uint32_t direction = 0;
            EXPECT_EQ(a.meetsFace(b), expected) << other.xmin << ' ' << other.xmax << ' ' << swapped;
            EXPECT_EQ(a.meetsFace(b, &direction), expected);
            EXPECT_EQ(direction, patch.collapseDirection);
        }
    }
}

// The division-free shortcut never changes nearlyEqual's answer: around
// the relative bound, at zero, at huge magnitudes whose sum overflows and
// for values that are no finite number.
TEST(QARDoubleBox, NearlyEqualSoonAnswersAsNearlyEqual)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const double pairs[][2] = {
        {1, 1},          {1, 1 + 2e-7},   {1, 1 + 3e-7},     {1, 1 + 1e-6},  {1, 2},
        {0, 0},          {0, 1e-15},      {0, 1e-8},         {0, 1e-7},      {-0.0, 0.0},
        {1e-300, 2e-300}, {1.7e308, 1.0e308}, {1.7e308, -1.7e308}, {1e300, 1.0000001e300},
        {inf, inf},      {inf, 1},        {nan, 1},          {1, nan},       {-5, 5},
    };
    for (const auto& p : pairs) {
        for (const bool swapped : {false, true}) {
            const double a = swapped ? p[1] : p[0], b = swapped ? p[0] : p[1];
            EXPECT_EQ(QARDoubleBox::nearlyEqualSoon(a, b), nearlyEqual(a, b)) << a << ' ' << b;
        }
    }
    // Near the bound, step by step.
    for (int k = -40; k <= 40; ++k) {
        // The steps cover 1 - 4e-7 to 1 + 4e-7. The answer changes between 23 and 24 steps on
        // either side, where the gap passes 2^-22.
        const double b = 1 + k * 1e-8;
        EXPECT_EQ(QARDoubleBox::nearlyEqualSoon(1.0, b), nearlyEqual(1.0, b)) << b;
        // Here k = 0 tests zero against zero, and the other steps lie far beyond the zero
        // allowance.
        EXPECT_EQ(QARDoubleBox::nearlyEqualSoon(0.0, b - 1), nearlyEqual(0.0, b - 1)) << b - 1;
    }
}

TEST(QARDoubleBox, IntersectionCollapseFlags)
{
    // The result is collapsed when either box is; the direction comes from the other box if that
    // one is collapsed, otherwise from this box.
    const QARDoubleBox a(0, 2, 0, 2, 0, 2);
    const QARDoubleBox flatY(0, 1, 1, 1, 0, 1, 1, 2);
    const QARDoubleBox flatZ(0, 1, 0, 1, 0.5, 0.5, 1, 3);
    QARDoubleBox out;
    out.setTolerance(0.25);
    EXPECT_EQ(a.intersection(out, flatY), 1);
    EXPECT_EQ(out.collapsed, 1u);
    EXPECT_EQ(out.collapseDirection, 2u);
    EXPECT_EQ(out.tolerance, 0.25); // relations leave the tolerance alone
    EXPECT_EQ(flatZ.intersection(out, a), 1);
    EXPECT_EQ(out.collapseDirection, 3u); // this box's direction when the other is open
    EXPECT_EQ(flatZ.intersection(out, flatY), 1);
    EXPECT_EQ(out.collapseDirection, 2u); // the other box's direction wins
    EXPECT_EQ(a.intersection(out, cube(0.5, 0.5, 0.5)), 1);
    // out still held a collapsed result from the call before, so both flags must be rewritten, not
    // merely set.
    EXPECT_EQ(out.collapsed, 0u);
    EXPECT_EQ(out.collapseDirection, 1u);
}

TEST(QARDoubleBox, QuickIntersectionStopsAtFirstGap)
{
    const QARDoubleBox a = cube(0);
    const QARDoubleBox b = cube(5, 5, 0.5);
    // The bounds 7..8 belong to neither box, so an axis that still shows them was not written.
    QARDoubleBox out(7, 8, 7, 8, 7, 8);
    EXPECT_EQ(a.intersection(out, b), 0);
    // The full test goes on after the x gap and still finds the z overlap 0.5..1.
    expectBounds(out, kApart, kApart, kApart, kApart, 0.5, 1);

    out = QARDoubleBox(7, 8, 7, 8, 7, 8);
    EXPECT_EQ(a.quickIntersection(out, b), 0);
    // The quick test returns at the x gap, so y and z keep whatever out held before; use the
    // bounds only after a result of 1.
    expectBounds(out, kApart, kApart, 7, 8, 7, 8);
    EXPECT_EQ(out.valid, 0u);

    EXPECT_EQ(a.quickIntersection(out, cube(0.5, 0.5, 0.5)), 1);
    expectBounds(out, 0.5, 1, 0.5, 1, 0.5, 1);
    EXPECT_EQ(out.valid, 1u);
}

TEST(QARDoubleBox, GapAxisNamesTheHighestSeparatedAxis)
{
    struct Row {
        QARDoubleBox other;
        int result;
        unsigned collapsed, direction;
    };
    // With gaps on x and y the direction is 2. An apart result sets collapsed although nothing was
    // flattened, so check valid before treating out as a face.
    const Row rows[] = {
        {cube(5, 0, 0), 0, 1, 1},
        {cube(0, 5, 0), 0, 1, 2},
        {cube(5, 5, 0), 0, 1, 2},
        {cube(5, 5, 5), 0, 1, 3},
        {cube(0.5, 0.5, 0.5), 1, 0, 1},
    };
    for (const Row& r : rows) {
        QARDoubleBox out;
        EXPECT_EQ(cube(0).intersectionWithGapAxis(out, r.other), r.result);
        EXPECT_EQ(out.collapsed, r.collapsed);
        EXPECT_EQ(out.collapseDirection, r.direction);
        EXPECT_EQ(out.valid, static_cast<unsigned>(r.result));
    }
}

TEST(QARDoubleBox, OverlapsPartiallyThreeOutcomes)
{
    struct Row {
        const char* what;
        QARDoubleBox a, b;
        int result;
        unsigned valid;
    };
    // A result of 0 has two meanings, told apart by valid: 1 when one box holds the other, 0 when
    // they share no volume.
    const Row rows[] = {
        {"inside", QARDoubleBox(0, 4, 0, 4, 0, 4), cube(1, 1, 1), 0, 1},
        {"holds", cube(1, 1, 1), QARDoubleBox(0, 4, 0, 4, 0, 4), 0, 1},
        {"half", cube(0), cube(0.5), 1, 1},
        {"face", cube(0), cube(1), 0, 0},
        {"flat on face", cube(0), QARDoubleBox(1, 1, 0, 1, 0, 1), 0, 0},
        {"apart", cube(0), cube(3), 0, 0},
    };
    for (const Row& r : rows) {
        QARDoubleBox out;
        EXPECT_EQ(r.a.overlapsPartially(out, r.b), r.result) << r.what;
        EXPECT_EQ(out.valid, r.valid) << r.what;
    }
}

TEST(QARDoubleBox, TouchesFaceAlongEdgeAndWhenOverlapping)
{
    QARDoubleBox out;
    // Edge contact: touching on x and y at once.
    EXPECT_EQ(cube(0).touchesFace(out, cube(1, 1, 0)), 1);
    expectBounds(out, 1, 1, 1, 1, 0, 1);
    // With contact on two axes the higher one is reported.
    EXPECT_EQ(out.collapseDirection, 2u);
    // Overlapping boxes give 0 but a valid overlap.
    EXPECT_EQ(cube(0).touchesFace(out, cube(0.5)), 0);
    // The return value tells this from a contact, since out is valid in both cases.
    EXPECT_EQ(out.valid, 1u);
    expectBounds(out, 0.5, 1, 0, 1, 0, 1);
    // Apart.
    EXPECT_EQ(cube(0).touchesFace(out, cube(2, 0, 3)), 0);
    EXPECT_EQ(out.valid, 0u);
    EXPECT_EQ(out.collapseDirection, 3u);
}

TEST(QARDoubleBox, IntersectTouchingCountsContact)
{
    QARDoubleBox out;
    EXPECT_EQ(cube(0).intersectTouching(out, cube(1)), 1);
    expectBounds(out, 1, 1, 0, 1, 0, 1);
    EXPECT_EQ(out.valid, 1u);
    EXPECT_EQ(cube(0).intersectTouching(out, cube(1 + 1e-10)), 1); // gap below tolerance
    // A gap of 1e-10 is closed to a single x value.
    EXPECT_EQ(out.xmin, out.xmax);
    EXPECT_EQ(cube(0).intersectTouching(out, cube(1.001)), 0);
    EXPECT_EQ(out.valid, 0u);
    // Boxes apart give zero bounds here, not the kApart marker that intersection writes.
    expectBounds(out, 0, 0, 0, 0, 0, 0);
}

TEST(QARDoubleBox, OutMayBeOneOfTheBoxes)
{
    QARDoubleBox a(0, 2, 0, 2, 0, 2, 1, 3);
    const QARDoubleBox b(1, 3, 1, 3, 0, 0);
    EXPECT_EQ(a.intersection(a, b), 1);
    expectBounds(a, 1, 2, 1, 2, 0, 0);
    EXPECT_EQ(a.collapseDirection, 3u); // read before out was written

    QARDoubleBox c = cube(0);
    // If c were overwritten first, the overlap 0.5..1 would be compared with itself and look
    // contained, giving 0.
    EXPECT_EQ(c.overlapsPartially(c, cube(0.5)), 1);
}

TEST(QARDoubleBox, Unite)
{
    QARDoubleBox a(0, 1, 0, 1, 2, 2, 1, 3);
    // The planes 2 and 2 + 1e-12 are nearly equal, so the union stays collapsed, with the small
    // gap kept in its z bounds.
    QARDoubleBox b(3, 4, -1, 0, 2 + 1e-12, 2 + 1e-12, 1, 3);
    a.setTolerance(0.01);
    b.setTolerance(0.02);
    const QARDoubleBox u = a.unite(b);
    expectBounds(u, 0, 4, -1, 1, 2, 2 + 1e-12);
    EXPECT_EQ(u.collapsed, 1u);
    EXPECT_EQ(u.collapseDirection, 3u);
    EXPECT_EQ(u.valid, 1u);
    EXPECT_EQ(u.tolerance, 0.02);

    const QARDoubleBox other(0, 1, 0, 1, 5, 5, 1, 3); // another plane
    const QARDoubleBox v = a.unite(other);
    EXPECT_EQ(v.collapsed, 0u);
    // The direction stays 3 although collapsed is now 0, so read it together with that flag.
    EXPECT_EQ(v.collapseDirection, 3u);
    const QARDoubleBox w = a.unite(QARDoubleBox(0, 1, 3, 3, 0, 1, 1, 2)); // another axis
    EXPECT_EQ(w.collapsed, 0u);

    a.uniteInPlace(b);
    // == compares bounds and not the tolerance, which therefore needs its own check.
    EXPECT_TRUE(a == u);
    EXPECT_EQ(a.tolerance, 0.02);
}

TEST(QARDoubleBox, TransformedMapsCornersAndCollapseAxis)
{
    const QARDoubleBox flatX(2, 2, 0, 1, 0, 3, 1, 1);
    // The quarter turn maps (2,0,0) to (0,2,0) and (2,1,3) to (-1,2,3), so the flat x = 2 becomes
    // the flat y = 2 and axis 1 becomes axis 2.
    const QARDoubleBox t = flatX.transformed(CGTransform::makeRotation(3, 90));
    EXPECT_EQ(t.collapsed, 1u);
    EXPECT_EQ(t.collapseDirection, 2u);
    EXPECT_EQ(t.valid, 1u);
    EXPECT_NEAR(t.xmin, -1, 1e-12);
    EXPECT_NEAR(t.xmax, 0, 1e-12);
    EXPECT_NEAR(t.ymin, 2, 1e-12);
    // Exact equality holds despite rounding in the rotation, because a collapsed box has its
    // maximum set to its minimum.
    EXPECT_EQ(t.ymax, t.ymin);
    EXPECT_EQ(t.tolerance, QARDoubleBox::kDefaultTolerance);

    // Only the two corners are mapped: a 45 degree turn of the unit cube is
    // the box spanned by the images of (0,0,0) and (1,1,1).
    const QARDoubleBox d = cube(0).transformed(CGTransform::makeRotation(3, 45));
    // (1,1,1) turns to (0, sqrt 2, 1), leaving x with no extent beyond rounding.
    EXPECT_NEAR(d.xmin, 0, 1e-12);
    EXPECT_NEAR(d.xmax, 0, 1e-12);
    EXPECT_NEAR(d.ymax, std::sqrt(2.0), 1e-12);

    const QARDoubleBox m = cube(1).transformed(CGTransform::makeReflection({1, 0, 0}, {0, 0, 0}));
    // The mirror turns x 1..2 into -1..-2, so the bounds have to be put back in order.
    expectBounds(m, -2, -1, 0, 1, 0, 1);
}

TEST(QARDoubleBox, TransformedRefusesNonFiniteImages)
{
    CGTransform t;
    t.s = kNaN;
    EXPECT_EQ(cube(0).transformed(t).valid, 0u);
    const QARDoubleBox huge(-kInf, kInf, 0, 1, 0, 1);
    EXPECT_EQ(huge.valid, 1u); // infinite extents are ordered
    // inf * 0 in the rotation gives NaN, which the bounds rule refuses.
    EXPECT_EQ(huge.transformed(CGTransform::makeRotation(3, 90)).valid, 0u);
    // An out-of-range collapse axis stays refused after mapping.
    QARDoubleBox bad = cube(0);
    bad.collapsed = 1;
    bad.collapseDirection = 0xFFFFFFFFu;
    EXPECT_EQ(bad.transformed(CGTransform()).valid, 0u);
}

TEST(QARDoubleBox, RelationsWithNaNOrInfiniteBoundsStayDefined)
{
    QARDoubleBox a = cube(0);
    a.xmax = kNaN; // written directly, past the bounds rule
    const QARDoubleBox inf(-kInf, kInf, -kInf, kInf, -kInf, kInf);
    QARDoubleBox out;
    // No result is checked for the NaN box; the call just has to run to its end.
    a.intersection(out, cube(0.5));
    inf.intersection(out, cube(0.5, 0.5, 0.5));
    expectBounds(out, 0.5, 1.5, 0.5, 1.5, 0.5, 1.5);
    EXPECT_EQ(inf.touchesFace(out, cube(0)), 0);
    EXPECT_EQ(inf.overlapsPartially(out, cube(0)), 0); // holds it
    EXPECT_EQ(out.valid, 1u);
    EXPECT_TRUE(inf.containsWithinTolerance(cube(3)));
}

TEST(QARDoubleBox, PrintUsesDefaultFormatting)
{
    std::ostringstream os;
    // These stream settings would print 0.25 as 0.2 and 1e-7 as 0.0. This print ignores them,
    // unlike CGPoint2::print, which follows the stream.
    os.setf(std::ios::fixed);
    os.precision(1);
    QARDoubleBox(0.25, 1, -2, 3, 1e-7, 2).print(os);
    EXPECT_EQ(os.str(), "[0.25,1 ; -2,3 ; 1e-07,2]");
}

} // namespace
