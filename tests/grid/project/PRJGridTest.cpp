/*
 * Checks a grid made of three key-point lists, one per axis, and the tree that grids form as
 * parents and children. Small grids are built from literal line positions, children are given
 * their parent and then handed over with addChild, and queries on cells, boxes, counts and names
 * are compared with values worked out by hand. Two tests go through text files in the test binary
 * directory, which must be closed after writing before they are read back.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "grid/PRJGrid.h"
#include "grid/PRJGridList.h"
#include "io/SysFile.h"

namespace {

// The extension flag passed to the list is derived: it is set as soon as either end count is not
// zero.
PRJGridList listOf(std::vector<float> positions, unsigned axis, int low = 0, int high = 0)
{
    return PRJGridList(positions.data(), static_cast<int>(positions.size()), axis, low || high, low, high);
}

// A grid with the given lines along x, y and z.
std::unique_ptr<PRJGrid> gridOf(std::vector<float> x, std::vector<float> y, std::vector<float> z)
{
    return std::make_unique<PRJGrid>(PRJKeyPointList(listOf(x, 1), listOf(y, 2), listOf(z, 3)));
}

std::vector<float> evenly(float from, float to, int cells)
{
    std::vector<float> out;
    for (int i = 0; i <= cells; ++i)
        out.push_back(from + (to - from) * static_cast<float>(i) / static_cast<float>(cells));
    return out;
}

TEST(PRJGrid, CellCountsLeaveExtendedEndsOut)
{
    const std::vector<float> six = {0, 1, 2, 3, 4, 5};
    // Six lines make five cells. An extended end takes two cells off the inner count, so one such
    // end leaves 3 and two leave 1, while the full count stays 5.
    const struct {
        int low, high, inner;
    } rows[] = {{1, 1, 1}, {1, 0, 3}, {0, 1, 3}, {0, 0, 5}};
    for (const auto& r : rows) {
        PRJGrid grid(PRJKeyPointList(listOf(six, 1, r.low, r.high), listOf(six, 2), listOf(six, 3)));
        EXPECT_EQ(grid.numCellsX(false), r.inner) << r.low << r.high;
        EXPECT_EQ(grid.numCellsX(true), 5);
        EXPECT_EQ(grid.numCells(1), 5);
    }
    // A grid without key points answers zero to these queries, for valid and invalid axes alike.
    PRJGrid empty;
    EXPECT_EQ(empty.numCellsX(true), 0);
    EXPECT_EQ(empty.numCells(7), 0);
    EXPECT_EQ(empty.keyPoints(), nullptr);
    EXPECT_EQ(empty.position(0, 1), 0.0f);
}

TEST(PRJGrid, LinesCentresAndPoints)
{
    auto grid = gridOf({0, 1, 3}, {0, 2}, {-1, 0, 4});
    EXPECT_FLOAT_EQ(grid->position(2, 1), 3.0f);
    EXPECT_FLOAT_EQ(grid->positionBefore(2, 1), 1.0f);
    EXPECT_FLOAT_EQ(grid->cellCentre(2, 1), 2.0f);
    EXPECT_FLOAT_EQ(grid->cellCentreZ(1), -0.5f);
    EXPECT_FLOAT_EQ(grid->positionY(1), 2.0f);
    // The argument order is line index, then axis. Axis 0 doesn't exist and gives 0, whereas
    // numCells falls back to x.
    EXPECT_EQ(grid->position(1, 0), 0.0f);
    EXPECT_EQ(grid->numCells(9), 2); // any other axis: x
    float p[3] = {9, 9, 9};
    grid->point(p, 1, 1, 2);
    EXPECT_FLOAT_EQ(p[0], 1.0f);
    EXPECT_FLOAT_EQ(p[1], 2.0f);
    EXPECT_FLOAT_EQ(p[2], 4.0f);
    float at = 0;
    // The second argument receives the lower line of the cell found: the widest x cell runs from 1
    // to 3, so it becomes 1.
    EXPECT_FLOAT_EQ(grid->maxCellSize(1, at), 2.0f);
    EXPECT_FLOAT_EQ(at, 1.0f);
    EXPECT_FLOAT_EQ(grid->minCellSize(3, at), 1.0f);
    EXPECT_FLOAT_EQ(at, -1.0f);
    EXPECT_EQ(grid->minCellSize(4, at), 0.0f);
    // The 7 put in beforehand has to vanish, since the call replaces the vector's contents instead
    // of appending.
    std::vector<float> inner = {7};
    grid->innerPositions(1, inner);
    EXPECT_EQ(inner, (std::vector<float>{0, 1, 3}));
}

TEST(PRJGrid, BoxesOfCells)
{
    auto grid = gridOf(evenly(0, 4, 4), evenly(0, 4, 4), evenly(0, 4, 4));
    QARIntBox cells;
    grid->cellBox(cells, QARDoubleBox(0.6, 2.6, 0, 4, 1, 2));
    // Lines 1 to 3, the nearest to the box's faces.
    EXPECT_EQ(cells.xmin, 1);
    EXPECT_EQ(cells.xmax, 3);
    EXPECT_EQ(cells.ymin, 0);
    EXPECT_EQ(cells.ymax, 4);
    QARDoubleBox snapped;
    grid->snapBox(snapped, QARDoubleBox(0.6, 2.4, 0, 4, 1, 2));
    EXPECT_EQ(snapped, QARDoubleBox(1, 2, 0, 4, 1, 2));
    // A flat box keeps its thin axis on the nearest line.
    QARIntBox flat;
    grid->indexBox(flat, QARDoubleBox(1, 3, 2.2, 2.2, 0, 4, 1, 2), 0);
    EXPECT_EQ(flat.ymin, 2);
    EXPECT_EQ(flat.ymax, 2);
    EXPECT_EQ(flat.collapsed, 1u);
    QARDoubleBox extent;
    grid->box(extent);
    EXPECT_EQ(extent, QARDoubleBox(0, 4, 0, 4, 0, 4));
}

TEST(PRJGrid, ContainsCoordinateWithRelativeTolerance)
{
    auto grid = gridOf({0, 1000}, {0, 1}, {0, 1});
    // At 1000 the first value lies about 0.0001 beyond the last line and the second about 0.001,
    // so the accepted slack falls between the two. An absolute tolerance fit for a unit grid would
    // be lost in float rounding at this size.
    EXPECT_TRUE(grid->containsCoordinate(1, 1000.0f * (1 + 1e-7f)));
    EXPECT_FALSE(grid->containsCoordinate(1, 1000.0f * (1 + 1e-6f)));
    EXPECT_FALSE(grid->containsCoordinate(4, 0.5f));
}

// Only the child learns of its parent here; the parent knows nothing of it until the caller passes
// it to addChild. Until then the unique_ptr owns the child.
std::unique_ptr<PRJGrid> childOver(std::vector<float> x, std::vector<float> y, std::vector<float> z, PRJGrid& parent,
                                   int id)
{
    auto child = gridOf(x, y, z);
    child->setParent(&parent);
    child->setGridId(id);
    return child;
}

TEST(PRJGrid, CellCountOfTheTree)
{
    auto top = gridOf(evenly(0, 10, 10), evenly(0, 10, 10), evenly(0, 10, 10));
    EXPECT_EQ(top->countCells(), 1000u);
    // A child over 2 x 3 x 4 parent cells holding 10 x 10 x 10 cells.
    auto child = childOver(evenly(2, 4, 10), evenly(0, 3, 10), evenly(5, 9, 10), *top, 1);
    auto grandChild = childOver(evenly(2, 3, 2), evenly(0, 1, 2), evenly(5, 6, 2), *child, 2);
    // The release() calls below empty the unique_ptrs, so this raw pointer is the way to reach the
    // child afterwards.
    PRJGrid* c = child.get();
    c->addChild(grandChild.release());
    top->addChild(child.release());
    top->addChild(new PRJGrid()); // no key points: ignored
    // The grand child covers the child's lines nearest to its box: 5 x 3
    // x 2 cells (a tie goes to the lower line).
    EXPECT_EQ(c->countCells(), 1000u - 30u + 8u);
    // The child covers 2 x 3 x 4 = 24 cells of the top grid and brings in its whole subtree of
    // 978, which gives 1954.
    EXPECT_EQ(top->countCells(), 1000u - 24u + 978u);
    EXPECT_EQ(top->numCellsStored(), 1954);
    EXPECT_EQ(c->numCellsStored(), 978);
}

TEST(PRJGrid, CellCountStopsAtItsBound)
{
    // 2000 cubed is 8,000,000,000, above the 4,294,967,295 a 32-bit count can hold. The count must
    // saturate there; wrapped round it would look like a plausible smaller number.
    auto huge = gridOf(evenly(0, 1, 2000), evenly(0, 1, 2000), evenly(0, 1, 2000));
    EXPECT_EQ(huge->countCells(), UINT32_MAX);
}

TEST(PRJGrid, TreeQueries)
{
    auto top = gridOf(evenly(0, 10, 10), evenly(0, 10, 10), evenly(0, 10, 10));
    EXPECT_EQ(top->gridForSolution(), top.get());
    EXPECT_EQ(top->topGrid(), top.get());
    auto child = childOver(evenly(2, 4, 4), evenly(2, 4, 4), evenly(2, 4, 4), *top, 1);
    child->setName("inner");
    PRJGrid* c = child.get();
    top->addChild(child.release());
    // Only the top grid offers itself for the solution here; a child answers null.
    EXPECT_EQ(c->gridForSolution(), nullptr);
    EXPECT_EQ(c->topGrid(), top.get());
    EXPECT_EQ(top->findByName("inner"), c);
    EXPECT_EQ(top->findByName("gridzero"), nullptr);
    EXPECT_TRUE(c->liesWithin(top.get()));
    EXPECT_FALSE(top->liesWithin(c));

    const float inside[3] = {3, 3, 3};
    const float outside[3] = {30, 3, 3};
    // The point lies in both grids and the deeper one wins. At x = 30 it is outside the top grid
    // too, so no grid is found.
    EXPECT_EQ(top->findGridAt(inside), c);
    EXPECT_EQ(top->findGridAt(outside), nullptr);

    EXPECT_EQ(top->findChildFor(QARDoubleBox(2.5, 3.5, 2.5, 3.5, 2.5, 3.5), 0), c);
    // A box reaching out of the child is held by the cells nearest to it.
    EXPECT_EQ(top->findChildFor(QARDoubleBox(1, 3, 2.5, 3.5, 2.5, 3.5), 0), c);
    EXPECT_EQ(top->findChildFor(QARDoubleBox(6, 7, 6, 7, 6, 7), 0), nullptr);
    EXPECT_FALSE(top->boxCutsTree(QARDoubleBox(6, 7, 6, 7, 6, 7)));
    EXPECT_FALSE(c->holdsCellsOf(QARDoubleBox(6, 7, 6, 7, 6, 7), 0));
    EXPECT_TRUE(c->holdsInterior(QARDoubleBox(2.5, 3.5, 2.5, 3.5, 2.5, 3.5)));

    std::vector<GeomGridInterface*> covering;
    // The result 0 doesn't mean that nothing was found, as the vector is filled all the same.
    EXPECT_EQ(top->gridsCovering(QARDoubleBox(1, 3, 2.5, 3.5, 2.5, 3.5), 0, covering), 0);
    ASSERT_FALSE(covering.empty());

    QARIntBox centre(1, 1, 1, 1, 1, 1);
    EXPECT_EQ(top->hasCentreCell(), 0);
    top->setCentreCell(centre);
    QARIntBox back;
    EXPECT_EQ(top->centreCell(back), centre);
    EXPECT_EQ(top->hasCentreCell(), 1);
    EXPECT_THROW(top->notImplemented(), const char*);
}

TEST(PRJGrid, DeactivationSparesGridsReadAsTheyAre)
{
    const std::string path = std::string(QARCORE_TEST_BINARY_DIR) + "/deactivate.txt";
    auto source = gridOf({0, 1, 2}, {0, 1, 2}, {0, 1, 2});
    {
        // This scope closes and destroys the writer before the same path is opened for reading.
        SysFile out(path.c_str());
        out.open(1, 1);
        ASSERT_TRUE(source->writeGridFile(out));
        out.close();
    }
    SysFile in(path.c_str());
    in.open(0, 1);
    // Built from a file with 1 as the second argument, this grid keeps its own lines active. Its
    // child, built in memory, does lose its middle x line when the axis is deactivated through the
    // parent.
    PRJGrid read(in, 1, nullptr);
    in.close();
    auto child = gridOf({0.5f, 1, 1.5f}, {0, 1, 2}, {0, 1, 2});
    PRJGrid* c = child.get();
    read.addChild(child.release());
    read.deactivateAxis(1);
    EXPECT_EQ(read.axisList(1)->isActive(1), 1);
    EXPECT_EQ(c->axisList(1)->isActive(1), 0);
    const float at = 1.0f;
    read.deactivateKeyPoint(2, &at);
    EXPECT_EQ(read.axisList(2)->isActive(1), 1);
}

TEST(PRJGrid, GridFileTreeWithChildrenAndUnlocalizedGrid)
{
    // A section holds two lines, at 0 and 4. The flagged form has an extra leading row and puts
    // its lines at 1 and 2.
    const std::string section = "2\n1e-6\n0\n4\nFT 0 a\nFT 4 b\n";
    const std::string flagged = "0 0\n2\n1e-6\n1\n2\nFT 1 c\nFT 2 d\n";
    const std::string path = std::string(QARCORE_TEST_BINARY_DIR) + "/tree.txt";
    {
        std::ofstream out(path, std::ios::binary);
        // Order matters: three axis sections, the child count, the child's three flagged sections
        // and its own child count of 0, then a 1 announcing the unlocalized grid and its three
        // sections.
        out << section << section << section << "1\n" << flagged << flagged << flagged << "0\n"
            << "1\n" << section << section << section;
    }
    SysFile in(path.c_str());
    in.open(0, 1);
    PRJGrid top(in, 0, nullptr);
    in.close();
    ASSERT_EQ(top.numChildren(), 1);
    const PRJGrid* child = top.children().front();
    EXPECT_EQ(child->parent(), &top);
    EXPECT_EQ(child->getPointSelection(), 1u);
    EXPECT_FLOAT_EQ(const_cast<PRJGrid*>(child)->position(0, 2), 1.0f);
    ASSERT_NE(top.unlocalizedGrid(), nullptr);
    EXPECT_EQ(top.unlocalizedGrid()->numChildren(), 0);
    // One cell, less the one the child covers, plus the child's own.
    EXPECT_EQ(top.numCellsStored(), 1);

    // Missing lines at the end read as no children and no unlocalized grid.
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        // The child count promises far more than the file holds, so reading has to stop at the end
        // of the data rather than trust the number.
        out << section << section << section << "999999999\n";
    }
    SysFile again(path.c_str());
    again.open(0, 1);
    PRJGrid shortTree(again, 0, nullptr);
    again.close();
    EXPECT_LE(shortTree.numChildren(), 1);
    EXPECT_EQ(shortTree.unlocalizedGrid(), nullptr);
}

TEST(PRJGrid, DumpsNameTheAxes)
{
    auto grid = gridOf({0, 1}, {0, 2}, {0, 3});
    std::ostringstream out;
    out << *grid;
    // The whole text is compared, including the blank before the line break.
    EXPECT_EQ(out.str(), "[X : entries=2 first=0 last=1] [Y : entries=2 first=0 last=2] [Z : entries=2 first=0 last=3] \n");
}

} // namespace
