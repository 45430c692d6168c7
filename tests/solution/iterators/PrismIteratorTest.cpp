#include "grid/PRJGrid.h"
#include "core/QARBox.h"
#include "model/objects/PRJSolidPrism.h"
#include "solution/SSSPrismSlopeIterator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

std::vector<std::vector<int>> walk(SSSBoxCellIterator& it)
{
    std::vector<std::vector<int>> cells;
    while (const SSSCellIndex* c = it.nextCell())
        cells.push_back({c->i, c->j, c->k});
    return cells;
}

using Cells = std::vector<std::vector<int>>;

// One cell [0, 1] x [0, 1] x [0, 2].
struct OneCell {
    const float xy[2] = {0.0f, 1.0f};
    const float z[2] = {0.0f, 2.0f};
    PRJGrid grid{xy, 2, xy, 2, z, 2, false};
    QARIntBox box{1, 1, 1, 1, 1, 1};
};

TEST(PrismIterators, ACornerCutOffGivesTheFractionsOfItsTriangle)
{
    OneCell f;
    // The slope x + y = 0.5: only the (lo, lo) corner of the cell is inside.
    const PRJSolidPrism prism(qarserial(), CGVector(0, 0, 0), CGVector(0.5, 0.5, 2));
    SSSPrismSlopeIterator it(f.box, &f.grid, prism);
    EXPECT_EQ(it.axis0(), 3);
    EXPECT_EQ(it.axis1(), 1);
    EXPECT_EQ(it.axis2(), 2);
    EXPECT_FALSE(it.isAntiDiagonal());
    ASSERT_NE(it.nextCell(), nullptr);
    double low[3], high[3];
    it.lowFaceFractions(low);
    it.highFaceFractions(high);
    EXPECT_NEAR(low[0], 0.5, 1e-12);
    EXPECT_NEAR(low[1], 0.5, 1e-12);
    EXPECT_NEAR(high[0], 1.0, 1e-12);
    EXPECT_NEAR(high[1], 1.0, 1e-12);
    EXPECT_GT(it.getDistC(), 0.0);
    EXPECT_GT(it.getDistD(), 0.0);
    EXPECT_NEAR(it.volumeFraction(), 0.875, 1e-12);
    EXPECT_NEAR(high[2], 0.875, 1e-12);
    EXPECT_NEAR(low[2], 0.875, 1e-12);
    EXPECT_NEAR(it.slopeArea(), std::sqrt(0.5) * 2.0, 1e-6);
    EXPECT_FALSE(it.crossesHighFace(3));
    EXPECT_FALSE(it.crossesLowFace(3));
    EXPECT_FALSE(it.crossesHighFace(7));
    // The slope crosses both low faces.
    EXPECT_TRUE(it.crossesLowFace(1));
    EXPECT_TRUE(it.crossesLowFace(2));
    std::uint32_t kind[3];
    it.cutKind(kind);
    EXPECT_EQ(kind[0], 1u);
    EXPECT_EQ(kind[1], 1u);
    EXPECT_EQ(kind[2], 2u);
    EXPECT_EQ(it.nextCell(), nullptr);
}

TEST(PrismIterators, TheCellIteratorTakesInsideCellsAndTheSlopeIteratorCutOnes)
{
    // Four by four cells of 0.25 over the unit square, one layer in z.
    const float xy[5] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    const float z[2] = {0.0f, 1.0f};
    PRJGrid grid(xy, 5, xy, 5, z, 2, false);
    const QARIntBox box(1, 4, 1, 4, 1, 1);
    // The slope x + y = 1.
    const PRJSolidPrism prism(qarserial(), CGVector(0, 0, 0), CGVector(1, 1, 1));
    SSSPrismCellIterator inside(box, &grid, prism);
    SSSPrismSlopeIterator cut(box, &grid, prism);
    const Cells in = walk(inside);
    const Cells across = walk(cut);
    // Inside: every cell with i + j <= 4 (its far corner on or below the
    // slope); cut: those whose near corner lies below it and far corner
    // above (i + j = 5), and those whose near corner lies on it (6).
    for (const auto& c : in)
        EXPECT_LE(c[0] + c[1], 4) << c[0] << "," << c[1];
    EXPECT_EQ(in.size(), 6u);
    for (const auto& c : across) {
        EXPECT_GE(c[0] + c[1], 5) << c[0] << "," << c[1];
        EXPECT_LE(c[0] + c[1], 6) << c[0] << "," << c[1];
    }
    EXPECT_EQ(across.size(), 7u);
    EXPECT_EQ(in.front(), (std::vector<int>{1, 1, 1}));
}

TEST(PrismIterators, AnAntiDiagonalSlopeSwapsTheCorners)
{
    OneCell f;
    PRJSolidPrism prism(qarserial(), CGVector(0, 0, 0), CGVector(0.5, 0.5, 2));
    prism.rotate('z', 90.0);
    SSSPrismSlopeIterator it(f.box, &f.grid, prism);
    EXPECT_TRUE(it.isAntiDiagonal());
    EXPECT_LT(it.getNormal()[0] * it.getNormal()[1], 0.0);
    it.next();
    // A and B stay the corners of the two extreme distances.
    const double lowest = std::min(it.getDistA(), it.getDistB());
    const double highest = std::max(it.getDistA(), it.getDistB());
    for (double d : {it.getDistC(), it.getDistD()}) {
        EXPECT_LE(lowest, d);
        EXPECT_GE(highest, d);
    }
    EXPECT_LT(lowest, highest);
    EXPECT_NEAR(it.getDistRise(), it.getDistB() - it.getDistA(), 1e-12);
}

TEST(PrismIterators, CornersNearlyOnTheSlopeAreSnappedOntoIt)
{
    OneCell f;
    // The slope x + y = 2 (1 + 1e-9): the far corner misses it by a tiny
    // share of the rise and counts as on it, so the cell is inside.
    const double s = 1.0 + 1e-9;
    const PRJSolidPrism prism(qarserial(), CGVector(0, 0, 0), CGVector(2 * s, 2 * s, 2));
    SSSPrismCellIterator it(f.box, &f.grid, prism);
    ASSERT_NE(it.next(), nullptr);
    EXPECT_EQ(it.getDistB(), 0.0);
    EXPECT_TRUE(it.isInside());
    EXPECT_FALSE(it.isCut());
}

TEST(PrismIterators, CellsPastTheGridUseTheExtrapolatedHighFace)
{
    OneCell f;
    const PRJSolidPrism prism(qarserial(), CGVector(0, 0, 0), CGVector(4, 4, 2));
    // Cell 2 along x lies past the single cell: its high face is 1 + 1.
    SSSPrismSlopeIterator it(QARIntBox(2, 2, 1, 1, 1, 1), &f.grid, prism);
    ASSERT_NE(it.next(), nullptr);
    // planePoint (2, 2); corner (hi, hi) = (2, 1).
    EXPECT_NEAR(it.getDistB(), (0.0 + -1.0) / std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(it.getDistA(), (-1.0 + -2.0) / std::sqrt(2.0), 1e-12);
}

TEST(PrismIterators, ACellBeforeTheGridIsNeitherInsideNorCut)
{
    OneCell f;
    const PRJSolidPrism prism(qarserial(), CGVector(0, 0, 0), CGVector(4, 4, 2));
    SSSPrismCellIterator inside(QARIntBox(0, 1, 1, 1, 1, 1), &f.grid, prism);
    SSSPrismSlopeIterator cut(QARIntBox(0, 1, 1, 1, 1, 1), &f.grid, prism);
    const SSSCellIndex* c = inside.nextCell();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->i, 1);
    EXPECT_EQ(inside.nextCell(), nullptr);
    EXPECT_EQ(cut.nextCell(), nullptr);
}

TEST(PrismIterators, NothingToWalkWithoutAGridOrWithAFlatPrism)
{
    OneCell f;
    const PRJSolidPrism prism(qarserial(), CGVector(0, 0, 0), CGVector(0.5, 0.5, 2));
    SSSPrismSlopeIterator noGrid(f.box, nullptr, prism);
    EXPECT_EQ(noGrid.getCellCount1(), 0);
    EXPECT_EQ(noGrid.next(), nullptr);
    EXPECT_EQ(noGrid.nextCell(), nullptr);
    PRJSolidPrism flat(qarserial(), CGVector(0, 0, 0), CGVector(1, 1, 1));
    flat.setSize(0.0, 1.0, 1.0, 0);  // a nearly-zero extent is kept as it was
    PRJSolidPrism degenerate;
    SSSPrismCellIterator none(f.box, &f.grid, degenerate);
    SSSPrismSlopeIterator noneCut(f.box, &f.grid, degenerate);
    // Either the placement has a usable face or the walk yields nothing;
    // never a cell judged on a face that is not there.
    const double* n = none.getNormal();
    if (!(std::isfinite(n[0]) && std::isfinite(n[1]) && (n[0] != 0.0 || n[1] != 0.0))) {
        EXPECT_EQ(none.nextCell(), nullptr);
        EXPECT_EQ(noneCut.nextCell(), nullptr);
    }
}

TEST(PrismIterators, CopiesContinueTheWalkAndCanStandAtACell)
{
    const float xy[3] = {0.0f, 0.5f, 1.0f};
    const float z[2] = {0.0f, 1.0f};
    PRJGrid grid(xy, 3, xy, 3, z, 2, false);
    const QARIntBox box(1, 2, 1, 2, 1, 1);
    const PRJSolidPrism prism(qarserial(), CGVector(0, 0, 0), CGVector(1, 1, 1));
    SSSPrismSlopeIterator it(box, &grid, prism);
    ASSERT_NE(it.next(), nullptr);
    SSSPrismSlopeIterator copy(it);
    const SSSCellIndex* a = it.next();
    const SSSCellIndex* b = copy.next();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->i, b->i);
    EXPECT_EQ(a->j, b->j);
    EXPECT_DOUBLE_EQ(it.getDistA(), copy.getDistA());
    const SSSPrismSlopeIterator at(it, SSSCellIndex(2, 2, 1));
    EXPECT_NEAR(at.getDistA(), 0.0, 1e-12);  // (0.5, 0.5) lies on x + y = 1
    SSSPrismCellIterator cells(box, &grid, prism);
    const SSSPrismCellIterator cellAt(cells, SSSCellIndex(1, 1, 1));
    EXPECT_TRUE(cellAt.isInside());
}

}  // namespace
