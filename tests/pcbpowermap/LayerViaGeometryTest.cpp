/*
 * Checks the geometry that layers and vias derive from their raw data: power matrices, side walls,
 * via boxes and via outlines. Lengths go in as inches and come out as metres, so expected values
 * are scaled by kInch. The via tests mostly share TwoLayers, whose flags decide which layers carry
 * power, because that changes where a via's box ends. A box has to be computed with computeBox
 * before getBox, getBox2D or holeBox is read, while the shape tests call build directly.
 */
#include "pcbpowermap/Net.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace {

using zr::kInch;

// The triplets are {row, column, value} and arrive out of order. The call takes over the contents
// of the vector, which is why t is empty afterwards and can't be used for a second layer without
// refilling it.
TEST(LayerPower, TheMatrixHoldsTheCellsInColumnOrder)
{
    zr::layer l("L", 0, 1);
    std::vector<zr::power_triplet> t{{1, 2, 5.0}, {0, 3, 1.0}, {1, 0, 4.0}};
    l.setPowerRows(t, 2, 4);
    EXPECT_TRUE(l.hasPower());
    EXPECT_TRUE(t.empty());
    const zr::power_matrix& m = l.getPowerMatrix();
    EXPECT_EQ(m.size1(), 2u);
    EXPECT_EQ(m.size2(), 4u);
    EXPECT_EQ(m.nnz(), 3u);
    EXPECT_DOUBLE_EQ(m(1, 0), 4.0);
    EXPECT_DOUBLE_EQ(m(1, 2), 5.0);
    EXPECT_DOUBLE_EQ(m(0, 3), 1.0);
    EXPECT_DOUBLE_EQ(m(0, 0), 0.0);
    // Stored per row in ascending column order.
    const auto& cols = m.index2_data();
    // Entry 0 belongs to row 0 (column 3), so row 1 starts at entry 1. Its columns read 0 then 2,
    // although they were given as 2 then 0.
    EXPECT_EQ(cols[1], 0u);
    EXPECT_EQ(cols[2], 2u);
}

// The power flag is raised by the first non-empty set of triplets and is not lowered again. An
// empty set on a new layer still gives the matrix its 3 x 5 size, and an empty set after a filled
// one clears the cells but leaves hasPower true.
TEST(LayerPower, NoTripletsLeaveAnEmptyMatrixAndThePowerFlag)
{
    zr::layer l("L", 0, 1);
    std::vector<zr::power_triplet> t;
    l.setPowerRows(t, 3, 5);
    EXPECT_FALSE(l.hasPower());
    EXPECT_EQ(l.getPowerMatrix().size1(), 3u);
    EXPECT_EQ(l.getPowerMatrix().nnz(), 0u);
    t.push_back({0, 0, 1.0});
    l.setPowerRows(t, 3, 5);
    t.clear();
    l.setPowerRows(t, 3, 5);
    EXPECT_TRUE(l.hasPower());
    EXPECT_EQ(l.getPowerMatrix().nnz(), 0u);
}

// Indices count from 0, so row 2 doesn't fit a matrix of 2 rows. A refused call must leave the
// flag down, which the last check proves after both failures.
TEST(LayerPower, CellsOutsideOrRepeatedAreRefused)
{
    zr::layer l("L", 0, 1);
    std::vector<zr::power_triplet> outside{{2, 0, 1.0}};
    EXPECT_THROW(l.setPowerRows(outside, 2, 2), std::out_of_range);
    std::vector<zr::power_triplet> twice{{1, 1, 1.0}, {1, 1, 2.0}};
    EXPECT_THROW(l.setPowerRows(twice, 2, 2), std::invalid_argument);
    EXPECT_FALSE(l.hasPower());
}

// Outline points are grid indices, scaled by cell size: with cells of 1 x 2 in, point (1,1) lies
// at x = 1 in, y = 2 in.
TEST(LayerSideWalls, OneCellGivesFourClosedQuadsOnce)
{
    zr::net n("N");
    n.setGrid(0, 0, 1.0f, 2.0f, 4, 4);
    zr::layer l("L", 1.0f, 0.5f);
    zr::outline o;
    o.points = {{1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}};
    l.getOutlines().push_back(o);
    l.buildSideWalls(n);
    ASSERT_EQ(l.getSideWalls().size(), 1u);
    const auto& w = l.getSideWalls()[0];
    // The closed outline has 5 points and so 4 edges; with 5 vertices for each quad that makes 20.
    ASSERT_EQ(w.size(), 20u);
    // The walls run from the layer's offset to offset plus thickness, here 1 in to 1.5 in.
    const float z0 = kInch, z1 = kInch + 0.5f * kInch;
    const float dx = kInch, dy = 2 * kInch;
    // The first quad over the edge (1,1)-(2,1).
    EXPECT_FLOAT_EQ(w[0].x, dx);
    EXPECT_FLOAT_EQ(w[0].y, dy);
    EXPECT_FLOAT_EQ(w[0].z, z0);
    EXPECT_FLOAT_EQ(w[1].x, 2 * dx);
    EXPECT_FLOAT_EQ(w[2].z, z1);
    EXPECT_FLOAT_EQ(w[3].x, dx);
    EXPECT_FLOAT_EQ(w[3].z, z1);
    EXPECT_FLOAT_EQ(w[4].z, z0);
    // Built once: a later change of the layer keeps the old walls.
    l.setOffset(5.0f);
    l.buildSideWalls(n);
    EXPECT_EQ(l.getSideWalls().size(), 1u);
    EXPECT_FLOAT_EQ(l.getSideWalls()[0][0].z, z0);
}

// Two layers 0.01 in thick; the lower one at 0, the upper at 0.05 in.
struct TwoLayers {
    // Layers must be in their slots before they can take power or be joined by a via, so the
    // constructor fills the slots first and adds the via last.
    zr::net n{"N"};
    TwoLayers(bool lowPowered, bool highPowered)
    {
        n.setLayerCount(2);
        n.setLayer(0, "low", 0.0f, 0.01f);
        n.setLayer(1, "high", 0.05f, 0.01f);
        std::vector<zr::power_triplet> t{{0, 0, 1.0}};
        if (lowPowered)
            n.layerAt(0)->setPowerRows(t, 1, 1);
        // Filled again because a powered lower layer has already emptied the vector.
        t = {{0, 0, 1.0}};
        if (highPowered)
            n.layerAt(1)->setPowerRows(t, 1, 1);
        // The upper slot is named first on purpose, so the tests can see that the via sorts its
        // layers by offset. It sits at (1, 2) in, with diameter 0.02 in, power 0.5 and wall 0.005
        // in.
        n.addVia(1, 0, 1.0f, 2.0f, 0.02f, 0.5f, 0.005f);
    }
    zr::via& v() { return *n.getVias().front(); }
};

// A round via is drawn as a square of equal area. The factor 0.44311348 is sqrt(pi)/4, so half the
// side is diameter times that factor. For 0.02 in the side is about 0.017725 in, and its square,
// 0.000314 square inches, equals pi times 0.01 squared.
TEST(ViaGeometry, TheSquareHasTheAreaOfTheCircle)
{
    TwoLayers s(true, true);
    s.v().computeBox();
    double mn[2], mx[2];
    s.v().getBox2D(mn, mx);
    const double side = mx[0] - mn[0];
    EXPECT_NEAR(side, 2 * 0.02 * 0.0254 * 0.44311348, 1e-8);  // float sums about the centre
    EXPECT_NEAR(side * side, M_PI * std::pow(0.01 * 0.0254, 2), 1e-11);
    EXPECT_NEAR(0.5 * (mn[0] + mx[0]), 0.0254, 1e-7);
    EXPECT_NEAR(0.5 * (mn[1] + mx[1]), 0.0508, 1e-7);
}

// With both layers powered the box takes in their full thickness: from 0 to 0.05 + 0.01 = 0.06 in.
// zRange has to agree with the box and return its limits in ascending order.
TEST(ViaGeometry, TheBoxRunsBetweenTheFacesOfPoweredLayers)
{
    TwoLayers s(true, true);
    s.v().computeBox();
    double mn[3], mx[3];
    s.v().getBox(mn, mx);
    EXPECT_EQ(s.v().getStartLayer()->getName(), "low");
    EXPECT_DOUBLE_EQ(mn[2], 0.0);
    EXPECT_DOUBLE_EQ(mx[2], double(0.05f * kInch + 0.01f * kInch));
    double lo = 0, hi = 0;
    s.v().zRange(lo, hi);
    EXPECT_LE(lo, hi);
    EXPECT_DOUBLE_EQ(lo, mn[2]);
    EXPECT_DOUBLE_EQ(hi, mx[2]);
}

// Without power the box stops halfway through each layer: at 0.005 in in the lower one and 0.05 +
// 0.005 = 0.055 in in the upper.
TEST(ViaGeometry, UnpoweredLayersAreJoinedAtTheirMiddles)
{
    TwoLayers s(false, false);
    s.v().computeBox();
    double mn[3], mx[3];
    s.v().getBox(mn, mx);
    EXPECT_FLOAT_EQ(float(mn[2]), 0.5f * 0.01f * kInch);
    EXPECT_FLOAT_EQ(float(mx[2]), 0.05f * kInch + 0.5f * 0.01f * kInch);
}

// The wall is taken off on both sides, so the hole's diameter is 0.02 - 2 * 0.005 = 0.01 in, again
// turned into a square of equal area. Its height is that of the outer box.
TEST(ViaGeometry, TheHoleBoxIsNarrowerByTheWalls)
{
    TwoLayers s(true, true);
    s.v().computeBox();
    double mn[3], mx[3], hmn[3], hmx[3];
    s.v().getBox(mn, mx);
    s.v().holeBox(hmn, hmx);
    const float dh = float(double(0.02f * kInch) - 2 * double(0.005f * kInch));
    EXPECT_NEAR(hmx[0] - hmn[0], 2 * double(dh * 0.44311348f), 1e-9);
    EXPECT_DOUBLE_EQ(hmn[2], mn[2]);
    EXPECT_DOUBLE_EQ(hmx[2], mx[2]);
}

// build can be repeated without adding points, but buildSquare has no such guard: called after
// build it puts a second closed loop of 5 points behind the first.
TEST(ViaGeometry, BuildMakesEachShapeOnceWhileBuildSquareAppends)
{
    TwoLayers s(true, true);
    zr::via_shape& shape = s.v().getShape();
    EXPECT_TRUE(shape.build(s.v()));
    EXPECT_TRUE(shape.build(s.v()));
    EXPECT_EQ(shape.getSquare().size(), 5u);
    EXPECT_EQ(shape.getWireframe().size(), 16u);
    shape.buildSquare(s.v());
    EXPECT_EQ(shape.getSquare().size(), 10u);
    const auto& f = shape.getWireframe();
    EXPECT_FLOAT_EQ(f[0].z, s.v().startLayerEnd());
    EXPECT_FLOAT_EQ(f[5].z, s.v().endLayerStart());
    EXPECT_FLOAT_EQ(f[15].z, s.v().startLayerEnd());
    EXPECT_FLOAT_EQ(shape.getSquare()[0].x, shape.getSquare()[4].x);
}

// Searching backwards from position 0 tests for a prefix. The text carries no line feed, so ending
// the line is left to the caller.
TEST(ViaGeometry, APrintedViaNamesItsLayers)
{
    TwoLayers s(true, true);
    std::ostringstream out;
    s.v().print(out);
    EXPECT_EQ(out.str().rfind("Via : startLayer=low(", 0), 0u);
    EXPECT_NE(out.str().find(" endLayer=high("), std::string::npos);
    EXPECT_NE(out.str().find(" power=0.5"), std::string::npos);
    EXPECT_EQ(out.str().find('\n'), std::string::npos);
}

// A via made from a net alone has no layers to take heights from, yet computeBox, build and print
// must all cope with it, and the box must come out as zeros.
TEST(ViaGeometry, AViaOfNothingHasAnEmptyBox)
{
    zr::net n("N");
    zr::via v(&n);
    v.computeBox();
    double mn[3], mx[3];
    v.getBox(mn, mx);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(mn[i], 0.0);
        EXPECT_EQ(mx[i], 0.0);
    }
    EXPECT_TRUE(v.getShape().build(v));
    std::ostringstream out;
    v.print(out);
    EXPECT_FALSE(out.str().empty());
}

}  // namespace
