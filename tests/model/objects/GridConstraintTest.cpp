/*
 * Checks how an object holds grid constraints per axis and uses them, together with its links to a
 * grid space. Constraints are counted by the objects that hold them, stored by analysis and
 * direction, and then widen the halo box or are listed in global axis order. The later tests move
 * box bounds onto grid lines and measure the gap between an object and its grid space. Many of
 * them call cacheSingleBox first, after the transform is set, because the bounds they read come
 * from that cached box.
 */
#include "Attributes.h"
#include "TransfObjFixture.h"
#include "grid/PRJBasePoint.h"

#include <map>

TEST(PRJTransfObjGrid, AttachStoresByTheConstraintsOwnAnalysis)
{
    // Status 0, 1 and 3 are found with mask 1 only, and status 2 with mask 2 only. Status 3 is
    // therefore not found under both masks.
    struct Row {
        int status;
        int thermalFinds, emFinds;
    };
    // Looked up with mask 1 (thermal) and 2 (electromagnetic only).
    const Row rows[] = {{3, 1, 0}, {1, 1, 0}, {0, 1, 0}, {2, 0, 1}};
    for (const auto& r : rows) {
        PRJGridConstraintP c; // outlives the object that counts it
        TestObject o;
        makeConstraint(c, r.status);
        o.attachGridConstraint(&c, 1);
        EXPECT_EQ(o.getGridConstraint(1, 1) == &c, r.thermalFinds == 1) << r.status;
        EXPECT_EQ(o.getGridConstraint(1, 2) == &c, r.emFinds == 1) << r.status;
        EXPECT_EQ(o.getGridConstraint(2, 1), nullptr);
        // One attach counts as one use, whatever the status.
        EXPECT_EQ(c.getUseCount(), 1);
    }
    TestObject o;
    // Attaching null is accepted and leaves the slot empty.
    o.attachGridConstraint(nullptr, 1);
    EXPECT_EQ(o.getGridConstraint(1, 1), nullptr);
}

TEST(PRJTransfObjGrid, DetachReleasesAndReplaceSwaps)
{
    PRJGridConstraintP a, b;
    TestObject o;
    makeConstraint(a, 1);
    makeConstraint(b, 1);
    o.attachGridConstraint(&a, 2);
    // The swap gives up the use of a and takes one of b, so the counts become 0 and 1.
    o.replaceGridConstraint(&b, 2);
    EXPECT_EQ(o.getGridConstraint(2, 1), &b);
    EXPECT_EQ(a.getUseCount(), 0);
    EXPECT_EQ(b.getUseCount(), 1);
    o.detachGridConstraint(2, 1);
    EXPECT_EQ(o.getGridConstraint(2, 1), nullptr);
    EXPECT_EQ(b.getUseCount(), 0);
    o.detachGridConstraint(2, 1); // nothing there: nothing happens
    o.replaceGridConstraint(nullptr, 2);
}

TEST(PRJTransfObjGrid, CollectsAndFindsGapsInTheConstraints)
{
    PRJGridConstraintP c[3];
    TestObject o;
    std::map<int, PRJGridConstraintP*> found;
    EXPECT_FALSE(o.collectGridConstraints(found));
    EXPECT_TRUE(o.lacksGridConstraint());
    // Directions count from 1 and are also the keys of the map, so key 2 holds c[1].
    for (int d = 1; d <= 3; ++d) {
        makeConstraint(c[d - 1], 1);
        o.attachGridConstraint(&c[d - 1], d);
    }
    EXPECT_TRUE(o.collectGridConstraints(found));
    EXPECT_EQ(found.size(), 3u);
    EXPECT_EQ(found[2], &c[1]);
    EXPECT_FALSE(o.lacksGridConstraint());
}

TEST(PRJTransfObjGrid, ConstraintsComeInGlobalAxisOrder)
{
    PRJGridConstraintP y;
    TestObject o;
    makeConstraint(y, 1);
    o.attachGridConstraint(&y, 2);
    // A quarter turn about z carries the local y axis onto the global x line. The result array
    // counts from 0, so y must appear in slot 0.
    o.rotate('z', 90);
    PRJGridConstraintP* global[3];
    EXPECT_TRUE(o.getGridConstraintsInGlobalOrder(global));
    EXPECT_EQ(global[0], &y); // local y lies along global x
    EXPECT_EQ(global[1], nullptr);
    EXPECT_EQ(global[2], nullptr);
    TestObject none;
    EXPECT_FALSE(none.getGridConstraintsInGlobalOrder(global));
}

TEST(PRJTransfObjGrid, HaloBoxWidensFlaggedFacesByTheirSideOfTheConstraint)
{
    PRJGridConstraintP x;
    TestObject o;
    makeConstraint(x, 1, 0.25f, 0.5f);
    o.attachGridConstraint(&x, 1);
    // Without the per-face flags nothing widens.
    expectBox(o.getHaloBox(), 0, 1, 0, 1, 0, 1);
    o.cacheSingleBox(); // sets every face flag
    // The low face moves from 0 to -0.25 and the high face from 1 to 1.5. Axes without a
    // constraint stay as they are.
    expectBox(o.getHaloBox(), -0.25, 1.5, 0, 1, 0, 1, 1e-7);
    // The first argument is the side, 0 for low and 1 for high, and the second the axis counted
    // from 1. Axis 2 has no constraint and yields 0.
    EXPECT_FLOAT_EQ(o.getGridConstraintValue(0, 1, o.getGlobalBox()), 0.25f);
    EXPECT_FLOAT_EQ(o.getGridConstraintValue(1, 1, o.getGlobalBox()), 0.5f);
    EXPECT_FLOAT_EQ(o.getGridConstraintValue(0, 2, o.getGlobalBox()), 0.0f);
    // Turned half round about z, the object's low x side faces global high x.
    TestObject turned;
    turned.attachGridConstraint(&x, 1);
    turned.rotate('z', 180);
    turned.cacheSingleBox();
    // The turned box spans -1 to 0 in x. The high side's 0.5 now widens the low end to -1.5, and
    // the low side's 0.25 widens the high end to 0.25.
    expectBox(turned.getHaloBox(), -1.5, 0.25, -1, 0, 0, 1, 1e-7);
}

TEST(PRJTransfObjGrid, InflationBySizeOrPercentage)
{
    PRJGridConstraintP c;
    makeConstraint(c, 1, 0.0f, 0.25f);
    QARDoubleBox box(0, 1, 2, 3, 0, 1);
    EXPECT_FLOAT_EQ(c.getInflation(1, 2, box), 0.25f);
    EXPECT_FLOAT_EQ(c.getInflation(7, 2, box), 0.0f);
    // Editing a copy of the stored record changes the low side alone and keeps the rest valid.
    std::vector<unsigned char> r(c.getStoredRecord(), c.getStoredRecord() + PRJGridConstraintP::recordSize);
    r[PRJGridConstraintP::lowSideBlock] = 0; // percentage
    float ten = 10.0f;
    std::memcpy(&r[PRJGridConstraintP::lowSideBlock + PRJGridConstraintP::inflationPercentage], &ten, 4);
    ASSERT_TRUE(c.setFromRecord(r.data(), r.size()));
    // The box runs from 2 to 3 in y, so 10 percent of that extent is 0.1. A side or axis that does
    // not exist gives 0.
    EXPECT_NEAR(c.getInflation(0, 2, box), 0.1f, 1e-7);
    EXPECT_FLOAT_EQ(c.getInflation(0, 9, box), 0.0f);
    // A record that is one byte short is refused.
    EXPECT_FALSE(c.setFromRecord(r.data(), r.size() - 1));
}

TEST(PRJTransfObjGrid, SnapMovesTheNearerOrTheChosenBound)
{
    // The box spans 0 to 2. Without a chosen side the nearer bound moves: 0.1 pulls the low one,
    // 1.9 the high one. With a chosen side distance no longer matters, so 1.5 moves the low bound
    // although the high one is nearer.
    struct Row {
        float position;
        bool useSide;
        int highSide;
        float lo, hi;
    };
    const Row rows[] = {
        {0.1f, false, 0, 0.1f, 2.0f}, {1.9f, false, 0, 0.0f, 1.9f}, {1.5f, true, 0, 1.5f, 2.0f},
        {0.5f, true, 1, 0.0f, 0.5f},
    };
    for (const auto& r : rows) {
        TestObject o;
        o.scale(2, 2, 2);
        o.cacheSingleBox();
        o.snapToGridLine(PRJBasePoint(1, r.position), 1, r.useSide, r.highSide, true);
        EXPECT_FLOAT_EQ(o.getSingleBoxBound(1, 0), r.lo) << r.position;
        EXPECT_FLOAT_EQ(o.getSingleBoxBound(1, 1), r.hi) << r.position;
        EXPECT_FLOAT_EQ(o.getSingleBoxBound(2, 1), 2.0f);
    }
    TestObject thin;
    // With no extent in y both bounds move together, so the box stays flat at 0.75.
    thin.scale(1, 0, 1);
    thin.cacheSingleBox();
    thin.snapToGridLine(PRJBasePoint(1, 0.75f), 2, false, 0, true);
    EXPECT_FLOAT_EQ(thin.getSingleBoxBound(2, 0), 0.75f);
    EXPECT_FLOAT_EQ(thin.getSingleBoxBound(2, 1), 0.75f);
    thin.snapToGridLine(PRJBasePoint(1, 9.0f), 0, false, 0, true); // no axis
    thin.snapToGridLine(PRJBasePoint(1, 9.0f), 4, false, 0, true);
    EXPECT_FLOAT_EQ(thin.getSingleBoxBound(2, 1), 0.75f);
    EXPECT_EQ(thin.getSingleBoxBound(4, 0), 0.0f);
}

TEST(PRJTransfObjGrid, GapBoxBetweenObjectAndItsGridSpace)
{
    TestObject space;
    space.scale(10, 10, 10);
    space.cacheSingleBox();
    TestObject o;
    o.translate(2, 3, 4);
    o.cacheSingleBox();
    QARDoubleBox gap;
    EXPECT_FALSE(o.getGapBox(gap, 0, 0)); // no grid space yet
    o.setGridLinks(nullptr, nullptr, 1, &space, nullptr);
    ASSERT_TRUE(o.getGapBox(gap, 0, 0));
    // The object spans 2 to 3, 3 to 4 and 4 to 5 inside a cube of 10. The slab at low x runs from
    // the space's 0 to the object's 2 and keeps the object's extent on the other axes.
    expectBox(gap, 0, 2, 3, 4, 4, 5);
    ASSERT_TRUE(o.getGapBox(gap, 1, 2));
    expectBox(gap, 2, 3, 3, 4, 5, 10);
    // Axes count from 0 here, so 3 does not exist.
    EXPECT_FALSE(o.getGapBox(gap, 0, 3));
    TestObject touching;
    touching.cacheSingleBox();
    touching.setGridLinks(nullptr, nullptr, 1, &space, nullptr);
    EXPECT_FALSE(touching.getGapBox(gap, 0, 1)); // no slab on the low y side
    o.clearGridLinks();
    EXPECT_EQ(o.getGridReset(), 1);
    EXPECT_FALSE(o.getGapBox(gap, 0, 0));
}

TEST(PRJTransfObjGrid, GridSpaceSingleBoxPrefersTheSubSpace)
{
    TestObject space, sub, o;
    space.scale(10, 10, 10);
    space.cacheSingleBox();
    sub.scale(5, 5, 5);
    sub.cacheSingleBox();
    o.cacheSingleBox();
    QARDoubleBox box;
    // The choice goes from sub space to grid space to the object's own box. With no links the call
    // still succeeds and gives the own box.
    EXPECT_TRUE(o.getGridSpaceSingleBox(box, 3));
    expectBox(box, 0, 1, 0, 1, 0, 1);
    o.setGridLinks(nullptr, nullptr, 0, &space, nullptr);
    o.getGridSpaceSingleBox(box, 3);
    expectBox(box, 0, 10, 0, 10, 0, 10);
    o.setGridLinks(nullptr, nullptr, 0, &space, &sub);
    o.getGridSpaceSingleBox(box, 3);
    expectBox(box, 0, 5, 0, 5, 0, 5);
}
