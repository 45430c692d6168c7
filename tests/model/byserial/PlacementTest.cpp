#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/objects/IdentityBytes.h"
#include "model/objects/PRJSolidCuboid.h"
#include "smartparts/GOBlockWithHoles.h"
#include "smartparts/GOGenericObject.h"
#include "tests/model/objecttree/ObjectTreeSupport.h"

namespace {

// A smart part that builds one solid cuboid as its primitive.
class OneBlockPart : public GOGenericObject {
public:
    PRJTransfObj* clone() const override { return new OneBlockPart(); }
    int getObjectType() const override { return 30; }
    QARDoubleBox getLocalBox() const override { return QARDoubleBox(0.0, 1.0, 0.0, 1.0, 0.0, 1.0, 0, 3); }
    std::uint32_t countPrimitives() const override { return 1; }
    int expand() override {
        if (isExpanded()) return 1;
        clearPrimitives();
        addChild(new PRJSolidCuboid());
        setExpanded(1);
        return 1;
    }
};

struct Placement : TreeFixture {};

TEST_F(Placement, TheTreesOwnRootsAreNotDetached) {
    EXPECT_EQ(project.detachFromRootAssembly(rootSerial()), nullptr);
    EXPECT_EQ(project.getStatusCode(), 10);
    project.setStatusCode(0);
    PRJAssembly* system = project.getPRJGeometricModel()->getSystemAssembly();
    EXPECT_EQ(project.detachFromSystemAssembly(exchangeSerialOf(*system)), nullptr);
    EXPECT_EQ(project.getStatusCode(), 10);
    EXPECT_EQ(project.getPRJGeometricModel()->getRootAssembly(), root());
}

TEST_F(Placement, ADetachedObjectStaysFindableUntilItIsDestroyed) {
    PRJTransfObj* block = make(1, "Block");
    ASSERT_NE(block, nullptr);
    const qarserial serial = exchangeSerialOf(*block);
    project.setLevelWord(3);
    PRJTransfObj* taken = project.detachFromRootAssembly(serial);
    ASSERT_EQ(taken, block);
    EXPECT_EQ(root()->getChildCount(), 0u);
    EXPECT_EQ(project.getLevelWord(), 0);
    EXPECT_EQ(project.getGeometryFlag(), 1);
    EXPECT_EQ(project.findBySerial(serial), block);
    // Another change of the tree does not make the project forget it.
    ASSERT_NE(make(1, "Other"), nullptr);
    EXPECT_EQ(project.findBySerial(serial), block);
    EXPECT_EQ(project.destroyDetachedObject(taken), 1);
    EXPECT_EQ(project.findBySerial(serial), nullptr);
    ASSERT_NE(make(1, "Third"), nullptr);
    EXPECT_EQ(project.findBySerial(serial), nullptr);
}

TEST_F(Placement, DestroyingNothingOrAnObjectStillInATreeIsRefused) {
    EXPECT_EQ(project.destroyDetachedObject(nullptr), 0);
    EXPECT_EQ(project.getStatusCode(), 2);
    PRJTransfObj* block = make(1, "Block");
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(project.destroyDetachedObject(block), 0);
    EXPECT_EQ(project.findBySerial(exchangeSerialOf(*block)), block);
}

TEST_F(Placement, DetachingTheLastHoleTurnsItsBlockBackIntoACuboid) {
    PRJTransfObj* cuboid = make(1, "Cuboid", nullptr, nullptr, CGVector(0, 0, 0), CGVector(2, 2, 2));
    ASSERT_NE(cuboid, nullptr);
    const qarserial blockSerial = exchangeSerialOf(*cuboid);
    KindRecordBlock kind = kindBlock(50);
    PRJTransfObj* hole = make(50, "Hole", cuboid, &kind);
    ASSERT_NE(hole, nullptr);
    ASSERT_EQ(project.getObjectType(blockSerial), 27);
    PRJTransfObj* taken = project.detachFromRootAssembly(exchangeSerialOf(*hole));
    ASSERT_EQ(taken, hole);
    EXPECT_EQ(project.getObjectType(blockSerial), 1);
    EXPECT_EQ(project.destroyDetachedObject(taken), 1);
}

TEST_F(Placement, AnUngroupedSmartPartBecomesAnAssemblyInItsPlace) {
    PRJTransfObj* before = make(1, "Before");
    auto* device = new OneBlockPart();
    device->setName("Cooler");
    ASSERT_EQ(project.insertObject(root(), device), 1);
    PRJTransfObj* after = make(1, "After");
    ASSERT_NE(device, nullptr);
    ASSERT_NE(after, nullptr);
    const qarserial serial = exchangeSerialOf(*device);
    PRJTransfObjRecord record;
    AssemblyConversion result;
    std::vector<PRJProperty*> adopted;
    ASSERT_EQ(project.ungroupSmartPart(serial, record, result, &adopted), 1) << project.getStatusCode();
    ASSERT_NE(result.assembly, nullptr);
    EXPECT_EQ(project.findBySerial(serial), nullptr);
    std::vector<PRJTransfObj*> children;
    root()->getChildren(children);
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[0], before);
    EXPECT_EQ(children[1], result.assembly);
    EXPECT_EQ(children[2], after);
    EXPECT_STREQ(result.assembly->getName(), "Cooler");
    EXPECT_GT(result.assembly->getChildCount(), 0u);
    EXPECT_EQ(identitybytes::read(record.data()).serial, exchangeSerialOf(*result.assembly));
    EXPECT_EQ(project.findBySerial(exchangeSerialOf(*result.assembly)), result.assembly);
}

TEST_F(Placement, UngroupingRefusesWhatIsNoSmartPartOrSitsInOne) {
    PRJTransfObj* block = make(1, "Block");
    PRJTransfObjRecord record;
    AssemblyConversion result;
    EXPECT_EQ(project.ungroupSmartPart(exchangeSerialOf(*block), record, result, nullptr), 0);
    EXPECT_EQ(project.getStatusCode(), 12);
    PRJTransfObj* cuboid = make(1, "Cuboid", nullptr, nullptr, CGVector(0, 0, 0), CGVector(2, 2, 2));
    const qarserial holderSerial = exchangeSerialOf(*cuboid);
    KindRecordBlock kind = kindBlock(50);
    ASSERT_NE(make(50, "Hole", cuboid, &kind), nullptr);
    // A block with holes is cut into its sections, which take its place.
    EXPECT_EQ(project.getObjectType(holderSerial), 27);
    EXPECT_EQ(project.ungroupSmartPart(holderSerial, record, result, nullptr), 1);
    EXPECT_EQ(project.ungroupSmartPart(qarserial(4, 4, 4, 4), record, result, nullptr), 0);
}

TEST_F(Placement, PlacingAndSizingARegionRectangleLeavesChangeFlagAAtZero) {
    PRJTransfObj* rectangle = make(16, "Region");
    ASSERT_NE(rectangle, nullptr);
    project.setChangeFlagA(1);
    project.placeObject(rectangle, 1.0, 2.0, 3.0, 1);
    EXPECT_EQ(project.getChangeFlagA(), 0);
    project.setChangeFlagA(1);
    project.sizeObject(rectangle, 2.0, 2.0, 0.0);
    EXPECT_EQ(project.getChangeFlagA(), 0);
    EXPECT_NEAR(rectangle->getGlobalBox().xmin, 1.0, 1e-9);
}

TEST_F(Placement, PlacingMovesTheOriginOrTheBoxMinimum) {
    PRJTransfObj* block = make(1, "Block", nullptr, nullptr, CGVector(1, 1, 1), CGVector(2, 2, 2));
    ASSERT_NE(block, nullptr);
    project.placeObject(block, 5.0, 0.0, 0.0, 1);
    EXPECT_NEAR(block->getGlobalBox().xmin, 5.0, 1e-9);
    EXPECT_NEAR(block->getGlobalBox().ymin, 0.0, 1e-9);
    project.sizeObject(block, 4.0, 1.0, 1.0);
    EXPECT_NEAR(block->getGlobalBox().xmax - block->getGlobalBox().xmin, 4.0, 1e-9);
    project.placeObject(block, 0.0, 0.0, 0.0, 0);
    EXPECT_NEAR(block->getGlobalBox().xmin, 0.0, 1e-9);
}

TEST_F(Placement, ReflectingByAxisCode) {
    PRJTransfObj* block = make(1, "Block", nullptr, nullptr, CGVector(1, 0, 0), CGVector(1, 1, 1));
    Project::PlaneRecord plane;
    plane.setInt32(24, 4);
    EXPECT_EQ(project.reflectObject(block, plane), 1);
    EXPECT_NEAR(block->getGlobalBox().xmin, 1.0, 1e-9);
    plane.setInt32(24, 0);
    EXPECT_EQ(project.reflectObject(block, plane), 0);
    EXPECT_EQ(project.getStatusCode(), 29);
    plane.setInt32(24, 1);
    EXPECT_EQ(project.reflectObject(block, plane), 1);
    EXPECT_NEAR(block->getGlobalBox().xmin, -2.0, 1e-9);
}

TEST_F(Placement, AnExistingObjectTakesARecordOfItsSerial) {
    PRJTransfObj* block = make(1, "Block");
    ASSERT_NE(block, nullptr);
    project.setStatusCode(0);
    PRJTransfObjRecord unknown = geometryRecord(1, "Nobody", qarserial(7, 7, 7, 7));
    EXPECT_EQ(project.updateExistingFromRecord(unknown), 0);
    EXPECT_EQ(project.getStatusCode(), 0);
    PRJTransfObjRecord none = geometryRecord(1, "Null");
    EXPECT_EQ(project.updateExistingFromRecord(none), 0);
    PRJTransfObjRecord again =
        geometryRecord(1, "Renamed", exchangeSerialOf(*block), CGVector(3, 0, 0), CGVector(1, 1, 1));
    EXPECT_EQ(project.updateExistingFromRecord(again), 1);
    EXPECT_EQ(project.getStatusCode(), 6);
    EXPECT_STREQ(block->getName(), "Renamed");
    EXPECT_NEAR(block->getGlobalBox().xmin, 3.0, 1e-9);
}

}  // namespace
