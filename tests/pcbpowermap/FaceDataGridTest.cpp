/*
 * Checks that the marked cells of a grid are turned into closed outlines with the right corners,
 * perimeter and signed area. Most tests go through one helper, which marks the cells, extracts the
 * outlines and confirms that the walk used up the face counters. The last tests work on the grid
 * and its containers directly, covering refused cells, index mapping and counters that form no
 * closed path.
 */
#include "pcbpowermap/FaceDataGrid.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using zr::face_data_grid;
using zr::grid_node;
using zr::outline;

// Cells are written row first, while the expected points below are written column first, so cell
// {2, 3} has its first corner at {3, 2}.
struct Cell {
    std::uint64_t row;
    std::uint64_t column;
};

// The default cell sizes differ, 1 and 10, so the perimeter shows how many edges ran in each
// direction. A swap of the two sizes would change the sum.
std::vector<outline> trace(std::uint64_t rows, std::uint64_t columns, const std::vector<Cell>& cells,
                           float dx = 1.0f, float dy = 10.0f)
{
    face_data_grid g;
    g.resize(rows, columns);
    g.setDx(dx);
    g.setDy(dy);
    for (const Cell& c : cells)
        EXPECT_TRUE(g.markCell(c.row, c.column));
    std::vector<outline> out;
    g.extractOutlines(out);
    // Every counter walked is left at 0.
    for (std::uint64_t k = 0; k < g.yFaces().getCount(); ++k)
        EXPECT_EQ(g.yFaces().getData()[k], 0);
    for (std::uint64_t k = 0; k < g.xFaces().getCount(); ++k)
        EXPECT_EQ(g.xFaces().getData()[k], 0);
    return out;
}

// Points as (column, row) pairs.
std::vector<std::pair<int, int>> pointsOf(const outline& o)
{
    std::vector<std::pair<int, int>> p;
    for (const grid_node& n : o.points)
        p.emplace_back(static_cast<int>(n.column), static_cast<int>(n.row));
    return p;
}

using Points = std::vector<std::pair<int, int>>;

TEST(FaceDataGrid, ASingleCellTracesItsFourCorners)
{
    const auto out = trace(4, 5, {{2, 3}});
    ASSERT_EQ(out.size(), 1u);
    // The first point is repeated at the end to close the outline, so four corners give five
    // points.
    EXPECT_EQ(pointsOf(out[0]), (Points{{3, 2}, {4, 2}, {4, 3}, {3, 3}, {3, 2}}));
    EXPECT_FLOAT_EQ(out[0].perimeter, 2 * 1.0f + 2 * 10.0f);
    // The area is counted in cells and doubled, which keeps it an integer; the cell sizes 1 and 10
    // do not enter it.
    EXPECT_EQ(out[0].twiceArea, 2);
}

TEST(FaceDataGrid, CollinearEdgesFormOneRun)
{
    const auto out = trace(1, 3, {{0, 0}, {0, 1}, {0, 2}});
    ASSERT_EQ(out.size(), 1u);
    // The faces between neighbouring cells disappear, and nodes in the middle of a straight side,
    // such as (1, 0), are not reported.
    EXPECT_EQ(pointsOf(out[0]), (Points{{0, 0}, {3, 0}, {3, 1}, {0, 1}, {0, 0}}));
    EXPECT_FLOAT_EQ(out[0].perimeter, 6 * 1.0f + 2 * 10.0f);
    EXPECT_EQ(out[0].twiceArea, 6);
}

TEST(FaceDataGrid, AHoleComesAfterItsOuterBoundaryWithNegativeArea)
{
    // All cells of a 3 by 3 block except the middle one.
    std::vector<Cell> ring;
    for (std::uint64_t r = 0; r < 3; ++r)
        for (std::uint64_t c = 0; c < 3; ++c)
            if (r != 1 || c != 1)
                ring.push_back({r, c});
    const auto out = trace(3, 3, ring);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(pointsOf(out[0]), (Points{{0, 0}, {3, 0}, {3, 3}, {0, 3}, {0, 0}}));
    EXPECT_EQ(out[0].twiceArea, 18);
    // The hole starts towards smaller columns, opposite to the outer boundary, which makes its
    // area negative. The two values add up to 18 - 2 = 16, twice the eight marked cells.
    EXPECT_EQ(pointsOf(out[1]), (Points{{2, 1}, {1, 1}, {1, 2}, {2, 2}, {2, 1}}));
    EXPECT_EQ(out[1].twiceArea, -2);
    EXPECT_FLOAT_EQ(out[1].perimeter, 2 * 1.0f + 2 * 10.0f);
}

TEST(FaceDataGrid, RegionsTouchingAtACornerComeOutAsOneOutline)
{
    const auto out = trace(2, 2, {{0, 0}, {1, 1}});
    ASSERT_EQ(out.size(), 1u);
    // Node (1, 1) is shared by both cells and is passed twice, so the walk crosses from one cell
    // to the other and back in one outline.
    EXPECT_EQ(pointsOf(out[0]), (Points{{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}, {0, 1}, {0, 0}}));
    EXPECT_EQ(out[0].twiceArea, 4);
}

TEST(FaceDataGrid, SeparateRegionsComeInTheOrderOfTheirFirstEdge)
{
    // The cell in row 2 is marked first, yet the outline from row 0 comes first, so the order
    // follows the grid and not the marking.
    const auto out = trace(3, 4, {{2, 0}, {0, 3}});
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].points.front(), (grid_node{3, 0}));
    EXPECT_EQ(out[1].points.front(), (grid_node{0, 2}));
}

TEST(FaceDataGrid, NoMarkedCellGivesNoOutline)
{
    EXPECT_TRUE(trace(3, 3, {}).empty());
}

TEST(FaceDataGrid, AZeroCellSizeCountsOnlyTheOtherDirection)
{
    const auto out = trace(1, 3, {{0, 0}, {0, 1}, {0, 2}}, 0.0f, 10.0f);
    ASSERT_EQ(out.size(), 1u);
    // The six edges along the columns have length 0; the two sides of 10 remain.
    EXPECT_FLOAT_EQ(out[0].perimeter, 20.0f);
}

TEST(FaceDataGrid, CellsOutsideTheGridOrMarkedTwiceAreRefused)
{
    face_data_grid g;
    g.resize(2, 3);
    EXPECT_FALSE(g.markCell(2, 0));
    EXPECT_FALSE(g.markCell(0, 3));
    EXPECT_TRUE(g.markCell(1, 2));
    EXPECT_FALSE(g.markCell(1, 2));
    // The refused second marking leaves the first mark in place.
    EXPECT_TRUE(g.isMarked(1, 2));
    // A resize forgets the marks.
    g.resize(2, 3);
    EXPECT_FALSE(g.isMarked(1, 2));
    EXPECT_TRUE(g.markCell(1, 2));
}

TEST(FaceDataGrid, ContainersMapIndicesBothWays)
{
    zr::face_data_container_T<zr::row_major> r(2, 3);
    zr::face_data_container_T<zr::col_major> c(2, 3);
    // A 2 by 3 grid has 3 x 4 nodes, and one extra element comes before them, so linear indices
    // start at 1.
    EXPECT_EQ(r.getCount(), 1u + 3 * 4);
    EXPECT_EQ(r.linearIndex(1, 2), 1u + 4 + 2);
    // Column-major order steps by the three node rows: 1 + 1 + 2 x 3 = 8, where row-major order
    // gives 1 + 4 + 2 = 7.
    EXPECT_EQ(c.linearIndex(1, 2), 1u + 1 + 2 * 3);
    for (std::uint64_t i = 0; i < 3; ++i)
        for (std::uint64_t j = 0; j < 4; ++j) {
            // 9 is outside both index ranges, so an output that was never written would be
            // noticed.
            std::uint64_t a = 9, b = 9;
            r.indicesOf(r.linearIndex(i, j), a, b);
            EXPECT_EQ(std::make_pair(a, b), std::make_pair(i, j));
            c.indicesOf(c.linearIndex(i, j), a, b);
            EXPECT_EQ(std::make_pair(a, b), std::make_pair(i, j));
        }
    r.clear();
    EXPECT_EQ(r.getCount(), 0u);
    EXPECT_EQ(r.getData(), nullptr);
}

TEST(FaceDataGrid, CountersThatDoNotCloseAreAnErrorNotALoop)
{
    face_data_grid g;
    g.resize(2, 2);
    g.yFaces().elementAt(0, 0) = 1;  // an edge that belongs to no cell
    std::vector<outline> out;
    // From this lone edge the walk finds no way back to its start, so it must stop with an
    // exception.
    EXPECT_THROW(g.extractOutlines(out), std::logic_error);
}

}  // namespace
