/*
 * Checks the project's geometric edits: rotating, mirroring, translating, moving faces and
 * aligning. Each edit takes an object's identity and its parameters, which the helper functions
 * pack into blocks by field offset. The fixture puts one cuboid into the tree, and the expected
 * global boxes are worked out from its starting box. Besides the box, the tests read the status
 * code and the change flags from the project, and they reset the status where a left-over value
 * would hide the result. The later tests turn to holes, board components and enclosure panels,
 * whose kind limits how they may be turned.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/objects/DataChangeRecord.h"
#include "model/project/ObjectTransformBlocks.h"
#include "smartparts/GOBlockWithHoles.h"
#include "smartparts/GOComponent.h"
#include "smartparts/GOEnclosure.h"
#include "tests/model/objecttree/ObjectTreeSupport.h"

namespace {

using ::testing::_;

// The point is stored as three doubles in a row, so y and z lie 8 and 16 bytes after x. Axes 1, 2
// and 3 are x, y and z; the axis is passed on unchecked so that tests can also send 0 or 4.
RotateBlock rotation(const CGVector& point, int axis, double degrees) {
    RotateBlock block;
    block.setDouble(RotateBlock::Point, point.x);
    block.setDouble(RotateBlock::Point + 8, point.y);
    block.setDouble(RotateBlock::Point + 16, point.z);
    block.setInt32(RotateBlock::Axis, axis);
    block.setDouble(RotateBlock::Angle, degrees);
    return block;
}

AlignBlock alignment(double value, int axis, int mode) {
    AlignBlock block;
    block.setDouble(AlignBlock::Value, value);
    block.setInt32(AlignBlock::Axis, axis);
    block.setInt32(AlignBlock::Mode, mode);
    return block;
}

// Describes two faces, each by axis and side, where side 1 is the low face and side 2 the high
// one. Offsets holds one distance per axis, and a face takes the one that belongs to its own axis.
MoveFacesBlock faces(const CGVector& offsets, int axisA, int sideA, int axisB, int sideB) {
    MoveFacesBlock block;
    block.setDouble(MoveFacesBlock::Offsets, offsets.x);
    block.setDouble(MoveFacesBlock::Offsets + 8, offsets.y);
    block.setDouble(MoveFacesBlock::Offsets + 16, offsets.z);
    block.setInt32(MoveFacesBlock::AxisA, axisA);
    block.setInt32(MoveFacesBlock::SideA, sideA);
    block.setInt32(MoveFacesBlock::AxisB, axisB);
    block.setInt32(MoveFacesBlock::SideB, sideB);
    return block;
}

// Compares with a tolerance because a turn by 90 degrees goes through floating-point sines and
// cosines, which need not give exact zeros and ones.
void expectBox(const QARDoubleBox& box, const CGVector& low, const CGVector& high) {
    EXPECT_NEAR(box.xmin, low.x, 1e-9);
    EXPECT_NEAR(box.ymin, low.y, 1e-9);
    EXPECT_NEAR(box.zmin, low.z, 1e-9);
    EXPECT_NEAR(box.xmax, high.x, 1e-9);
    EXPECT_NEAR(box.ymax, high.y, 1e-9);
    EXPECT_NEAR(box.zmax, high.z, 1e-9);
}

struct Transforms : TreeFixture {
    PRJTransfObj* cuboid = nullptr;
    void SetUp() override {
        // Origin (1, 2, 3) and size (2, 1, 1) give a global box from (1, 2, 3) to (3, 3, 4), the
        // start for the expected boxes below.
        cuboid = make(1, "Block", nullptr, nullptr, CGVector(1.0, 2.0, 3.0), CGVector(2.0, 1.0, 1.0));
        ASSERT_NE(cuboid, nullptr);
    }
};

TEST_F(Transforms, RotatingACuboidAboutZThroughAPointTurnsItsGlobalBox) {
    project.setLevelWord(3);
    ASSERT_TRUE(project.rotateObject(identityOf(*cuboid), rotation(CGVector(1.0, 2.0, 0.0), 3, 90.0), 1));
    // Seen from the point (1, 2), the far corner (3, 3) lies at (2, 1). A quarter turn takes it to
    // (-1, 2), which is (0, 4) in global terms. So x runs from 0 to 1 and y from 2 to 4, while z
    // stays as it was.
    expectBox(cuboid->getGlobalBox(), CGVector(0.0, 2.0, 3.0), CGVector(1.0, 4.0, 4.0));
    EXPECT_EQ(project.getEditFlag(), 1);
    EXPECT_EQ(project.getChangeFlagA(), 1);
    EXPECT_EQ(project.getLevelWord(), 0);
}

TEST_F(Transforms, RotationAboutAnUnknownAxisMovesNothingButTellsTheObserver) {
    MockObserver observer;
    project.setChangeObserver(&observer);
    EXPECT_CALL(observer, objectChanging(cuboid));
    EXPECT_CALL(observer, objectGeometryChanged(cuboid, _));
    // Axis 4 counts as success although nothing turns, and the observer still gets both calls.
    // Axis 0 in the next test is refused instead.
    EXPECT_TRUE(project.rotateObject(identityOf(*cuboid), rotation(CGVector(0.0, 0.0, 0.0), 4, 90.0), 0));
    expectBox(cuboid->getGlobalBox(), CGVector(1.0, 2.0, 3.0), CGVector(3.0, 3.0, 4.0));
    // The observer is local to this test while the project belongs to the fixture, so it is
    // detached before it is destroyed.
    project.setChangeObserver(nullptr);
}

TEST_F(Transforms, AxisZeroIsRefusedWithItsOwnStatusAfterTheBookkeeping) {
    project.setLevelWord(2);
    EXPECT_FALSE(project.rotateObject(identityOf(*cuboid), rotation(CGVector(0.0, 0.0, 0.0), 0, 90.0), 0));
    EXPECT_EQ(project.getStatusCode(), 28);
    // The level word has gone from 2 to 0 although the turn was refused: the bookkeeping runs
    // before the axis is checked.
    EXPECT_EQ(project.getLevelWord(), 0);
    // The block keeps its default axis, which mirrorObject refuses with 29, where rotateObject
    // uses 28.
    MirrorBlock mirror;
    EXPECT_FALSE(project.mirrorObject(identityOf(*cuboid), mirror));
    EXPECT_EQ(project.getStatusCode(), 29);
    expectBox(cuboid->getGlobalBox(), CGVector(1.0, 2.0, 3.0), CGVector(3.0, 3.0, 4.0));
}

TEST_F(Transforms, AnUnknownSerialSetsStatusTwoForEveryEdit) {
    ReferenceIdentity nobody = makeIdentity("Nobody", qarserial(9, 9, 9, 9));
    const double offset[3] = {1.0, 0.0, 0.0};
    // A braced list is evaluated from left to right, so alignObject runs last and the status
    // compared below is the one it leaves.
    const bool results[] = {project.rotateObject(nobody, rotation(CGVector(0, 0, 0), 3, 10.0), 0),
                            project.mirrorObject(nobody, MirrorBlock()),
                            project.translateObject(nobody, offset),
                            project.resizeObjectFaces(nobody, faces(CGVector(0, 0, 0), 1, 1, 1, 2)),
                            project.alignObject(nobody, alignment(0.0, 1, 1))};
    for (bool result : results) EXPECT_FALSE(result);
    EXPECT_EQ(project.getStatusCode(), 2);
}

TEST_F(Transforms, MirroringInAGlobalPlaneReflectsTheBox) {
    MirrorBlock mirror;
    // Axis 1 mirrors in the plane x = 0: the range 1 to 3 becomes -3 to -1, with the low and high
    // ends changing places.
    mirror.setInt32(MirrorBlock::Axis, 1);
    ASSERT_TRUE(project.mirrorObject(identityOf(*cuboid), mirror));
    expectBox(cuboid->getGlobalBox(), CGVector(-3.0, 2.0, 3.0), CGVector(-1.0, 3.0, 4.0));
}

TEST_F(Transforms, TranslatingARegionRectangleClearsChangeFlagA) {
    PRJTransfObj* rectangle = make(16, "Region");
    ASSERT_NE(rectangle, nullptr);
    // Set beforehand so that the clearing can be seen. Turning the cuboid, in contrast, raises
    // this flag.
    project.setChangeFlagA(1);
    const double offset[3] = {0.5, 0.0, 0.0};
    ASSERT_TRUE(project.translateObject(identityOf(*rectangle), offset));
    EXPECT_EQ(project.getChangeFlagA(), 0);
    EXPECT_NEAR(rectangle->getGlobalBox().xmin, 0.5, 1e-9);
}

TEST_F(Transforms, MovingFacesShrinksFromTheLowSideAndGrowsFromTheHighSide) {
    // The first face is the low x side, moved by 0.1 from 1.0 to 1.1, which shrinks the box. The
    // second is the high y side, moved by 0.2 from 3.0 to 3.2, which enlarges it. A positive
    // offset moves either face towards higher coordinates.
    ASSERT_TRUE(project.resizeObjectFaces(identityOf(*cuboid), faces(CGVector(0.1, 0.2, 0.0), 1, 1, 2, 2)));
    expectBox(cuboid->getGlobalBox(), CGVector(1.1, 2.0, 3.0), CGVector(3.0, 3.2, 4.0));
}

TEST_F(Transforms, AlignmentPutsTheChosenSideOrCentreOnTheValue) {
    // The block is 2 wide in x and the target is 10. Mode 1 puts the low side there (xmin 10),
    // mode 2 the centre (xmin 9) and mode 3 the high side (xmin 8). Mode 7 matches none of these,
    // so the call succeeds and the block stays at 1.
    struct Case {
        int mode;
        double xmin;
    } cases[] = {{1, 10.0}, {2, 9.0}, {3, 8.0}, {7, 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Goes back to the start before each case, so that no case depends on where the one before
        // left the block.
        cuboid->moveToInGlobal(1.0, 2.0, 3.0);
        ASSERT_TRUE(project.alignObject(identityOf(*cuboid), alignment(10.0, 1, c.mode)));
        expectBox(cuboid->getGlobalBox(), CGVector(c.xmin, 2.0, 3.0), CGVector(c.xmin + 2.0, 3.0, 4.0));
    }
}

TEST_F(Transforms, BadBlocksAreRefusedAndMoveNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const ReferenceIdentity id = identityOf(*cuboid);
    // One infinite component is enough to refuse the whole offset, even with the other two at
    // zero.
    const double offset[3] = {0.0, inf, 0.0};
    EXPECT_FALSE(project.rotateObject(id, rotation(CGVector(0, 0, 0), 3, nan), 0));
    EXPECT_FALSE(project.rotateObject(id, rotation(CGVector(inf, 0, 0), 3, 90.0), 1));
    EXPECT_FALSE(project.translateObject(id, offset));
    EXPECT_FALSE(project.translateObject(id, nullptr));
    EXPECT_FALSE(project.resizeObjectFaces(id, faces(CGVector(nan, 0, 0), 1, 1, 1, 2)));
    // Face edits and alignment accept only axes 1 to 3, and a bad axis in either face slot refuses
    // the whole edit. Rotation differs, since it reports success for axis 4.
    EXPECT_FALSE(project.resizeObjectFaces(id, faces(CGVector(0.1, 0, 0), 4, 1, 1, 2)));
    EXPECT_FALSE(project.resizeObjectFaces(id, faces(CGVector(0.1, 0, 0), 1, 1, -1, 2)));
    EXPECT_FALSE(project.alignObject(id, alignment(1.0, 0, 1)));
    EXPECT_FALSE(project.alignObject(id, alignment(1.0, 4, 1)));
    EXPECT_FALSE(project.alignObject(id, alignment(nan, 1, 1)));
    // Checked once after all the calls, so a partial move left by one of them, such as a face
    // shifted by 0.1, would show here.
    expectBox(cuboid->getGlobalBox(), CGVector(1.0, 2.0, 3.0), CGVector(3.0, 3.0, 4.0));
}

TEST_F(Transforms, AHoleTurnsOnlyAboutTheAxisItsHolesRunAlong) {
    KindRecordBlock block = kindBlock(50);
    // These numbers lie within the cuboid's global box, and the depth of 1.0 in z equals the
    // cuboid's height, so the hole runs along z.
    PRJTransfObjRecord record = geometryRecord(50, "Hole", qarserial(0, 0, 0, 0), CGVector(1.2, 2.2, 3.0),
                                               CGVector(0.2, 0.2, 1.0));
    PRJTransfObj* hole = make(record, cuboid, &block);
    ASSERT_NE(hole, nullptr);
    EXPECT_FALSE(project.rotateObject(identityOf(*hole), rotation(CGVector(0, 0, 0), 1, 90.0), 0));
    EXPECT_EQ(project.getStatusCode(), 39);
    // Cleared so that the 0 below shows that the accepted turn sets no status; otherwise the 39
    // from the refusal would still be there.
    project.setStatusCode(0);
    EXPECT_TRUE(project.rotateObject(identityOf(*hole), rotation(CGVector(0, 0, 0), 3, 90.0), 0));
    EXPECT_EQ(project.getStatusCode(), 0);
}

TEST_F(Transforms, AComponentTurnsAboutTheAxisItsBoardNormalMapsOntoAndKeepsItsAngle) {
    KindRecordBlock boardBlock = kindBlock(24);
    PRJTransfObj* board = make(24, "Board", nullptr, &boardBlock);
    ASSERT_NE(board, nullptr);
    KindRecordBlock chipBlock = kindBlock(40);
    auto* chip = dynamic_cast<GOComponent*>(make(40, "Chip", board, &chipBlock));
    ASSERT_NE(chip, nullptr);
    // Turn the board so that its normal points along y.
    ASSERT_TRUE(project.rotateObject(identityOf(*board), rotation(CGVector(0, 0, 0), 1, 90.0), 1));
    // The board's normal now lies along y, so the chip may turn about axis 2 only. Axis 3, which
    // fitted before the board was turned, is refused and leaves the angle at 0.
    EXPECT_FALSE(project.rotateObject(identityOf(*chip), rotation(CGVector(0, 0, 0), 3, 30.0), 1));
    EXPECT_EQ(project.getStatusCode(), 39);
    EXPECT_DOUBLE_EQ(chip->getRotationAngle(), 0.0);
    EXPECT_TRUE(project.rotateObject(identityOf(*chip), rotation(CGVector(0, 0, 0), 2, 350.0), 1));
    // The turns add up to 370 degrees, and the stored angle drops a full turn to become 10.
    EXPECT_TRUE(project.rotateObject(identityOf(*chip), rotation(CGVector(0, 0, 0), 2, 20.0), 1));
    EXPECT_NEAR(chip->getRotationAngle(), 10.0, 1e-12);
}

TEST(ComponentAngle, StaysBelowAFullTurnAndNegativeSumsStayNegative) {
    // Sums of 360 or more lose whole turns: 20 + 350 gives 10, and 720 gives 0, so more than one
    // turn can be taken off. Negative sums are not lifted into the positive range: -30 stays -30
    // and does not become 330.
    struct Case {
        double start, add, expected;
    } cases[] = {{20.0, 350.0, 10.0}, {0.0, 360.0, 0.0}, {0.0, -30.0, -30.0}, {0.0, 720.0, 0.0}};
    for (const Case& c : cases) {
        KindRecord record;
        GOComponent chip(geometryRecord(40, "Chip"), record, nullptr);
        chip.addRotationAngle(c.start);
        chip.addRotationAngle(c.add);
        EXPECT_NEAR(chip.getRotationAngle(), c.expected, 1e-12) << c.start << " + " << c.add;
        // Copying a component does not carry its angle over, so the copy starts at 0 even where
        // the source stands at 10.
        GOComponent copy(chip);
        EXPECT_DOUBLE_EQ(copy.getRotationAngle(), 0.0);
    }
}

TEST_F(Transforms, APanelOfAnEnclosureIsNeitherRotatedNorAligned) {
    KindRecordBlock block = kindBlock(26);
    PRJTransfObj* enclosure = make(26, "Box", nullptr, &block);
    ASSERT_NE(enclosure, nullptr);
    auto* box = dynamic_cast<GOEnclosure*>(enclosure);
    ASSERT_NE(box, nullptr);
    PRJTransfObj* panel = box->getPanel(0);
    ASSERT_NE(panel, nullptr);
    // Both edits are refused without a status of their own, so a caller has only the returned
    // false to go by. The reset keeps an earlier code from confusing the check.
    project.setStatusCode(0);
    EXPECT_FALSE(project.rotateObject(identityOf(*panel), rotation(CGVector(0, 0, 0), 3, 90.0), 0));
    EXPECT_FALSE(project.alignObject(identityOf(*panel), alignment(5.0, 1, 1)));
    EXPECT_EQ(project.getStatusCode(), 0);
}

}  // namespace
