/*
 * Exercises the two ways in which a sloping solid meets a project grid. The intersection call
 * fills three lists in the solid, one per grid axis, with the coordinates where grid lines pierce
 * the slope plane; if solid and grid do not meet, it returns false and leaves the lists empty. The
 * factory methods replace the caller's shared iterator with one over the solid's cells or its
 * slope, bound to that solid and the grid's cell counts, or with null if there is no grid.
 */
#include <gtest/gtest.h>

#include "grid/PRJGrid.h"
#include "model/objects/PRJSolidPrism.h"
#include "model/objects/PRJSolidTet.h"
#include "solution/SSSPrismSlopeIterator.h"
#include "solution/SSSTetSlopeIterator.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

const qarserial noSerial(0, 0, 0, 0);

std::unique_ptr<PRJGrid> gridOf(std::vector<float> x, std::vector<float> y, std::vector<float> z)
{
    return std::make_unique<PRJGrid>(x.data(), static_cast<unsigned>(x.size()), y.data(),
                                     static_cast<unsigned>(y.size()), z.data(), static_cast<unsigned>(z.size()),
                                     false);
}

TEST(TetCrossingsTest, EveryLineOverTheSolidMeetsTheSlopeWhereThePlaneSays)
{
    auto grid = gridOf({0.0f, 0.5f, 1.0f}, {0.0f, 0.5f, 1.0f}, {0.0f, 0.5f, 1.0f});
    PRJSolidTet tet(noSerial, CGVector(0, 0, 0), CGVector(1, 1, 1));
    ASSERT_TRUE(tet.computeGridIntersections(*grid));
    // The grid's index box of the solid holds cells 1 and 2 on each axis,
    // whose high faces are the lines at 0.5 and 1.
    const std::vector<double>& z = tet.getZLineCrossings();
    // Two lines in x times two in y. The plane is not clipped to the solid: the line at (1, 1)
    // meets it at 1 - 1 - 1 = -1, below the box, and still counts as a crossing.
    ASSERT_EQ(z.size(), 4u);
    // z = 1 - x - y along the z line at (x, y): j outer, i inner.
    EXPECT_NEAR(z[0], 0.0, 1e-12);
    EXPECT_NEAR(z[1], -0.5, 1e-12);
    EXPECT_NEAR(z[2], -0.5, 1e-12);
    EXPECT_NEAR(z[3], -1.0, 1e-12);
    ASSERT_EQ(tet.getXLineCrossings().size(), 4u);
    EXPECT_EQ(tet.getYLineCrossings().size(), 4u);
    EXPECT_NEAR(tet.getXLineCrossings()[1], -0.5, 1e-12); // y = 0.5, z = 1: x = 1 - y - z
}

TEST(TetCrossingsTest, ASingleGridLineAcrossTheSolidMissesEverywhere)
{
    auto grid = gridOf({0.0f, 0.5f, 1.0f}, {0.25f}, {0.0f, 0.5f, 1.0f});
    PRJSolidTet tet(noSerial, CGVector(0, 0, 0), CGVector(1, 1, 1));
    ASSERT_TRUE(tet.computeGridIntersections(*grid));
    // An empty list would let the loop pass without testing a value. The grid's only y coordinate
    // is 0.25, so the y lines have no length and get the miss marker, which is compared exactly.
    ASSERT_FALSE(tet.getYLineCrossings().empty());
    for (double v : tet.getYLineCrossings())
        EXPECT_EQ(v, -1e10);
}

TEST(TetCrossingsTest, ASolidOutsideTheGridIsRefusedWithEmptyLists)
{
    auto grid = gridOf({0.0f, 0.5f, 1.0f}, {0.0f, 0.5f, 1.0f}, {0.0f, 0.5f, 1.0f});
    PRJSolidTet inside(noSerial, CGVector(0, 0, 0), CGVector(1, 1, 1));
    // Fills the lists, so that the refusal of the empty grid further down also has to clear old
    // crossings.
    ASSERT_TRUE(inside.computeGridIntersections(*grid));
    PRJSolidTet before(noSerial, CGVector(-9, -9, -9), CGVector(1, 1, 1));
    EXPECT_FALSE(before.computeGridIntersections(*grid));
    EXPECT_TRUE(before.getXLineCrossings().empty());
    EXPECT_TRUE(before.getYLineCrossings().empty());
    EXPECT_TRUE(before.getZLineCrossings().empty());
    PRJGrid empty;
    EXPECT_FALSE(inside.computeGridIntersections(empty));
    EXPECT_TRUE(inside.getZLineCrossings().empty());
}

TEST(TetCrossingsTest, ASolidPartlyOutsideTheGridCrossesTheLinesItCovers)
{
    auto grid = gridOf({0.0f, 0.5f, 1.0f}, {0.0f, 0.5f, 1.0f}, {0.0f, 0.5f, 1.0f});
    PRJSolidTet tet(noSerial, CGVector(0.5, 0.5, 0.5), CGVector(2, 2, 2));
    ASSERT_TRUE(tet.computeGridIntersections(*grid));
    const std::vector<double>& z = tet.getZLineCrossings();
    // Only the last cell of each axis lies under the solid: one line per
    // axis, so every line has length zero and misses.
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0], -1e10);
    EXPECT_EQ(tet.getXLineCrossings().size(), 1u);
    EXPECT_EQ(tet.getYLineCrossings().size(), 1u);
}

TEST(SlopeIteratorFactoryTest, WithoutAProjectGridThereIsNoIterator)
{
    QARIntBox cells(0, 1, 0, 1, 0, 1);
    PRJSolidTet tet(noSerial, CGVector(0, 0, 0), CGVector(1, 1, 1));
    PRJSolidPrism prism(noSerial, CGVector(0, 0, 0), CGVector(1, 1, 1));
    // The pointer starts out set, so a null afterwards shows that the factory cleared it.
    std::shared_ptr<SSSBoxCellIterator> it = std::make_shared<SSSBoxCellIterator>(cells, 0, 0);
    tet.makeCellIterator(it, cells, nullptr);
    EXPECT_EQ(it, nullptr);
    it = std::make_shared<SSSBoxCellIterator>(cells, 0, 0);
    tet.makeSlopeIterator(it, cells, nullptr);
    EXPECT_EQ(it, nullptr);
    prism.makeCellIterator(it, cells, nullptr);
    EXPECT_EQ(it, nullptr);
    prism.makeSlopeIterator(it, cells, nullptr);
    EXPECT_EQ(it, nullptr);
}

TEST(SlopeIteratorFactoryTest, IteratorsTakeTheSolidsSlopeAndTheGridsCounts)
{
    // Three, four and two coordinates bound 2, 3 and 1 cells. The counts differ, so a swapped axis
    // would show.
    auto grid = gridOf({0.0f, 0.5f, 1.0f}, {0.0f, 0.25f, 0.5f, 1.0f}, {0.0f, 1.0f});
    QARIntBox cells(0, 1, 0, 2, 0, 0);
    PRJSolidTet tet(noSerial, CGVector(0, 0, 0), CGVector(1, 1, 1));
    std::shared_ptr<SSSBoxCellIterator> it;
    tet.makeSlopeIterator(it, cells, grid.get());
    // This pointer only borrows from the shared one: the next factory call replaces the iterator,
    // after which it must not be used.
    auto* slope = dynamic_cast<SSSTetSlopeIterator*>(it.get());
    ASSERT_NE(slope, nullptr);
    EXPECT_EQ(slope->getCellCount1(), 2);
    EXPECT_EQ(slope->getCellCount2(), 3);
    EXPECT_EQ(slope->getSolid(), &tet);
    EXPECT_TRUE(slope->tracesSlopeFace());
    EXPECT_NEAR(slope->getNormal()[0], 1.0 / std::sqrt(3.0), 1e-12);
    tet.makeCellIterator(it, cells, grid.get());
    auto* inside = dynamic_cast<SSSTetCellIterator*>(it.get());
    ASSERT_NE(inside, nullptr);
    EXPECT_FALSE(inside->tracesSlopeFace());

    PRJSolidPrism prism(noSerial, CGVector(0, 0, 0), CGVector(3, 4, 1));
    prism.makeSlopeIterator(it, cells, grid.get());
    auto* prismSlope = dynamic_cast<SSSPrismSlopeIterator*>(it.get());
    ASSERT_NE(prismSlope, nullptr);
    EXPECT_EQ(prismSlope->axis0(), 3);
    // The slope edge runs from (3, 0) to (0, 4) and is 5 long, so the normal is (4/5, 3/5, 0). The
    // plane point checked next is the middle of that edge, x = 3 / 2.
    EXPECT_NEAR(prismSlope->getNormal()[0], 0.8, 1e-12);
    EXPECT_NEAR(prismSlope->getPlanePoint()[0], 1.5, 1e-12);
    EXPECT_EQ(prismSlope->getPlanePoint()[2], 0.0);
    prism.makeCellIterator(it, cells, grid.get());
    EXPECT_NE(dynamic_cast<SSSPrismCellIterator*>(it.get()), nullptr);
}

} // namespace
