/*
 * Pins down how a box dragged in a grid plane finds its next stop. A spec carries the axis moved
 * along, its sign, and an interval on a second axis that nearby boxes must meet. The plane derives
 * such a spec from a movement vector, and either a sorted store of positions or a regular grid
 * then supplies the stop. Most checks run over small tables of cases, and the odd inputs (NaN,
 * ties, unset axes) are part of the contract.
 */
#include "interface/GuiPlaneGridHandler.h"
#include "interface/GuiPlaneInterface.h"
#include "interface/GuiSnap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

using namespace qarcoreinterface;

namespace {
QARDoubleBox alongX(double lo, double hi) { return QARDoubleBox(lo, hi, 0, 1, 0, 1); }
} // namespace

// Axes are numbered from 1 to 3. Depth is the lowest number that is neither the move axis nor the
// intersect axis, so move 2 with intersect 1 leaves 3.
TEST(SnapSpec, DepthIsTheSmallestFreeAxis) {
    GuiSnapSpec spec;
    EXPECT_FALSE(spec.isValidMovement());
    EXPECT_EQ(spec.getDepthDirection(), 1u);
    spec.setDirectionToMove(2);
    EXPECT_TRUE(spec.isValidMovement());
    EXPECT_EQ(spec.getDepthDirection(), 1u);
    spec.setDirectionToIntersect(1);
    EXPECT_EQ(spec.getDepthDirection(), 3u);
    GuiSnapSpec other;
    other.setDirectionToMove(1);
    EXPECT_EQ(other.getDepthDirection(), 2u);
    other.setDirectionToIntersect(2);
    EXPECT_EQ(other.getDepthDirection(), 3u);
    // 7 is no axis and so uses none up. Only 2 is taken, by the intersect axis, and the lowest
    // free number is 1 again.
    other.setDirectionToMove(7);
    EXPECT_EQ(other.getDepthDirection(), 1u);
}

TEST(SnapSpec, BoxesMeetTheIntervalWithinTheTolerance) {
    GuiSnapSpec spec;
    spec.setDirectionToIntersect(1);
    spec.setIntersectPoint(2, 4);
    struct Case { double lo, hi; bool meets; };
    // The ends count as touching with a small tolerance: 4.0000001 misses the interval 2 to 4 by
    // 1e-7 and still meets it. The box from 0 to 10 has neither end inside, so testing the box
    // ends alone would lose it.
    const Case cases[] = {{4.0000001, 5, true}, {5, 6, false}, {0, 1.9999999, true}, {0, 1, false}, {3, 3.5, true},
                          {0, 10, true}};
    for (const Case& c : cases)
        EXPECT_EQ(spec.intersectsBox(alongX(c.lo, c.hi)), c.meets) << c.lo << " " << c.hi;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(spec.intersectsBox(alongX(nan, nan)));
}

TEST(SnapLocations, NeighboursOfAPosition) {
    const GuiSnapLocations locations({1, 2, 3});
    struct Case { double p; bool hasBelow; double below; bool hasAbove; double above; };
    // Below is strictly smaller, while above may be the position itself: 2 gives 1 and 2. The -9
    // is the starting value and must survive where no neighbour exists.
    const Case cases[] = {{2, true, 1, true, 2}, {2.5, true, 2, true, 3}, {0, false, -9, true, 1},
                          {5, true, 3, false, -9}, {std::nan(""), false, -9, false, -9}};
    for (const Case& c : cases) {
        // The flags start true so that a call that forgets to clear them fails.
        bool hasBelow = true, hasAbove = true;
        double below = -9, above = -9;
        const std::set<double>* belowSet = nullptr;
        const std::set<double>* aboveSet = nullptr;
        locations.getAdjacentLocations(c.p, hasBelow, below, hasAbove, above, &belowSet, &aboveSet);
        EXPECT_EQ(hasBelow, c.hasBelow) << c.p;
        EXPECT_EQ(hasAbove, c.hasAbove) << c.p;
        EXPECT_EQ(below, c.below) << c.p;
        EXPECT_EQ(above, c.above) << c.p;
        EXPECT_EQ(belowSet != nullptr, c.hasBelow);
        EXPECT_EQ(aboveSet != nullptr, c.hasAbove);
    }
    const GuiSnapLocations empty({});
    bool hasBelow = true, hasAbove = true;
    double below = 0, above = 0;
    // Both set pointers may be null when the caller wants positions only.
    empty.getAdjacentLocations(1, hasBelow, below, hasAbove, above, nullptr, nullptr);
    EXPECT_FALSE(hasBelow);
    EXPECT_FALSE(hasAbove);
}

TEST(SnapLocations, ValuesStayWithTheirPosition) {
    GuiSnapLocations locations({});
    locations.insert(2, 7);
    locations.insert(2);
    // Inserting 2 again without a value keeps the 7 stored with it. A NaN position is dropped, but
    // a NaN value still leaves its position 5 in place.
    locations.insert(std::set<double>{1, 2});
    locations.insert(4, 8, 9);
    locations.insert(std::nan(""));
    locations.insert(5, std::nan(""));
    // The -1 shows that positions are added to the caller's set, which is not cleared first.
    std::set<double> positions = {-1};
    locations.getLocations(positions);
    EXPECT_EQ(positions, (std::set<double>{-1, 1, 2, 4, 5}));
    bool hasBelow = false, hasAbove = false;
    double below = 0, above = 0;
    const std::set<double>* belowSet = nullptr;
    const std::set<double>* aboveSet = nullptr;
    locations.getAdjacentLocations(3, hasBelow, below, hasAbove, above, &belowSet, &aboveSet);
    ASSERT_TRUE(belowSet && aboveSet);
    EXPECT_EQ(*belowSet, std::set<double>{7});
    EXPECT_EQ(*aboveSet, (std::set<double>{8, 9}));
    // The copy has value sets of its own, so the 11 added to the original afterwards must not
    // appear in it.
    GuiSnapLocations copy(locations);
    locations.insert(2, 11);
    copy.getAdjacentLocations(3, hasBelow, below, hasAbove, above, &belowSet, nullptr);
    EXPECT_EQ(*belowSet, std::set<double>{7});
}

TEST(PlaneSnap, MovementPicksTheMainInPlaneAxis) {
    GuiPlaneInterface plane(nullptr);
    plane.setDirection(3);
    struct Case { float v[3]; DirectionType move; bool positive; DirectionType intersect; };
    // The plane's normal is axis 3, so the third component is ignored. The larger size wins
    // whatever its sign, and the tie of 2 and 2 goes to axis 2.
    const Case cases[] = {{{3, -5, 0}, 2, false, 1}, {{2, 2, 7}, 2, true, 1}, {{-4, 1, 0}, 1, false, 2},
                          {{0, 0, 4}, 0, false, 0}};
    for (const Case& c : cases) {
        GuiSnapSpec spec;
        plane.getGuiSnapSpec(c.v, spec);
        EXPECT_EQ(spec.getDirectionToMove(), c.move);
        EXPECT_EQ(spec.isPositiveMove(), c.positive);
        EXPECT_EQ(spec.getDirectionToIntersect(), c.intersect);
    }
    GuiSnapSpec untouched;
    const float nans[3] = {std::nanf(""), std::nanf(""), 1};
    plane.getGuiSnapSpec(nans, untouched);
    EXPECT_FALSE(untouched.isValidMovement());
    plane.setDirection(1);
    GuiSnapSpec spec;
    const float v[3] = {9, 1, -2};
    plane.getGuiSnapSpec(v, spec);
    EXPECT_EQ(spec.getDirectionToMove(), 3u);
    EXPECT_EQ(spec.getDirectionToIntersect(), 2u);
}

TEST(PlaneSnap, BoxesSnapToTheRegularGrid) {
    GuiPlaneInterface plane(nullptr);
    GuiSnapSpec positive;
    positive.setDirectionToMove(1);
    positive.setIsPositiveMove(true);
    GuiSnapSpec negative;
    negative.setDirectionToMove(1);
    struct Case { double lo, hi; bool up; double offset; };
    // Both faces are tried and the shorter way wins: upwards, 0.25 needs 0.05 to reach 0.3 and
    // 0.42 needs 0.08 to reach 0.5, so the offset is 0.05. A face already on a line goes a full
    // step, and 0.3 must count as on a line although 3 * 0.1 is slightly larger in doubles.
    const Case cases[] = {
        {0.25, 0.42, true, 0.05},  {0.3, 0.3, true, 0.1},     {-0.1, -0.1, true, 0.1},
        {0.25, 0.25, false, -0.05}, {-0.25, -0.25, false, -0.05}, {0.1, 0.1, false, -0.1},
        {0.1, 0.1, true, 0.1},     {-0.17, 0.5, true, 0.07},
    };
    for (const Case& c : cases) {
        const double offset = plane.snapToSnapGrid(alongX(c.lo, c.hi), c.up ? positive : negative, 0.1);
        EXPECT_NEAR(offset, c.offset, 1e-9) << c.lo << " " << c.hi << " " << c.up;
    }
    // Landing on zero lands exactly there.
    EXPECT_EQ(plane.snapToSnapGrid(alongX(-0.1, -0.1), positive, 0.1), 0.1);
    EXPECT_EQ(-0.1 + plane.snapToSnapGrid(alongX(-0.1, -0.1), positive, 0.1), 0.0);
    // A step that is zero, negative or not finite defines no grid, so the box stays where it is.
    for (double bad : {0.0, -0.1, std::nan(""), std::numeric_limits<double>::infinity()})
        EXPECT_EQ(plane.snapToSnapGrid(alongX(0.25, 0.42), positive, bad), 0.0) << bad;
    EXPECT_EQ(plane.snapToSnapGrid(alongX(0.25, 0.42), GuiSnapSpec(), 0.1), 0.0);
    // With one NaN face only a finite result is required, not a particular offset.
    const double offset = plane.snapToSnapGrid(alongX(std::nan(""), 0.42), positive, 0.1);
    EXPECT_TRUE(std::isfinite(offset));
}
