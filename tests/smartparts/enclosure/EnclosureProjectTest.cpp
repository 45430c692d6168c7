/*
 * Runs an enclosure through the operations of a project: finding, deleting, moving and ungrouping.
 * A wall can be found by its serial but goes only with its enclosure, while ungrouping swaps the
 * whole enclosure for a plain assembly.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "smartparts/GOEnclosure.h"
#include "tests/model/objecttree/ObjectTreeSupport.h"
#include "tests/smartparts/enclosure/EnclosureSupport.h"

// The enclosure in a project: the walls it holds by value must survive
// every path by which the project removes, converts or deletes objects.
namespace {

using enclosuretest::setWall;

struct EnclosureInProject : TreeFixture {
    // Places the given record in the kind block passed to make, so the enclosure starts out with
    // these walls. The result is null if the object made is not an enclosure, so tests assert on
    // it first.
    GOEnclosure* enclosure(const GOEnclosureRecord& own = GOEnclosureRecord::defaults()) {
        KindRecordBlock block = kindBlock(GOEnclosure::typeCode);
        std::memcpy(block.record().data(), own.data(), GOEnclosureRecord::size);
        return dynamic_cast<GOEnclosure*>(make(GOEnclosure::typeCode, "Case", nullptr, &block));
    }
};

TEST_F(EnclosureInProject, AWallCannotBeDeletedOrMovedAway) {
    GOEnclosure* box = enclosure();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->isValid(), 1u);
    GOBlockWithHoles* wall = box->getPanel(2);
    const qarserial serial = exchangeSerialOf(*wall);
    EXPECT_EQ(project.findBySerial(serial), wall);
    EXPECT_EQ(project.deleteObject(serial), 0);
    EXPECT_EQ(project.findBySerial(serial), wall);
    EXPECT_EQ(wall->getParent(), box);
    EXPECT_EQ(box->countPrimitives(), 6u);
    EXPECT_FALSE(project.moveObject(identityOf(*wall), identityOf(*root()), 1));
    EXPECT_EQ(wall->getParent(), box);
}

TEST_F(EnclosureInProject, DeletingAnExpandedEnclosureTakesItsWallsAlong) {
    GOEnclosureRecord own = GOEnclosureRecord::defaults();
    setWall(own, 3, 0, 2, 0.1);
    GOEnclosure* box = enclosure(own);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->expand(), 1);
    // Taken before the deletion, since box and its panels must not be touched afterwards.
    const qarserial wallSerial = exchangeSerialOf(*box->getPanel(0));
    EXPECT_EQ(project.deleteObject(exchangeSerialOf(*box)), 1);
    EXPECT_EQ(project.findBySerial(wallSerial), nullptr);
}

TEST_F(EnclosureInProject, UngroupingLeavesAnAssemblyOfWallAssemblies) {
    GOEnclosure* box = enclosure();
    ASSERT_NE(box, nullptr);
    const qarserial serial = exchangeSerialOf(*box);
    PRJTransfObjRecord record;
    AssemblyConversion result;
    std::vector<PRJProperty*> adopted;
    ASSERT_EQ(project.ungroupSmartPart(serial, record, result, &adopted), 1);
    ASSERT_NE(result.assembly, nullptr);
    EXPECT_EQ(result.assembly->getParent(), root());
    // The default record has six walls, and each becomes a child of the new assembly. Looking up
    // the old serial no longer yields an enclosure.
    EXPECT_EQ(result.assembly->getChildCount(), 6u);
    EXPECT_EQ(dynamic_cast<GOEnclosure*>(project.findBySerial(serial)), nullptr);
}

} // namespace
