/*
 * Checks the ordered set of grid lines: inserting within a range, gaps and cell sizes, merging,
 * splitting, and testing a patch against the range. Lines are keyed by position and refer to base
 * points that may belong to someone else, so Points is declared ahead of the sets and destroyed
 * after them. Gaps are kept apart from the lines and can lag behind them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <vector>

#include "grid/GridLineSet.h"
#include "grid/PRJBasePoint.h"
#include "grid/PRJGridList.h"
#include "grid/PRJGridPatchList.h"

namespace {

// Points that outlive the sets in a test.
struct Points {
    // Held by pointer so that addresses already handed to a set stay valid when the vector grows.
    std::vector<std::unique_ptr<PRJBasePoint>> all;
    PRJBasePoint* at(float p)
    {
        all.push_back(std::make_unique<PRJBasePoint>(2, p));
        return all.back().get();
    }
};

TEST(GridLineSet, GapsAndCells)
{
    Points points;
    GridLineSet set;
    set.setRange(0.0f, 10.0f);
    for (float p : {0.0f, 1.0f, 4.0f, 6.0f})
        set.insertLine(points.at(p), 0.0f);
    GridLineSet::const_iterator left;
    EXPECT_FLOAT_EQ(set.largestGap(left), 3.0f);
    EXPECT_FLOAT_EQ(left->first, 1.0f);
    EXPECT_FLOAT_EQ(set.smallestGap(left), 1.0f);
    // Both bounds are left out: only 1 and 4 count. Reversed bounds give 0.
    EXPECT_EQ(set.countLinesBetween(0.0f, 6.0f), 2);
    EXPECT_EQ(set.countLinesBetween(6.0f, 0.0f), 0);
    // Both sizes are measured from the line at 4: side 1 gives 6 - 4 = 2, side 0 gives 4 - 1 = 3.
    // Above the last line there is no cell, and 1e15 is returned.
    EXPECT_FLOAT_EQ(set.cellSizeAt(4.2f, 1), 2.0f);
    EXPECT_FLOAT_EQ(set.cellSizeAt(4.2f, 0), 3.0f);
    EXPECT_EQ(set.cellSizeAt(6.0f, 1), 1e15f);
    GridLineSet empty;
    EXPECT_EQ(empty.cellSizeAt(1.0f, 1), 999999986991104.0f);
    set.updateFirstCellSize();
    set.updateLastCellSize();
    EXPECT_FLOAT_EQ(set.firstCellSize(), 1.0f);
    EXPECT_FLOAT_EQ(set.lastCellSize(), 2.0f);
    std::ostringstream out;
    out << set;
    EXPECT_EQ(out.str(), "- 0 0\n- 1 1\n- 2 4\n- 3 6\n");
}

TEST(GridLineSet, MergeAndNearestLines)
{
    Points points;
    GridLineSet a;
    a.setRange(0.0f, 5.0f);
    a.insertLine(points.at(1.0f), 0.0f);
    GridLineSet b;
    b.setRange(0.0f, 10.0f);
    for (float p : {0.0f, 2.0f, 4.0f, 8.0f})
        b.insertLine(points.at(p), 0.0f);
    a.merge(b);
    EXPECT_EQ(a.numLines(), 4u); // 8 lies outside a's range
    a.merge(a);
    EXPECT_EQ(a.numLines(), 4u);

    GridLineSet c;
    c.setRange(0.0f, 10.0f);
    // Each wish takes the closest line of b, not its own position: 1.9 becomes 2 and 7 becomes 8.
    c.addNearestLines({1.9f, 7.0f}, b);
    EXPECT_EQ(c.numLines(), 2u);
    EXPECT_EQ(c.begin()->first, 2.0f);
}

TEST(GridLineSet, CopiesAndSplitsAreTheSetsOwn)
{
    Points points;
    GridLineSet set;
    set.setRange(0.0f, 1.0f);
    set.insertLine(points.at(0.0f), 0.0f);
    set.insertLine(points.at(1.0f), 0.0f);
    const std::vector<PRJBasePoint> copies = {PRJBasePoint(1, 0.5f), PRJBasePoint(1, 2.0f), PRJBasePoint(1, 0.5f)};
    // Only one of three copies enters: 2 lies outside the range and the second 0.5 is a duplicate.
    // A repeat adds nothing and returns false.
    EXPECT_TRUE(set.insertPointCopies(copies, 0.0f));
    EXPECT_EQ(set.numLines(), 3u);
    EXPECT_FALSE(set.insertPointCopies(copies, 0.0f));
    // The gap from 0 to 0.5 in steps of 0.1 makes five cells, hence four new lines. The sizes 0
    // and 1e-30 below must leave the set unchanged.
    set.splitGapUniformly(set.begin(), 0.1f);
    EXPECT_EQ(set.numLines(), 3u + 4u);
    set.splitGapUniformly(set.begin(), 0.0f);
    set.splitGapUniformly(set.begin(), 1e-30f);
    EXPECT_EQ(set.numLines(), 7u);
}

TEST(GridLineSet, GridListPointsEnterWithoutGaps)
{
    PRJGridList list(0.0f, 2.0f, 1e-6f, 1);
    list.insertGridPoint(1.0f);
    GridLineSet set;
    set.addGridListPoints(list);
    EXPECT_EQ(set.numLines(), 3u);
    GridLineSet::const_iterator left;
    // Points taken from a list do not update the gaps, so gap queries give 0 until rebuildGaps()
    // is called.
    EXPECT_EQ(set.smallestGap(left), 0.0f);
    set.rebuildGaps();
    EXPECT_FLOAT_EQ(set.smallestGap(left), 1.0f);
    // The set refers to the list's own entry, not a copy, so the list must outlive the set.
    EXPECT_EQ(&*set.begin()->second, &list.entry(0));
}

TEST(GridLineSet, ContainsPatch)
{
    GridLineSet set;
    set.setRange(0.0f, 1.0f);
    GridPatchRecord r;
    r.setFloat(56, 0.0f);
    r.setFloat(64, 1.0f);
    PRJGridPatch inside(r);
    // Raising this value from 1 to 1.5 takes the patch past the range's upper end at 1.
    r.setFloat(64, 1.5f);
    PRJGridPatch beyond(r);
    EXPECT_TRUE(set.containsPatch(&inside));
    EXPECT_FALSE(set.containsPatch(&beyond));
    EXPECT_FALSE(set.containsPatch(nullptr));
}

} // namespace
