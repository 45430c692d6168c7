/*
 * Checks a rectangular block that is cut by holes and turned into plain cuboids. A block starts
 * from a packed record or an existing cuboid, takes holes through addHole, and builds its children
 * when expand is called. The tests then compare the children's names, boxes and materials.
 * Changing a hole through its pointer does not by itself rebuild the block, so several tests clear
 * the expanded flag first. The rest covers validity codes, collapsing, walls that belong to an
 * enclosure, the property sheet in both directions, and conversion to an assembly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "datasets/object/HoledCuboidDataSet.h"
#include "model/assemblies/PRJAssembly.h"
#include "model/objects/DataChangeRecord.h"
#include "model/objects/PRJHole.h"
#include "model/objects/PRJHoleRecord.h"
#include "model/objects/PRJSolidCuboid.h"
#include "core/PRJTransfObjRecord.h"
#include "smartparts/BlockGridLists.h"
#include "smartparts/GOBlockWithHoles.h"
#include "smartparts/GOEnclosure.h"
#include "tests/model/solids/SolidFixtures.h"
#include "tests/support/NullAttributeNotifier.h"

namespace {

// Packs a block description into the record the constructor reads. Each vector takes three
// consecutive doubles, so y and z sit 8 and 16 bytes after x. The direction is a one-based axis: 3
// means z, so holes added to a default block lie in its x-y plane.
GOBlockWithHolesRecord blockRecord(CGVector size, CGVector start = CGVector(0, 0, 0), std::uint32_t direction = 3)
{
    GOBlockWithHolesRecord r;
    r.setDouble(GOBlockWithHolesRecord::SizeX, size.x);
    r.setDouble(GOBlockWithHolesRecord::SizeX + 8, size.y);
    r.setDouble(GOBlockWithHolesRecord::SizeX + 16, size.z);
    r.setDouble(GOBlockWithHolesRecord::PositionX, start.x);
    r.setDouble(GOBlockWithHolesRecord::PositionX + 8, start.y);
    r.setDouble(GOBlockWithHolesRecord::PositionX + 16, start.z);
    r.setUInt32(GOBlockWithHolesRecord::CollapseDirection, direction);
    return r;
}

// A hole across the block's plane, in the block's frame.
PRJHole* addHole(GOBlockWithHoles& block, double u, double v, double du, double dv, int replaceWith = 0,
                 const char* name = "Hole")
{
    PRJHoleRecord record;
    record.setDouble(PRJHoleRecord::OffsetU, u);
    record.setDouble(PRJHoleRecord::OffsetV, v);
    record.setDouble(PRJHoleRecord::Length, du);
    record.setDouble(PRJHoleRecord::Width, dv);
    // 0 leaves the hole open; the tests pass 1 to have it filled with a cuboid.
    record.setInt32(PRJHoleRecord::ReplaceWith, replaceWith);
    record.setInt32(PRJHoleRecord::ModelLevel, 2);
    record.setInt32(PRJHoleRecord::FacePosition, 1);
    // The name field begins 16 bytes into the record. strncpy fills what remains of the 32 bytes
    // with zeros, so a short name ends cleanly.
    std::strncpy(reinterpret_cast<char*>(record.data() + 16), name, 32);
    // Callers use the returned pointer to change the hole after it has been added, and never
    // delete it.
    return block.addHole(record, nullptr, nullptr);
}

// Expands the block and lists its children. expand must return 1 for a block that is already
// expanded too, because some tests call this twice. The pointers refer to the block's own
// children, so use them only while the block lives.
std::vector<PRJTransfObj*> primitivesOf(GOBlockWithHoles& block)
{
    EXPECT_EQ(block.expand(), 1);
    std::vector<PRJTransfObj*> out;
    block.getChildren(out);
    return out;
}

// Copies the names into strings so that a whole list can be compared by text rather than by
// pointer.
std::vector<std::string> namesOf(const std::vector<PRJTransfObj*>& objects)
{
    std::vector<std::string> names;
    for (const PRJTransfObj* o : objects)
        names.push_back(o->getName());
    return names;
}

TEST(BlockWithHoles, ARecordWithANegativeSizeKeepsItsPlace)
{
    // A size of -2 from x = 5 covers 3 to 5. The constructor must store the same span as size 2 at
    // position 3; dropping the sign alone would move the block.
    GOBlockWithHoles block(blockRecord(CGVector(-2, 1, 1), CGVector(5, 0, 0)));
    EXPECT_EQ(block.getBlockSize().x, 2.0);
    EXPECT_EQ(block.getBlockPosition().x, 3.0);
    // The record written back holds the normalised values, not the negative size that came in.
    GOBlockWithHolesRecord back;
    block.getRecord(back);
    EXPECT_EQ(back.getDouble(GOBlockWithHolesRecord::SizeX), 2.0);
    EXPECT_EQ(back.getDouble(GOBlockWithHolesRecord::PositionX), 3.0);
}

TEST(BlockWithHoles, ZeroSizesAreReportedByAxis)
{
    // Codes 1, 2 and 3 stand for x, y and z and are listed in ascending order. Not only an exact 0
    // is reported: 1e-20, NaN and infinity count as bad sizes too.
    struct Case {
        CGVector size;
        std::vector<std::uint32_t> codes;
    } cases[] = {{CGVector(1, 1, 0), {3}}, {CGVector(0, 1, 0), {1, 3}}, {CGVector(1e-20, 2, 3), {1}},
                 {CGVector(1, std::nan(""), HUGE_VAL), {2, 3}}, {CGVector(1, 1, 1), {}}};
    for (const Case& c : cases) {
        GOBlockWithHoles block(blockRecord(c.size));
        // The 99s make untouched elements visible. Codes start at element 1, so three bad axes
        // need a list of four.
        std::vector<std::uint32_t> problems(4, 99);
        const int count = block.checkData(problems);
        // This has to be an ASSERT, since a wrong count would make the comparisons below
        // meaningless.
        ASSERT_EQ(count, static_cast<int>(c.codes.size()));
        EXPECT_EQ(problems[0], 99u) << "element 0 is never written";
        for (std::size_t i = 0; i < c.codes.size(); ++i)
            EXPECT_EQ(problems[i + 1], c.codes[i]);
        EXPECT_EQ(block.isValid(), c.codes.empty() ? 1u : 0u);
        EXPECT_EQ(block.expand(), c.codes.empty() ? 1 : 0);
    }
    // A short list gets what fits and the full count.
    GOBlockWithHoles block(blockRecord(CGVector(0, 0, 0)));
    // Two elements leave room for one code. With three zero sizes the return value is still 3, so
    // a caller can tell that the list was too short.
    std::vector<std::uint32_t> two(2, 0);
    EXPECT_EQ(block.checkData(two), 3);
    EXPECT_EQ(two[1], 1u);
}

TEST(BlockWithHoles, AZeroSizeIsRefusedAndTheOldOneKept)
{
    GOBlockWithHoles block(blockRecord(CGVector(1, 2, 3)));
    // The zero in y must not reach the block: y stays 2 and the block remains valid.
    block.applySize(CGVector(1, 0, 1));
    EXPECT_EQ(block.getBlockSize().y, 2.0);
    EXPECT_EQ(block.isValid(), 1u);
    // A negative size is accepted by its magnitude, so -4 becomes 4.
    block.applySize(CGVector(-4, 5, 6));
    EXPECT_EQ(block.getBlockSize().x, 4.0);
}

TEST(BlockWithHoles, ACollapsedBlockIsFlatOnlyInItsOwnBox)
{
    // The block spans z from 1 to 1.5. Collapsing it with value 3 puts both local z limits at the
    // upper end, 1.5, while the parent box keeps the full span.
    GOBlockWithHolesRecord record = blockRecord(CGVector(1, 1, 0.5), CGVector(0, 0, 1));
    record.setUInt32(GOBlockWithHolesRecord::Collapsed, 1);
    record.setUInt32(GOBlockWithHolesRecord::CollapseValue, 3);
    GOBlockWithHoles block(record);
    const QARDoubleBox local = block.getLocalBox();
    EXPECT_EQ(local.zmin, 1.5);
    EXPECT_EQ(local.zmax, 1.5);
    EXPECT_TRUE(nearBox(block.getParentBox(), 0, 1, 0, 1, 1, 1.5));
    EXPECT_FALSE(block.hasVolume());
    // Removing the collapse gives the volume back, so the flag hides the stored size without
    // overwriting it.
    block.clearCollapse();
    EXPECT_TRUE(block.hasVolume());
}

TEST(BlockWithHoles, AttachmentsAreLimitedToItsKinds)
{
    GOBlockWithHoles block;
    for (int code : {2, 5, 8, 10})
        EXPECT_TRUE(block.acceptsAttachmentKind(code, 0)) << code;
    EXPECT_FALSE(block.acceptsAttachmentKind(3, 0));
    EXPECT_FALSE(block.acceptsAttachmentKind(4, 0));
    // The second argument counts as well: kind 2 passes with 0 but not with 7.
    EXPECT_FALSE(block.acceptsAttachmentKind(2, 7));
    auto surface = make<PRJSurfaceP>();
    // attachAttribute applies the limit itself and reports a refusal as false, so a caller need
    // not ask acceptsAttachmentKind first.
    EXPECT_FALSE(block.attachAttribute(surface.get(), 0));
}

TEST(BlockWithHoles, AWallOfAnEnclosureRefusesEditing)
{
    KindRecord record;
    GOEnclosure enclosure(PRJTransfObjRecord(), record);
    // An enclosure built from default records already has a panel 0. The pointer is checked by
    // ASSERT because everything below dereferences it.
    GOBlockWithHoles* wall = enclosure.getPanel(0);
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->isEnclosureWall(), 1u);
    EXPECT_FALSE(wall->canResize());
    EXPECT_FALSE(wall->allowsEditKindA());
    // This is the one edit query in the test that a wall still answers with true.
    EXPECT_TRUE(wall->allowsEditKindB());
    EXPECT_FALSE(wall->allowsEditKindC());
    EXPECT_FALSE(wall->allowsEdit());
    EXPECT_FALSE(wall->isAxisAllowed(1));
    EXPECT_FALSE(wall->canBuildAssembly());
    EXPECT_FALSE(wall->canMove());
    // These are the same four kinds a free block accepts, so the refusal comes from belonging to
    // an enclosure.
    for (int code : {2, 5, 8, 10})
        EXPECT_FALSE(wall->acceptsAttachmentKind(code, 0));
    GOBlockWithHoles free;
    EXPECT_EQ(free.isEnclosureWall(), 0u);
    EXPECT_TRUE(free.canResize());
}

TEST(BlockWithHoles, ABlockSetHoleTakesTheBlocksDepth)
{
    // Direction 2 runs the holes along y, where the block is 0.25 thick. addHole puts no thickness
    // in the hole's record, so the 0.25 checked below has to come from the block.
    GOBlockWithHoles block(blockRecord(CGVector(1, 0.25, 2), CGVector(0, 0, 0), 2));
    PRJHole* hole = addHole(block, 0.2, 0.2, 0.2, 0.2);
    ASSERT_NE(hole, nullptr);
    EXPECT_DOUBLE_EQ(hole->thickness, 0.25);
}

TEST(BlockWithHoles, ACuboidBecomesABlockOfTheSameBox)
{
    auto material = make<PRJMaterialP>();
    PRJSolidCuboid cuboid;
    cuboid.setName("Cuboid");
    // Scaling comes before moving: sizes 2, 3, 4 shifted by 1 give the box 1 to 3, 1 to 4 and 1 to
    // 5 that the block must take over.
    cuboid.scale(2, 3, 4);
    cuboid.translate(1, 1, 1);
    cuboid.attachAttribute(material.get(), 0);
    GOBlockWithHoles block(cuboid);
    EXPECT_DOUBLE_EQ(block.getBlockSize().x, 2.0);
    EXPECT_DOUBLE_EQ(block.getBlockSize().y, 3.0);
    EXPECT_DOUBLE_EQ(block.getBlockSize().z, 4.0);
    EXPECT_TRUE(nearBox(block.getGlobalBox(), 1, 3, 1, 4, 1, 5));
    // The block refers to the same material object as the cuboid, not to a copy.
    EXPECT_EQ(block.getAttribute(2, 0), material.get());
    EXPECT_STREQ(block.getName(), "Cuboid");
}

TEST(BlockWithHoles, ABlockWithoutHolesIsOneSection)
{
    GOBlockWithHoles block(blockRecord(CGVector(1, 1, 0.1)));
    block.setName("Block");
    // With nothing to cut, the grid is a single cell. Section numbers start at 1 and follow the
    // block's name.
    EXPECT_EQ(namesOf(primitivesOf(block)), (std::vector<std::string>{"Block Cub1"}));
    EXPECT_EQ(block.countPrimitives(), 1u);
}

TEST(BlockWithHoles, AnOpenHoleLeavesFourSections)
{
    GOBlockWithHoles block(blockRecord(CGVector(1, 1, 0.1)));
    block.setName("Block");
    // The hole's edges add lines at 0.4 and 0.6 in both directions, giving nine cells with the
    // middle one open. The rest is merged by rows: a full bottom strip, a left and a right piece,
    // and a full top strip.
    addHole(block, 0.4, 0.4, 0.2, 0.2);
    const std::vector<PRJTransfObj*> parts = primitivesOf(block);
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(namesOf(parts), (std::vector<std::string>{"Block Cub1", "Block Cub2", "Block Cub3", "Block Cub4"}));
    EXPECT_TRUE(nearBox(parts[0]->getParentBox(), 0, 1, 0, 0.4, 0, 0.1));
    EXPECT_TRUE(nearBox(parts[1]->getParentBox(), 0, 0.4, 0.4, 0.6, 0, 0.1));
    EXPECT_TRUE(nearBox(parts[2]->getParentBox(), 0.6, 1, 0.4, 0.6, 0, 0.1));
    EXPECT_TRUE(nearBox(parts[3]->getParentBox(), 0, 1, 0.6, 1, 0, 0.1));
    // Expanding again builds nothing new.
    EXPECT_EQ(primitivesOf(block), parts);
}

TEST(BlockWithHoles, AFilledHoleBecomesACuboidOfItsMaterial)
{
    auto material = make<PRJMaterialP>();
    GOBlockWithHoles block(blockRecord(CGVector(1, 1, 0.1)));
    PRJHole* hole = addHole(block, 0.4, 0.4, 0.2, 0.2, 1, "Plug");
    // The material is attached after the hole joins the block but before the first expand, so the
    // cuboid that fills the hole can pick it up.
    hole->attachAttribute(material.get(), 0);
    const std::vector<PRJTransfObj*> parts = primitivesOf(block);
    ASSERT_EQ(parts.size(), 5u);
    // Children follow the rows from the bottom and run left to right within a row. The plug
    // therefore comes third, after the bottom strip and the left piece.
    EXPECT_STREQ(parts[2]->getName(), "Plug");
    EXPECT_EQ(parts[2]->getObjectType(), PRJSolidCuboid::typeCode);
    EXPECT_EQ(parts[2]->getAttribute(2, 0), material.get());
    EXPECT_TRUE(nearBox(parts[2]->getParentBox(), 0.4, 0.6, 0.4, 0.6, 0, 0.1));
}

TEST(BlockWithHoles, EqualRowsMergeAndNearLinesAreOne)
{
    GOBlockWithHoles block(blockRecord(CGVector(1, 1, 0.1)));
    block.setName("B");
    // Two holes side by side spanning the same rows; the second's low edge
    // lies within the tolerance of the first's.
    addHole(block, 0.1, 0.3, 0.2, 0.4);
    addHole(block, 0.5 + 0.00001, 0.3, 0.2, 0.4);
    const std::vector<PRJTransfObj*> parts = primitivesOf(block);
    // Bottom row, three pieces of the middle row, top row.
    ASSERT_EQ(parts.size(), 5u);
    // The middle row runs from 0.3 to 0.7 and is broken by both holes. This is its first piece,
    // from the block's edge to the first hole at 0.1; the others lie between the holes and to the
    // right of the second.
    EXPECT_TRUE(nearBox(parts[1]->getParentBox(), 0, 0.1, 0.3, 0.7, 0, 0.1));
}

TEST(BlockWithHoles, TinyHolesAndSlotsAreNotCut)
{
    GOBlockWithHoles block(blockRecord(CGVector(1, 1, 0.1)));
    // At 0.00005 this hole is narrower than 0.0001, the tolerance the grid list test below reads,
    // so it leaves no cell of its own.
    addHole(block, 0.4, 0.4, 0.00005, 0.2);
    PRJHole* slot = addHole(block, 0.1, 0.1, 0.2, 0.2);
    // The slot type is set directly on the hole after addHole, so the expanded flag is cleared to
    // make the next expand read it.
    slot->slotType = 1;
    block.setExpanded(0);
    EXPECT_EQ(primitivesOf(block).size(), 1u);
}

TEST(BlockWithHoles, TheLaterOfOverlappingHolesWins)
{
    auto material = make<PRJMaterialP>();
    GOBlockWithHoles block(blockRecord(CGVector(1, 1, 0.1)));
    // The filled hole covers 0.2 to 0.8 and the open one 0.4 to 0.6 in its centre. Order decides
    // who owns the shared cell: the open hole was added later, so the cell stays empty.
    PRJHole* filled = addHole(block, 0.2, 0.2, 0.6, 0.6, 1, "Filled");
    filled->attachAttribute(material.get(), 0);
    addHole(block, 0.4, 0.4, 0.2, 0.2, 0, "Open");
    block.setExpanded(0);
    int filledPieces = 0;
    for (PRJTransfObj* part : primitivesOf(block)) {
        if (std::string(part->getName()) == "Filled") {
            ++filledPieces;
            const QARDoubleBox box = part->getParentBox();
            // The 1e-9 margin lets a filled piece touch the open cell's edge; only a real overlap
            // in both directions fails.
            EXPECT_FALSE(box.xmin < 0.6 - 1e-9 && box.xmax > 0.4 + 1e-9 && box.ymin < 0.6 - 1e-9 &&
                         box.ymax > 0.4 + 1e-9)
                << "the open hole's cell is not filled";
        }
    }
    // The ring around the open cell merges into four pieces: a strip below, one piece on each
    // side, and a strip above.
    EXPECT_EQ(filledPieces, 4);
}

TEST(BlockWithHoles, ASwitchedOffHoleLeavesAnInactivePlaceholder)
{
    GOBlockWithHoles block(blockRecord(CGVector(1, 1, 0.1)));
    PRJHole* hole = addHole(block, 0.4, 0.4, 0.2, 0.2);
    // A switched-off hole no longer cuts, so the section covers the whole block. The hole still
    // gets a child, listed after the section and itself inactive, that marks its place.
    hole->setDeactivated(1);
    block.setExpanded(0);
    const std::vector<PRJTransfObj*> parts = primitivesOf(block);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_STREQ(parts[1]->getName(), "Hiden hole");
    EXPECT_EQ(parts[1]->isDeactivated(), 1);
    EXPECT_TRUE(nearBox(parts[1]->getParentBox(), 0.4, 0.6, 0.4, 0.6, 0, 0.1));
    EXPECT_TRUE(nearBox(parts[0]->getParentBox(), 0, 1, 0, 1, 0, 0.1));
}

TEST(BlockWithHoles, ColumnStripsShareOneName)
{
    // Taller than wide in cells: more rows than columns, so strips run
    // along columns.
    GOBlockWithHoles block(blockRecord(CGVector(1, 1, 0.1)));
    // The holes give lines at 0.4 and 0.6 in u, but at 0.2, 0.4, 0.6 and 0.8 in v: three columns
    // and five rows. The outer columns stay whole and the middle one breaks into three pieces.
    addHole(block, 0.4, 0.2, 0.2, 0.2);
    addHole(block, 0.4, 0.6, 0.2, 0.2);
    const std::vector<std::string> names = namesOf(primitivesOf(block));
    // The number belongs to the strip, not the piece, so the middle column yields the same name
    // three times. Code that looks children up by name must allow for duplicates.
    EXPECT_EQ(names, (std::vector<std::string>{"Section 1", "Section 2", "Section 2", "Section 2", "Section 3"}));
}

TEST(BlockWithHoles, LongSectionNamesAreCutFromTheFront)
{
    KindRecord record;
    GOEnclosure enclosure(PRJTransfObjRecord(), record);
    enclosure.setName("P23456789012345678901234567890");
    GOBlockWithHoles* wall = enclosure.getPanel(0);
    wall->setName("B2345");
    // A section name holds at most 32 characters. " Cub1" and "B2345" take five each, which leaves
    // 22 of the enclosure's 30; its name loses its end while the wall's name and the number stay
    // whole.
    const std::string name = wall->makeSectionName(0);
    EXPECT_EQ(name.size(), 32u);
    EXPECT_EQ(name, "P234567890123456789012B2345 Cub1");
}

TEST(BlockWithHoles, GridListsKeepLinesApartAndFindThem)
{
    BlockGridLists lists;
    // Both lists start with the area's limits: 0 and 1 in u, 0 and 2 in v.
    lists.init(0, 1, 0, 2);
    EXPECT_DOUBLE_EQ(lists.tolerance, 0.0001);
    // 5.0 lies beyond the v range and adds no line. Next, 0.50005 is within the tolerance of 0.5
    // and is not added again, while 1.0 is new in v. Last, -1.0 adds nothing and 1.00001 falls on
    // the existing 1.
    lists.addPoint(0.5, 5.0);
    lists.addPoint(0.50005, 1.0);
    lists.addPoint(-1.0, 1.00001);
    EXPECT_EQ(lists.u, (std::vector<double>{0, 0.5, 1}));
    EXPECT_EQ(lists.v, (std::vector<double>{0, 1, 2}));
    // A value outside the range maps to the nearest end line. A value inside it must match a line
    // within the tolerance, otherwise the result is -1, as for 0.3.
    EXPECT_EQ(lists.indexOf(lists.u, -3.0), 0);
    EXPECT_EQ(lists.indexOf(lists.u, 7.0), 2);
    EXPECT_EQ(lists.indexOf(lists.u, 0.50002), 1);
    EXPECT_EQ(lists.indexOf(lists.u, 0.3), -1);
    // An index past the end yields 0.0 instead of reading outside the list.
    EXPECT_EQ(BlockGridLists::coordinateAt(lists.u, 5), 0.0);
    std::ostringstream out;
    GOBlockWithHoles::dumpGridLists(out, lists);
    EXPECT_NE(out.str().find("         X Grid List -\n\n             0\n\n"), std::string::npos);
}

TEST(BlockWithHoles, HolesOutsideTheBlockCutNothing)
{
    GOBlockWithHoles block(blockRecord(CGVector(1, 1, 0.1)));
    addHole(block, 3.0, 3.0, 0.5, 0.5);
    // This hole ends at u = -1.5. Its v range lies within the block, so being outside in one
    // direction is enough to cut nothing.
    addHole(block, -2.0, 0.4, 0.5, 0.2);
    EXPECT_EQ(primitivesOf(block).size(), 1u);
}

TEST(BlockWithHoles, TheGridBoxUnitesTheBlockWithItsPrimitivesAndHoles)
{
    GOBlockWithHoles block(blockRecord(CGVector(1, 1, 0.5)));
    QARDoubleBox box;
    // Nothing expanded or cached yet: no piece gives a box.
    EXPECT_FALSE(block.getSingleBox(box, 3));

    // A hole outside the block cuts nothing but still widens the box.
    addHole(block, 3.0, 3.0, 0.5, 0.5);
    // The box is cached after the hole is added. The block reaches 1 and the hole runs from 3 to
    // 3.5, so the union ends at 3.5 in both x and y.
    block.cacheSingleBox();
    ASSERT_EQ(primitivesOf(block).size(), 1u);
    EXPECT_TRUE(block.getSingleBox(box, 3));
    EXPECT_TRUE(nearBox(box, 0, 3.5, 0, 3.5, 0, 0.5));
}

TEST(BlockWithHoles, TheSheetShowsAndAppliesTheBlocksOwnValues)
{
    NullAttributeNotifier host;
    GOBlockWithHoles block(blockRecord(CGVector(1, 2, 3)));
    qardata::HoledCuboidDataSet sheet(&host);
    block.getData(&sheet);
    EXPECT_TRUE(sheet.holedCuboidMode);
    EXPECT_EQ(sheet.getConstructionGroup().getTitle(), "HoledCuboid");
    // A free block switches off the fields that do not apply to it, including the wall fields. Its
    // sizes appear in constructionSize, where member 1 is y.
    EXPECT_FALSE(sheet.size.isValid());
    EXPECT_FALSE(sheet.collapse.isValid());
    EXPECT_FALSE(sheet.sideExists.isValid());
    EXPECT_FALSE(sheet.wallThickness.isValid());
    EXPECT_TRUE(sheet.holeDirection.isValid());
    // The sheet counts axes from 0 and the block from 1, so direction 3 is shown as 2. The edit
    // below goes the other way: 0 becomes direction 1.
    EXPECT_EQ(sheet.holeDirection.getStoredValue(), 2u);
    EXPECT_EQ(sheet.constructionSize.getMember(1)->getStoredValue(), 2.0);

    qardata::HoledCuboidDataSet edited(&host), previous(&host);
    edited.holeDirection.setModifiedValue(0);
    // Choosing a collapse target alone does not collapse the block.
    edited.collapseTo.setModifiedValue(0);
    qardata::DataChangeRecord change;
    // setData applies the edited fields, stores the values they replace in previous, and notes in
    // change what kind of change was made.
    block.setData(&edited, &previous, change);
    EXPECT_EQ(block.getHoleDirection(), 1u);
    EXPECT_EQ(block.isCollapsed(), 0u);
    EXPECT_TRUE(change.isModelChanged());
    unsigned before = 9;
    EXPECT_TRUE(previous.holeDirection.getModifiedValue(before));
    EXPECT_EQ(before, 2u);
}

TEST(BlockWithHoles, AWallsSheetIsTheEnclosures)
{
    NullAttributeNotifier host;
    KindRecord record;
    // Wall entries lie one after another, wallSize apart, so this is the entry for getPanel(1).
    const std::size_t wall1 = GOEnclosure::wallsOffset + GOEnclosure::wallSize;
    record.setUInt32(wall1 + GOEnclosure::WallPresent, 1);
    record.setUInt32(wall1 + GOEnclosure::WallLevel, 7);
    record.setDouble(wall1 + GOEnclosure::WallThickness, 0.2);
    record.setUInt32(GOEnclosure::unitOffset, 4);
    GOEnclosure enclosure(PRJTransfObjRecord(), record);
    GOBlockWithHoles* wall = enclosure.getPanel(1);
    qardata::HoledCuboidDataSet sheet(&host);
    wall->getData(&sheet);
    EXPECT_FALSE(sheet.holedCuboidMode);
    EXPECT_TRUE(sheet.sideExists.getStoredValue());
    EXPECT_EQ(sheet.wallThickness.getStoredValue(), 0.2);
    EXPECT_EQ(sheet.modelingLevel.getStoredValue(), 1u) << "an unknown level shows as thin";
    EXPECT_EQ(sheet.sizeLengthUnit.getStoredValue(), 4u);
    EXPECT_FALSE(sheet.position.isValid());
    EXPECT_FALSE(sheet.deActivate.isValid());

    qardata::HoledCuboidDataSet edited(&host), previous(&host);
    edited.wallThickness.setModifiedValue(0.3);
    edited.sideExists.setModifiedValue(false);
    qardata::DataChangeRecord change;
    // The wall passes its edits on to the enclosure: the new thickness and presence are found in
    // the enclosure's record, at this wall's entry.
    wall->setData(&edited, &previous, change);
    EXPECT_EQ(enclosure.getKindRecord().getDouble(wall1 + GOEnclosure::WallThickness), 0.3);
    EXPECT_EQ(enclosure.getKindRecord().getUInt32(wall1 + GOEnclosure::WallPresent), 0u);
    EXPECT_TRUE(change.isModelChanged());
    EXPECT_TRUE(change.isPresenceChanged());
    double before = 0.0;
    EXPECT_TRUE(previous.wallThickness.getModifiedValue(before));
    EXPECT_EQ(before, 0.2);
    // The enclosure must not count as expanded after the edit, because its children would no
    // longer match the record.
    EXPECT_EQ(enclosure.isExpanded(), 0u);

    // A block that is not one of the six walls is left alone.
    GOBlockWithHoles stranger;
    qardata::HoledCuboidDataSet other(&host);
    enclosure.fillWallData(&stranger, other);
    EXPECT_FALSE(other.sideExists.getStoredValue());
}

TEST(BlockWithHoles, AnAssemblySharesEqualThermalCopies)
{
    GOBlockWithHoles invalid(blockRecord(CGVector(0, 1, 1)));
    AssemblyConversion none;
    // An invalid block leaves the result empty, so callers must test the assembly for null before
    // using it.
    invalid.buildAssembly(none);
    EXPECT_EQ(none.assembly, nullptr);
    EXPECT_EQ(none.count, 0u);

    GOBlockWithHoles block(blockRecord(CGVector(1, 1, 0.1)));
    addHole(block, 0.4, 0.4, 0.2, 0.2);
    AssemblyConversion result;
    block.buildAssembly(result);
    ASSERT_NE(result.assembly, nullptr);
    EXPECT_EQ(result.assembly->getChildCount(), 4u);
    EXPECT_EQ(result.count, result.attributes.size());
    // The caller owns both the assembly and the attribute copies. Deleting the assembly does not
    // free the copies, so they are deleted one by one.
    delete result.assembly;
    for (PRJProperty* copy : result.attributes)
        delete copy;
}

} // namespace
