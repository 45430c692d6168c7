/*
 * Pins down the flat rectangular objects: regions, extracts, supplies, fans and fixed flows. What
 * they share, such as the starting collapse, the local box, type codes and cloning, is checked by
 * looping over PRJTransfObj pointers, so the calls go through the base interface. The rest covers
 * where kinds differ: a fan's tilt changes its global box, attributes are linked in different
 * ways, and some kinds add lines to the dump. Dumps are compared with baseDumpOf, so only the
 * added text is spelled out here.
 */
#include <gtest/gtest.h>

#include "tests/support/RecordingKeyPoints.h"
#include "model/assemblies/PRJAssembly.h"
#include "model/attributes/PRJFanP.h"
#include "model/attributes/PRJFixedFlowP.h"
#include "model/attributes/PRJSupplyRectangleP.h"
#include "model/entity/QARVisitor.h"
#include "model/objects/PRJExtractRectangle.h"
#include "model/objects/PRJFanPrimRectangle.h"
#include "model/objects/PRJFixedFlowPrimRectangle.h"
#include "model/objects/PRJRegionRectangle.h"
#include "model/objects/PRJSolidCuboid.h"
#include "core/PRJTransfObjRecord.h"
#include "tests/model/shaped/ShapedFixtures.h"
#include "tests/model/solids/SolidFixtures.h"

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

namespace {

const qarserial noSerial(0, 0, 0, 0);
// Unequal sides make a swap of x and y visible in the boxes. The area of 6 checked further down is
// their product.
const double twoByThree[2] = {2.0, 3.0};

TEST(RectangleTest, NewRectanglesCollapseOntoTheLowSideWithoutADirection)
{
    PRJRegionRectangle plain;
    PRJRegionRectangle placed(noSerial, CGVector(1, 1, 1), twoByThree);
    PRJFanPrimRectangle fan;
    for (const PRJTransfObj* r : std::vector<const PRJTransfObj*>{&plain, &placed, &fan}) {
        EXPECT_EQ(r->getCollapsedTo(), 1);
        EXPECT_EQ(r->getCollapseDirection(), 0);
        EXPECT_TRUE(r->canCollapse());
        EXPECT_TRUE(r->canResize());
    }
    placed.setCollapse(3, 2);
    PRJRegionRectangle copy(placed);
    EXPECT_EQ(copy.getCollapsedTo(), 3);
    EXPECT_EQ(copy.getCollapseDirection(), 2);
    // Clearing resets only the side, here from 3 to 0. The direction stays at 2, so a direction
    // other than zero does not mean that the object is collapsed.
    copy.clearCollapse();
    EXPECT_EQ(copy.getCollapsedTo(), 0);
    EXPECT_EQ(copy.getCollapseDirection(), 2);
}

TEST(RectangleTest, LocalShapeIsTheFlatUnitSquare)
{
    PRJExtractRectangle extract;
    PRJSupplyRectangle supply;
    PRJRegionRectangle region;
    for (const PRJTransfObj* r : std::vector<const PRJTransfObj*>{&extract, &supply, &region}) {
        // The local box is the unit square whatever the size of the object. It reports direction
        // 3, for z, although a new region's own collapse direction is 0.
        const QARDoubleBox box = r->getLocalBox();
        EXPECT_TRUE(nearBox(box, 0, 1, 0, 1, 0, 0));
        EXPECT_EQ(box.collapsed, 1u);
        EXPECT_EQ(box.collapseDirection, 3u);
    }
}

TEST(RectangleTest, ResizeKeepsTheExtentAcrossThePlane)
{
    PRJRegionRectangle r(noSerial, CGVector(1, 1, 0), twoByThree);
    // The request of 5 across the plane is dropped and z stays at 0. In the plane, x runs from 1
    // to 1 + 2 = 3 and y from 1 to 1 + 3 = 4.
    r.setSize(2.0, 3.0, 5.0, 1);
    EXPECT_TRUE(nearBox(r.getParentBox(), 1, 3, 1, 4, 0, 0));
    r.setSize(4.0, 0.0, 5.0, 1); // a zero in-plane request keeps that extent
    EXPECT_TRUE(nearBox(r.getParentBox(), 1, 5, 1, 4, 0, 0));
    // A resize in global terms drops the z request in the same way, leaving 1 to 2 in x and y.
    r.setSizeInGlobal(1.0, 1.0, 1.0, 0);
    EXPECT_TRUE(nearBox(r.getGlobalBox(), 1, 2, 1, 2, 0, 0));
}

TEST(RectangleTest, UprightRectangleResizesItsOwnPlane)
{
    PRJRegionRectangle r;
    r.rotate('y', -90.0); // the square now lies in the parent's yz plane
    const QARDoubleBox before = r.getParentBox();
    ASSERT_EQ(before.collapseDirection, 1u);
    // Sizes are given along the parent's axes, not the rectangle's own. The plane is now yz, so
    // the 7 for x is ignored while y becomes 2 and z becomes 3.
    r.setSize(7.0, 2.0, 3.0, 0);
    const QARDoubleBox after = r.getParentBox();
    EXPECT_NEAR(after.xmax - after.xmin, 0.0, 1e-12);
    EXPECT_NEAR(after.ymax - after.ymin, 2.0, 1e-12);
    EXPECT_NEAR(after.zmax - after.zmin, 3.0, 1e-12);
}

TEST(RectangleTest, AreaIsZeroInADeactivatedContainer)
{
    PRJAssembly assembly;
    auto* r = new PRJRegionRectangle(noSerial, CGVector(0, 0, 0), twoByThree);
    ASSERT_TRUE(assembly.addChild(r));
    EXPECT_FLOAT_EQ(r->getArea(), 6.0f);
    // Only the container is switched off, not the rectangle. getArea therefore has to look at its
    // container too, and the result can change without any call on the rectangle.
    assembly.setDeactivated(1);
    EXPECT_FLOAT_EQ(r->getArea(), 0.0f);
}

TEST(RectangleTest, DumpsAreThoseOfThePlaceableObject)
{
    PRJExtractRectangle extract;
    PRJSupplyRectangle supply;
    PRJFanPrimRectangle fan;
    for (const PRJTransfObj* r : std::vector<const PRJTransfObj*>{&extract, &supply, &fan})
        EXPECT_EQ(dumpOf(*r), baseDumpOf(*r));
    PRJRegionRectangle region;
    EXPECT_EQ(dumpOf(region), baseDumpOf(region) + "fMeanFlow - 0\n");
    // The second constructor argument ends up as the mean flow, which the dump below prints as 1.
    PRJRegionRectangle fromFactory(PRJTransfObjRecord(), 1);
    EXPECT_EQ(fromFactory.getObjectType(), 16);
    EXPECT_EQ(dumpOf(fromFactory), baseDumpOf(fromFactory) + "fMeanFlow - 1\n");
}

TEST(RectangleTest, TypeCodesAndClones)
{
    // The vector is filled in a lambda called on the spot because unique_ptr cannot be copied out
    // of an initializer list. This way the finished vector can still be const.
    const std::vector<std::pair<std::unique_ptr<PRJTransfObj>, int>> rows = [] {
        std::vector<std::pair<std::unique_ptr<PRJTransfObj>, int>> v;
        v.emplace_back(std::make_unique<PRJFanPrimRectangle>(), 61);
        v.emplace_back(std::make_unique<PRJFixedFlowPrimRectangle>(), 62);
        v.emplace_back(std::make_unique<PRJExtractRectangle>(), 64);
        v.emplace_back(std::make_unique<PRJSupplyRectangle>(), 65);
        v.emplace_back(std::make_unique<PRJRegionRectangle>(), 16);
        return v;
    }();
    for (const auto& row : rows) {
        EXPECT_EQ(row.first->getObjectType(), row.second);
        // clone returns a raw pointer that the caller must own. The copy keeps the type code of
        // its kind but must not share the serial.
        std::unique_ptr<PRJTransfObj> copy(row.first->clone());
        EXPECT_EQ(copy->getObjectType(), row.second);
        EXPECT_FALSE(copy->hasSameSerial(*row.first));
    }
}

TEST(FanPrimitiveTest, AnUntiltedFanHasTheBaseBox)
{
    PRJFanPrimRectangle fan(ReferenceIdentity(), CGVector(0, 0, 0), twoByThree);
    // The qualified call bypasses the fan's own getGlobalBox and gives the untilted box to compare
    // with.
    const QARDoubleBox base = fan.PRJTransfObj::getGlobalBox();
    fan.setRotation(1, 0.0);
    EXPECT_TRUE(nearBox(fan.getGlobalBox(), base.xmin, base.xmax, base.ymin, base.ymax, base.zmin, base.zmax));
    // An angle this small counts as no tilt, so the flat base box is kept. The limit lies between
    // this value and the 1e-12 of the next test, which does count as a tilt.
    fan.setRotation(1, 1e-15);
    EXPECT_EQ(fan.getGlobalBox().collapsed, base.collapsed);
    // Axis 0 means no tilt, even with an angle of 90 degrees.
    fan.setRotation(0, 90.0);
    EXPECT_TRUE(nearBox(fan.getGlobalBox(), 0, 2, 0, 3, 0, 0));
    // No axis of the three, or no finite angle, is no tilt.
    fan.setRotation(7, 90.0);
    EXPECT_TRUE(nearBox(fan.getGlobalBox(), 0, 2, 0, 3, 0, 0));
    fan.setRotation(1, std::nan(""));
    EXPECT_TRUE(nearBox(fan.getGlobalBox(), 0, 2, 0, 3, 0, 0));
}

TEST(FanPrimitiveTest, ATiltedFanIsMeasuredTilted)
{
    PRJFanPrimRectangle fan(ReferenceIdentity(), CGVector(0, 0, 0), twoByThree);
    fan.setCollapse(1, 3);
    // Axis 1 is x. A quarter turn about it leaves the x extent of 2 alone, moves the y extent of 3
    // into z, and gives y the zero thickness that the collapse along z left.
    fan.setRotation(1, 90.0);
    const QARDoubleBox box = fan.getGlobalBox();
    EXPECT_NEAR(box.xmin, 0.0, 1e-12);
    EXPECT_NEAR(box.xmax, 2.0, 1e-12);
    EXPECT_NEAR(box.ymax - box.ymin, 0.0, 1e-12);
    EXPECT_NEAR(box.zmax - box.zmin, 3.0, 1e-12);
    fan.setRotation(1, 1e-12);
    EXPECT_EQ(fan.getGlobalBox().collapsed, 0u); // no longer the base's flat box
}

TEST(FanPrimitiveTest, WithoutDirectionTheWholeScaledBoxIsTilted)
{
    PRJFanPrimRectangle fan(ReferenceIdentity(), CGVector(0, 0, 0), twoByThree);
    // The one difference in setup from the test above is the missing setCollapse. Without a
    // collapse direction the z extent is not flattened before the turn, so the fan is measured
    // with a thickness.
    fan.setRotation(1, 90.0);
    const QARDoubleBox box = fan.getGlobalBox();
    EXPECT_NEAR(box.ymax - box.ymin, 1.0, 1e-12); // the unit z scale, turned into y
}

TEST(FanPrimitiveTest, InflationBoxEqualsTheGlobalBoxWithoutFlags)
{
    PRJFanPrimRectangle fan(ReferenceIdentity(), CGVector(0, 0, 0), twoByThree);
    // A real tilt is set so that a halo box taken from the untilted rectangle would fail the
    // comparison.
    fan.setRotation(2, 30.0);
    const QARDoubleBox box = fan.getGlobalBox();
    EXPECT_TRUE(nearBox(fan.getHaloBox(), box.xmin, box.xmax, box.ymin, box.ymax, box.zmin, box.zmax));
}

TEST(FanPrimitiveTest, TheFanAttributeIsLinkedNotOwned)
{
    auto fanAttribute = make<PRJFanP>();
    PRJFanPrimRectangle fan;
    EXPECT_EQ(fan.getFan(), nullptr);
    // Detaching when no fan is attached must be accepted.
    fan.detachFan();
    fan.attachFan(fanAttribute.get());
    EXPECT_EQ(fan.getFan(), fanAttribute.get());
    // Attaching raises the attribute's use count and attaching null lowers it again. The fan does
    // not delete the attribute, which the test goes on using afterwards.
    EXPECT_EQ(fanAttribute->getUseCount(), 1);
    // The fan's dump does not mention the attached attribute, unlike that of the fixed flow
    // rectangle.
    EXPECT_EQ(dumpOf(fan), baseDumpOf(fan));
    fan.attachFan(nullptr);
    EXPECT_EQ(fan.getFan(), nullptr);
    EXPECT_EQ(fanAttribute->getUseCount(), 0);
}

TEST(FixedFlowPrimitiveTest, DumpSaysWhichAttributeIsAttached)
{
    auto flow = std::make_unique<PRJFixedFlowP>(PRJFixedFlowP::Record(), nullptr);
    flow->setName("Inlet");
    PRJFixedFlowPrimRectangle r;
    EXPECT_EQ(dumpOf(r), baseDumpOf(r) + "No Attached PRJFixedFlowP\n");
    r.attachFixedFlow(flow.get());
    EXPECT_EQ(r.getFixedFlow(), flow.get());
    // The expected text comes from the attribute's own printOn, so this test checks where it is
    // placed in the dump and not how it is formatted.
    std::ostringstream entity;
    flow->printOn(entity);
    EXPECT_EQ(dumpOf(r), baseDumpOf(r) + "Attached PRJFixedFlowP - \n" + entity.str());
    r.detachFixedFlow();
    EXPECT_EQ(r.getFixedFlow(), nullptr);
    EXPECT_EQ(dumpOf(r), baseDumpOf(r) + "No Attached PRJFixedFlowP\n");
}

TEST(SupplyRectangleTest, TheSupplyLinkTravelsWithCopiesNotAssignment)
{
    auto attribute = make<PRJSupplyRectangleP>();
    PRJSupplyRectangle supply;
    EXPECT_EQ(supply.getSupplyAttribute(), nullptr);
    supply.setSupplyAttribute(attribute.get());
    PRJSupplyRectangle copy(supply);
    EXPECT_EQ(copy.getSupplyAttribute(), attribute.get());
    std::unique_ptr<PRJTransfObj> clone(supply.clone());
    EXPECT_EQ(static_cast<PRJSupplyRectangle*>(clone.get())->getSupplyAttribute(), attribute.get());
    PRJSupplyRectangle target;
    // Assignment leaves the target's link as it was, here null, while the copy constructor and
    // clone both carry it over.
    target = supply;
    EXPECT_EQ(target.getSupplyAttribute(), nullptr);
    // The original, the copy and the clone all hold the link by now, yet the count is 0. This link
    // is not counted, so the use count cannot tell whether a supply rectangle still points at the
    // attribute.
    EXPECT_EQ(attribute->getUseCount(), 0);
}

TEST(SupplyRectangleTest, OpeningsKeepTheirGridsWhole)
{
    PRJSupplyRectangle supply;
    PRJExtractRectangle extract;
    PRJRegionRectangle region;
    EXPECT_FALSE(supply.gridSpaceFlag());
    EXPECT_FALSE(extract.gridSpaceFlag());
    EXPECT_TRUE(region.gridSpaceFlag());
    EXPECT_EQ(supply.getGridConstraintOverride(1, 1), nullptr);
}

using CountingReceiver = RecordingKeyPoints;

TEST(RegionRectangleTest, AddsNothingToGridRequests)
{
    PRJRegionRectangle region;
    CountingReceiver receiver;
    // The same receiver is used for both kinds. It is still empty after the region, and the one
    // box that the extract adds proves that it does record.
    region.visitGridConstraint(&receiver, nullptr);
    EXPECT_EQ(receiver.boxes.size(), 0u);
    PRJExtractRectangle extract;
    extract.visitGridConstraint(&receiver, nullptr);
    EXPECT_EQ(receiver.boxes.size(), 1u);
}

TEST(RegionRectangleTest, FitsOntoAnotherObjectsBox)
{
    // The block has no z extent, so its box is flat at z = 3. The region takes over x from 1 to 1
    // + 4 = 5 and y from 2 to 2 + 5 = 7.
    PRJSolidCuboid block(noSerial, CGVector(1, 2, 3), CGVector(4, 5, 0));
    PRJRegionRectangle region;
    region.setMeanFlow(7);
    EXPECT_TRUE(region.fitToObject(block));
    EXPECT_TRUE(nearBox(region.getGlobalBox(), 1, 5, 2, 7, 3, 3));
    PRJRegionRectangle copy;
    // Assignment does carry the mean flow, in contrast to the attribute link of a supply
    // rectangle.
    copy = region;
    EXPECT_EQ(copy.getMeanFlow(), 7);
}

// Logs which visit overload was chosen. The using declaration keeps the base overloads visible,
// since the overrides here would otherwise hide them. The overloads for PRJTransfObj and
// PRJRectangle are there to expose a kind that is dispatched as one of its general types: "object"
// or "rectangle" would then appear in the log.
struct VisitLog : QARVisitor {
    using QARVisitor::visit;
    std::string seen;
    void visit(PRJFanPrimRectangle*) override { seen += "fan "; }
    void visit(PRJSupplyRectangle*) override { seen += "supply "; }
    void visit(PRJExtractRectangle*) override { seen += "extract "; }
    void visit(PRJRegionRectangle*) override { seen += "region "; }
    void visit(PRJFixedFlowPrimRectangle*) override { seen += "fixed "; }
    void visit(PRJTransfObj*) override { seen += "object "; }
    void visit(PRJRectangle*) override { seen += "rectangle "; }
};

TEST(RectangleTest, EachKindIsVisitedAsItself)
{
    VisitLog log;
    PRJFanPrimRectangle fan;
    PRJSupplyRectangle supply;
    PRJExtractRectangle extract;
    PRJRegionRectangle region;
    PRJFixedFlowPrimRectangle fixed;
    // The calls go through the base pointer, so each kind's own accept has to pick the overload.
    // The log follows the order of this list.
    for (PRJTransfObj* r : std::vector<PRJTransfObj*>{&fan, &supply, &extract, &region, &fixed})
        r->accept(log);
    EXPECT_EQ(log.seen, "fan supply extract region fixed ");
}

} // namespace
