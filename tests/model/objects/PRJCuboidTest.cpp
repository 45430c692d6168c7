/*
 * Checks the cuboid's size, position, face and collapse operations, mostly by comparing the
 * resulting box in the local, parent or global frame. Block makes the class usable on its own, and
 * sized builds one from the unit cube at the origin, so its arguments are also the upper corner.
 * Many cases feed in zero, tiny or non-finite numbers, where the affected axis has to keep its
 * value while the others still change.
 */
#include "TransfObjFixture.h"

#include "model/objects/PRJCuboid.h"
#include "core/PRJTransfObjRecord.h"

#include <cmath>
#include <limits>
#include <sstream>

namespace {

class Block : public PRJCuboid {
public:
    Block() = default;
    Block(const qarserial& s, const CGVector& p, const CGVector& z) : PRJCuboid(s, p, z) {}
    explicit Block(const PRJTransfObjRecord& r) : PRJCuboid(r) {}
    PRJTransfObj* clone() const override { return new Block(*this); }
    int getObjectType() const override { return 1; }
};

Block sized(double x, double y, double z)
{
    Block b;
    b.scale(x, y, z);
    return b;
}

} // namespace

TEST(PRJCuboid, DefaultDumpEndsWithCollapseLines)
{
    Block b;
    std::ostringstream out;
    b.dump(out);
    std::string text = out.str();
    std::string tail = "CollapsedTo - 0\nCollDirn - 1\n";
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

TEST(PRJCuboid, PlacingConstructorSpansPositionToPositionPlusSize)
{
    // The second vector is a size and not the far corner, so x runs from 1 to 1 + 4 = 5.
    Block b(qarserial(), CGVector(1, 2, 3), CGVector(4, 5, 6));
    expectBox(b.getParentBox(), 1, 5, 2, 7, 3, 9);
    expectVector(b.getSize(), 4, 5, 6);
}

TEST(PRJCuboid, CollapseShowsOnlyInTheLocalBox)
{
    Block b = sized(2, 2, 2);
    // The code comes first and the axis second. Code 3 collapses onto the high face, so local y
    // becomes 1 to 1, while the parent box keeps its full extent.
    b.setCollapse(3, 2);
    expectBox(b.getLocalBox(), 0, 1, 1, 1, 0, 1);
    expectBox(b.getParentBox(), 0, 2, 0, 2, 0, 2);
    b.setCollapse(2, 0); // no axis: not collapsed
    expectBox(b.getLocalBox(), 0, 1, 0, 1, 0, 1);
    b.setCollapse(7, 3); // unknown codes collapse onto the low face
    expectBox(b.getLocalBox(), 0, 1, 0, 1, 0, 0);
    b.setCollapse(1, 9); // an axis that does not exist gives an invalid box
    EXPECT_FALSE(b.getLocalBox().valid);
    b.clearCollapse();
    EXPECT_EQ(b.getCollapsedTo(), 0);
    // Clearing resets the code only; the direction keeps its last value, even this one that names
    // no axis.
    EXPECT_EQ(b.getCollapseDirection(), 9);
}

TEST(PRJCuboid, GlobalCollapseDirectionFollowsTheTransform)
{
    Block b;
    b.setCollapse(1, 1);
    b.rotate('z', 90);
    // The local x axis points along global y after the quarter turn, hence code 2.
    EXPECT_EQ(b.getGlobalCollapseDirection(), 2);
}

TEST(PRJCuboid, SetSizeInTheContainerFrame)
{
    // Sizes count from the low corner at 1, so a z size of 3 ends at 4. A zero or tiny y is
    // ignored and the old extent of 2 remains.
    struct Row {
        const char* name;
        double sx, sy, sz;
        int mode;
        double x0, x1, y0, y1, z0, z1;
    };
    // Start: [1,3] x [1,3] x [1,3], local origin at (1,1,1).
    const Row rows[] = {
        {"zero y keeps y", 2, 0, 3, 0, 1, 3, 1, 3, 1, 4},
        {"tiny y keeps y", 1, 1e-9, 1, 0, 1, 2, 1, 3, 1, 2},
        {"pivot on origin", 4, 4, 4, 1, 1, 5, 1, 5, 1, 5},
    };
    for (const auto& r : rows) {
        Block b = sized(2, 2, 2);
        b.translate(1, 1, 1);
        b.setSize(r.sx, r.sy, r.sz, r.mode);
        SCOPED_TRACE(r.name);
        expectBox(b.getParentBox(), r.x0, r.x1, r.y0, r.y1, r.z0, r.z1, 1e-9);
    }
}

TEST(PRJCuboid, SetSizeInGlobalHasItsOwnDegenerateRule)
{
    Block b;
    b.setSizeInGlobal(1, 1e-9, 1, 0);
    expectVector(b.getGlobalSize(), 1, 1, 1, 1e-9);
    Block big;
    // A side of 1e-3 beside 1e10 is kept, although the ratio is far smaller than that of the side
    // ignored above. The limit must therefore not be measured against the other sides.
    big.setSizeInGlobal(1e10, 1e-3, 1e10, 0);
    CGVector s = big.getGlobalSize();
    EXPECT_NEAR(s.y, 1e-3, 1e-12);
    EXPECT_NEAR(s.x / 1e10, 1.0, 1e-9);
}

TEST(PRJCuboid, SetSizeRefusesNumbersThatWouldCorruptTheTransform)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    Block b = sized(2, 3, 4);
    // Each axis is judged alone: x and y keep 2 and 3, and z still becomes 5.
    b.setSize(nan, inf, 5, 0);
    expectVector(b.getSize(), 2, 3, 5, 1e-9);
    // An axis without extent has nothing to scale from and stays flat.
    Block flat = sized(1, 0, 1);
    flat.setSize(2, 2, 2, 0);
    CGVector s = flat.getSize();
    EXPECT_TRUE(std::isfinite(s.y));
    EXPECT_NEAR(s.x, 2, 1e-9);
}

TEST(PRJCuboid, MoveToPlacesTheBoxMinimum)
{
    Block b = sized(2, 2, 2);
    b.rotate('z', 90); // now spans x in [-2, 0]
    b.moveTo(10, 0, 0);
    expectBox(b.getParentBox(), 10, 12, 0, 2, 0, 2, 1e-9);
    b.setParentTransform(CGTransform::makeTranslation(0, 0, 100));
    // The target is in global coordinates, so the parent's offset of 100 in z has to be
    // compensated.
    b.moveToInGlobal(0, 0, 0);
    expectBox(b.getGlobalBox(), 0, 2, 0, 2, 0, 2, 1e-9);
}

TEST(PRJCuboid, ResizeFacesMovesTheChosenFaces)
{
    Block b = sized(2, 2, 2);
    const double d[3] = {1, 0.5, 0};
    // Each pair is an axis and a side, 1 for low and 3 for high. The delta is looked up by axis,
    // so the second pair uses d[1].
    EXPECT_TRUE(b.resizeFaces(d, 1, 1, 2, 3)); // low x face in by 1, high y face out by 0.5
    expectBox(b.getGlobalBox(), 1, 2, 0, 2.5, 0, 2, 1e-9);
    Block same = sized(2, 2, 2);
    const double e[3] = {1, 0, 0};
    // Both pairs name the high x face, so its delta counts twice: 2 + 1 + 1 = 4.
    same.resizeFaces(e, 1, 3, 1, 3); // both deltas on the same axis
    expectBox(same.getGlobalBox(), 0, 4, 0, 2, 0, 2, 1e-9);
    Block outOfRange = sized(2, 2, 2);
    EXPECT_TRUE(outOfRange.resizeFaces(e, 0, 1, 7, 1)); // no such axes: nothing moves
    expectBox(outOfRange.getGlobalBox(), 0, 2, 0, 2, 0, 2, 1e-9);
}

TEST(PRJCuboid, ScaleAndOffsetKeepsSizesWithFactorZero)
{
    Block b = sized(2, 2, 2);
    const double f[3] = {0, 2, 0.5};
    const double o[3] = {1, 0, 0};
    EXPECT_TRUE(b.scaleAndOffset(f, o));
    // Factor 0 keeps the x size of 2, and the offset shifts it to 1 to 3. The y size doubles to 4
    // and z halves to 1.
    expectBox(b.getGlobalBox(), 1, 3, 0, 4, 0, 1, 1e-9);
}

TEST(PRJCuboid, ScaleByArea)
{
    struct Row {
        double x, y, z, factor;
    };
    // A full box multiplies by its surface, 2 * (2 + 6 + 3) = 22. With one flat axis the factor is
    // the area of a single face, 2 * 3 = 6, with two it is the remaining length, and a point
    // leaves the value unchanged.
    const Row rows[] = {{1, 2, 3, 22}, {2, 0, 3, 6}, {0, 0, 5, 5}, {0, 0, 0, 1}};
    for (const auto& r : rows) {
        Block b;
        b.scale(r.x, r.y, r.z);
        double v = 2.0;
        EXPECT_TRUE(b.scaleByArea(v));
        EXPECT_NEAR(v, 2.0 * r.factor, 1e-9) << r.x << " " << r.y << " " << r.z;
    }
}

TEST(PRJCuboid, AcceptsOnlyHolesAsChildren)
{
    Block b;
    EXPECT_TRUE(b.acceptsChildType(50));
    EXPECT_FALSE(b.acceptsChildType(1));
    EXPECT_TRUE(b.canResize());
    EXPECT_TRUE(b.canCollapse());
}

TEST(PRJCuboid, RecordKeepsCollapse)
{
    Block b = sized(1, 2, 3);
    // Both values differ from the defaults 0 and 1, so a record that dropped them would be
    // noticed.
    b.setCollapse(3, 2);
    PRJTransfObjRecord r;
    b.getGeometryRecord(r, false);
    Block back(r);
    EXPECT_EQ(back.getCollapsedTo(), 3);
    EXPECT_EQ(back.getCollapseDirection(), 2);
    expectVector(back.getSize(), 1, 2, 3, 1e-12);
}

TEST(PRJCuboid, MoveToKeepsAxesWhoseTargetIsNotANumber)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    Block b = sized(2, 2, 2);
    b.translate(1, 1, 1);
    // Only y has a finite target, so the box moves to 5 to 7 there and stays put in x and z.
    b.moveTo(nan, 5, inf);
    expectBox(b.getParentBox(), 1, 3, 5, 7, 1, 3, 1e-9);
    b.moveToInGlobal(-inf, nan, 0);
    expectBox(b.getGlobalBox(), 1, 3, 5, 7, 0, 2, 1e-9);
}
