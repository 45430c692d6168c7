/*
 * Checks the in-memory model without any file: how a net stores layers in slots, measures them,
 * joins vias to them and prints itself. Inputs are inches and stored lengths are metres. Layers
 * start as heights from the bottom; measureLayers turns them into depths from the top and reverses
 * the slots, so names and offsets must be looked up differently before and after it. Power matters
 * to the measuring, because unpowered layers don't count towards the smallest z size.
 */
#include "pcbpowermap/Net.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <sstream>

namespace {

using zr::kInch;

// Marks a layer as powered through its only way in.
void power(zr::layer& l, std::int64_t row = 0, std::int64_t column = 0)
{
    std::vector<zr::power_triplet> t{{row, column, 1.0}};
    l.setPowerRows(t, 4, 4);
}

// One inch is 0.0254 m, so 10 in becomes 0.254 m and 1.6 in becomes 0.04064 m. Until power rows
// are set the matrix has no rows at all.
TEST(NetModel, ALayerTakesInchesAndStoresMetres)
{
    zr::layer l("L", 10.0f, 1.6f);
    EXPECT_FLOAT_EQ(l.getOffset(), 0.254f);
    EXPECT_FLOAT_EQ(l.getThickness(), 0.04064f);
    EXPECT_FALSE(l.hasPower());
    EXPECT_EQ(l.getPowerMatrix().size1(), 0u);
}

// The stack is 0.0025 m high. A depth is that total less the layer's upper face: 0.0025 - 0.0025 =
// 0 for "high" and 0.0025 - 0.0005 = 0.002 for "low". layerAt follows the reversed slots, while
// getLayer counts powered layers from the other end and gives null past the last one.
TEST(NetModel, MeasuringTurnsHeightsIntoDepthsAndFindsTheThinnest)
{
    zr::net n("N");
    n.setLayerCount(2);
    // 0 and 0.002 m up, 0.0005 m thick each (given in inches).
    n.setLayer(0, "low", 0.0f, 0.0005f / kInch);
    n.setLayer(1, "high", 0.002f / kInch, 0.0005f / kInch);
    power(*n.layerAt(0));
    power(*n.layerAt(1));
    n.measureLayers();
    EXPECT_NEAR(n.getMinZSize(), 0.0005f, 1e-9);
    EXPECT_EQ(n.layerAt(0)->getName(), "high");
    EXPECT_NEAR(n.layerAt(0)->getOffset(), 0.0f, 1e-9);
    EXPECT_NEAR(n.layerAt(1)->getOffset(), 0.002f, 1e-9);
    // Counting powered layers from the top after the reversal.
    EXPECT_EQ(n.getLayer(0)->getName(), "low");
    EXPECT_EQ(n.getLayer(1)->getName(), "high");
    EXPECT_EQ(n.getLayer(2), nullptr);
}

// "a" ends at 1.0 in and "b" starts at 1.5 in, so the 0.5 in gap beats both thicknesses of 1 in.
// The 0.1 in layer between them would win if unpowered layers were counted. Its own depth becomes
// 2.5 - 1.1 = 1.4 in.
TEST(NetModel, TheGapBetweenPoweredLayersCanBeTheThinnest)
{
    zr::net n("N");
    n.setLayerCount(3);
    n.setLayer(0, "a", 0.0f, 1.0f);
    n.setLayer(1, "unpowered", 1.0f, 0.1f);  // leaves the minima alone
    n.setLayer(2, "b", 1.5f, 1.0f);
    power(*n.layerAt(0));
    power(*n.layerAt(2));
    n.measureLayers();
    EXPECT_FLOAT_EQ(n.getMinZSize(), 0.5f * kInch);
    EXPECT_FLOAT_EQ(n.getTotalThickness(), 2.5f * kInch);
    // The unpowered layer is re-measured too and skipped by getLayer.
    EXPECT_FLOAT_EQ(n.layerAt(1)->getOffset(), 2.5f * kInch - 1.1f * kInch);
    EXPECT_EQ(n.getLayer(1)->getName(), "b");
}

// With no powered layer to measure, the minimum keeps its starting value of 100, so callers can't
// take it for a real thickness.
TEST(NetModel, ANetWithoutPowerHasTheDefaultMinimum)
{
    zr::net n("N");
    n.setLayerCount(1);
    n.setLayer(0, "a", 0.0f, 1.0f);
    n.measureLayers();
    EXPECT_FLOAT_EQ(n.getMinZSize(), 100.0f);
    EXPECT_EQ(n.getLayer(0), nullptr);
    EXPECT_EQ(n.layerAt(1), nullptr);
}

// setLayerCount makes empty slots, and setLayer fills or replaces one. An index outside the slots
// gives false and no exception, and a via needs a layer in both of its slots.
TEST(NetModel, SlotsAreMadeReplacedAndDropped)
{
    zr::net n("N");
    n.setLayerCount(2);
    EXPECT_EQ(n.numLayers(), 2);
    EXPECT_EQ(n.layerAt(0), nullptr);
    EXPECT_TRUE(n.setLayer(0, "first", 0, 1));
    EXPECT_TRUE(n.setLayer(0, "second", 0, 1));
    EXPECT_EQ(n.layerAt(0)->getName(), "second");
    EXPECT_FALSE(n.setLayer(2, "outside", 0, 1));
    EXPECT_FALSE(n.setLayer(-1, "outside", 0, 1));
    EXPECT_FALSE(n.addVia(0, 1, 0, 0, 1, 0, 0));  // slot 1 is empty
    n.setLayer(1, "other", 1, 1);
    EXPECT_TRUE(n.addVia(0, 1, 0, 0, 1, 0, 0));
    EXPECT_EQ(n.getVias().size(), 1u);
    // A slot given a new layer: the via joins the new one, not a deleted record.
    n.setLayer(1, "replacement", 1, 1);
    EXPECT_EQ(n.getVias().front()->getEndLayer(), n.layerAt(1));
    // Runs after the replacement, so a via still pointing at the deleted layer would be read here.
    n.computeViaBoxes();
    n.setLayerCount(0);
    EXPECT_EQ(n.numLayers(), 0);
    // Vias refer to layers, so dropping the slots has to drop the vias too.
    EXPECT_TRUE(n.getVias().empty());
    EXPECT_THROW(n.setLayerCount(-1), std::length_error);
    EXPECT_FLOAT_EQ(n.getTotalThickness(), 0.0f);
}

// The three grids cover dx smaller (0.1 against 0.2, giving 0.05 in), both equal, and dy smaller.
TEST(NetModel, HalfTheSmallerCellSize)
{
    zr::net n("N");
    n.setGrid(1, 2, 0.1f, 0.2f, 3, 4);
    EXPECT_FLOAT_EQ(n.getHalfMinCellSize(), 0.05f * kInch);
    EXPECT_FLOAT_EQ(n.getXOffset(), kInch);
    EXPECT_FLOAT_EQ(n.getYOffset(), 2 * kInch);
    EXPECT_EQ(n.getNy(), 4u);
    n.setGrid(0, 0, 0.3f, 0.3f, 1, 1);
    EXPECT_FLOAT_EQ(n.getHalfMinCellSize(), 0.5f * n.getDy());
    n.setGrid(0, 0, 0.3f, 0.2f, 1, 1);
    EXPECT_FLOAT_EQ(n.getHalfMinCellSize(), 0.5f * n.getDy());
}

// print has to work with default number formatting whatever the stream was set to, and then put
// the caller's settings back. So 2.5 appears plainly inside the summary, and the 0.5 written
// afterwards is still 5.00e-01.
TEST(NetModel, TheSummaryCountsTheVias)
{
    zr::net n("VCC");
    n.setLayerCount(1);
    n.setLayer(0, "a", 0, 1);
    for (int i = 0; i < 3; ++i)
        n.addVia(0, 0, 0, 0, 1, 0, 0);
    n.setTotalPower(2.5f);
    std::ostringstream out;
    out << std::scientific << std::setprecision(2);  // left so by an earlier writer
    n.print(out);
    out << 0.5;
    EXPECT_EQ(out.str(),
              "Net : name=VCC x_offset=0 y_offset=0 dx=0 dy=0 nx=0 ny=0 fTotalPower=2.5\nNumber of vias [3]\n5.00e-01");
}

struct ViaCase {
    float diameter;
    float wall;
    bool filled;
};

class ViaFilled : public ::testing::TestWithParam<ViaCase> {};

// A via counts as filled when its diameter equals twice its wall, as with 0.02 and 0.01 or with 0
// and 0. A wall of 0.005 leaves an inner diameter of 0.02 - 0.01 = 0.01 in.
TEST_P(ViaFilled, ComparesTheDiameterWithTwiceTheWall)
{
    zr::net n("N");
    n.setLayerCount(1);
    n.setLayer(0, "a", 0, 1);
    const ViaCase c = GetParam();
    zr::via v(&n, 0, 0, 0, 0, c.diameter, 0, c.wall);
    EXPECT_EQ(v.isFilled(), c.filled);
    // The factor is pi/4. The square is taken in float and the rest in double, since
    // EXPECT_DOUBLE_EQ allows a few units in the last place and a square in double would differ by
    // more.
    const double outer = double(c.diameter * c.diameter) * 0.7853981633974483 * double(zr::kSquareInch);
    EXPECT_DOUBLE_EQ(v.getOuterArea(), outer);
    if (c.filled) {
        // A filled via gives up 1e-9 m of its wall, so the hole area stays above zero.
        EXPECT_DOUBLE_EQ(v.getWallThickness(), double(c.wall * kInch) - 1e-9);
        EXPECT_LT(v.getHoleArea(), 1e-16);
    } else {
        const float inner = c.diameter - 2 * c.wall;
        EXPECT_DOUBLE_EQ(v.getHoleArea(), double(inner * inner) * 0.7853981633974483 * double(zr::kSquareInch));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ViaFilled,
                         ::testing::Values(ViaCase{0.02f, 0.01f, true}, ViaCase{0.02f, 0.005f, false},
                                           ViaCase{0.0f, 0.0f, true}, ViaCase{0.02f, 0.0f, false},
                                           ViaCase{0.0f, 0.01f, false}));

// The wall is 1e-9 m short, which leaves a hole of about that radius: pi * 1e-18, or 3.1e-18
// square metres. The tolerance absorbs the rounding left by subtracting nearly equal numbers.
TEST(NetModel, AFilledViaKeepsATinyHole)
{
    zr::net n("N");
    n.setLayerCount(1);
    n.setLayer(0, "a", 0, 1);
    zr::via v(&n, 0, 0, 0, 0, 0.02f, 0, 0.01f);
    EXPECT_NEAR(v.getHoleArea(), 3.1e-18, 0.2e-18);
}

// The order of the arguments doesn't matter when the offsets differ. When they are equal, as in
// slots 0 and 2, the layer given second becomes the start, so swapping the arguments swaps the
// result.
TEST(NetModel, TheStartLayerIsTheOneWithTheSmallerOffset)
{
    zr::net n("N");
    n.setLayerCount(3);
    n.setLayer(0, "low", 0, 1);
    n.setLayer(1, "high", 2, 1);
    n.setLayer(2, "level", 0, 1);
    const struct {
        int start, end;
        const char* startName;
    } rows[] = {{0, 1, "low"}, {1, 0, "low"}, {0, 2, "level"}, {2, 0, "low"}};
    for (const auto& r : rows) {
        zr::via v(&n, r.start, r.end, 0, 0, 1, 0, 0);
        EXPECT_EQ(v.getStartLayer()->getName(), r.startName) << r.start << "," << r.end;
    }
}

}  // namespace
