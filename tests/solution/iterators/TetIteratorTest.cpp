/*
 * Checks the walk over grid cells against the sloping plane of a tetrahedral solid. The cell
 * iterator stops at cells wholly on the solid's side, the slope iterator at cells the plane cuts,
 * where it also traces the cut polygon. Results describe the cell the iterator stands at, so a
 * test first calls nextCell() or builds a copy placed at a given cell. Expected areas and face
 * fractions are worked out by hand from the plane's equation, whereas the open volume fraction is
 * sampled and can differ a little from the exact one.
 */
#include "grid/PRJGrid.h"
#include "core/QARBox.h"
#include "model/objects/PRJSolidTet.h"
#include "solution/SSSTetSlopeIterator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// One unit cell; the solid's local z maps onto global z, so axis0 = z,
// axis1 = x and axis2 = y.
struct UnitCell {
    // grid reads lines while it is being initialised, and members are initialised in declaration
    // order, so lines must stay first.
    const float lines[2] = {0.0f, 1.0f};
    PRJGrid grid{lines, 2, lines, 2, lines, 2, false};
    QARIntBox box{1, 1, 1, 1, 1, 1};
};

std::vector<CGVector> cutPolygon(const SSSAbstTetSlopeIterator& it)
{
    return std::vector<CGVector>(it.getCutPoints(), it.getCutPoints() + it.getCutPointCount());
}

// Points are compared index by index, so the tracing order counts as well as the positions. The
// size check comes first because it leaves the helper before a shorter vector could be read past
// its end.
void expectPoints(const std::vector<CGVector>& got, const std::vector<CGVector>& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1e-12) << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-12) << i;
        EXPECT_NEAR(got[i].z, want[i].z, 1e-12) << i;
    }
}

TEST(TetIterators, EdgesAreFoundByTheirTwoFaces)
{
    EXPECT_EQ(edgeOfFaces(0, 4), 0);
    EXPECT_EQ(edgeOfFaces(4, 0), 0);
    EXPECT_EQ(edgeOfFaces(2, 5), 11);
    // Faces 0 and 1 lie opposite each other and share no edge; a face paired with itself and the
    // number 6, past the last face, give -1 as well.
    EXPECT_EQ(edgeOfFaces(0, 1), -1);
    EXPECT_EQ(edgeOfFaces(0, 0), -1);
    EXPECT_EQ(edgeOfFaces(6, 0), -1);
}

TEST(TetIterators, ACornerCutGivesATriangleAndSampledFractions)
{
    UnitCell f;
    // The plane x + y + z = 0.3, its normal along (1, 1, 1).
    const PRJSolidTet tet(qarserial(), CGVector(0, 0, 0), CGVector(0.3, 0.3, 0.3));
    SSSTetSlopeIterator it(f.box, &f.grid, &tet);
    EXPECT_EQ(it.axis0(), 3);
    EXPECT_EQ(it.axis1(), 1);
    ASSERT_NE(it.nextCell(), nullptr);
    expectPoints(cutPolygon(it), {{0, 0, 0.3}, {0.3, 0, 0}, {0, 0.3, 0}});
    // An equilateral triangle of side 0.3 * sqrt(2) has the area sqrt(3) / 4 * 0.18.
    EXPECT_NEAR(it.slopeArea(), std::sqrt(3.0) / 2 * 0.09, 1e-6);
    double high[3], low[3];
    it.highFaceFractions(high);
    it.lowFaceFractions(low);
    for (int a = 0; a < 3; ++a) {
        EXPECT_NEAR(high[a], 1.0, 1e-12) << a;
        // The cut takes a right triangle of 0.3 * 0.3 / 2 = 0.045 off each low face.
        EXPECT_NEAR(low[a], 0.955, 1e-9) << a;
    }
    // The exact corner volume is 0.3^3 / 6 = 0.0045; the sampled result takes off 0.004 instead,
    // as 4 points out of 1000 would.
    EXPECT_NEAR(it.getOpenFraction(), 0.996, 1e-9);
    EXPECT_NEAR(it.volumeFraction(), 0.996f, 1e-6);
    EXPECT_FALSE(it.isInside());
    EXPECT_FALSE(it.isOutside());
    EXPECT_FALSE(it.crossesHighFace(1));
    EXPECT_FALSE(it.crossesLowFace(2));
}

TEST(TetIterators, APlaneThroughTheMiddleGivesAHexagonInTracingOrder)
{
    UnitCell f;
    // The inverted solid's slope x + y + z = 2 scaled by 0.75: 1.5.
    const PRJSolidInvertedTet tet(qarserial(), CGVector(0, 0, 0), CGVector(0.75, 0.75, 0.75));
    SSSTetSlopeIterator it(f.box, &f.grid, &tet);
    ASSERT_NE(it.nextCell(), nullptr);
    expectPoints(cutPolygon(it),
                 {{1, 0, 0.5}, {0.5, 0, 1}, {0, 0.5, 1}, {0, 1, 0.5}, {0.5, 1, 0}, {1, 0.5, 0}});
    // A regular hexagon of side sqrt(0.5).
    EXPECT_NEAR(it.slopeArea(), 3 * std::sqrt(3.0) / 2 * 0.5, 1e-6);
    EXPECT_NEAR(it.getOpenFraction(), 0.5, 0.01);
}

TEST(TetIterators, CellsWhollyOnOneSideAreSortedByTheTwoIterators)
{
    // Four cells along x against the plane x + y + z = 1.5: two wholly on
    // the solid's side, one cut, one wholly open.
    const float x[5] = {-2.0f, -1.0f, 1.0f, 2.0f, 4.0f};
    const float yz[2] = {0.0f, 0.1f};
    PRJGrid grid(x, 5, yz, 2, yz, 2, false);
    const QARIntBox box(1, 4, 1, 1, 1, 1);
    // The solid's corner at x = -5 plus its extent of 6.5 puts the plane at 1.5. Over cells 1 to 4
    // the sum x + y + z spans -2 to -0.8, -1 to 1.2, 1 to 2.2 and 2 to 4.2, so only cell 3
    // straddles it.
    const PRJSolidTet tet(qarserial(), CGVector(-5, 0, 0), CGVector(6.5, 6.5, 6.5));
    SSSTetCellIterator inside(box, &grid, &tet);
    std::vector<int> in;
    while (const SSSCellIndex* c = inside.nextCell()) {
        in.push_back(c->i);
        EXPECT_EQ(inside.slopeArea(), 0.0f);  // the cell iterator never traces
        EXPECT_EQ(inside.getOpenFraction(), 0.0);
    }
    EXPECT_EQ(in, (std::vector<int>{1, 2}));
    SSSTetSlopeIterator cut(box, &grid, &tet);
    const SSSCellIndex* c = cut.nextCell();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->i, 3);
    EXPECT_GT(cut.slopeArea(), 0.0f);
    EXPECT_EQ(cut.nextCell(), nullptr);
    const SSSTetSlopeIterator open(cut, SSSCellIndex(4, 1, 1));
    EXPECT_EQ(open.getOpenFraction(), 1.0);
    EXPECT_EQ(open.getCutPointCount(), 0);
    EXPECT_TRUE(open.isOutside());
    double high[3];
    open.highFaceFractions(high);
    EXPECT_EQ(high[1], 1.0);
    const SSSTetSlopeIterator closed(cut, SSSCellIndex(1, 1, 1));
    closed.highFaceFractions(high);
    EXPECT_EQ(high[0], 0.0);
    EXPECT_TRUE(closed.isInside());
}

TEST(TetIterators, ACutCellThatIsNotTracedReportsNoSlopeFromAnotherCell)
{
    UnitCell f;
    const PRJSolidTet tet(qarserial(), CGVector(0, 0, 0), CGVector(0.3, 0.3, 0.3));
    SSSTetSlopeIterator it(f.box, &f.grid, &tet);
    // The walk must have traced a polygon first, otherwise a leftover area could not show up in
    // the copy.
    ASSERT_NE(it.nextCell(), nullptr);
    ASSERT_GT(it.slopeArea(), 0.0f);
    // A cell past the grid has no volume: open, and its area is its own.
    const SSSTetSlopeIterator past(it, SSSCellIndex(2, 1, 1));
    EXPECT_EQ(past.slopeArea(), 0.0f);
    EXPECT_EQ(past.getOpenFraction(), 1.0);
    EXPECT_TRUE(past.isOutside());
}

TEST(TetIterators, NothingToWalkWithoutAGridOrASolid)
{
    UnitCell f;
    const PRJSolidTet tet(qarserial(), CGVector(0, 0, 0), CGVector(0.3, 0.3, 0.3));
    SSSTetSlopeIterator noGrid(f.box, nullptr, &tet);
    EXPECT_EQ(noGrid.next(), nullptr);
    EXPECT_EQ(noGrid.nextCell(), nullptr);
    SSSTetCellIterator noSolid(f.box, &f.grid, nullptr);
    EXPECT_EQ(noSolid.next(), nullptr);
}

TEST(TetIterators, ASolidWithoutExtentHoldsNoCell)
{
    UnitCell f;
    const PRJSolidTet flat(qarserial(), CGVector(0, 0, 0), CGVector(0.5, 0.5, 0.0));
    SSSTetCellIterator inside(f.box, &f.grid, &flat);
    SSSTetSlopeIterator cut(f.box, &f.grid, &flat);
    EXPECT_EQ(inside.nextCell(), nullptr);
    EXPECT_EQ(cut.nextCell(), nullptr);
}

TEST(TetIterators, CopiesKeepWhetherTheyTrace)
{
    UnitCell f;
    const PRJSolidTet tet(qarserial(), CGVector(0, 0, 0), CGVector(0.3, 0.3, 0.3));
    SSSTetCellIterator cells(f.box, &f.grid, &tet);
    const SSSTetCellIterator at(cells, SSSCellIndex(1, 1, 1));
    EXPECT_FALSE(at.tracesSlopeFace());
    EXPECT_EQ(at.slopeArea(), 0.0f);
    // Placing a cell iterator at a cut cell still works out its open fraction; just the polygon
    // and its area are left out.
    EXPECT_NEAR(at.getOpenFraction(), 0.996, 1e-9);
    SSSTetSlopeIterator slope(f.box, &f.grid, &tet);
    const SSSTetSlopeIterator copy(slope);
    EXPECT_TRUE(copy.tracesSlopeFace());
}

}  // namespace
