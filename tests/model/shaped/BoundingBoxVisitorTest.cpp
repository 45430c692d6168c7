/*
 * Checks which objects BoundingBoxVisitor counts and how it merges their boxes into one. Where a
 * whole tree is measured, the root accepts a visitor, which descends through the assemblies and
 * adds the box of each solid it meets. Other tests call visit or addBox directly, to reach the
 * merging rules for flatness and tolerance. The result is a pointer that stays null until a first
 * box has been added.
 */
#include <gtest/gtest.h>

#include "model/assemblies/PRJAssembly.h"
#include "smartparts/BoundingBoxVisitor.h"
#include "model/objects/PRJExtractRectangle.h"
#include "model/objects/PRJHole.h"
#include "model/objects/PRJMonitorPoint.h"
#include "model/objects/PRJRegionRectangle.h"
#include "model/objects/PRJResistanceCuboid.h"
#include "model/objects/PRJSlopingPlate.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/objects/PRJSolidPrism.h"
#include "model/objects/PRJSolidTet.h"
#include "core/PRJTransfObjRecord.h"
#include "smartparts/GOCylinder.h"
#include "smartparts/SmartAssembly.h"
#include "tests/model/shaped/ShapedFixtures.h"
#include "tests/model/solids/SolidFixtures.h"

namespace {

const qarserial noSerial(0, 0, 0, 0);

// Returns a copy because the visitor is local and its result must not be used after it is gone.
// The found flag is needed to tell an empty result from a real box, since both come back as a
// QARDoubleBox.
QARDoubleBox measure(PRJTransfObj& root, bool& found)
{
    BoundingBoxVisitor visitor;
    root.accept(visitor);
    found = visitor.getResult() != nullptr;
    return found ? *visitor.getResult() : QARDoubleBox();
}

TEST(BoundingBoxVisitorTest, ObjectsWithoutSolidContentLeaveNoBox)
{
    PRJAssembly assembly;
    assembly.addChild(new PRJHole());
    // This object and several below have real extents, so a null result comes from their kind and
    // not from a lack of size.
    assembly.addChild(new PRJResistanceCuboid(noSerial, CGVector(0, 0, 0), CGVector(1, 1, 1)));
    assembly.addChild(new PRJMonitorPoint(ReferenceIdentity(), CGVector(5, 5, 5)));
    const double size[2] = {2.0, 2.0};
    assembly.addChild(new PRJRegionRectangle(noSerial, CGVector(0, 0, 0), size));
    assembly.addChild(new PRJExtractRectangle(ReferenceIdentity(), CGVector(0, 0, 0), size));
    assembly.addChild(new PRJSlopingPlate(noSerial, CGVector(0, 0, 0), CGVector(3, 3, 3)));
    // Starts as true so that the false checked below must have been written by measure.
    bool found = true;
    measure(assembly, found);
    EXPECT_FALSE(found);
}

TEST(BoundingBoxVisitorTest, SolidsUniteIntoOneValidBox)
{
    PRJAssembly assembly;
    assembly.addChild(new PRJSolidCuboid(noSerial, CGVector(0, 0, 0), CGVector(1, 1, 1)));
    assembly.addChild(new PRJSolidCuboid(noSerial, CGVector(2, 0, 0), CGVector(1, 1, 1)));
    bool found = false;
    const QARDoubleBox box = measure(assembly, found);
    ASSERT_TRUE(found);
    // The blocks span x from 0 to 1 and from 2 to 3. The union is one box from 0 to 3 and takes in
    // the gap between them.
    EXPECT_TRUE(nearBox(box, 0, 3, 0, 1, 0, 1));
    EXPECT_EQ(box.valid, 1u);
    EXPECT_EQ(box.collapsed, 0u);
}

TEST(BoundingBoxVisitorTest, ACollapsedBlockCountsFlat)
{
    PRJSolidCuboid plate(noSerial, CGVector(0, 0, 0), CGVector(1, 1, 1));
    plate.setCollapse(3, 3); // onto its high z face
    bool found = false;
    const QARDoubleBox box = measure(plate, found);
    ASSERT_TRUE(found);
    // The low z end has moved up to 1, while x and y keep their full extent. The flat state is
    // carried into the result when there is only one box.
    EXPECT_TRUE(nearBox(box, 0, 1, 0, 1, 1, 1));
    EXPECT_EQ(box.collapsed, 1u);
}

TEST(BoundingBoxVisitorTest, SlopingSolidsCountWithTheirWholeBox)
{
    PRJAssembly outer;
    auto* inner = new PRJAssembly();
    outer.addChild(inner);
    inner->addChild(new PRJSolidTet(noSerial, CGVector(-1, 0, 0), CGVector(1, 1, 1)));
    inner->addChild(new PRJSolidInvertedTet(noSerial, CGVector(0, 4, 0), CGVector(1, 1, 1)));
    auto* prism = new PRJSolidPrism(noSerial, CGVector(0, 0, 7), CGVector(1, 1, 1));
    prism->setDeactivated(1); // de-activated solids still count
    inner->addChild(prism);
    bool found = false;
    const QARDoubleBox box = measure(outer, found);
    ASSERT_TRUE(found);
    // Each solid sets a different limit: the tet gives x = -1, the inverted tet y = 4 + 1 = 5, and
    // the prism z = 7 + 1 = 8. Missing any one of them changes the box.
    EXPECT_TRUE(nearBox(box, -1, 1, 0, 5, 0, 8));
}

TEST(BoundingBoxVisitorTest, FlatBoxesStayFlatOnlyInOnePlane)
{
    BoundingBoxVisitor same;
    // The last two arguments mark the box as collapsed and name the direction, 3 for z. Both boxes
    // lie at z = 5, so their union is still flat.
    same.addBox(QARDoubleBox(0, 1, 0, 1, 5, 5, 1, 3));
    same.addBox(QARDoubleBox(2, 3, 0, 1, 5, 5, 1, 3));
    ASSERT_NE(same.getResult(), nullptr);
    EXPECT_EQ(same.getResult()->collapsed, 1u);
    EXPECT_EQ(same.getResult()->collapseDirection, 3u);

    BoundingBoxVisitor apart;
    apart.addBox(QARDoubleBox(0, 1, 0, 1, 5, 5, 1, 3));
    apart.addBox(QARDoubleBox(0, 1, 0, 1, 6, 6, 1, 3));
    EXPECT_EQ(apart.getResult()->collapsed, 0u);
    // The direction survives although the union now runs from z = 5 to 6. Only the collapsed flag
    // tells whether a box is flat, so read that before the direction.
    EXPECT_EQ(apart.getResult()->collapseDirection, 3u);
    EXPECT_TRUE(nearBox(*apart.getResult(), 0, 1, 0, 1, 5, 6));
}

TEST(BoundingBoxVisitorTest, FirstBoxTakesTheStandardToleranceLaterOnesTheLarger)
{
    BoundingBoxVisitor visitor;
    QARDoubleBox loose(0, 1, 0, 1, 0, 1);
    loose.setTolerance(0.5);
    visitor.addBox(loose);
    EXPECT_EQ(visitor.getResult()->tolerance, QARDoubleBox::kDefaultTolerance);
    // The same box goes in twice, so only the order explains the change: the first call ignores
    // its tolerance of 0.5, the second takes the larger of the two.
    visitor.addBox(loose);
    EXPECT_EQ(visitor.getResult()->tolerance, 0.5);
    const QARDoubleBox* first = visitor.getResult();
    visitor.addBox(QARDoubleBox(4, 5, 0, 1, 0, 1));
    EXPECT_EQ(visitor.getResult(), first); // updated in place
}

TEST(BoundingBoxVisitorTest, SmartPartsCountThroughWhatTheyHold)
{
    PRJAssembly root;
    auto* part = new SmartAssembly();
    part->setValid(1);
    root.addChild(part);
    part->addChild(new PRJSolidCuboid(noSerial, CGVector(0, 0, 0), CGVector(2, 2, 2)));
    BoundingBoxVisitor visitor;
    // The visitor starts at the part itself, so the box can come only from the cuboid that the
    // part holds.
    visitor.visit(part);
    ASSERT_NE(visitor.getResult(), nullptr);
    EXPECT_TRUE(nearBox(*visitor.getResult(), 0, 2, 0, 2, 0, 2));
}

TEST(BoundingBoxVisitorTest, ACylinderCountsWholeWithoutExpanding)
{
    const PRJTransfObjRecord geometry = unitRecord(22);
    // Radius 0.5, height 1, its flat faces at the radius.
    KindRecord kind;
    kind.setUInt32(52, 2);
    kind.setDouble(64, 0.5);
    kind.setDouble(72, 1.0);
    kind.setUInt32(84, 1);
    GOCylinder cylinder(geometry, kind);
    BoundingBoxVisitor visitor;
    visitor.visit(&cylinder);
    ASSERT_NE(visitor.getResult(), nullptr);
    // A radius of 0.5 gives -0.5 to 0.5 in x and y, and the height of 1 gives 0 to 1 in z. The
    // check after this one makes sure that measuring did not expand the cylinder as a side effect.
    EXPECT_TRUE(nearBox(*visitor.getResult(), -0.5, 0.5, -0.5, 0.5, 0, 1));
    EXPECT_EQ(cylinder.isExpanded(), 0u);
}

TEST(BoundingBoxVisitorTest, AHoledBlockCountsThroughThePiecesAroundItsHole)
{
    PRJAssembly root;
    root.addChild(newHoledSquare());
    bool found = false;
    const QARDoubleBox box = measure(root, found);
    ASSERT_TRUE(found);
    // The pieces together reach the outer edges of the square, so the hole does not shrink the
    // box.
    EXPECT_TRUE(nearBox(box, -1, 1, -1, 1, 0, 1));
}

} // namespace
