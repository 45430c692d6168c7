/*
 * Exercises the resistance cuboid, mostly as a sheet: a box collapsed along one axis that can turn
 * about another. Sizing such a sheet to a box turns it into a diagonal, so the rotation angle and
 * the slant length are both derived from the requested sizes, and moving, dragging and recording
 * must keep the two consistent. The remaining cases cover the one attachment kind it takes, the
 * cached pointer to that attachment, the exchange with a data sheet, and the cell box cached for a
 * grid.
 */
#include <gtest/gtest.h>

#include "datasets/object/ResistanceObjectDataSet.h"
#include "model/objects/DataChangeRecord.h"
#include "model/objects/PRJResistanceCuboid.h"
#include "core/PRJTransfObjRecord.h"
#include "tests/model/solids/SolidFixtures.h"

#include <cmath>
#include <sstream>

namespace {

// A sheet collapsed onto its low z face, 1 x 1 x 0.01, turning about x.
std::unique_ptr<PRJResistanceCuboid> sheet(double angle = 0.0)
{
    auto r = std::make_unique<PRJResistanceCuboid>(qarserial(), CGVector(0.0, 0.0, 0.0), CGVector(1.0, 1.0, 0.01));
    r->setCollapse(1, 3);
    r->setRotation(1, angle);
    return r;
}

// Compares the lengths along the cuboid's own axes, not those of its global box. For an inclined
// sheet y is therefore the slant length: a box 3 by 4 in y and z gives 5.
void expectExtents(const PRJResistanceCuboid& r, double x, double y, double z)
{
    CGVector s = r.getRelativeTransform().getAxisScales();
    EXPECT_NEAR(s.x, x, 1e-9);
    EXPECT_NEAR(s.y, y, 1e-9);
    EXPECT_NEAR(s.z, z, 1e-9);
}

TEST(ResistanceCuboidTest, DefaultsAndTheSingleResistanceAttachment)
{
    auto resistance = make<PRJResistanceP>();
    auto thermalAttribute = std::unique_ptr<PRJThermalP>(thermalWithModel(0));
    PRJResistanceCuboid r;
    EXPECT_EQ(r.getObjectType(), 3);
    EXPECT_EQ(r.getCollapsedTo(), 0);
    EXPECT_EQ(r.getCollapseDirection(), 1);
    EXPECT_EQ(r.getRotationAxis(), 0);
    EXPECT_EQ(r.getStatus(), 1);
    EXPECT_TRUE(r.canResize());
    EXPECT_EQ(r.getAttributeState(4, 2), 0);
    EXPECT_TRUE(r.acceptsAttachmentKind(4, 7));
    EXPECT_FALSE(r.acceptsAttachmentKind(2, 0));
    // Detaching an accepted kind succeeds even with nothing attached; only a foreign kind is
    // refused.
    EXPECT_TRUE(r.detachAttribute(4, 3));
    EXPECT_FALSE(r.detachAttribute(2, 0));

    EXPECT_FALSE(r.attachAttribute(thermalAttribute.get(), 0));
    EXPECT_FALSE(r.attachAttribute(nullptr, 0));
    ASSERT_TRUE(r.attachAttribute(resistance.get(), 5));
    EXPECT_EQ(r.getAttribute(4, 0), resistance.get());
    // State 3 marks an attachment of the whole object, so the index 5 used for attaching does not
    // matter when reading at 0.
    EXPECT_EQ(r.getAttributeState(4, 0), 3);
    EXPECT_EQ(r.getSolidTypeCode(), 1);
    // This cuboid is not collapsed and still has no volume.
    EXPECT_FALSE(r.hasVolume());
}

TEST(ResistanceCuboidTest, TheCachedResistanceFollowsEveryChangeOfTheAttachment)
{
    auto first = make<PRJResistanceP>();
    auto second = make<PRJResistanceP>();
    PRJResistanceCuboid r;
    EXPECT_EQ(r.getCachedResistance(), nullptr);
    r.attachAttribute(first.get(), 0);
    EXPECT_EQ(r.getCachedResistance(), first.get());
    // The second attach replaces the first without a detach in between, so the cached pointer has
    // to be renewed on attach as well as cleared on removal. The direct calls setResistance and
    // removeResistance must keep it in step too.
    r.attachAttribute(second.get(), 0);
    EXPECT_EQ(r.getCachedResistance(), second.get());
    r.detachAttribute(4, 0);
    EXPECT_EQ(r.getCachedResistance(), nullptr);
    r.setResistance(first.get());
    EXPECT_EQ(r.getCachedResistance(), first.get());
    r.removeResistance();
    EXPECT_EQ(r.getCachedResistance(), nullptr);
}

TEST(ResistanceCuboidTest, SizingInclinesTheSheetAcrossTheRequestedBox)
{
    auto r = sheet();
    r->setSizeInGlobal(2.0, 3.0, 4.0, 0);
    // The sheet turns about x, so y and z of the request become the legs of a triangle: the angle
    // is atan(4/3) = 53.13 degrees and the slant length sqrt(3*3 + 4*4) = 5. The x size is taken
    // as it is and the thickness stays 0.01.
    EXPECT_NEAR(r->getRotationAngle(), 53.13010235415598, 1e-9);
    expectExtents(*r, 2.0, 5.0, 0.01);
    // The box ends exactly at 3 and 4, so the thickness of the collapsed sheet adds nothing to it.
    EXPECT_TRUE(nearBox(r->getAngledGlobalBox(), 0, 2, 0, 3, 0, 4));
    EXPECT_TRUE(nearBox(r->getGlobalBoxCopy(), 0, 2, 0, 3, 0, 4));

    auto negative = sheet(-10.0);
    negative->setSizeInGlobal(2.0, 3.0, 4.0, 0);
    // The sign of the earlier angle is kept and only its amount is recomputed. From the same
    // origin the sheet now falls instead of rising, which puts the box at z -4 to 0.
    EXPECT_NEAR(negative->getRotationAngle(), -53.13010235415598, 1e-9);
    EXPECT_TRUE(nearBox(negative->getAngledGlobalBox(), 0, 2, 0, 3, -4, 0));
}

TEST(ResistanceCuboidTest, SizingAboutTheCollapseAxisOrWithoutAnAxisIsPlain)
{
    // Axis 3 is the collapse direction, 0 means no axis and 5 is not an axis. None of them can
    // incline the sheet, so the angle stays 0 and the requested z size of 4 does not show in the
    // box.
    for (int axis : {3, 0, 5}) {
        auto r = sheet();
        r->setRotation(axis, 0.0);
        r->setSizeInGlobal(2.0, 3.0, 4.0, 0);
        EXPECT_EQ(r->getRotationAngle(), 0.0) << axis;
        EXPECT_TRUE(nearBox(r->getAngledGlobalBox(), 0, 2, 0, 3, 0, 0)) << axis;
    }
}

TEST(ResistanceCuboidTest, ZeroSizesKeepTheSheetsExtentAndAngle)
{
    auto r = sheet();
    r->setSizeInGlobal(2.0, 3.0, 4.0, 0);
    // A zero size means keep the present extent, so the angle is not recomputed from a triangle
    // with zero legs.
    r->setSizeInGlobal(0.0, 0.0, 0.0, 0);
    EXPECT_NEAR(r->getRotationAngle(), 53.13010235415598, 1e-9);
    expectExtents(*r, 2.0, 5.0, 0.01);
    // The NaN leaves x at 2. The y and z requests repeat the box the sheet already fills, so the
    // slant length stays 5.
    r->setSizeInGlobal(std::nan(""), 3.0, 4.0, 0);
    expectExtents(*r, 2.0, 5.0, 0.01);
}

TEST(ResistanceCuboidTest, AFlatSheetWithAnAxisIsNotInclinedForBoxesAndMoves)
{
    auto r = sheet();
    // An axis alone does not incline anything: at angle 0 the box is flat in z, and moving shifts
    // it by plain offsets.
    EXPECT_TRUE(nearBox(r->getAngledGlobalBox(), 0, 1, 0, 1, 0, 0));
    r->moveToInGlobal(1.0, 2.0, 3.0);
    EXPECT_TRUE(nearBox(r->getAngledGlobalBox(), 1, 2, 2, 3, 3, 3));
}

TEST(ResistanceCuboidTest, MovingAnInclinedSheetPlacesItsOrigin)
{
    auto r = sheet();
    r->setSizeInGlobal(2.0, 3.0, 4.0, 0);
    r->moveToInGlobal(1.0, 1.0, 1.0);
    CGVector o = r->getGlobalPosition();
    EXPECT_NEAR(o.x, 1.0, 1e-12);
    EXPECT_NEAR(o.z, 1.0, 1e-12);
    // With a positive angle the origin is the lowest corner of the box, so a move to (1, 1, 1)
    // makes the box start there and span 2, 3 and 4.
    EXPECT_TRUE(nearBox(r->getAngledGlobalBox(), 1, 3, 1, 4, 1, 5));
}

TEST(ResistanceCuboidTest, AFullRotatedCuboidReportsTheRotatedBoxButSizesPlainly)
{
    PRJResistanceCuboid r;
    r.setRotation(3, 90.0);
    // A quarter turn about z maps (x, y) to (-y, x), which carries the unit cube to x -1 to 0 and
    // y 0 to 1.
    EXPECT_TRUE(nearBox(r.getAngledGlobalBox(), -1, 0, 0, 1, 0, 1));
    r.setSizeInGlobal(2.0, 2.0, 2.0, 0);
    // The qualified call gives the box without the rotation. It measures 2 along all three axes,
    // so no angle or slant length was derived for the uncollapsed cuboid.
    EXPECT_TRUE(nearBox(r.PRJCuboid::getGlobalBox(), 0, 2, 0, 2, 0, 2));
}

TEST(ResistanceCuboidTest, DraggingTheHighFaceCarriesAnOriginAtTheHighEnd)
{
    auto r = sheet(-10.0);
    r->setSizeInGlobal(2.0, 3.0, 4.0, 0);
    const double delta[3] = {0.0, 0.0, 1.0};
    // Axis 3 with side 2 is the high z face. A falling sheet has its origin at that end, so the
    // drag from 0 to 1 must take the origin along. The box height grows from 4 to 5, giving an
    // angle of -atan(5/3) = -59.04 degrees and a slant length of sqrt(9 + 25) = 5.83.
    EXPECT_TRUE(r->resizeFaces(delta, 3, 2, 1, 2));
    CGVector o = r->getGlobalPosition();
    EXPECT_NEAR(o.z, 1.0, 1e-9);
    EXPECT_NEAR(r->getRotationAngle(), -59.03624346792648, 1e-9);
    expectExtents(*r, 2.0, 5.830951894845301, 0.01);
    EXPECT_TRUE(nearBox(r->getAngledGlobalBox(), 0, 2, 0, 3, -4, 1));
}

TEST(ResistanceCuboidTest, DraggingTheLowFaceMovesAnOriginAtTheMinimum)
{
    auto r = sheet();
    r->setSizeInGlobal(2.0, 3.0, 4.0, 0);
    const double delta[3] = {0.0, 0.5, 0.0};
    // Side 1 is the low face. A rising sheet has its origin at the minimum, so the origin moves to
    // y = 0.5 while the high end stays at 3 and the z range is unchanged.
    r->resizeFaces(delta, 2, 1, 1, 2);
    EXPECT_NEAR(r->getGlobalPosition().y, 0.5, 1e-9);
    EXPECT_TRUE(nearBox(r->getAngledGlobalBox(), 0, 2, 0.5, 3, 0, 4));
}

TEST(ResistanceCuboidTest, RecordCarriesRotationAndInclinedSize)
{
    auto r = sheet();
    r->setSizeInGlobal(2.0, 3.0, 4.0, 0);
    PRJTransfObjRecord record;
    r->getGeometryRecord(record, true);
    EXPECT_EQ(record.getInt32(PRJTransfObjRecord::RotationAxis), 1);
    // The record holds the inclined box, 3 in y and 4 in z, not the slant length 5 and the
    // thickness 0.01. The offsets 8 and 16 step over one and two doubles.
    EXPECT_NEAR(record.getDouble(PRJTransfObjRecord::Size + 8), 3.0, 1e-9);
    EXPECT_NEAR(record.getDouble(PRJTransfObjRecord::Size + 16), 4.0, 1e-9);
    // Set by hand so that a value other than the one just written has to survive reading into a
    // cuboid and writing back.
    record.setInt32(PRJTransfObjRecord::RotationState, 1);
    PRJResistanceCuboid copy(record);
    EXPECT_EQ(copy.getRotationAxis(), 1);
    EXPECT_NEAR(copy.getRotationAngle(), 53.13010235415598, 1e-9);
    PRJTransfObjRecord back;
    copy.getGeometryRecord(back, false);
    EXPECT_EQ(back.getInt32(PRJTransfObjRecord::RotationState), 1);
}

TEST(ResistanceCuboidTest, CloneHasANewSerialAndTheSameRotationAndDumpIsTheCuboids)
{
    auto resistance = make<PRJResistanceP>();
    auto r = sheet(20.0);
    r->attachAttribute(resistance.get(), 0);
    std::unique_ptr<PRJTransfObj> clone(r->clone());
    EXPECT_FALSE(clone->hasSameSerial(*r));
    EXPECT_EQ(clone->getRotationAngle(), 20.0);
    EXPECT_EQ(clone->getAttribute(4, 0), resistance.get());
    std::ostringstream a, b;
    r->dump(a);
    // The qualified call runs the base dump on the same object; equal text shows that the
    // resistance cuboid adds nothing of its own.
    r->PRJCuboid::dump(b);
    EXPECT_EQ(a.str(), b.str());
}

TEST(ResistanceCuboidTest, SheetExchangeAppliesTheAngleBeforeTheAxis)
{
    auto r = sheet(10.0);
    qardata::ResistanceObjectDataSet next(nullptr);
    qardata::ResistanceObjectDataSet old(nullptr);
    r->getData(&next);
    r->getData(&old);
    double shown = 0.0;
    EXPECT_TRUE(next.rotate.getValue(shown));
    EXPECT_EQ(shown, 10.0);
    // Angle and axis are edited together, and both must arrive: applying one may not reset the
    // other. The old sheet still shows 10 degrees about axis 1 afterwards.
    next.rotate.setValue(30.0);
    next.about.setValue(2u);
    qardata::DataChangeRecord change;
    r->setData(&next, &old, change);
    EXPECT_EQ(r->getRotationAxis(), 2);
    EXPECT_EQ(r->getRotationAngle(), 30.0);
    EXPECT_TRUE(change.isModelChanged());
    double previous = 0.0;
    old.rotate.getValue(previous);
    EXPECT_EQ(previous, 10.0);
    unsigned previousAxis = 0;
    old.about.getValue(previousAxis);
    EXPECT_EQ(previousAxis, 1u);
}

} // namespace

#include "grid/PRJGrid.h"

namespace {

TEST(ResistanceCuboidCellBoxTest, TheCellBoxIsComputedOnceUntilTheBoxesAreReset)
{
    const float lines[] = {0.0f, 1.0f, 2.0f, 3.0f};
    PRJGrid grid(lines, 4, lines, 4, lines, 4, false);
    PRJResistanceCuboid r(qarserial(), CGVector(0, 1, 0), CGVector(2, 2, 1));
    // Cell indices count from 1. The box spans x 0 to 2, y 1 to 3 and z 0 to 1, which gives cells
    // 1 to 2, 2 to 3 and 1.
    QARIntBox cells = r.getCellBox(&grid);
    EXPECT_EQ(cells.xmin, 1);
    EXPECT_EQ(cells.xmax, 2);
    EXPECT_EQ(cells.ymin, 2);
    EXPECT_EQ(cells.ymax, 3);
    EXPECT_EQ(cells.zmin, 1);
    EXPECT_EQ(cells.zmax, 1);
    r.translate(1.0, 0.0, 0.0);  // moving resets the boxes
    EXPECT_EQ(r.getCellBox(&grid).xmin, 2);
    // Without a grid nothing could be computed, so the 2 here is the value cached by the call
    // before it.
    EXPECT_EQ(r.getCellBox(nullptr).xmin, 2);

    r.setCollapse(1, 3);  // a plate on z = 0
    QARIntBox flat = r.getCellBox(&grid);
    // The plate lies on the first grid line, and its index 0 is one below the first cell.
    // Collapsing must also have dropped the cached box, which still had z cell 1.
    EXPECT_EQ(flat.zmin, 0);
    EXPECT_EQ(flat.zmax, 0);
    QARIntBox kept;
    grid.indexBox(kept, r.PRJTransfObj::getGlobalBox(), 0);
    EXPECT_EQ(kept.zmin, 1);  // mode 0 stays within the cells
}

} // namespace
