/*
 * Tests the smoothing of grid lines, which splits cells that are too large beside their neighbours
 * or beside the cells of another axis, and the line sets and grid spaces it works on. A settings
 * record picks level and table, setAxisLimits turns these and the axis extent into limits, and the
 * smoothing calls then apply them. Lists are split at the middle of a cell, while line sets may
 * only take lines from a candidate set. The last test covers the messages a grid space passes to
 * its host.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <limits>
#include <string>
#include <vector>

#include "grid/GridLineSet.h"
#include "grid/GridSpace.h"
#include "grid/GridSpaceHelper.h"
#include "grid/PRJBasePoint.h"
#include "grid/PRJGrid.h"
#include "grid/PRJGridList.h"
#include "io/Messenger.h"
#include "model/setup/PRJGridSmooth.h"
#include "tests/properties/RecordingHandler.h"

namespace {

// A record with every axis at the level, smoothing on, the table chosen.
PRJGridSmooth::Record settings(std::uint32_t level, bool version3, bool on = true) {
    // Fields not set here keep their defaults. The level goes into all three axis groups, so tests
    // that need different levels overwrite single groups afterwards.
    PRJGridSmooth::Record r = PRJGridSmooth::defaultRecord();
    r.setInt32(PRJGridSmooth::SmoothingOn, on ? 1 : 0);
    r.setInt32(PRJGridSmooth::Version, version3 ? 1 : 0);
    for (int axis = 1; axis <= 3; ++axis) r.setUInt32(PRJGridSmooth::axisGroup(axis) + PRJGridSmooth::SmoothingLevel, level);
    return r;
}

std::vector<float> positions(const PRJGridList& list) {
    std::vector<float> out;
    for (std::uint32_t i = 0; i < list.numEntries(); ++i) out.push_back(list.position(i));
    return out;
}

// The elements are pairs keyed by position, so the first member is the coordinate.
std::vector<float> positions(const GridLineSet& set) {
    std::vector<float> out;
    for (const auto& line : set) out.push_back(line.first);
    return out;
}

// Cells of 1 and 99, hence a ratio of 99 between neighbours.
const float lines3[] = {0.0f, 1.0f, 100.0f};
const float ends[] = {0.0f, 100.0f};

TEST(GridSmoothing, ARatioOfNinetyNineAtTheCoarsestLevelAddsOneLine) {
    const double extents[] = {100.0, 100.0, 100.0};
    for (bool version3 : {false, true}) {
        PRJGridSmooth smooth(settings(0, version3), extents, 1);
        PRJGrid grid(lines3, 3, ends, 2, ends, 2, false);
        // Must come before the smoothing call, as it loads the limits for this axis that the
        // getters below report.
        ASSERT_TRUE(smooth.setAxisLimits(1));
        EXPECT_DOUBLE_EQ(smooth.getMaximumRatio(), 50.0);
        EXPECT_DOUBLE_EQ(smooth.getMinimumSize(), 20.0);
        // 99 exceeds 50, so the large cell is halved at 50.5. The halves of 49.5 against the cell
        // of 1 are within the limit, and splitting ends after one line. Both tables agree at this
        // level.
        EXPECT_EQ(smooth.smoothListRatios(grid.axisList(1)), 1);
        EXPECT_EQ(positions(*grid.axisList(1)), (std::vector<float>{0.0f, 1.0f, 50.5f, 100.0f})) << version3;
    }
}

TEST(GridSmoothing, TheFinestNewerLevelHalvesTheLargeCellUntilNoRatioExceedsTwo) {
    const double extents[] = {100.0, 100.0, 100.0};
    PRJGridSmooth smooth(settings(50, true), extents, 1);
    PRJGrid grid(lines3, 3, ends, 2, ends, 2, false);
    ASSERT_TRUE(smooth.setAxisLimits(1));
    EXPECT_DOUBLE_EQ(smooth.getMaximumRatio(), 2.5);
    EXPECT_DOUBLE_EQ(smooth.getMinimumSize(), 0.5);
    // The cell next to the small one is halved again and again: 99, 49.5, 24.75, 12.375, 6.1875,
    // 3.09375, 1.546875. The last is below 2.5 times 1, so it stays. The minimum size of 0.5
    // doesn't come into play.
    smooth.smoothListRatios(grid.axisList(1));
    const std::vector<float> got = positions(*grid.axisList(1));
    // The halves are exact in binary floating point, so the positions can be compared without a
    // tolerance.
    EXPECT_EQ(got, (std::vector<float>{0.0f, 1.0f, 2.546875f, 4.09375f, 7.1875f, 13.375f, 25.75f, 50.5f, 100.0f}));
    // The first and last lines are left out because a ratio needs a cell on either side.
    for (std::size_t i = 1; i + 1 < got.size(); ++i) {
        const double a = got[i] - got[i - 1];
        const double b = got[i + 1] - got[i];
        EXPECT_LE(std::max(a / b, b / a), 2.0 + 1e-12) << i;
    }
}

TEST(GridSmoothing, ARatioEqualToTheMaximumIsLeftAlone) {
    const double extents[] = {100.0, 100.0, 100.0};
    PRJGridSmooth smooth(settings(0, true), extents, 1);
    // Cells of 1 and 50 give exactly the limit of 50. The comparison is strict, so no line is
    // added.
    const float atLimit[] = {0.0f, 1.0f, 51.0f};
    PRJGrid grid(atLimit, 3, ends, 2, ends, 2, false);
    smooth.setAxisLimits(1);
    smooth.smoothListRatios(grid.axisList(1));
    EXPECT_EQ(grid.axisList(1)->numEntries(), 3u);
}

TEST(GridSmoothing, TheZAxisIsSmoothedOnlyInThreeDimensions) {
    const double extents[] = {100.0, 100.0, 100.0};
    struct Case {
        int dimensionality;
        std::uint32_t zLines;
    };
    // Only the value 1 lets z be smoothed, where the cells of 1 and 99 gain one line. For 0 and 2
    // the call still returns 1, so the result alone doesn't tell whether anything changed.
    for (const Case& c : {Case{0, 3u}, Case{2, 3u}, Case{1, 4u}}) {
        PRJGridSmooth smooth(settings(0, true), extents, c.dimensionality);
        PRJGrid grid(ends, 2, ends, 2, lines3, 3, false);
        EXPECT_EQ(smooth.smoothGrid(&grid), 1);
        EXPECT_EQ(grid.axisList(3)->numEntries(), c.zLines) << c.dimensionality;
    }
}

TEST(GridSmoothing, SmoothingOffChangesNothing) {
    const double extents[] = {100.0, 100.0, 100.0};
    // Level 50 would split these lists if smoothing were on. Turned off, the call still returns 1,
    // but there are no ratios to report.
    PRJGridSmooth smooth(settings(50, true, false), extents, 1);
    PRJGrid grid(lines3, 3, lines3, 3, lines3, 3, false);
    EXPECT_EQ(smooth.smoothGrid(&grid), 1);
    for (int axis = 1; axis <= 3; ++axis) EXPECT_EQ(grid.axisList(axis)->numEntries(), 3u);
    double ratios[3] = {};
    EXPECT_FALSE(smooth.getMaximumRatios(ratios));
}

TEST(GridSmoothing, AnOtherAxisWithoutACellMakesEveryLongCellASplitCandidate) {
    const double extents[] = {100.0, 100.0, 100.0};
    PRJGridSmooth smooth(settings(0, true), extents, 1);
    const float even[] = {0.0f, 50.0f, 100.0f};
    PRJGridList list(even, 3, 1, false, 0, 0);
    const float one[] = {0.0f};
    const PRJGridList lonely(one, 1, 2, false, 0, 0);
    // Starts at 1 to show that the call overwrites it with 0 when the list has no cell.
    float low = 1.0f;
    EXPECT_EQ(lonely.smallestCell(low), 0.0f);
    EXPECT_EQ(low, 0.0f);
    smooth.setAxisLimits(1);
    // Compared with a smallest cell of 0, any length is too long, so only the minimum size ends
    // the splitting. 50 and 25 are above 20 and are halved; 12.5 is not. The minimum decides
    // whether a cell may be split, so the pieces can be smaller than it.
    smooth.smoothListAspect(&list, &lonely);
    // Every cell is halved down to the minimum size of 20.
    EXPECT_EQ(positions(list), (std::vector<float>{0.0f, 12.5f, 25.0f, 37.5f, 50.0f, 62.5f, 75.0f, 87.5f, 100.0f}));
}

TEST(GridSmoothing, ALongCellIsHalvedAgainstTheSmallestCellOfTheOtherAxis) {
    const double extents[] = {100.0, 1.0, 1.0};
    PRJGridSmooth smooth(settings(50, true), extents, 1);
    PRJGridList list(ends, 2, 1, false, 0, 0);
    const float fine[] = {0.0f, 0.1f, 1.0f};
    const PRJGridList other(fine, 3, 2, false, 0, 0);
    smooth.setAxisLimits(1);  // aspect 8, minimum size 0.5
    // The smallest y cell is 0.1, so x cells may be up to 8 times 0.1 = 0.8 long. Halving 100
    // gives 1.5625 after six steps, still too long, and 0.78125 after seven.
    smooth.smoothListAspect(&list, &other);
    const std::vector<float> got = positions(list);
    ASSERT_GT(got.size(), 2u);
    for (std::size_t i = 1; i < got.size(); ++i) EXPECT_LE(got[i] - got[i - 1], 0.8f + 1e-5f);
}

TEST(GridSmoothing, DegenerateListsAndExtentsEndWithoutAChange) {
    const float duplicated[] = {0.0f, 0.0f, 100.0f};
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float notNumbers[] = {0.0f, nan, 100.0f};
    // A cell of zero length would make the ratio infinite, and a NaN spoils the comparisons it
    // enters. Both lists must come back with their three lines, and the loop must end.
    for (const float* xs : {duplicated, notNumbers}) {
        const double extents[] = {100.0, 100.0, 100.0};
        PRJGridSmooth smooth(settings(50, true), extents, 1);
        PRJGrid grid(xs, 3, ends, 2, ends, 2, false);
        smooth.setAxisLimits(1);
        smooth.smoothListRatios(grid.axisList(1));
        EXPECT_EQ(grid.axisList(1)->numEntries(), 3u);
    }
    // An extent that is no positive length gives the axis no limits.
    for (double e : {0.0, -1.0, static_cast<double>(nan), HUGE_VAL}) {
        const double extents[] = {e, e, e};
        PRJGridSmooth smooth(settings(50, true), extents, 1);
        EXPECT_FALSE(smooth.setAxisLimits(1)) << e;
        PRJGrid grid(lines3, 3, lines3, 3, lines3, 3, false);
        smooth.smoothGrid(&grid);
        for (int axis = 1; axis <= 3; ++axis) EXPECT_EQ(grid.axisList(axis)->numEntries(), 3u);
    }
}

TEST(GridSmoothing, RecordLevelsBeyondTheTablesReadTheLastRow) {
    const double extents[] = {100.0, 100.0, 100.0};
    PRJGridSmooth::Record r = settings(0, true);
    // 4000000000 doesn't fit a signed 32-bit int, so the level has to stay unsigned until it is
    // capped at 50; read as signed it would turn negative.
    r.setUInt32(PRJGridSmooth::axisGroup(1) + PRJGridSmooth::SmoothingLevel, 4000000000u);
    r.setUInt32(PRJGridSmooth::axisGroup(2) + PRJGridSmooth::SmoothingLevel, 51);
    r.setUInt32(PRJGridSmooth::axisGroup(3) + PRJGridSmooth::SmoothingLevel, 38);
    PRJGridSmooth smooth(r, extents, 1);
    EXPECT_EQ(smooth.getLevel(1), 50u);
    double ratios[3] = {};
    // Works without a call to setAxisLimits, and returns the ratios of all three axes at once.
    ASSERT_TRUE(smooth.getMaximumRatios(ratios));
    EXPECT_DOUBLE_EQ(ratios[0], 2.5);
    EXPECT_DOUBLE_EQ(ratios[1], 2.5);
    EXPECT_DOUBLE_EQ(ratios[2], 2.9);
    // The same levels read from the other table: 2.1 instead of 2.5 at the last row, 2.8 instead
    // of 2.9 at level 38.
    r.setInt32(PRJGridSmooth::Version, 0);
    PRJGridSmooth older(r, extents, 0);
    ASSERT_TRUE(older.getMaximumRatios(ratios));
    EXPECT_DOUBLE_EQ(ratios[0], 2.1);
    EXPECT_DOUBLE_EQ(ratios[2], 2.8);
}

// ---------------------------------------------------------------------------
// Line sets and grid spaces

// Points for line sets, owned by the test as a grid space's lists own them.
struct Points {
    // A deque keeps its elements in place when more are added at the end. In a vector, growth
    // would leave the pointers already given to line sets dangling.
    std::deque<PRJBasePoint> store;
    PRJBasePoint* at(float p) {
        store.emplace_back(PRJBasePoint::gridPointKind, p);
        return &store.back();
    }
};

TEST(GridLineSet, InsertsInRangeAndRefusesNearLinesAndNumbersThatAreNone) {
    Points points;
    GridLineSet set;
    EXPECT_EQ(set.insertLine(points.at(1.0f), 0.0f), 0);  // the empty range takes nothing
    ASSERT_EQ(set.setRange(0.0f, 1.0f), 1);
    EXPECT_EQ(set.insertLine(points.at(0.0f), 0.0f), 1);
    // Once the set holds a line its range is fixed. The refused call leaves the range at 0 to 1,
    // which is why 1.5 is turned away below.
    EXPECT_EQ(set.setRange(0.0f, 2.0f), 0);
    EXPECT_EQ(set.insertLine(points.at(1.0f), 0.0f), 1);
    EXPECT_EQ(set.insertLine(points.at(1.5f), 0.0f), 0);
    EXPECT_EQ(set.insertLine(points.at(0.00000005f), 0.0f), 0);  // within the tolerance
    EXPECT_EQ(set.insertLine(points.at(std::nanf("")), 0.0f), 0);
    EXPECT_EQ(set.insertLine(nullptr, 0.0f), 0);
    // The second argument is the smallest distance allowed to existing lines. 0.4 is too close to
    // 0, while 0.5 is exactly that far from both 0 and 1 and is taken.
    EXPECT_EQ(set.insertLine(points.at(0.4f), 0.5f), 0);
    EXPECT_EQ(set.insertLine(points.at(0.5f), 0.5f), 1);
    EXPECT_EQ(positions(set), (std::vector<float>{0.0f, 0.5f, 1.0f}));
}

TEST(GridLineSet, KeepsItsNarrowestGapAsLinesArrive) {
    Points points;
    GridLineSet set;
    set.setRange(0.0f, 10.0f);
    GridLineSet::const_iterator left;
    // Without two lines there is no gap: the result is 0 and the iterator is set to the end.
    EXPECT_EQ(set.smallestGap(left), 0.0f);
    EXPECT_EQ(left, set.end());
    set.insertLine(points.at(0.0f), 0.0f);
    set.insertLine(points.at(10.0f), 0.0f);
    EXPECT_EQ(set.smallestGap(left), 10.0f);
    set.insertLine(points.at(7.0f), 0.0f);
    // 7 splits the gap of 10 into 7 and 3. The iterator names the lower line of the narrowest gap,
    // here 7.
    EXPECT_EQ(set.smallestGap(left), 3.0f);
    EXPECT_EQ(left->first, 7.0f);
    // Now the gaps are 1, 6 and 3, so the narrowest moves to the start of the set.
    set.insertLine(points.at(1.0f), 0.0f);
    EXPECT_EQ(set.smallestGap(left), 1.0f);
    EXPECT_EQ(left->first, 0.0f);
}

TEST(GridLineSet, FindsTheNearestLineStrictlyInsideItsBounds) {
    Points points;
    GridLineSet set;
    set.setRange(0.0f, 10.0f);
    for (float p : {0.0f, 2.0f, 4.0f, 10.0f}) set.insertLine(points.at(p), 0.0f);
    // Turns the end iterator, meaning no line was found, into -1, which no line in this set can
    // have.
    const auto nearest = [&](float p, float low, float high) {
        const auto line = set.findNearestLine(p, set.begin(), low, high, 0, 0);
        return line == set.end() ? -1.0f : line->first;
    };
    EXPECT_EQ(nearest(3.0f, 0.0f, 10.0f), 2.0f);  // a tie goes to the lower line
    EXPECT_EQ(nearest(3.5f, 0.0f, 10.0f), 4.0f);
    EXPECT_EQ(nearest(9.0f, 0.0f, 10.0f), 4.0f);  // 10 lies on the bound
    EXPECT_EQ(nearest(1.0f, 2.0f, 4.0f), -1.0f);  // outside the bounds
    EXPECT_EQ(nearest(3.0f, 2.0f, 4.0f), -1.0f);  // nothing strictly inside
    // 0 is as near as 2 or nearer, but it lies on the lower bound and is passed over.
    EXPECT_EQ(nearest(0.5f, 0.0f, 4.0f), 2.0f);
}

TEST(GridSmoothing, AGridSpaceTakesTheCandidateLineNearestToEachMiddle) {
    const double extents[] = {100.0, 100.0, 100.0};
    PRJGridSmooth smooth(settings(0, true), extents, 1);
    Points points;
    GridSpace target(QARDoubleBox(0, 100, 0, 100, 0, 100), nullptr, 0);
    GridSpace candidate(QARDoubleBox(0, 100, 0, 100, 0, 100), nullptr, 0);
    // The ranges must be set before lines go in, because a line set with its initial empty range
    // refuses them.
    target.initLineSetRanges();
    candidate.initLineSetRanges();
    for (float p : lines3) target.lineSet(1).insertLine(points.at(p), 0.0f);
    for (float p : {0.0f, 40.0f, 70.0f, 100.0f}) candidate.lineSet(1).insertLine(points.at(p), 0.0f);
    smooth.setAxisLimits(1);
    // The first set is changed and the second only supplies lines. 40 is 10.5 away from the middle
    // and 70 is 19.5 away. The new cells of 39 and 60 stay below 50 times their neighbours.
    smooth.smoothLineSetRatios(target.lineSet(1), candidate.lineSet(1));
    // 40 is the candidate line nearest to the middle 50.5; the cell from 1
    // to 40 then keeps a ratio below 50.
    EXPECT_EQ(positions(target.lineSet(1)), (std::vector<float>{0.0f, 1.0f, 40.0f, 100.0f}));

    // Without a candidate line strictly inside, the cell stays as it is.
    GridSpace bare(QARDoubleBox(0, 100, 0, 100, 0, 100), nullptr, 0);
    GridSpace none(QARDoubleBox(0, 100, 0, 100, 0, 100), nullptr, 0);
    bare.initLineSetRanges();
    none.initLineSetRanges();
    for (float p : lines3) bare.lineSet(1).insertLine(points.at(p), 0.0f);
    for (float p : {0.0f, 1.0f, 100.0f}) none.lineSet(1).insertLine(points.at(p), 0.0f);
    // The candidate's lines at 1 and 100 are the ends of the large cell, so nothing lies between
    // them. The call still returns 1.
    EXPECT_EQ(smooth.smoothGridSpace(&bare, &none), 1);
    EXPECT_EQ(bare.lineSet(1).numLines(), 3u);
}

TEST(GridSmoothing, AGridSpaceSplitsLongCellsAgainstItsOwnOtherAxis) {
    const double extents[] = {100.0, 100.0, 100.0};
    PRJGridSmooth smooth(settings(50, true), extents, 0);
    Points points;
    GridSpace target(QARDoubleBox(0, 100, 0, 100, 0, 100), nullptr, 0);
    GridSpace candidate(QARDoubleBox(0, 100, 0, 100, 0, 100), nullptr, 0);
    target.initLineSetRanges();
    candidate.initLineSetRanges();
    for (float p : {0.0f, 100.0f}) target.lineSet(1).insertLine(points.at(p), 0.0f);
    for (float p : {0.0f, 1.0f, 2.0f, 100.0f}) target.lineSet(2).insertLine(points.at(p), 0.0f);
    // With a candidate at every whole number there is a line close to any middle, so a shortage of
    // candidates can't stop the splitting early.
    for (int p = 0; p <= 100; ++p) candidate.lineSet(1).insertLine(points.at(static_cast<float>(p)), 0.0f);
    smooth.setAxisLimits(1);  // aspect 8 against the y cells of 1
    // The smallest y cell is 1, which limits x cells to 8. Without splitting, the single x cell of
    // 100 would break that limit.
    smooth.smoothLineSetAspect(target.lineSet(1), target.lineSet(2), candidate.lineSet(1));
    const std::vector<float> got = positions(target.lineSet(1));
    for (std::size_t i = 1; i < got.size(); ++i) EXPECT_LE(got[i] - got[i - 1], 8.0f) << got[i];
}

TEST(GridSpaceHelper, KeepsTheSnappingNotesFromTheHost) {
    RecordingHandler handler;
    Messenger().setHandler(&handler);
    GridSpaceHelper helper;
    // Calling through the base reference shows that message is dispatched to the helper; the plain
    // GridSpace further down passes on a text with the same beginning.
    GridSpace& asSpace = helper;
    asSpace.message(4000, 3, 7, "Due to minimum cell size, a localized grid was snapped to zero volume.");
    // Held back like the one before. The next text ends earlier and is forwarded, so the match
    // needs the words up to "a localized grid was", not just the first part.
    asSpace.message(4000, 3, 8, "Due to minimum cell size, a localized grid was");
    asSpace.message(4000, 3, 9, "Due to minimum cell size");
    asSpace.message(4000, 2, 10, "A grid space was refused.");
    // A null text must be forwarded without being compared.
    asSpace.message(4000, 2, 11, nullptr);
    GridSpace plain;
    plain.message(4000, 3, 12, "Due to minimum cell size, a localized grid was snapped to abut another.");
    // The handler is shared by all Messenger objects and lives on this test's stack, so it has to
    // be unset before the test returns.
    Messenger().setHandler(nullptr);
    std::vector<int> numbers;
    for (const Recorded& r : handler.seen) numbers.push_back(r.number);
    EXPECT_EQ(numbers, (std::vector<int>{9, 10, 11, 12}));
    EXPECT_EQ(handler.seen[1].text, "A grid space was refused.");
}

}  // namespace
