/*
 * Checks that a project's look-up by serial agrees with its trees while objects are inserted,
 * added, removed, renumbered or deleted, both through the project and around it. ModelFixture
 * builds a rack under the root and a block inside the rack. Serials go into the look-up in
 * exchange form, and an optional out-parameter reports 0 for the root, 3 for the system tree and 1
 * otherwise, even for a miss. The notes tests rest on the same look-up, which finds the owner that
 * a text is attached to or read from.
 */
#include "model/project/Project.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/assemblies/PRJAssembly.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJThermalP.h"
#include "model/entity/PRJNotes.h"
#include "model/objects/PRJCutOut.h"
#include "model/project/PRJGeometricModel.h"
#include "ProjectTestSupport.h"

namespace {

// A project with the standard trees and a nested assembly holding a block.
struct ModelFixture : ::testing::Test {
    Project project{0xFFFFFFFFu};
    // The member initialisers run in order of declaration, so project must stay above the pointers
    // that are taken from it.
    PRJAssembly* root = project.getPRJGeometricModel()->getRootAssembly();
    PRJAssembly* system = project.getPRJGeometricModel()->getSystemAssembly();
    PRJAssembly* rack = new PRJAssembly();
    PRJCutOut* block = new PRJCutOut();

    void SetUp() override {
        rack->setName("Rack");
        block->setName("Block");
        // The rack has to go in first, since insertObject refuses a container that is not part of
        // the model.
        ASSERT_EQ(project.insertObject(nullptr, rack), 1);
        ASSERT_EQ(project.insertObject(rack, block), 1);
    }
};

TEST_F(ModelFixture, NullSerialAndRootSerialGiveTheRootWithCodeZero) {
    // Starts at a value the look-up does not report, so that the 0 below must have been written by
    // the call.
    int where = -1;
    EXPECT_EQ(project.findBySerial(qarserial(0, 0, 0, 0), &where), root);
    EXPECT_EQ(where, 0);
    where = -1;
    EXPECT_EQ(project.findBySerial(exchangeSerialOf(*root), &where), root);
    EXPECT_EQ(where, 0);
}

TEST_F(ModelFixture, SystemTreeAnswersWithCodeThree) {
    int where = -1;
    EXPECT_EQ(project.findBySerial(exchangeSerialOf(*system), &where), system);
    EXPECT_EQ(where, 3);
    PRJTransfObj* domain = project.getPRJGeometricModel()->findDomain(1);
    EXPECT_EQ(project.findBySerial(exchangeSerialOf(*domain), &where), domain);
    EXPECT_EQ(where, 3);
}

TEST_F(ModelFixture, ObjectsOfTheRootTreeAndAttributesAreFoundWithCodeOne) {
    int where = -1;
    EXPECT_EQ(project.findBySerial(exchangeSerialOf(*block), &where), block);
    EXPECT_EQ(where, 1);
    EXPECT_EQ(project.findBySerial(exchangeSerialOf(*rack), &where), rack);

    PRJMaterialP* copper = project.getCopperMaterial();
    EXPECT_EQ(project.findBySerial(exchangeSerialOf(*copper), &where), copper);
    EXPECT_EQ(where, 1);
    EXPECT_EQ(project.findBySerial(exchangeSerialOf(*project.getDefaultConductingAttribute()), &where),
              project.getDefaultConductingAttribute());

    where = -1;
    // A miss returns null and still writes 1, so the code alone does not tell a hit from a miss.
    EXPECT_EQ(project.findBySerial(qarserial(12345, 1, 2, 3), &where), nullptr);
    EXPECT_EQ(where, 1);
    EXPECT_EQ(project.findBySerial(makeIdentity("Block", exchangeSerialOf(*block))), block);
}

TEST_F(ModelFixture, ObjectsAddedAroundTheProjectAreStillFound) {
    auto* loose = new PRJCutOut();
    // Goes straight to the assembly, so the project is not told about the new object and the
    // look-up has to find it in the tree all the same.
    ASSERT_TRUE(rack->addChild(loose));
    EXPECT_EQ(project.findBySerial(exchangeSerialOf(*loose)), loose);
}

TEST_F(ModelFixture, ObjectsTakenAwayAroundTheProjectAreNoLongerFound) {
    // Copied first, because the block no longer exists when the look-up runs.
    const qarserial serial = exchangeSerialOf(*block);
    // Destroyed behind the project's back: the look-up must not reach it.
    delete rack->removeChild(serial);
    EXPECT_EQ(project.findBySerial(serial), nullptr);
    EXPECT_EQ(project.findBySerial(exchangeSerialOf(*rack)), rack);
}

TEST_F(ModelFixture, InsertionRefusesTheSerialOfAnObjectAddedAroundTheProject) {
    auto* loose = new PRJCutOut();
    ASSERT_TRUE(rack->addChild(loose));
    // The twin stays in a unique_ptr and is passed as a plain pointer, because a refused insertion
    // leaves the object with the caller.
    auto twin = std::make_unique<PRJCutOut>(loose->serial());
    EXPECT_EQ(project.insertObject(nullptr, twin.get()), 0);
    EXPECT_EQ(project.getStatusCode(), 6);

    // The system tree's serials are taken too.
    auto domainTwin = std::make_unique<PRJCutOut>(project.getPRJGeometricModel()->findDomain(1)->serial());
    EXPECT_EQ(project.insertObject(nullptr, domainTwin.get()), 0);
    // The one child is the rack; the loose object lies below the rack, and neither twin got in.
    EXPECT_EQ(root->getChildCount(), 1u);
}

TEST_F(ModelFixture, GroupsStayFindableWhenTheIndexIsRebuilt) {
    ReferenceIdentity identity = makeIdentity("Aisle 1");
    PRJColdAisle* aisle = project.addColdAisle(identity);
    ASSERT_NE(aisle, nullptr);
    // The rebuild starts from the root assembly, while the aisle is held in the project's own
    // collection of groups. It must therefore keep entries that the tree walk does not come
    // across.
    project.indexObjectTree(project.getPRJGeometricModel()->getRootAssembly());
    int where = -1;
    EXPECT_EQ(project.findBySerial(exchangeSerialOf(*aisle), &where), aisle);
    EXPECT_EQ(where, 1);
    EXPECT_EQ(project.findBySerial(exchangeSerialOf(*block)), block);

    // A group that took a new serial answers to it without a rebuild.
    aisle->renewSerial();
    EXPECT_EQ(project.findBySerial(exchangeSerialOf(*aisle)), aisle);
}

TEST_F(ModelFixture, AnObjectWithARenewedSerialNoLongerAnswersToTheOldOne) {
    const qarserial old = exchangeSerialOf(*block);
    // The block stays where it is in the tree and only its serial changes, so an index entry under
    // the old serial must not be answered any more.
    block->renewSerial();
    EXPECT_EQ(project.findBySerial(old), nullptr);
    EXPECT_EQ(project.findBySerial(exchangeSerialOf(*block)), block);
}

TEST_F(ModelFixture, NotesCopiesGoToTheOwnerOfTheSerial) {
    const PRJNotes source("copied");
    ReferenceIdentity owner;
    rack->getIdentity(owner);
    ASSERT_EQ(project.attachNotesCopy(owner, source), 1);
    ASSERT_NE(rack->getNotes(), nullptr);
    EXPECT_STREQ(rack->getNotes()->getText(), "copied");
    // The copy takes the text but not the serial of its source, so the two notes stay distinct in
    // a search by serial.
    EXPECT_FALSE(rack->getNotes()->hasSameSerial(source));
    EXPECT_EQ(project.attachNotesCopy(makeIdentity("x", qarserial(4242, 1, 2, 3)), source), 0);
}

TEST_F(ModelFixture, DeletedObjectsLeaveTheIndex) {
    const qarserial blockSerial = exchangeSerialOf(*block);
    // Both serials are copied before the deletion, which destroys the rack and the block together.
    const qarserial rackSerial = exchangeSerialOf(*rack);
    ASSERT_EQ(project.deleteObject(rackSerial), 1);  // the block goes with its rack
    EXPECT_EQ(project.findBySerial(rackSerial), nullptr);
    EXPECT_EQ(project.findBySerial(blockSerial), nullptr);
    EXPECT_EQ(project.deleteObject(rackSerial), 0);
    EXPECT_EQ(project.getStatusCode(), 2);
    // The root is found by its serial, but it cannot be deleted.
    EXPECT_EQ(project.deleteObject(exchangeSerialOf(*root)), 0);
    EXPECT_EQ(root->getChildCount(), 0u);
}

TEST_F(ModelFixture, InsertionRefusesDuplicateSerialsForeignContainersAndLeaves) {
    auto twin = std::make_unique<PRJCutOut>(block->serial());
    EXPECT_EQ(project.insertObject(nullptr, twin.get()), 0);
    EXPECT_EQ(project.getStatusCode(), 6);
    EXPECT_EQ(root->getChildCount(), 1u);

    // An assembly outside the project's model is no valid container, and the refusal gives status
    // 2, not the 6 of a duplicate serial.
    PRJAssembly foreign;
    auto other = std::make_unique<PRJCutOut>();
    EXPECT_EQ(project.insertObject(&foreign, other.get()), 0);
    EXPECT_EQ(project.getStatusCode(), 2);

    EXPECT_EQ(project.insertObject(nullptr, nullptr), 0);

    // A project made with 0u refuses even the default container with status 2. The same object can
    // be offered again because the refusal above left it with the test.
    Project empty(0u);
    EXPECT_EQ(empty.insertObject(nullptr, other.get()), 0);
    EXPECT_EQ(empty.getStatusCode(), 2);
}

TEST_F(ModelFixture, NotesFindTheirOwnerBySerial) {
    const qarserial blockSerial = exchangeSerialOf(*block);
    EXPECT_EQ(project.setNotesText(blockSerial, "hot spot"), 1);
    const char* text = nullptr;
    ASSERT_EQ(project.getNotesText(blockSerial, text), 1);
    EXPECT_STREQ(text, "hot spot");
    EXPECT_EQ(project.appendNotesText(blockSerial, " here"), 1);
    EXPECT_STREQ(block->getNotes()->getText(), "hot spot here");

    qarserial notesSerial;
    EXPECT_EQ(project.getNotesSerial(blockSerial, notesSerial), 1);
    EXPECT_TRUE(block->getNotes()->hasSerial(notesSerial));

    // The project itself owns notes under its own serial.
    EXPECT_EQ(project.createNotes(exchangeSerialOf(project), "project note"), 1);
    ASSERT_EQ(project.getNotesText(exchangeSerialOf(project), text), 1);
    EXPECT_STREQ(text, "project note");
    EXPECT_EQ(project.getEditFlag(), 1);
}

TEST_F(ModelFixture, NotesForAnUnknownOwnerChangeNothing) {
    const qarserial nobody(4242, 1, 2, 3);
    EXPECT_EQ(project.createNotes(nobody, "lost"), 0);
    EXPECT_EQ(project.setNotesText(nobody, "lost"), 0);
    // Text for an unknown owner is dropped and not parked among the pending notes, which have a
    // call of their own.
    EXPECT_EQ(project.getPendingNotesCount(), 0u);
    const char* text = nullptr;
    EXPECT_EQ(project.getNotesText(nobody, text), 0);
    // Starts out non-zero, so the check below proves that a failed call resets the serial to
    // zeros.
    qarserial notesSerial(1, 1, 1, 1);
    EXPECT_EQ(project.getNotesSerial(nobody, notesSerial), 0);
    EXPECT_EQ(notesSerial, qarserial(0, 0, 0, 0));
}

TEST_F(ModelFixture, PendingNotesWaitForTheirOwner) {
    ReferenceIdentity id = makeIdentity("");
    // The call writes a serial into the identity it is given. That serial is the key for reading
    // the note and attaching it later, so the caller has to keep it.
    ASSERT_EQ(project.addPendingNotes(id, "arrived early"), 1);
    EXPECT_NE(id.serial, qarserial(0, 0, 0, 0));
    const char* text = nullptr;
    ASSERT_EQ(project.getPendingNotesText(id.serial, text), 1);
    EXPECT_STREQ(text, "arrived early");

    // A second note under the same serial would replace the first.
    ReferenceIdentity same = id;
    EXPECT_EQ(project.addPendingNotes(same, "duplicate"), 0);
    EXPECT_EQ(project.getPendingNotesCount(), 1u);

    // An unknown owner and then an unknown note are tried first. Neither attempt may use up the
    // waiting note, or the third call would have nothing to attach.
    EXPECT_EQ(project.attachPendingNotes(qarserial(4242, 1, 2, 3), id.serial), 0);
    EXPECT_EQ(project.attachPendingNotes(exchangeSerialOf(*block), qarserial(4242, 1, 2, 3)), 0);
    EXPECT_EQ(project.attachPendingNotes(exchangeSerialOf(*block), id.serial), 1);
    EXPECT_EQ(project.getPendingNotesCount(), 0u);
    EXPECT_STREQ(block->getNotes()->getText(), "arrived early");
}

TEST_F(ModelFixture, NotesByEntityPointer) {
    const char* text = nullptr;
    EXPECT_EQ(project.getEntityNotesText(rack, text), 0);
    EXPECT_EQ(project.setEntityNotesText(rack, "a"), 1);
    EXPECT_EQ(project.getEntityNotesText(rack, text), 1);
    EXPECT_STREQ(text, "a");
    // Creating notes on an entity that already has some replaces the text: "a" becomes "b" and is
    // not extended, unlike with appendNotesText.
    EXPECT_EQ(project.createEntityNotes(rack, "b"), 1);
    EXPECT_STREQ(rack->getNotes()->getText(), "b");
    EXPECT_EQ(project.createEntityNotes(nullptr, "c"), 0);
}

}  // namespace
