/*
 * Exercises holes along three paths: the fixed-size record they are saved to and rebuilt from, the
 * regions and grid lines that slots contribute, and the sheet through which a hole is edited. A
 * record reaches a hole either through the constructor, which takes defaults for bad fields, or
 * through setFromRecord, which refuses the whole record. The slot tests share a fixture that
 * places one slot in a block. The sheet tests fill two sheets from the same hole, edit one and
 * hand both to setData, which applies the edit and leaves the previous value in the other.
 */
#include <gtest/gtest.h>

#include "datasets/object/HoleDataSet.h"
#include "grid/PRJGrid.h"
#include "grid/PRJGridList.h"
#include "model/objects/DataChangeRecord.h"
#include "model/objects/PRJHole.h"
#include "model/objects/PRJHoleRecord.h"
#include "model/objects/PRJRegionCuboid.h"
#include "smartparts/GOBlockWithHoles.h"
#include "tests/model/solids/SolidFixtures.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

// Returns a fresh record by value, so a test can overwrite single fields without touching the hole
// it came from.
PRJHoleRecord recordOf(const PRJHole& hole)
{
    PRJHoleRecord record;
    hole.getRecord(record);
    return record;
}

// The two ways back from a record differ: the constructor keeps the serial but drops the name,
// while setFromRecord takes the name and leaves the target its own serial.
TEST(HoleRecordTest, RoundTripKeepsSerialMembersAndAttachmentsButNotTheName)
{
    auto mat = make<PRJMaterialP>();
    PRJHole hole;
    hole.setName("Vent");
    hole.length = 2.5;
    hole.width = 0.75;
    hole.offsetU = 0.1;
    hole.extraA = 7;
    hole.extraD = 9;
    hole.modelLevel = 1;
    hole.setLengthUnit(4);
    hole.attachAttribute(mat.get(), 0);
    PRJHoleRecord record = recordOf(hole);
    // No resistance is attached to the hole, so its identity must be written as zeros and an empty
    // name, not left with stale bytes.
    EXPECT_EQ(record.getIdentity(PRJHoleRecord::Resistance).name[0], '\0');
    for (std::size_t i = 0; i < 16; ++i)
        EXPECT_EQ(record.data()[PRJHoleRecord::Resistance + i], 0);

    // The attachments come in as pointers beside the record. The constructor does not place the
    // hole: its box is still the unit cube although the length is 2.5.
    PRJHole copy(record, mat.get(), nullptr);
    EXPECT_TRUE(copy.hasSameSerial(hole));
    EXPECT_STREQ(copy.getName(), "");
    EXPECT_EQ(copy.length, 2.5);
    EXPECT_EQ(copy.width, 0.75);
    EXPECT_EQ(copy.extraA, 7);
    EXPECT_EQ(copy.extraD, 9);
    EXPECT_EQ(copy.modelLevel, 1);
    EXPECT_EQ(copy.getLengthUnit(), 4);
    EXPECT_EQ(copy.getMaterial(), mat.get());
    EXPECT_TRUE(nearBox(copy.getParentBox(), 0, 1, 0, 1, 0, 1));

    // Unlike the constructor, setFromRecord also refits the box, so its x size follows the length
    // to 2.5.
    PRJHole other;
    ASSERT_TRUE(other.setFromRecord(record, nullptr, nullptr));
    EXPECT_FALSE(other.hasSameSerial(hole));
    EXPECT_STREQ(other.getName(), "Vent");
    EXPECT_EQ(other.length, 2.5);
    EXPECT_NEAR(other.getParentBox().getSize().x, 2.5, 1e-12);
}

TEST(HoleRecordTest, SetFromRecordWithNullAttributesKeepsTheCurrentOnes)
{
    auto mat = make<PRJMaterialP>();
    PRJHole hole;
    hole.attachAttribute(mat.get(), 0);
    PRJHole blank;
    // A null attribute here means no change, so this call cannot be used to detach a material.
    EXPECT_TRUE(hole.setFromRecord(recordOf(blank), nullptr, nullptr));
    EXPECT_EQ(hole.getMaterial(), mat.get());
}

TEST(HoleRecordTest, TheSlotTypeSetsTheProductFeatureMask)
{
    PRJHole hole;
    PRJHoleRecord record = recordOf(hole);
    record.setInt32(PRJHoleRecord::SlotType, 1);
    PRJHole slot(record, nullptr, nullptr);
    EXPECT_EQ(slot.getStatus(), 2);
    record.setInt32(PRJHoleRecord::SlotType, 0);
    slot.setFromRecord(record, nullptr, nullptr);
    EXPECT_EQ(slot.getStatus(), 0);
    // Slot type 0 clears a status of 2 but must leave other values alone: 3 survives it. Slot type
    // 2 then replaces that 3 with 2, the same status that type 1 gives.
    slot.setStatus(3);
    slot.setFromRecord(record, nullptr, nullptr);
    EXPECT_EQ(slot.getStatus(), 3);
    record.setInt32(PRJHoleRecord::SlotType, 2);
    slot.setFromRecord(record, nullptr, nullptr);
    EXPECT_EQ(slot.getStatus(), 2);
}

// A refused record must leave the hole as it was, while the constructor has no way to report
// failure and must end with usable values instead.
TEST(HoleRecordTest, BadRecordsAreRefusedOrTakeTheDefaults)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Row {
        std::size_t offset;
        bool isDouble;
        double value;
    };
    // Each row spoils one field of an otherwise good record. The coded fields are tried just past
    // their limits, such as face position 0 and 4 or slot type 3; the dimensions are tried with
    // negative or non-finite values. Integers travel as doubles to share one struct and are cast
    // back when written.
    const Row rows[] = {{PRJHoleRecord::ReplaceWith, false, 3},   {PRJHoleRecord::ModelLevel, false, -1},
                        {PRJHoleRecord::FacePosition, false, 0},  {PRJHoleRecord::FacePosition, false, 4},
                        {PRJHoleRecord::SlotType, false, 3},      {PRJHoleRecord::Length, true, nan},
                        {PRJHoleRecord::Width, true, -1.0},       {PRJHoleRecord::Thickness, true, inf},
                        {PRJHoleRecord::OffsetU, true, nan},      {PRJHoleRecord::OffsetV, true, -inf}};
    for (const Row& row : rows) {
        PRJHole source;
        PRJHoleRecord record = recordOf(source);
        if (row.isDouble)
            record.setDouble(row.offset, row.value);
        else
            record.setInt32(row.offset, static_cast<std::int32_t>(row.value));
        PRJHole hole;
        // 5.0 differs from the default length of 1.0 in the record, so a half-applied record would
        // show.
        hole.length = 5.0;
        EXPECT_FALSE(hole.setFromRecord(record, nullptr, nullptr)) << row.offset;
        EXPECT_EQ(hole.length, 5.0) << row.offset;
        PRJHole built(record, nullptr, nullptr);
        EXPECT_TRUE(std::isfinite(built.length) && built.length >= 0.0) << row.offset;
        EXPECT_TRUE(std::isfinite(built.offsetU) && std::isfinite(built.offsetV)) << row.offset;
        EXPECT_GE(built.facePosition, 1) << row.offset;
        EXPECT_LE(built.replaceWith, 2) << row.offset;
        EXPECT_LE(built.slotType, 2) << row.offset;
    }
}

TEST(HoleRecordTest, ShortAndUnterminatedRecordsStayWithinTheirBytes)
{
    PRJHoleRecord record;
    // One byte less than the 240 that assignBytes needs.
    unsigned char bytes[239];
    std::memset(bytes, 'x', sizeof bytes);
    EXPECT_FALSE(record.assignBytes(bytes, sizeof bytes));
    EXPECT_FALSE(record.assignBytes(nullptr, 240));
    unsigned char full[240];
    // No byte is a terminator, so every name field runs straight into the next one. getIdentity
    // has to stop at 32 characters and terminate the copy itself. Read as an integer, a coded
    // field becomes 0x4E4E4E4E, and the model level therefore falls back to 2.
    std::memset(full, 'N', sizeof full);
    ASSERT_TRUE(record.assignBytes(full, sizeof full));
    ReferenceIdentity id = record.getIdentity(PRJHoleRecord::Identity);
    EXPECT_EQ(std::strlen(id.name), 32u);
    EXPECT_EQ(std::strlen(record.getIdentity(PRJHoleRecord::Material).name), 32u);
    EXPECT_EQ(std::strlen(record.getIdentity(PRJHoleRecord::Resistance).name), 32u);
    PRJHole hole(record, nullptr, nullptr);  // every coded field is out of its table
    EXPECT_EQ(hole.modelLevel, 2);
    EXPECT_STREQ(hole.getName(), "");
}

// ---- slots ----

struct Slot {
    // The block gets its hole axis and size before the hole joins, because placing the hole reads
    // both. setSize comes last, once the hole is placed, and turns the default 1 by 1 rectangle
    // into the wanted extents.
    Slot(int axis, CGVector size, CGVector holeSize)
    {
        block.setCollapse(0, axis);
        block.setBlockSize(size);
        hole = new PRJHole();
        hole->slotType = 1;
        block.insertMember(hole);
        hole->applyGeometry();
        hole->setGeometry();
        hole->setSize(holeSize.x, holeSize.y, holeSize.z, 1);
    }
    GOBlockWithHoles block;
    PRJHole* hole;
};

TEST(HoleSlotTest, AxesFollowTheNormalAndTheExtents)
{
    struct Row {
        int axis;
        CGVector extents;
        int length, width;
    };
    // The length axis is the longer of the two extents across the normal. On a tie the higher axis
    // number wins: 3 by 3 across axis 3 gives length 2 and width 1, and 4 by 4 across axis 1 gives
    // length 3 and width 2.
    const Row rows[] = {{3, CGVector(2, 5, 1), 2, 1}, {3, CGVector(3, 3, 1), 2, 1}, {1, CGVector(1, 4, 4), 3, 2},
                        {2, CGVector(1, 1, 3), 3, 1}, {2, CGVector(3, 1, 1), 1, 3}};
    for (const Row& row : rows) {
        Slot s(row.axis, CGVector(10, 10, 10), row.extents);
        EXPECT_EQ(s.hole->getSlotNormalAxis(), row.axis);
        EXPECT_EQ(s.hole->getSlotLengthAxis(), row.length) << row.axis;
        EXPECT_EQ(s.hole->getSlotWidthAxis(), row.width) << row.axis;
    }
}

TEST(HoleSlotTest, AnOrdinaryHoleIsNoSlot)
{
    PRJHole hole;
    // Turning the end points on is not enough: the slot type is still 0, so the axes stay 0, no
    // region is made and the grid keeps its three lines.
    hole.enableSlotEndPoints();
    EXPECT_EQ(hole.getSlotNormalAxis(), 0);
    EXPECT_EQ(hole.getSlotLengthAxis(), 0);
    EXPECT_EQ(hole.getSlotWidthAxis(), 0);
    EXPECT_EQ(hole.makeSlotEndPointRegion(), nullptr);
    const float xs[] = {0.0f, 1.0f, 2.0f};
    PRJGrid grid(xs, 3, xs, 3, xs, 3, false);
    hole.addNarrowSlotLines(grid, 0.1f);
    EXPECT_EQ(grid.axisList(1)->numEntries(), 3u);
}

TEST(HoleSlotTest, EndPointRegionsAreSlabsAcrossTheDomain)
{
    Slot s(3, CGVector(10, 10, 1), CGVector(1, 4, 1));
    s.hole->translate(0.0, 2.0, 0.0);  // the slot runs from 2 to 6 along y
    s.hole->setName("Slot");
    // With only the high end flagged, the region is a plane of zero thickness at y = 6, spanning
    // the other two axes from -1e10 to 1e10. The tolerance of 1e4 is one millionth of that reach.
    s.hole->lowEndPoint = 0;
    s.hole->highEndPoint = 1;
    std::unique_ptr<PRJRegionCuboid> high(s.hole->makeSlotEndPointRegion());
    ASSERT_TRUE(high);
    EXPECT_STREQ(high->getName(), "Slot:SLOTENDPOINTS");
    QARDoubleBox box = high->getGlobalBox();
    EXPECT_NEAR(box.getMin().y, 6.0, 1e-6);
    EXPECT_EQ(box.getSize().y, 0.0);
    EXPECT_NEAR(box.getMin().x, -1e10, 1e4);
    EXPECT_NEAR(box.getSize().z, 2e10, 1e4);

    // With both ends flagged, one region covers the slot from 2 to 6, hence a size of 4.
    s.hole->lowEndPoint = 1;
    std::unique_ptr<PRJRegionCuboid> both(s.hole->makeSlotEndPointRegion());
    EXPECT_NEAR(both->getGlobalBox().getSize().y, 4.0, 1e-6);
    s.hole->lowEndPoint = s.hole->highEndPoint = 0;
    EXPECT_EQ(s.hole->makeSlotEndPointRegion(), nullptr);

    // Both flags were just cleared, so they must be set again before a region can be made.
    s.hole->enableSlotEndPoints();
    // This name already has 32 characters, the most a name holds, so the suffix is cut off
    // entirely.
    s.hole->setName("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
    std::unique_ptr<PRJRegionCuboid> cut(s.hole->makeSlotEndPointRegion());
    EXPECT_STREQ(cut->getName(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
}

// A slot 0.03 wide in x from `lo`, in a grid with lines at `lines` along x.
std::vector<float> narrowSlotLines(float lo, float width, std::vector<float> lines, float cellSize)
{
    // The slot starts at x = 0 and is then moved to its place, so it covers lo to lo + width. The
    // returned x lines include any that the slot inserted.
    Slot s(3, CGVector(10, 10, 1), CGVector(width, 1, 1));
    s.hole->translate(lo, 0.0, 0.0);
    const float ys[] = {0.0f, 10.0f};
    PRJGrid grid(lines.data(), static_cast<unsigned>(lines.size()), ys, 2, ys, 2, false);
    s.hole->addNarrowSlotLines(grid, cellSize);
    std::vector<float> out;
    const PRJGridList* list = grid.axisList(1);
    for (std::uint32_t i = 0; i < list->numEntries(); ++i)
        out.push_back(list->position(i));
    return out;
}

TEST(HoleSlotTest, ANarrowSlotGetsACellOfItsOwn)
{
    // The slot runs from 1.0 to 1.03 with its centre at 1.015. Two lines go in at 0.9651 and
    // 1.0649, which makes a cell of 0.0998, just under the cell size of 0.1, and brings four lines
    // to six.
    std::vector<float> got = narrowSlotLines(1.0f, 0.03f, {0.0f, 0.9f, 1.2f, 3.0f}, 0.1f);
    ASSERT_EQ(got.size(), 6u);
    EXPECT_NEAR(got[2], 1.015 - 0.0499, 1e-5);
    EXPECT_NEAR(got[3], 1.015 + 0.0499, 1e-5);
}

TEST(HoleSlotTest, SlotsThatNeedNoCellOfTheirOwnInsertNothing)
{
    const std::vector<float> lines = {0.0f, 0.9f, 1.2f, 3.0f};
    // At 0.05 the slot is half a cell wide, which already suffices.
    EXPECT_EQ(narrowSlotLines(1.0f, 0.05f, lines, 0.1f).size(), 4u);                        // wide enough
    // A new line would fall at 0.9651, only 0.0151 from the one at 0.95. In the test above the
    // nearest line was 0.0651 away.
    EXPECT_EQ(narrowSlotLines(1.0f, 0.03f, {0.0f, 0.95f, 1.2f, 3.0f}, 0.1f).size(), 4u);  // line too close
    // The slot covers 1.19 to 1.22 and so contains the line at 1.2.
    EXPECT_EQ(narrowSlotLines(1.19f, 0.03f, lines, 0.1f).size(), 4u);                       // straddles a line
    // A cell size that is zero, negative or not finite must leave the grid unchanged.
    for (float bad : {0.0f, -0.1f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
        EXPECT_EQ(narrowSlotLines(1.0f, 0.03f, lines, bad).size(), 4u) << bad;
}

// ---- the hole sheet ----

TEST(HoleSheetTest, OnlyTheDimensionsAcrossTheHoleAxisAreValid)
{
    // With the hole axis along x, length is measured along y and width along z, so only those two
    // sheet fields may be valid.
    GOBlockWithHoles block;
    block.setCollapse(0, 1);
    auto* hole = new PRJHole();
    block.insertMember(hole);
    hole->length = 2.0;
    hole->width = 3.0;
    qardata::HoleDataSet sheet(nullptr);
    hole->getData(&sheet);
    EXPECT_TRUE(sheet.holeLengthY.isValid());
    EXPECT_TRUE(sheet.holeWidthZ.isValid());
    EXPECT_FALSE(sheet.holeLengthX.isValid());
    EXPECT_FALSE(sheet.holeWidthY.isValid());
    double shown = 0.0;
    sheet.holeLengthY.getValue(shown);
    EXPECT_EQ(shown, 2.0);
    sheet.holeWidthZ.getValue(shown);
    EXPECT_EQ(shown, 3.0);
    EXPECT_FALSE(sheet.size.isValid());
}

TEST(HoleSheetTest, AChangedThicknessIsKeptInTheOldSheetAndPlacesTheHole)
{
    GOBlockWithHoles block;
    block.setCollapse(0, 3);
    block.setBlockSize(CGVector(2.0, 2.0, 0.4));
    auto* hole = new PRJHole();
    block.insertMember(hole);
    hole->modelLevel = 0;
    hole->thickness = 0.1;
    // Both sheets start from the same state, so the value edited below is the only difference
    // setData finds.
    qardata::HoleDataSet next(nullptr), old(nullptr);
    hole->getData(&next);
    hole->getData(&old);
    next.holeThickness.setValue(0.2);
    qardata::DataChangeRecord change;
    hole->setData(&next, &old, change);
    EXPECT_EQ(hole->thickness, 0.2);
    EXPECT_TRUE(change.isModelChanged());
    double previous = 0.0;
    old.holeThickness.getValue(previous);
    EXPECT_EQ(previous, 0.1);
    // The box spans the block's full depth of 0.4 although the hole keeps its own thickness of
    // 0.2.
    EXPECT_NEAR(hole->getParentBox().getSize().z, 0.4, 1e-12);

    // With the block's own level the placement takes the block's depth.
    hole->modelLevel = 2;
    // Both sheets are filled again after the level change, so that the new level does not count as
    // an edit. The 0.05 entered does not last: placement replaces it with the block's 0.4.
    qardata::HoleDataSet again(nullptr), before(nullptr);
    hole->getData(&again);
    hole->getData(&before);
    again.holeThickness.setValue(0.05);
    qardata::DataChangeRecord second;
    hole->setData(&again, &before, second);
    EXPECT_NEAR(hole->thickness, 0.4, 1e-12);
}

TEST(HoleSheetTest, ClearingTheMaterialDetachesIt)
{
    auto mat = make<PRJMaterialP>();
    PRJHole hole;
    hole.attachAttribute(mat.get(), 0);
    qardata::HoleDataSet next(nullptr), old(nullptr);
    hole.getData(&next);
    hole.getData(&old);
    // An empty attachment in the sheet does detach, unlike a null pointer given to setFromRecord.
    next.holeMaterial.setAttachment(nullptr);
    qardata::DataChangeRecord change;
    hole.setData(&next, &old, change);
    EXPECT_EQ(hole.getMaterial(), nullptr);
    EXPECT_TRUE(change.hasChangedAttributeType(2));
}

} // namespace
