// Comparing grid trees and the questions a grid answers: aspect ratios,
// inner extents, plane cuts and the summary sheet.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "datasets/solver/SystemGridDataSet.h"
#include "grid/IntervalRatio.h"
#include "grid/PRJGrid.h"
#include "grid/PRJGridList.h"
#include "core/CGVector.h"

namespace {

// Builds a grid from bare positions, with each vector becoming the list of its axis. A nonzero
// lowX or highX marks that end of x as extended. The returned pointer is owned by nobody yet: the
// caller wraps it in a unique_ptr or hands it to adoptChild.
PRJGrid* grid(std::vector<float> x, std::vector<float> y, std::vector<float> z, int lowX = 0, int highX = 0) {
    PRJGridList lx(x.data(), static_cast<int>(x.size()), 1, true, lowX, highX);
    PRJGridList ly(y.data(), static_cast<int>(y.size()), 2, true, 0, 0);
    PRJGridList lz(z.data(), static_cast<int>(z.size()), 3, true, 0, 0);
    return new PRJGrid(new PRJKeyPointList(lx, ly, lz), nullptr);
}

std::unique_ptr<PRJGrid> cube() { return std::unique_ptr<PRJGrid>(grid({0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2, 3})); }

TEST(GridComparison, InactiveLinesDoNotMakeADifference) {
    auto a = cube();
    // The added line at 1.5 splits the middle x cell, so the grids differ while it is active.
    std::unique_ptr<PRJGrid> b(grid({0, 1, 1.5f, 2, 3}, {0, 1, 2, 3}, {0, 1, 2, 3}));
    EXPECT_FALSE(a->sameGrid(*b));
    const float extra = 1.5f;
    // Deactivating keeps the point in the list but takes it out of the grid comparison. That is
    // why sameGrid now holds in both directions while the key point comparison below still fails.
    b->deactivateKeyPoint(1, &extra);
    EXPECT_TRUE(a->sameGrid(*b));
    EXPECT_TRUE(b->sameGrid(*a));
    // The key points themselves still differ.
    EXPECT_NE(*a, *b);
    EXPECT_EQ(*a, *cube());
}

TEST(GridComparison, ChildrenMustMatchByBoxAndGrid) {
    auto a = cube();
    auto b = cube();
    a->adoptChild(grid({0, 0.5f, 1}, {0, 1}, {0, 1}));
    EXPECT_FALSE(a->sameGrid(*b));
    b->adoptChild(grid({0, 0.5f, 1}, {0, 1}, {0, 1}));
    EXPECT_TRUE(a->sameGrid(*b));
    EXPECT_EQ(a->children()[0]->parent(), a.get());

    // Same count, but the other child overlaps this one partly.
    auto c = cube();
    // This child spans 0.5 to 1.5 in x against 0 to 1 for the child of a, so the boxes share only
    // a part and cannot be paired.
    c->adoptChild(grid({0.5f, 0.75f, 1.5f}, {0, 1}, {0, 1}));
    EXPECT_FALSE(a->sameGrid(*c));
    // Same box, other lines.
    auto d = cube();
    d->adoptChild(grid({0, 0.25f, 1}, {0, 1}, {0, 1}));
    EXPECT_FALSE(a->sameGrid(*d));
}

TEST(GridQueries, AspectRatiosOverTheTree) {
    auto uniform = cube();
    for (int pair = 1; pair <= 6; ++pair) EXPECT_FLOAT_EQ(uniform->aspectRatio(pair), 1.0f) << pair;
    // Pair numbers outside 1 to 6 give the neutral ratio 1 instead of failing.
    EXPECT_FLOAT_EQ(uniform->aspectRatio(0), 1.0f);
    EXPECT_FLOAT_EQ(uniform->aspectRatio(7), 1.0f);

    // x cells of 2, y and z cells of 1.
    std::unique_ptr<PRJGrid> wide(grid({0, 2, 4}, {0, 1, 2}, {0, 1, 2}));
    // Pair 4 divides the largest x cell by the smallest y cell, here 2 / 1. Ratios below 1 are
    // returned as they are, as pair 2 shows.
    EXPECT_FLOAT_EQ(wide->aspectRatio(4), 2.0f);
    EXPECT_FLOAT_EQ(wide->aspectRatio(2), 0.5f);
    EXPECT_FLOAT_EQ(wide->maxAspectRatio(), 2.0f);
    // A child with thin z cells raises the (x, z) pair of the tree.
    wide->adoptChild(grid({0, 1}, {0, 1}, {0, 0.25f, 1}));
    // The child's x cell of 1 over its z cell of 0.25 gives 4, which beats the top grid's 2 / 1.
    EXPECT_FLOAT_EQ(wide->aspectRatio(3), 4.0f);
    EXPECT_FLOAT_EQ(wide->maxAspectRatio(), 4.0f);
}

TEST(GridQueries, WorstRatiosNameTheCellsAndTheGrid) {
    std::unique_ptr<PRJGrid> wide(grid({0, 2, 4}, {0, 1, 2}, {0, 1, 2}));
    PRJGrid* thin = grid({0, 1}, {0, 1}, {0, 0.25f, 1});
    // The id lets the result tell the child from the top grid, which reports id 0.
    thin->setGridId(1);
    wide->adoptChild(thin);
    // One entry for each of the six pairs; the slots do not follow the pair numbers, since pair 4
    // is in slot 0.
    IntervalRatio worst[6];
    wide->worstAspectRatios(worst);
    // Pair 4 (x over y) first: the top grid's 2-wide x cell over a unit y cell.
    EXPECT_FLOAT_EQ(worst[0].ratio(), 2.0f);
    EXPECT_EQ(worst[0].gridId(), 0);
    EXPECT_EQ(worst[0].firstLow().axis, 1u);
    EXPECT_FLOAT_EQ(worst[0].firstHigh().position - worst[0].firstLow().position, 2.0f);
    // Pair 3 (x over z), third: the child's thin z cell.
    EXPECT_FLOAT_EQ(worst[2].ratio(), 4.0f);
    EXPECT_EQ(worst[2].gridId(), 1);
    // The second cell of an entry is the divisor of the ratio, here the z cell from 0 to 0.25.
    EXPECT_FLOAT_EQ(worst[2].secondLow().position, 0.0f);
    EXPECT_FLOAT_EQ(worst[2].secondHigh().position, 0.25f);
}

TEST(GridQueries, AnAxisWithoutCellsGivesNoRatio) {
    // A single z position bounds no cell, so ratios with z have nothing to divide. They must still
    // come out finite, and x over y is unaffected.
    std::unique_ptr<PRJGrid> flat(grid({0, 1, 2}, {0, 1, 2}, {0}));
    for (int pair = 1; pair <= 6; ++pair) {
        const float r = flat->aspectRatio(pair);
        EXPECT_TRUE(std::isfinite(r)) << pair;
    }
    EXPECT_FLOAT_EQ(flat->aspectRatio(4), 1.0f);
    EXPECT_TRUE(std::isfinite(flat->maxAspectRatio()));
    // A grid without key points also falls back to 1.
    PRJGrid empty;
    EXPECT_FLOAT_EQ(empty.maxAspectRatio(), 1.0f);
}

TEST(GridQueries, InnerExtentsPassOverExtendedEnds) {
    // Both x ends are extended, so the inner part runs from 0 to 2, which are indices 2 to 4. The
    // y and z axes have no extension and count in full.
    std::unique_ptr<PRJGrid> g(grid({-1, -0.5f, 0, 1, 2, 2.5f, 3}, {0, 1}, {0, 2}, 1, 1));
    double low[3], size[3];
    g->innerMinCorner(low);
    g->innerSize(size);
    EXPECT_DOUBLE_EQ(low[0], 0);
    EXPECT_DOUBLE_EQ(size[0], 2);
    EXPECT_DOUBLE_EQ(size[2], 2);
    int x0 = -1, x1 = -1, z0 = -1, z1 = -1;
    // Null pointers leave out an axis the caller does not want.
    g->innerIndexRanges(&x0, &x1, nullptr, nullptr, &z0, &z1);
    EXPECT_EQ(x0, 2);
    EXPECT_EQ(x1, 4);
    EXPECT_EQ(z1, 1);
    QARDoubleBox inner;
    g->innerBox(inner);
    EXPECT_DOUBLE_EQ(inner.xmax, 2);
}

TEST(GridQueries, PlaneCutsOnlyThroughTheInside) {
    auto g = cube();
    // A plane cuts when corners of the box lie strictly on both sides of it. For normal (1, 1, 1)
    // through (1, 1, 1) the coordinate sum is 3 and the corners range from 0 to 9, so it cuts. For
    // normal (1, 1, 0) through the origin no corner is below the plane's 0, so touching the edge
    // does not count.
    struct Row {
        CGVector point, normal;
        bool cuts;
    } rows[] = {
        {{1.5, 0, 0}, {1, 0, 0}, true},
        {{0, 0, 0}, {1, 0, 0}, false},   // a face of the box
        {{3, 0, 0}, {1, 0, 0}, false},   // the opposite face
        {{5, 0, 0}, {1, 0, 0}, false},   // outside
        {{0, 0, 0}, {1, 1, 0}, false},   // through an edge only
        {{1, 1, 1}, {1, 1, 1}, true},
    };
    for (const Row& row : rows) EXPECT_EQ(g->planeCutsGrid(row.point, row.normal), row.cuts) << row.point.x;
}

TEST(GridQueries, SummarySheetTakesTheWorstRatioAndTheCellCount) {
    std::unique_ptr<PRJGrid> g(grid({0, 2, 4}, {0, 1, 2}, {0, 1, 2}));
    // The count is set by hand to match the 2 by 2 by 2 cells.
    g->setNumCells(8);
    qardata::SystemGridDataSet sheet;
    g->fillGridDataSet(&sheet);
    double ratio = 0, cells = 0;
    ASSERT_TRUE(sheet.getMaximumAspectRatio().getValue(ratio));
    ASSERT_TRUE(sheet.getTotalNoOfCells().getValue(cells));
    EXPECT_DOUBLE_EQ(ratio, 2.0);
    EXPECT_DOUBLE_EQ(cells, 8.0);
    // A null sheet is accepted and ignored.
    g->fillGridDataSet(nullptr);
}

TEST(GridQueries, CollectedParentsBeforeChildren) {
    auto top = cube();
    PRJGrid* first = grid({0, 1}, {0, 1}, {0, 1});
    PRJGrid* below = grid({0, 0.5f}, {0, 1}, {0, 1});
    PRJGrid* second = grid({2, 3}, {2, 3}, {2, 3});
    top->adoptChild(first);
    first->adoptChild(below);
    top->adoptChild(second);
    std::vector<PRJGrid*> all;
    top->collectGrids(all);
    // The order is depth first: below comes before second although it lies one level deeper.
    EXPECT_EQ(all, (std::vector<PRJGrid*>{top.get(), first, below, second}));
    EXPECT_EQ(top->countGridsInTree(), 4);
    EXPECT_EQ(axisListOf(top.get(), 2), top->axisList(2));
    EXPECT_EQ(axisListOf(nullptr, 2), nullptr);
}

TEST(GridQueries, PointsAndCellsByIndex) {
    auto g = cube();
    // These indices count from 0: x cell 0 has its centre at 0.5 and z cell 2 at 2.5.
    const int index[3] = {0, 1, 2};
    float centre[3], at[3];
    g->cellCentreAt(centre, index);
    g->pointAt(at, index);
    EXPECT_FLOAT_EQ(centre[0], 0.5f);
    EXPECT_FLOAT_EQ(centre[2], 2.5f);
    EXPECT_FLOAT_EQ(at[1], 1.0f);
    const float p[3] = {1.1f, 2.9f, 0.2f};
    int nearest[3], upper[3];
    g->nearestIndices(nearest, p);
    EXPECT_EQ(nearest[0], 1);
    EXPECT_EQ(nearest[1], 3);
    // The upper index is that of the line above the point, not the closest one: x = 1.1 gives 2
    // here but 1 from nearestIndices.
    g->upperIndices(upper, 1.1f, 2.9f, 0.2f);
    EXPECT_EQ(upper[0], 2);
    EXPECT_EQ(upper[2], 1);
    double c[3];
    // Here the cells are numbered from 1, unlike in cellCentreAt: y cell 2 spans 1 to 2, with its
    // centre at 1.5.
    g->cellCentrePoint(c, 1, 2, 3);
    EXPECT_DOUBLE_EQ(c[1], 1.5);
}

}  // namespace
