/*
 * Exercises the project's queries and small edits that reach an object by its serial: options,
 * settings, type and name, cloning, activation, attribute and group positions, and notes. Objects
 * are built with the fixture's make, turned into the serial form the project takes with
 * exchangeSerialOf, and looked up again by that serial. Failure comes back as 0, a null pointer or
 * Project::noIndex, so many tests set a matching object against one of another kind or a serial
 * that names nothing. The edit flag, change flags and level word are state of the shared project,
 * which is why some tests put them at known values before the call they check.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "model/attributes/PRJMaterialP.h"
#include "model/entity/PRJNotes.h"
#include "model/objects/PRJMonitorPoint.h"
#include "model/objects/PRJRegionCuboid.h"
#include "model/project/ProjectAttributeLists.h"
#include "smartparts/GOBlockWithHoles.h"
#include "tests/model/objecttree/ObjectTreeSupport.h"

namespace {

struct Queries : TreeFixture {};

TEST_F(Queries, TheMonitorPointOptionIsReadAndSetOnlyOnMonitorPointsAndOnlyWithinItsRange) {
    PRJTransfObj* probe = make(13, "Probe");
    PRJTransfObj* block = make(1, "Block");
    ASSERT_NE(probe, nullptr);
    ASSERT_NE(block, nullptr);
    const qarserial id = exchangeSerialOf(*probe);
    std::int32_t option = 2;
    // Two is the upper end of the range: it is accepted here, while 3 is refused below.
    EXPECT_EQ(project.setMonitorPointOption(id, option), 1);
    EXPECT_EQ(project.getEditFlag(), 1);
    std::int32_t read = -1;
    EXPECT_EQ(project.getMonitorPointOption(id, read), 1);
    EXPECT_EQ(read, 2);
    // Probes both sides of the range. The option read back afterwards is still the 2 stored
    // before, so a refused value does not overwrite it.
    for (std::int32_t bad : {3, -1, 1000}) EXPECT_EQ(project.setMonitorPointOption(id, bad), 0) << bad;
    EXPECT_EQ(project.getMonitorPointOption(id, read), 1);
    EXPECT_EQ(read, 2);
    // One lies between the accepted 2 and the refused -1, so the refusals below point to the
    // block's kind and not to the value.
    option = 1;
    EXPECT_EQ(project.setMonitorPointOption(exchangeSerialOf(*block), option), 0);
    EXPECT_EQ(project.getMonitorPointOption(exchangeSerialOf(*block), read), 0);
    EXPECT_EQ(project.findMonitorPoint(id), probe);
    EXPECT_EQ(project.findMonitorPoint(exchangeSerialOf(*block)), nullptr);
    // The block's serial is valid, yet the typed lookups give null because the object found is of
    // another kind.
    EXPECT_EQ(project.findRegion(exchangeSerialOf(*block)), nullptr);
}

TEST_F(Queries, TheSourceOptionBelongsToSourceCuboidsOnly) {
    PRJTransfObj* source = make(4, "Heater");
    PRJTransfObj* probe = make(13, "Probe");
    ASSERT_NE(source, nullptr);
    // Stops here if make gave another type, since the calls below would then fail for the wrong
    // reason.
    ASSERT_EQ(source->getObjectType(), 4);
    std::int32_t option = 1;
    EXPECT_EQ(project.setSourceOption(exchangeSerialOf(*source), option), 1);
    std::int32_t read = -1;
    EXPECT_EQ(project.getSourceOption(exchangeSerialOf(*source), read), 1);
    EXPECT_EQ(read, 1);
    // The value 1 was accepted for the source above, so only the object's kind can make it fail
    // here.
    EXPECT_EQ(project.setSourceOption(exchangeSerialOf(*probe), option), 0);
    EXPECT_EQ(project.getSourceOption(exchangeSerialOf(*probe), read), 0);
}

TEST_F(Queries, MonitorPointDataTakesTheTwoSettingsAndTheFlag) {
    auto* probe = dynamic_cast<PRJMonitorPoint*>(make(13, "Probe"));
    ASSERT_NE(probe, nullptr);
    PRJMonitorPointRecord record;
    // The two settings get different values, 4 and 1, so that a swap of the fields would show.
    record.setUInt32(PRJMonitorPointRecord::FirstSetting, 4);
    record.setUInt32(PRJMonitorPointRecord::SecondSetting, 1);
    record.setUInt32(PRJMonitorPointRecord::Flag, 1);
    EXPECT_EQ(project.setMonitorPointData(exchangeSerialOf(*probe), record), 1);
    EXPECT_EQ(probe->getFirstSetting(), 4u);
    EXPECT_EQ(probe->getSecondSetting(), 1u);
    EXPECT_TRUE(probe->getFlag());
    EXPECT_EQ(project.setMonitorPointData(qarserial(7, 7, 7, 7), record), 0);
}

TEST_F(Queries, TheObjectTypeComesWithItsNameCutToTheCallersBuffer) {
    PRJTransfObj* block = make(1, "A rather long block name");
    ASSERT_NE(block, nullptr);
    char name[8];
    // Filling the buffer with x leaves no terminator in it, so the string comparison holds only if
    // the call writes one. Eight bytes take the seven characters "A rathe" and the closing null.
    std::memset(name, 'x', sizeof name);
    EXPECT_EQ(project.getObjectType(exchangeSerialOf(*block), name, sizeof name), 1);
    EXPECT_STREQ(name, "A rathe");
    // The returned 1 is the block's type code, not a success flag, and the name buffer may be left
    // out. An unknown serial gives 0.
    EXPECT_EQ(project.getObjectType(exchangeSerialOf(*block)), 1);
    EXPECT_EQ(project.getObjectType(qarserial(5, 5, 5, 5), name, sizeof name), 0);
}

TEST_F(Queries, OnlySmartPartsAreCloned) {
    KindRecordBlock kind = kindBlock(27);
    PRJTransfObj* part = make(27, "Holes", nullptr, &kind);
    PRJTransfObj* block = make(1, "Block");
    ASSERT_NE(part, nullptr);
    // The clone is handed to the caller, so the unique_ptr frees it at the end of the test.
    std::unique_ptr<PRJTransfObj> copy(project.cloneSmartPart(exchangeSerialOf(*part)));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getObjectType(), 27);
    // The clone has a serial of its own; with a shared one, a lookup by serial could not tell the
    // two apart.
    EXPECT_FALSE(copy->hasSameSerial(*part));
    EXPECT_EQ(project.cloneSmartPart(exchangeSerialOf(*block)), nullptr);
}

TEST_F(Queries, DeactivatingAMonitorPointMarksOnlyTheEdit) {
    PRJTransfObj* probe = make(13, "Probe");
    ASSERT_NE(probe, nullptr);
    // The level word starts at 3 and the change flags at 0, so that an edit which touched them
    // would show. For a monitor point they must stay as they are; the hole test below expects the
    // opposite from the same start.
    project.setLevelWord(3);
    project.setChangeFlagA(0);
    project.setChangeFlagB(0);
    EXPECT_EQ(project.deactivateObject(exchangeSerialOf(*probe)), 1);
    EXPECT_EQ(probe->isDeactivated(), 1);
    EXPECT_EQ(project.getEditFlag(), 1);
    EXPECT_EQ(project.getGeometryFlag(), 0);
    EXPECT_EQ(project.getChangeFlagA(), 0);
    EXPECT_EQ(project.getLevelWord(), 3);
    EXPECT_EQ(project.activateObject(exchangeSerialOf(*probe)), 1);
    EXPECT_EQ(probe->isDeactivated(), 0);
    EXPECT_EQ(project.activateObject(qarserial(3, 3, 3, 3)), 0);
}

TEST_F(Queries, DeactivatingAHoleRebuildsItsBlockAndMarksTheGeometry) {
    PRJTransfObj* cuboid = make(1, "Cuboid", nullptr, nullptr, CGVector(0, 0, 0), CGVector(2, 2, 2));
    ASSERT_NE(cuboid, nullptr);
    // The serial is kept because adding the hole turns the plain cuboid into a GOBlockWithHoles.
    // The block is therefore looked up again by serial, and the cuboid pointer is not used after
    // the hole is made.
    const qarserial blockSerial = exchangeSerialOf(*cuboid);
    KindRecordBlock kind = kindBlock(50);
    PRJTransfObj* hole = make(50, "Hole", cuboid, &kind);
    ASSERT_NE(hole, nullptr);
    auto* holder = dynamic_cast<GOBlockWithHoles*>(project.findBySerial(blockSerial));
    ASSERT_NE(holder, nullptr);
    // Puts the block into its expanded state first, so that the 0 read at the end shows that
    // deactivating the hole reset it.
    holder->expand();
    holder->setExpanded(1);
    project.setLevelWord(3);
    project.setChangeFlagA(0);
    project.setChangeFlagB(0);
    EXPECT_EQ(project.deactivateObject(exchangeSerialOf(*hole)), 1);
    EXPECT_EQ(hole->isDeactivated(), 1);
    EXPECT_EQ(project.getChangeFlagA(), 1);
    EXPECT_EQ(project.getGeometryFlag(), 1);
    // The level word falls from 3 to 0, where deactivating a monitor point left it at 3.
    EXPECT_EQ(project.getLevelWord(), 0);
    EXPECT_EQ(holder->isExpanded(), 0u);
}

TEST_F(Queries, AttributesAreFoundByTheirPositionInTheListOfTheirType) {
    PRJMaterialP* copper = project.getCopperMaterial();
    ASSERT_NE(copper, nullptr);
    ReferenceIdentity identity;
    copper->getIdentity(identity);
    const std::uint32_t index = project.indexOfAttribute(identity, 2);
    // The index has a meaning only together with its type: position index in the list for type 2
    // must hold the very same copper object.
    ASSERT_NE(index, Project::noIndex);
    EXPECT_EQ(project.getAttributeLists()->at(2, index), copper);
    // The same identity under another type code finds nothing, so the search does not spill over
    // into other lists.
    for (std::int32_t type : {7, 12, 19, 20, 0, 22, 3})
        EXPECT_EQ(project.indexOfAttribute(identity, type), Project::noIndex) << type;
}

TEST_F(Queries, AnAttachedMaterialIsFoundThroughItsObject) {
    PRJTransfObj* block = make(1, "Block");
    ASSERT_NE(block, nullptr);
    PRJMaterialP* copper = project.getCopperMaterial();
    ASSERT_EQ(project.attachAttribute(block, copper, 2, 0, 0), 1);
    ReferenceIdentity identity;
    copper->getIdentity(identity);
    EXPECT_EQ(project.getAttachedAttributeIndex(exchangeSerialOf(*block), 2, 0, 0),
              project.indexOfAttribute(identity, 2));
    // Starts with a serial that is neither null nor copper's, so that the match below can only
    // come from the call.
    ReferenceIdentity found = makeIdentity("stale", qarserial(1, 1, 1, 1));
    EXPECT_EQ(project.getAttachedAttributeIdentity(found, block, 2, 0, 0, 0), 1);
    EXPECT_EQ(found.serial, identity.serial);
    // Nothing is attached under type 4. The failed call also clears the output, which still held
    // copper's serial from the call before, so a caller cannot mistake an old result for a new
    // one.
    EXPECT_EQ(project.getAttachedAttributeIdentity(found, block, 4, 0, 0, 0), 0);
    EXPECT_TRUE(found.serial.isNull());
    EXPECT_EQ(project.getAttachedAttributeIndex(qarserial(4, 4, 4, 4), 2, 0, 0), Project::noIndex);
}

TEST_F(Queries, AGroupIsFoundByItsPositionInTheProjectsList) {
    PRJTransfObj* first = make(1, "First");
    PRJTransfObj* second = make(1, "Second");
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(project.linkBlockCorrection(identityOf(*first), makeIdentity("Group A")));
    ASSERT_TRUE(project.linkBlockCorrection(identityOf(*second), makeIdentity("Group B")));
    // The position is checked through the name found there, so the test does not depend on which
    // number the second group gets.
    const std::uint32_t index = project.getBlockCorrectionIndex(exchangeSerialOf(*second));
    ASSERT_LT(index, project.getBlockCorrections().size());
    EXPECT_STREQ(project.getBlockCorrections()[index]->getName(), "Group B");
    // Each kind of group has its own index query: the block is in a block correction but in no
    // cold aisle.
    EXPECT_EQ(project.getColdAisleIndex(exchangeSerialOf(*second)), Project::noIndex);
    EXPECT_EQ(project.getCRACGroupIndex(qarserial(8, 8, 8, 8)), Project::noIndex);
}

TEST_F(Queries, WaitingNotesBecomeTheProjectsOwn) {
    ReferenceIdentity identity = makeIdentity("Notes");
    ASSERT_EQ(project.addPendingNotes(identity, "Read me"), 1);
    qarserial notesSerial;
    // The serial picks the waiting notes to adopt, so they must have been added before. Adopting
    // them also takes them off the waiting list, whose count is 0 below.
    project.adoptNotes(identity.serial);
    ASSERT_NE(project.getNotes(), nullptr);
    EXPECT_STREQ(project.getNotes()->getText(), "Read me");
    EXPECT_EQ(project.getPendingNotesCount(), 0u);
    EXPECT_EQ(project.getNotesSerial(notesSerial), identity.serial);
    // A serial that matches no waiting notes leaves the current ones in place and does not clear
    // them.
    project.adoptNotes(qarserial(6, 6, 6, 6));
    EXPECT_STREQ(project.getNotes()->getText(), "Read me");
}

}  // namespace
