/*
 * Checks which points a board adds to the grid for the components on its two sides. Side flags say
 * which sides carry components, and the attached attribute gives their heights.
 * visitGridConstraint reports the board's box and then one point per flagged side with a height,
 * so that the grid can reach past the board. Copying and dumping are checked at the end.
 */
#include <gtest/gtest.h>

#include "tests/support/RecordingKeyPoints.h"
#include "model/attributes/PRJPCBPrimitiveP.h"
#include "model/objects/PRJPCBPrimitiveCuboid.h"
#include "model/objects/PRJRegionCuboid.h"

#include <sstream>
#include <vector>

namespace {

using Receiver = RecordingKeyPoints;

// Only the two heights vary; the identity and the other two numbers stay zero.
std::unique_ptr<PRJPCBPrimitiveP> heights(float top, float bottom)
{
    unsigned char identity[52] = {};
    return std::make_unique<PRJPCBPrimitiveP>(identity, 0.0f, top, 0.0f, bottom);
}

std::unique_ptr<PRJPCBPrimitiveCuboid> board()
{
    ReferenceIdentity id;
    return std::make_unique<PRJPCBPrimitiveCuboid>(id, CGVector(0, 0, 0), CGVector(2, 3, 0.5));
}

TEST(PCBPrimitiveCuboidTest, SideFlagsMapOneToTheBottomAndAnythingElseToTheTop)
{
    PRJPCBPrimitiveCuboid b;
    EXPECT_EQ(b.getObjectType(), 60);
    EXPECT_EQ(b.getSolidTypeCode(), 10);
    // Flag argument 2 lands on the top, index 0, and clearing with 7 reaches the same side.
    b.setSideFlag(2);
    EXPECT_EQ(b.getSideFlag(0), 1);
    EXPECT_EQ(b.getSideFlag(1), 0);
    b.setSideFlag(1);
    b.clearSideFlag(7);
    EXPECT_EQ(b.getSideFlag(0), 0);
    EXPECT_EQ(b.getSideFlag(1), 1);
}

TEST(PCBPrimitiveCuboidTest, ReportsTheBoxThenTheTopAndBottomComponentPoints)
{
    auto attribute = heights(0.2f, 0.1f);
    auto b = board();
    Receiver r;
    b->visitGridConstraint(&r, nullptr);
    EXPECT_EQ(r.boxes.size(), 1u);
    EXPECT_TRUE(r.points.empty());

    b->attachPCBPrimitive(attribute.get());
    b->visitGridConstraint(&r, nullptr);
    EXPECT_TRUE(r.points.empty());  // no side carries components

    b->setSideFlag(0);
    b->setSideFlag(1);
    // A new receiver, because the first already holds boxes from two visits.
    Receiver fresh;
    b->visitGridConstraint(&fresh, nullptr);
    const auto& p = fresh.points;
    ASSERT_EQ(p.size(), 2u);
    // The top point is the board's far corner raised by the component height, 0.5 + 0.2 = 0.7; the
    // bottom one lies 0.1 below the origin.
    EXPECT_NEAR(p[0][0], 2.0, 1e-6);
    EXPECT_NEAR(p[0][1], 3.0, 1e-6);
    EXPECT_NEAR(p[0][2], 0.7, 1e-6);
    EXPECT_NEAR(p[1][0], 0.0, 1e-6);
    EXPECT_NEAR(p[1][2], -0.1, 1e-6);
}

TEST(PCBPrimitiveCuboidTest, AZeroComponentHeightReportsNoPoint)
{
    // 1e-30 is above zero but must count as no height.
    auto attribute = heights(1e-30f, 0.0f);
    auto b = board();
    b->attachPCBPrimitive(attribute.get());
    b->setSideFlag(0);
    b->setSideFlag(1);
    Receiver r;
    b->visitGridConstraint(&r, nullptr);
    EXPECT_TRUE(r.points.empty());
}

TEST(PCBPrimitiveCuboidTest, ATurnedBoardReportsItsTopPointOutsideItself)
{
    auto attribute = heights(0.2f, 0.0f);
    auto b = board();
    b->attachPCBPrimitive(attribute.get());
    b->setSideFlag(0);
    // The height has to follow the board's own axis, so the point moves out along x.
    b->rotate('Y', -90.0);  // local z now points along global -x
    QARDoubleBox box = b->getGlobalBox();
    Receiver r;
    b->visitGridConstraint(&r, nullptr);
    ASSERT_EQ(r.points.size(), 1u);
    EXPECT_NEAR(r.points[0][0], box.getMin().x - 0.2, 1e-6);
}

TEST(PCBPrimitiveCuboidTest, CopiesKeepFlagsAndRegionAndDumpNamesTheAttribute)
{
    auto attribute = heights(0.2f, 0.0f);
    // The link is a plain pointer that copies share. The region is declared before the boards and
    // so outlives them.
    PRJRegionCuboid region;
    auto b = board();
    b->setSideFlag(1);
    b->setRegionLink(&region);
    PRJPCBPrimitiveCuboid copy(*b);
    EXPECT_TRUE(copy.hasSameSerial(*b));
    EXPECT_EQ(copy.getSideFlag(1), 1);
    EXPECT_EQ(copy.getRegionLink(), &region);
    std::unique_ptr<PRJTransfObj> clone(b->clone());
    EXPECT_FALSE(clone->hasSameSerial(*b));
    std::ostringstream none, some;
    b->dump(none);
    EXPECT_NE(none.str().find("No Attached PRJPCBPrimitiveP\n"), std::string::npos);
    b->attachPCBPrimitive(attribute.get());
    b->dump(some);
    EXPECT_NE(some.str().find("Attached PRJPCBPrimitiveP - \n"), std::string::npos);
}

} // namespace
