/*
 * Runs a visitor over cuboids, assemblies, boards, heat sinks and blocks, and checks which grid
 * constraints reach a recording receiver, in which order and with which boxes. A test builds
 * constraints from records, attaches them by axis, sets the six side switches where it needs them,
 * and lets the object accept the visitor. An object's own box is recorded first, followed by one
 * thin slab for each switched side that has a usable thickness. Constraints are attached by raw
 * pointer, so the tests hold them in owners declared before the objects that use them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "grid/GridConstVisitor.h"
#include "model/assemblies/PRJAssembly.h"
#include "model/attributes/PRJGridConstraintP.h"
#include "model/objects/PRJHole.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/setup/RecordInitialisers.h"
#include "smartparts/GOBlockWithHoles.h"
#include "smartparts/GOHeatSink.h"
#include "smartparts/GOPCB.h"
#include "smartparts/HeatSinkRecord.h"
#include "tests/support/RecordingKeyPoints.h"

namespace {

using GC = PRJGridConstraintP;

struct SideSettings {
    int type = 0;  // 0 percentage, 1 size
    float size = 0.0f;
    float percentage = 0.0f;
    int cells = 0;
};

// A constraint of at least `cells` cells whose two inflation sides carry
// their own settings (inflation and a cell count for the slab).
std::unique_ptr<GC> constraint(int cells, SideSettings low = {}, SideSettings high = {}) {
    GC::Record r;
    initGridConstraintRecord(r, nullptr, nullptr);
    r.setInt32(GC::meshModeOffset, 1);
    r.setInt32(GC::minimumNumberOffset, cells);
    // Both sides use the same field offsets relative to their block, so one loop can fill the low
    // and the high side.
    const std::pair<std::size_t, SideSettings> sides[2] = {{GC::lowSideBlock, low}, {GC::highSideBlock, high}};
    for (const auto& s : sides) {
        r.setInt32(s.first + GC::inflationType, s.second.type);
        r.setFloat(s.first + GC::inflationSize, s.second.size);
        r.setFloat(s.first + GC::inflationPercentage, s.second.percentage);
        r.setInt32(s.first + GC::inflationMeshMode, 1);
        r.setInt32(s.first + GC::inflationMinimumNumber, s.second.cells);
    }
    return std::make_unique<GC>(r);
}

// Only the switches listed (index 2 * (axis - 1) + side) are on.
void switchesOn(PRJTransfObj& object, std::vector<int> on) {
    object.cacheSingleBox();
    // All six start at 0, so the list passed in is the complete state. Index 1, for example, is
    // the high side of x: 2 * (1 - 1) + 1.
    int flags[6] = {0, 0, 0, 0, 0, 0};
    for (int i : on) flags[i] = 1;
    object.setGridSpaceSingleBoxFlags(flags);
}

void expectBox(const QARDoubleBox& b, double x0, double x1, double y0, double y1, double z0, double z1) {
    EXPECT_NEAR(b.xmin, x0, 1e-6);
    EXPECT_NEAR(b.xmax, x1, 1e-6);
    EXPECT_NEAR(b.ymin, y0, 1e-6);
    EXPECT_NEAR(b.ymax, y1, 1e-6);
    EXPECT_NEAR(b.zmin, z0, 1e-6);
    EXPECT_NEAR(b.zmax, z1, 1e-6);
}

TEST(GridConstVisitorTest, AnObjectWithoutConstraintsAddsNothingWhateverItsSwitches) {
    RecordingKeyPoints keys;
    PRJSolidCuboid cuboid;
    // Even with all six sides on, there is no constraint to take a thickness or a cell count from.
    switchesOn(cuboid, {0, 1, 2, 3, 4, 5});
    GridConstVisitor visitor(&keys);
    cuboid.accept(visitor);
    EXPECT_TRUE(keys.applied.empty());
}

TEST(GridConstVisitorTest, TheBoxComesFirstThenTheSlabOfEachSwitchedSide) {
    // Only the high side inflates: 10 percent of the cuboid's length of 1 makes a slab 0.1 thick,
    // with 7 cells instead of the 4 of the constraint itself.
    auto x = constraint(4, {}, SideSettings{0, 0.0f, 10.0f, 7});
    RecordingKeyPoints keys;
    PRJSolidCuboid cuboid;
    cuboid.attachGridConstraint(x.get(), 1);
    switchesOn(cuboid, {1});
    GridConstVisitor visitor(&keys);
    cuboid.accept(visitor);
    ASSERT_EQ(keys.applied.size(), 2u);
    const AppliedConstraints& own = keys.applied[0];
    expectBox(own.box, 0, 1, 0, 1, 0, 1);
    EXPECT_EQ(own.constraint[0], x.get());
    EXPECT_EQ(own.constraint[1], nullptr);
    EXPECT_EQ(own.constraint[2], nullptr);
    ASSERT_TRUE(own.hasReference);
    expectBox(own.reference, 0, 1, 0, 1, 0, 1);
    const AppliedConstraints& slab = keys.applied[1];
    // The slab starts at the high x face and ends at 1 + 0.1 = 1.1, while y and z keep the
    // cuboid's extent.
    expectBox(slab.box, 1, 1.1, 0, 1, 0, 1);
    EXPECT_EQ(slab.cells[0], 7);  // the high side's own count
    // The slab carries a constraint object of its own, so it is recognised by its cell count and
    // not by the attached pointer.
    EXPECT_NE(slab.constraint[0], x.get());
    EXPECT_EQ(slab.constraint[1], nullptr);
    EXPECT_EQ(slab.constraint[2], nullptr);
    EXPECT_FALSE(slab.hasReference);
}

TEST(GridConstVisitorTest, AReversedAxisTakesTheOtherSideOfTheConstraint) {
    auto x = constraint(4, SideSettings{0, 0.0f, 20.0f, 5}, SideSettings{0, 0.0f, 10.0f, 7});
    RecordingKeyPoints keys;
    PRJSolidCuboid cuboid;
    cuboid.attachGridConstraint(x.get(), 1);
    cuboid.rotate('z', 180.0);  // local x now runs along global -x
    // Switch 1 means the high side in global x. After the half turn the constraint's low side lies
    // there, so its 20 percent and 5 cells apply, not the 10 percent and 7 cells of the high side.
    switchesOn(cuboid, {1});
    GridConstVisitor visitor(&keys);
    cuboid.accept(visitor);
    ASSERT_EQ(keys.applied.size(), 2u);
    const QARDoubleBox g = cuboid.getGlobalBox();
    const AppliedConstraints& slab = keys.applied[1];
    EXPECT_NEAR(slab.box.xmin, g.xmax, 1e-6);
    // 20 percent of a length of 1 puts the far face 0.2 beyond the global box.
    EXPECT_NEAR(slab.box.xmax, g.xmax + 0.2, 1e-6);
    EXPECT_EQ(slab.cells[0], 5);
}

TEST(GridConstVisitorTest, AThicknessOfZeroNegativeOrNoNumberAddsNoSlab) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Type 1 takes the thickness from the size field. 1e-30 is above zero but still must not
    // produce a slab, and NaN has to be covered separately because ordinary comparisons with it
    // are false.
    for (float size : {0.0f, -0.5f, 1e-30f, nan}) {
        auto x = constraint(4, SideSettings{1, size, 0.0f, 2}, SideSettings{1, size, 0.0f, 2});
        RecordingKeyPoints keys;
        PRJSolidCuboid cuboid;
        cuboid.attachGridConstraint(x.get(), 1);
        switchesOn(cuboid, {0, 1});
        GridConstVisitor visitor(&keys);
        cuboid.accept(visitor);
        // The one record left is the cuboid's own box; two usable sides would have made it three.
        EXPECT_EQ(keys.applied.size(), 1u) << size;
    }
}

TEST(GridConstVisitorTest, TheGlobalBoxGoesAsReferenceWithTheCachedBox) {
    auto y = constraint(10);
    RecordingKeyPoints keys;
    PRJSolidCuboid cuboid;
    cuboid.attachGridConstraint(y.get(), 2);
    switchesOn(cuboid, {});
    // The values run low, high for x, y and z in turn, so only the upper y bound changes, from 1
    // to 0.5.
    const float half[6] = {0.0f, 1.0f, 0.0f, 0.5f, 0.0f, 1.0f};
    cuboid.setSingleBox(half);
    GridConstVisitor visitor(&keys);
    cuboid.accept(visitor);
    ASSERT_EQ(keys.applied.size(), 1u);
    expectBox(keys.applied[0].box, 0, 1, 0, 0.5, 0, 1);
    // The reference still spans the full height of 1, so a receiver can tell the halved box from
    // the object's real extent.
    expectBox(keys.applied[0].reference, 0, 1, 0, 1, 0, 1);
    EXPECT_EQ(keys.applied[0].constraint[1], y.get());
}

TEST(GridConstVisitorTest, WithoutReceiverNothingIsApplied) {
    auto x = constraint(4);
    PRJSolidCuboid cuboid;
    cuboid.attachGridConstraint(x.get(), 1);
    GridConstVisitor visitor(static_cast<KeyListable*>(nullptr));
    cuboid.accept(visitor);
    EXPECT_EQ(visitor.getReceiver(), nullptr);
}

TEST(GridConstVisitorTest, AContainerAppliesItsOwnConstraintsAndItsChildrens) {
    auto z = constraint(3);
    auto x = constraint(2);
    RecordingKeyPoints keys;
    PRJAssembly assembly;
    assembly.attachGridConstraint(z.get(), 3);
    auto* child = new PRJSolidCuboid();
    child->attachGridConstraint(x.get(), 1);
    ASSERT_TRUE(assembly.addChild(child));
    assembly.cacheSingleBox();
    // Switches are cleared on parent and child alike, so that no slab adds to the two records
    // expected below.
    int none[6] = {0, 0, 0, 0, 0, 0};
    assembly.setGridSpaceSingleBoxFlags(none);
    child->setGridSpaceSingleBoxFlags(none);
    GridConstVisitor visitor(&keys);
    assembly.accept(visitor);
    ASSERT_EQ(keys.applied.size(), 2u);
    // The container's own constraint comes before that of its child.
    EXPECT_EQ(keys.applied[0].constraint[2], z.get());
    EXPECT_EQ(keys.applied[1].constraint[0], x.get());
}

// Counts the objects that reach the transform-object operation.
struct CountingVisitor : GridConstVisitor {
    using GridConstVisitor::GridConstVisitor;
    using GridConstVisitor::visit;
    // Counts and then forwards, so the base class still does its normal work. Declaring this
    // overload would hide the other visit overloads, which is why they are brought back with a
    // using declaration.
    void visit(PRJTransfObj* object) override {
        ++objects;
        GridConstVisitor::visit(object);
    }
    int objects = 0;
};

TEST(GridConstVisitorTest, ABoardWithoutConstraintsStillHasItsPiecesVisited) {
    RecordingKeyPoints keys;
    GOPCB board;
    CountingVisitor visitor(&keys);
    board.accept(visitor);
    EXPECT_GT(visitor.objects, 0);
    CountingVisitor without(static_cast<KeyListable*>(nullptr));
    board.accept(without);
    // Without a receiver the walk does not even get to the pieces, whereas the same board gave a
    // count above 0 before.
    EXPECT_EQ(without.objects, 0);
}

namespace hs = heatsinkrecord;

// Counts matching axes, not records: a record with the wanted cell count on two of its axes adds
// 2.
std::size_t appliedWithCells(const RecordingKeyPoints& keys, int cells) {
    std::size_t n = 0;
    for (const AppliedConstraints& a : keys.applied) {
        int axes = 0;
        for (int i = 0; i < 3; ++i)
            if (a.constraint[i]) {
                ++axes;
                if (a.cells[i] == cells) ++n;
            }
        EXPECT_LE(axes, 3);
    }
    return n;
}

TEST(GridConstVisitorTest, AHeatSinkAsksForCellsBetweenAndWithinItsFins) {
    struct Counts {
        std::int32_t between, within;
        bool gaps, fins;
    };
    // A count of 3 must show up between the fins, while 1 and -5 ask for nothing. The largest
    // 32-bit value must arrive unchanged, without overflowing on the way.
    const Counts cases[] = {{3, 2, true, true},
                            {1, 1, false, false},
                            {-5, -1000000, false, false},
                            {std::numeric_limits<std::int32_t>::max(), 0, true, false}};
    for (const Counts& c : cases) {
        GOHeatSink sink;
        HeatSinkRecord record = *sink.getRecord();
        record.setInt32(hs::CellsBetweenFins, c.between);
        record.setInt32(hs::CellsWithinFins, c.within);
        sink.setFromRecord(record, nullptr, nullptr);
        ASSERT_EQ(sink.expand(), 1);
        sink.cacheSingleBox();
        RecordingKeyPoints keys;
        CountingVisitor visitor(&keys);
        sink.accept(visitor);
        // Compares both ways: at least one match where gaps is true, and none at all where it is
        // false.
        EXPECT_EQ(appliedWithCells(keys, c.between) > 0, c.gaps) << c.between;
        // Only the first case, with 2 cells within a fin, gets here.
        if (c.within > 1) {
            EXPECT_GT(appliedWithCells(keys, c.within), 0u);
        }
        EXPECT_GT(visitor.objects, 0);  // the pieces are visited in every case
    }
}

TEST(GridConstVisitorTest, APlainEntityIsReportedOnStandardError) {
    GC entity;
    entity.setName("Loose");
    GridConstVisitor visitor(static_cast<KeyListable*>(nullptr));
    ::testing::internal::CaptureStderr();
    // The cast picks the overload for a general entity. The visitor has no receiver, so the
    // message cannot depend on one.
    visitor.visit(static_cast<PRJEntity*>(&entity));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Entity      : [Loose]\n");
}

} // namespace

namespace {

TEST(GridConstVisitorTest, ABlocksHolesHaveTheirConstraintsAppliedAfterTheBlock) {
    auto x = constraint(6);
    GOBlockWithHoles block;
    block.setCollapse(0, 3);
    block.setBlockSize(CGVector(10, 10, 1));
    auto* hole = new PRJHole();
    block.insertMember(hole);
    hole->applyGeometry();
    hole->setGeometry();
    hole->attachGridConstraint(x.get(), 1);
    block.cacheSingleBox();
    hole->cacheSingleBox();
    RecordingKeyPoints keys;
    GridConstVisitor visitor(&keys);
    block.accept(visitor);
    ASSERT_FALSE(keys.applied.empty());
    // The block may record entries of its own first, so the check looks at the last entry, which
    // must be the hole's.
    EXPECT_EQ(keys.applied.back().constraint[0], x.get());
}

} // namespace
