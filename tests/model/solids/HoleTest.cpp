/*
 * Checks how a hole places itself in its block and what it passes on to the block and to its
 * copies. applyGeometry builds the box from the hole's own fields, and setGeometry then fits that
 * box to the block; moving or turning the hole runs the fit again and writes the result back to
 * length, width and offsets. Holes without a block are covered too, as they fall back to axis 3.
 */
#include <gtest/gtest.h>

#include "model/objects/PRJHole.h"
#include "model/objects/PRJHoleRecord.h"
#include "smartparts/GOBlockWithHoles.h"
#include "tests/model/solids/SolidFixtures.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// A block with holes along `axis`, of the given size, holding one hole.
struct Block {
    // The default size differs along every axis, so a hole that spans the wrong one gives a
    // visibly wrong box.
    explicit Block(int axis, CGVector size = CGVector(0.5, 2.0, 3.0))
    {
        block.setCollapse(0, axis);
        block.setBlockSize(size);
        hole = new PRJHole();
        block.insertMember(hole);
    }
    // applyGeometry must run first, since setGeometry refits the box that it builds. Tests that
    // look at one step alone call the methods directly.
    void place()
    {
        hole->applyGeometry();
        hole->setGeometry();
    }
    GOBlockWithHoles block;
    PRJHole* hole;
};

TEST(HoleTest, DefaultsAndTheTwoObjectAttachments)
{
    auto mat = make<PRJMaterialP>();
    auto thermalAttribute = std::unique_ptr<PRJThermalP>(thermalWithModel(0));
    PRJHole hole;
    EXPECT_EQ(hole.getObjectType(), 50);
    EXPECT_EQ(hole.length, 1.0);
    EXPECT_EQ(hole.width, 1.0);
    EXPECT_EQ(hole.thickness, 0.0);
    EXPECT_EQ(hole.modelLevel, 2);
    EXPECT_EQ(hole.facePosition, 1);
    EXPECT_EQ(hole.replaceWith, 0);
    EXPECT_EQ(hole.slotType, 0);
    EXPECT_EQ(hole.extraD, 1);
    EXPECT_EQ(hole.extraA + hole.extraB + hole.extraC, 0);
    // The face number plays no part: kinds 2 and 4 are accepted and kind 5 is refused for each
    // face tried.
    for (int face = 0; face < 8; ++face) {
        EXPECT_TRUE(hole.acceptsAttachmentKind(2, face));
        EXPECT_TRUE(hole.acceptsAttachmentKind(4, face));
        EXPECT_FALSE(hole.acceptsAttachmentKind(5, face));
    }
    EXPECT_FALSE(hole.attachAttribute(thermalAttribute.get(), 0));
    EXPECT_FALSE(hole.attachAttribute(nullptr, 0));
    ASSERT_TRUE(hole.attachAttribute(mat.get(), 3));
    EXPECT_EQ(hole.getAttribute(2, 0), mat.get());
    EXPECT_EQ(hole.getAttributeState(2, 0), 3);
    EXPECT_EQ(hole.getAttributeState(4, 0), 0);
    // Detaching a supported kind succeeds even with nothing attached; an unsupported kind fails.
    EXPECT_TRUE(hole.detachAttribute(4, 0));
    EXPECT_FALSE(hole.detachAttribute(5, 0));
}

TEST(HoleTest, AttachingAndDetachingMarkTheBlockForRebuilding)
{
    auto mat = make<PRJMaterialP>();
    auto thermalAttribute = std::unique_ptr<PRJThermalP>(thermalWithModel(0));
    Block b(3);
    // The flag is raised before each step, so a 0 afterwards can only come from that step. A
    // refused attachment leaves it at 1.
    b.block.setExpanded(1);
    EXPECT_FALSE(b.hole->attachAttribute(thermalAttribute.get(), 0));
    EXPECT_EQ(b.block.isExpanded(), 1u);
    b.hole->attachAttribute(mat.get(), 0);
    EXPECT_EQ(b.block.isExpanded(), 0u);
    b.block.setExpanded(1);
    // Clears the flag although no thermal attribute was attached.
    b.hole->detachAttribute(4, 0);
    EXPECT_EQ(b.block.isExpanded(), 0u);
    b.block.setExpanded(1);
    b.hole->translate(0.1, 0.0, 0.0);
    EXPECT_EQ(b.block.isExpanded(), 0u);
}

TEST(HoleTest, ABlockSetHoleSpansTheBlockAlongTheHoleAxis)
{
    // For a hole along x, offsetU and length apply to y and offsetV and width to z: y runs from
    // 0.25 to 1.25 and z from 0.5 to 2.5. The default level 2 takes the thickness from the block,
    // 0.5.
    Block b(1);
    b.hole->offsetU = 0.25;
    b.hole->offsetV = 0.5;
    b.hole->length = 1.0;
    b.hole->width = 2.0;
    b.hole->applyGeometry();
    EXPECT_EQ(b.hole->thickness, 0.5);
    EXPECT_TRUE(nearBox(b.hole->getParentBox(), 0, 0.5, 0.25, 1.25, 0.5, 2.5));
}

TEST(HoleTest, AThickHoleIsBuiltThinButReFitsToTheBlocksDepth)
{
    Block b(1);
    b.hole->modelLevel = 0;
    b.hole->thickness = 0.3;
    b.hole->applyGeometry();
    EXPECT_TRUE(nearBox(b.hole->getParentBox(), 0, 0.3, 0, 1, 0, 1));
    // The fit stretches the box from 0.3 to the block's 0.5 but must not write that depth back to
    // the thickness.
    b.hole->setGeometry();
    EXPECT_TRUE(nearBox(b.hole->getParentBox(), 0, 0.5, 0, 1, 0, 1));
    EXPECT_EQ(b.hole->thickness, 0.3);
}

TEST(HoleTest, AHoleWithoutBlockUsesAxisThreeAndItsThickness)
{
    PRJHole hole;
    hole.thickness = 0.2;
    hole.length = 2.0;
    hole.applyGeometry();
    EXPECT_TRUE(nearBox(hole.getParentBox(), 0, 2, 0, 1, 0, 0.2));
    // With no block to give a depth, the fit leaves the box 1 deep, not 0.2.
    hole.setGeometry();
    EXPECT_TRUE(nearBox(hole.getParentBox(), 0, 2, 0, 1, 0, 1));
    EXPECT_EQ(hole.getCollapsedTo(), 0);
    EXPECT_TRUE(hole.isAxisAllowed(1));
    EXPECT_TRUE(hole.isAxisAllowed(3));
}

TEST(HoleTest, TransformsReFitTheRectangle)
{
    Block b(3, CGVector(4.0, 4.0, 1.0));
    b.hole->length = 2.0;
    b.hole->width = 1.0;
    b.place();
    // A quarter turn about the hole axis swaps the sides, 2 by 1 becoming 1 by 2.
    b.hole->rotate('Z', 90.0);
    EXPECT_NEAR(b.hole->length, 1.0, 1e-12);
    EXPECT_NEAR(b.hole->width, 2.0, 1e-12);
    // Read after the turn, which may itself have moved the offsets.
    double u = b.hole->offsetU, v = b.hole->offsetV;
    b.hole->translate(0.1, 0.2, 0.3);
    EXPECT_NEAR(b.hole->offsetU, u + 0.1, 1e-12);
    EXPECT_NEAR(b.hole->offsetV, v + 0.2, 1e-12);
    // The shift of 0.3 along the hole axis is undone by the fit, so the hole still fills the block
    // from 0 to 1.
    QARDoubleBox box = b.hole->getParentBox();
    EXPECT_NEAR(box.getMin().z, 0.0, 1e-12);
    EXPECT_NEAR(box.getSize().z, 1.0, 1e-12);
    EXPECT_TRUE(b.hole->isAxisAllowed(3));
    EXPECT_FALSE(b.hole->isAxisAllowed(1));
}

TEST(HoleTest, ACollapsedBlockCollapsesItsHoles)
{
    Block b(2);
    b.block.setCollapse(1, 2);
    b.place();
    EXPECT_EQ(b.hole->getCollapsedTo(), 1);
    EXPECT_EQ(b.hole->getCollapseDirection(), 2);
    // The hole is placed again after the block changes, and then reports the block's new state.
    b.block.clearCollapse();
    b.place();
    EXPECT_EQ(b.hole->getCollapsedTo(), 0);
}

TEST(HoleTest, CloneAndCopyLeaveTheEndPointFlagsBehind)
{
    auto res = make<PRJResistanceP>();
    PRJHole hole;
    hole.attachAttribute(res.get(), 0);
    hole.enableSlotEndPoints();
    hole.length = 3.0;
    std::unique_ptr<PRJTransfObj> clone(hole.clone());
    // The clone gets a serial of its own and shares the resistance pointer; the end-point flags
    // start again at 0.
    auto* copy = static_cast<PRJHole*>(clone.get());
    EXPECT_FALSE(copy->hasSameSerial(hole));
    EXPECT_EQ(copy->getResistance(), res.get());
    EXPECT_EQ(copy->length, 3.0);
    EXPECT_EQ(copy->lowEndPoint, 0);
    EXPECT_EQ(copy->highEndPoint, 0);
}

TEST(HoleTest, AnExceptionInsideAReFitDoesNotDisableLaterReFits)
{
    // A block whose box query throws part-way through a re-fit.
    struct Throwing : GOBlockWithHoles {
        QARDoubleBox getParentBox() const override
        {
            if (armed)
                throw std::runtime_error("box");
            return GOBlockWithHoles::getParentBox();
        }
        // Stays false while the hole is inserted, so that only the setGeometry call below throws.
        bool armed = false;
    };
    Throwing block;
    block.setCollapse(0, 3);
    auto* hole = new PRJHole();
    block.insertMember(hole);
    block.armed = true;
    EXPECT_THROW(hole->setGeometry(), std::runtime_error);
    block.armed = false;
    // A second hole, outside the throwing block, is moved here, so the check also catches leftover
    // state that holes share.
    PRJHole other;
    other.length = 2.0;
    other.applyGeometry();
    other.translate(1.0, 0.0, 0.0);
    EXPECT_NEAR(other.offsetU, 1.0, 1e-12);  // the re-fit ran
}

} // namespace
