/*
 * Edits a project's object tree through the calls a host would use and checks the tree, the serial
 * index and the status code after each. Objects are made from records, then copied, moved,
 * converted, given attributes or deleted, and are mostly found again by serial, because a
 * conversion puts a different object under the same serial. The status code is shared by the whole
 * project and tells why a call was refused. Observers and several attributes are locals, so the
 * tests unregister or detach them before they go out of scope.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/attributes/PRJGridConstraintP.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJThermalP.h"
#include "model/objects/DataChangeRecord.h"
#include "model/objects/PRJOverAll.h"
#include "model/objects/PRJSolidCuboid.h"
#include "smartparts/GOBlockWithHoles.h"
#include "smartparts/GOEnclosure.h"
#include "smartparts/SmartAssembly.h"
#include "tests/model/objecttree/ObjectTreeSupport.h"

namespace {

using R = PRJTransfObjRecord;
using ::testing::_;

struct Tree : TreeFixture {
    // Returns null when the project refuses the record. On success the object is looked up by the
    // serial that the call wrote into the record, so a container that was made but not indexed
    // would also come back as null.
    PRJTransfObj* container(const char* name, PRJTransfObj* parent = nullptr, int type = 5) {
        PRJTransfObjRecord record = geometryRecord(type, name);
        ReferenceIdentity parentIdentity = identityOf(parent ? *parent : static_cast<PRJTransfObj&>(*root()));
        if (!project.addContainerFromRecord(parentIdentity, record)) return nullptr;
        return dynamic_cast<PRJTransfObj*>(project.findBySerial(identitybytes::read(record.data()).serial));
    }
};

// ---- containers, copies and the index walk ----

TEST_F(Tree, AContainerRecordBuildsAnAssemblyUnderTheParentAndWritesItsIdentityBack) {
    // The record may carry type 17 or 51, yet what gets built is a plain assembly of type 5.
    for (int type : {5, 17, 51}) {
        SCOPED_TRACE(type);
        PRJTransfObjRecord record = geometryRecord(type, "Group");
        ASSERT_TRUE(project.addContainerFromRecord(identityOf(*root()), record));
        auto* made = dynamic_cast<PRJTransfObj*>(project.findBySerial(identitybytes::read(record.data()).serial));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->getObjectType(), 5);
        EXPECT_EQ(made->getParent(), root());
        EXPECT_EQ(project.getLastCreatedObject(), made);
    }
}

TEST_F(Tree, AContainerRecordOfAnExistingSerialUpdatesThatContainer) {
    PRJTransfObj* group = container("Group");
    ASSERT_NE(group, nullptr);
    PRJTransfObjRecord again = geometryRecord(5, "Renamed", exchangeSerialOf(*group));
    // False here means only that nothing new was made. The record was still applied to the
    // existing group, which is why the name changes, and code 6 tells this case from a real
    // refusal.
    EXPECT_FALSE(project.addContainerFromRecord(identityOf(*root()), again));
    EXPECT_EQ(project.getStatusCode(), 6);
    EXPECT_STREQ(group->getName(), "Renamed");
    EXPECT_EQ(root()->getChildCount(), 1u);
}

TEST_F(Tree, ContainersGoOnlyUnderContainerKinds) {
    KindRecordBlock block = kindBlock(26);
    PRJTransfObj* enclosure = make(26, "Box", nullptr, &block);
    ASSERT_NE(enclosure, nullptr);
    // An enclosure is found but cannot hold a container, which gives code 7. A parent serial that
    // belongs to nothing gives code 2 below.
    EXPECT_EQ(container("Inside", enclosure), nullptr);
    EXPECT_EQ(project.getStatusCode(), 7);
    PRJTransfObjRecord record = geometryRecord(5, "Lost");
    EXPECT_FALSE(project.addContainerFromRecord(makeIdentity("x", qarserial(99, 1, 2, 3)), record));
    EXPECT_EQ(project.getStatusCode(), 2);
}

TEST_F(Tree, ACopyTakesFreshSerialsAndIsIndexedWithItsContents) {
    PRJTransfObj* group = container("Group");
    PRJTransfObj* block = make(1, "Block", group);
    PRJTransfObj* target = container("Target");
    qarserial out;
    // The call reports through the serial it fills in. The copy's contents need new serials as
    // well as the copy itself, or the index could not tell the copied block from the original.
    project.copyObjectInto(out, identityOf(*group), identityOf(*target));
    ASSERT_FALSE(out.isNull());
    auto* copy = dynamic_cast<PRJAssembly*>(project.findBySerial(out));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getParent(), target);
    ASSERT_EQ(copy->getChildCount(), 1u);
    PRJTransfObj* copiedBlock = *copy->beginChildren();
    EXPECT_NE(exchangeSerialOf(*copiedBlock), exchangeSerialOf(*block));
    EXPECT_EQ(project.findBySerial(exchangeSerialOf(*copiedBlock)), copiedBlock);
}

TEST_F(Tree, CopiesGoOnlyIntoPlainAssemblies) {
    PRJTransfObj* block = make(1, "Block");
    KindRecordBlock kind = kindBlock(49);
    PRJTransfObj* smart = make(49, "Smart", nullptr, &kind);
    ASSERT_NE(smart, nullptr);
    // Starts as a non-null serial, so the null found afterwards proves that a refused copy clears
    // it.
    qarserial out(5, 5, 5, 5);
    project.copyObjectInto(out, identityOf(*block), identityOf(*smart));
    EXPECT_TRUE(out.isNull());
    EXPECT_EQ(project.getStatusCode(), 2);
}

TEST_F(Tree, IndexingTwiceKeepsTheFirstEntry) {
    auto first = std::make_unique<PRJSolidCuboid>();
    // The twin is built with the first cuboid's serial, so both compete for one index entry. The
    // second call must not replace the first, and neither object is part of the tree.
    auto twin = std::make_unique<PRJSolidCuboid>(first->serial());
    project.indexObjectTree(first.get());
    project.indexObjectTree(twin.get());
    EXPECT_EQ(project.findBySerial(exchangeSerialOf(*first)), first.get());
    // Taken out before the cuboid is destroyed at the end of the test, or the index would keep a
    // pointer to a dead object.
    project.unindexObjectTree(first.get());
    EXPECT_EQ(project.findBySerial(exchangeSerialOf(*first)), nullptr);
}

// ---- geometry records ----

struct RecordingObserver : MockObserver {
    // A copy of the change record, kept so that its flags can be read after the notification has
    // returned.
    qardata::DataChangeRecord last;
};

TEST_F(Tree, ARecordFilledAndAppliedBackChangesOnlyTheModelFlag) {
    PRJTransfObj* block = make(1, "Block", nullptr, nullptr, CGVector(1.0, 2.0, 3.0), CGVector(2.0, 3.0, 4.0));
    PRJTransfObj* group = container("Group");
    for (PRJTransfObj* object : {block, group}) {
        PRJTransfObjRecord record;
        project.fillGeometryRecord(record, object);
        RecordingObserver observer;
        project.setChangeObserver(&observer);
        EXPECT_CALL(observer, objectChanging(object));
        EXPECT_CALL(observer, objectGeometryChanged(object, _))
            .WillOnce([&observer](PRJTransfObj*, qardata::DataChangeRecord& r) { observer.last = r; });
        ASSERT_TRUE(project.applyGeometryRecord(identityOf(*object), record, 0));
        // The observer is a local of this loop round, so the project must let go of it before the
        // round ends.
        project.setChangeObserver(nullptr);
        for (std::size_t f = 0; f < qardata::DataChangeRecord::FlagCount; ++f) {
            // Flag 0 is raised even though no value changed. Flag 19 comes in addition for the
            // assembly, but not for the cuboid.
            const bool expected = f == 0 || (f == 19 && object == group);
            EXPECT_EQ(observer.last.isFlagSet(f), expected) << "flag " << f;
        }
    }
    const QARDoubleBox box = block->getGlobalBox();
    EXPECT_DOUBLE_EQ(box.xmin, 1.0);
    // Starting at z = 3 with a size of 4, the box ends at 7, so applying the record back has
    // neither moved nor stretched it.
    EXPECT_DOUBLE_EQ(box.zmax, 7.0);
}

TEST_F(Tree, StatusNameAndDeactivationChangesRaiseTheirFlags) {
    PRJTransfObj* block = make(1, "Block");
    struct Case {
        std::int32_t from, to;
        bool raised;
    };
    // Going from 16 to 1 or from 1 to 16 raises all four flags, while 2 to 4 raises none of them.
    // The new status is stored in the object either way.
    for (const Case c : {Case{16, 1, true}, Case{2, 4, false}, Case{1, 16, true}}) {
        block->setStatus(c.from);
        PRJTransfObjRecord record;
        project.fillGeometryRecord(record, block);
        record.setInt32(R::Status, c.to);
        RecordingObserver observer;
        project.setChangeObserver(&observer);
        EXPECT_CALL(observer, objectChanging(_));
        EXPECT_CALL(observer, objectGeometryChanged(_, _))
            .WillOnce([&observer](PRJTransfObj*, qardata::DataChangeRecord& r) { observer.last = r; });
        ASSERT_TRUE(project.applyGeometryRecord(identityOf(*block), record, 0));
        project.setChangeObserver(nullptr);
        for (std::size_t f : {2u, 4u, 5u, 20u}) EXPECT_EQ(observer.last.isFlagSet(f), c.raised) << c.from << "->" << c.to;
        EXPECT_EQ(block->getStatus(), c.to);
    }

    PRJTransfObjRecord renamed;
    project.fillGeometryRecord(renamed, block);
    // The name lies inside the identity, starting at byte 16 of the record. The serial is left as
    // it was, so the record still belongs to this block.
    std::strcpy(reinterpret_cast<char*>(renamed.data() + 16), "New name");
    renamed.setInt32(R::Deactivated, 5);
    RecordingObserver observer;
    project.setChangeObserver(&observer);
    EXPECT_CALL(observer, objectChanging(_));
    EXPECT_CALL(observer, objectGeometryChanged(_, _))
        .WillOnce([&observer](PRJTransfObj*, qardata::DataChangeRecord& r) { observer.last = r; });
    ASSERT_TRUE(project.applyGeometryRecord(identityOf(*block), renamed, 0));
    project.setChangeObserver(nullptr);
    EXPECT_TRUE(observer.last.isFlagSet(1));
    EXPECT_STREQ(block->getName(), "New name");
    // The record said 5. The object keeps deactivation as a yes or no, so it reads back as 1.
    EXPECT_EQ(block->isDeactivated(), 1);
}

TEST_F(Tree, BadRecordsAreNotApplied) {
    PRJTransfObj* block = make(1, "Block", nullptr, nullptr, CGVector(1.0, 1.0, 1.0));
    PRJTransfObjRecord record;
    project.fillGeometryRecord(record, block);
    // A position that is not a number makes the whole record unusable: code 7, and the block stays
    // at x = 1. The valid record of an unknown object further down fails with code 2 instead.
    record.setDouble(R::Position, std::nan(""));
    EXPECT_FALSE(project.applyGeometryRecord(identityOf(*block), record, 0));
    EXPECT_EQ(project.getStatusCode(), 7);
    EXPECT_DOUBLE_EQ(block->getGlobalBox().xmin, 1.0);
    EXPECT_FALSE(project.applyGeometryRecord(makeIdentity("x", qarserial(5, 4, 3, 2)), record, 0));
    EXPECT_EQ(project.getStatusCode(), 2);
}

TEST_F(Tree, InTransformModeWithGlobalCoordinatesAnObjectWithoutParentTakesTheTransform) {
    // This cuboid was never put into the tree, so there is no parent transform to convert global
    // coordinates through. The translation (4, 5, 6) must then arrive unchanged as the low corner
    // of the box.
    PRJSolidCuboid loose;
    project.getPreferences().setInt32(0, 1);
    project.turnCoordTypeOn();
    PRJTransfObjRecord record = geometryRecord(1, "Loose", qarserial(0, 0, 0, 0), CGVector(4.0, 5.0, 6.0));
    project.setObjectTransform(&loose, record);
    const QARDoubleBox box = loose.getGlobalBox();
    EXPECT_DOUBLE_EQ(box.xmin, 4.0);
    EXPECT_DOUBLE_EQ(box.zmin, 6.0);
}

TEST_F(Tree, GroupLinksFollowTheIdentity) {
    PRJTransfObj* block = make(1, "Block");
    // No group of this name exists, so linking makes one. Once its only user is unlinked, the list
    // of corrections is empty again.
    EXPECT_TRUE(project.linkBlockCorrection(identityOf(*block), makeIdentity("Correction")));
    ASSERT_NE(block->getBlockCorrection(), nullptr);
    EXPECT_STREQ(block->getBlockCorrection()->getName(), "Correction");
    // An empty name and a serial of no group unlinks.
    EXPECT_TRUE(project.linkBlockCorrection(identityOf(*block), makeIdentity("")));
    EXPECT_EQ(block->getBlockCorrection(), nullptr);
    EXPECT_TRUE(project.getBlockCorrections().empty());
    // A cuboid cannot take a cold aisle, and the refusal has its own code, 27.
    EXPECT_FALSE(project.linkColdAisle(identityOf(*block), makeIdentity("Aisle")));
    EXPECT_EQ(project.getStatusCode(), 27);
}

// ---- attachments ----

TEST_F(Tree, AttachmentsFollowTheFaceRulesAndTheBookkeeping) {
    auto* block = dynamic_cast<PRJSolidCuboid*>(make(1, "Block"));
    ASSERT_NE(block, nullptr);
    // Set above the level this attachment calls for, so that the drop from 5 to 0 can be seen. The
    // change flag is cleared for the same reason.
    project.setLevelWord(5);
    project.setChangeFlagA(0);
    PRJThermalP* thermal = project.getDefaultConductingAttribute();
    EXPECT_EQ(project.attachAttribute(block, thermal, 5, 0, 0), 1);
    EXPECT_EQ(block->getAttribute(5, 0), thermal);
    EXPECT_EQ(project.getLevelWord(), 0);
    EXPECT_EQ(project.getChangeFlagA(), 1);

    // De-activated: the material leaves the level word and flag B alone.
    block->setDeactivated(1);
    project.setLevelWord(4);
    project.setChangeFlagB(0);
    // The material is a local, while the block lives on in the project. It has to be detached
    // before the test ends, or the block would hold a pointer to a dead attribute.
    PRJMaterialP material;
    EXPECT_EQ(project.attachAttribute(block, &material, 2, 0, 0), 1);
    EXPECT_EQ(project.getLevelWord(), 4);
    EXPECT_EQ(project.isGeometryModified(), 0);
    EXPECT_EQ(project.getEditFlag(), 1);
    block->detachAttribute(2, 0);

    // The level word never rises.
    block->setDeactivated(0);
    // Already below the level an attachment asks for, so it stays at -1 instead of going up to 0.
    project.setLevelWord(-1);
    EXPECT_EQ(project.attachAttribute(block, &material, 2, 0, 0), 1);
    EXPECT_EQ(project.getLevelWord(), -1);
    block->detachAttribute(2, 0);
}

TEST_F(Tree, AnAttributeTheObjectRefusesLeavesStatusFifteen) {
    PRJTransfObj* group = container("Group");
    EXPECT_EQ(project.attachAttribute(group, project.getDefaultConductingAttribute(), 5, 0, 0), 0);
    EXPECT_EQ(project.getStatusCode(), 15);
    // The edit flag reads 1 although the attachment was refused, so callers have to go by the
    // return value and the status code.
    EXPECT_EQ(project.getEditFlag(), 1);
}

TEST_F(Tree, WholeObjectKindsTakeTheAttributeOnce) {
    KindRecordBlock kind = kindBlock(23);
    PRJTransfObj* sink = make(23, "Sink", nullptr, &kind);
    // A sink counts as one whole, so a single attachment covers it, while the root assembly
    // answers that it attaches face by face.
    EXPECT_EQ(project.attachesPerFace(sink), 0);
    EXPECT_EQ(project.attachesPerFace(root()), 1);
    EXPECT_EQ(project.attachAttribute(sink, project.getDefaultNonConductingAttribute(), 5, 0, 0), 1);
    EXPECT_EQ(sink->getAttribute(5, 0), project.getDefaultNonConductingAttribute());
}

TEST_F(Tree, GridConstraintsGoPerAxis) {
    PRJTransfObj* block = make(1, "Block");
    PRJGridConstraintP all;
    PRJGridConstraintP onlyY;
    // Constraints are held by axis and level. Both are newly made and share the same status, so
    // this one level finds either of them.
    const int level = all.getStatus();
    EXPECT_EQ(project.attachAttribute(block, &all, 11, 0, 0), 1);
    for (int axis = 1; axis <= 3; ++axis) EXPECT_EQ(block->getGridConstraint(axis, level), &all);
    // The last argument picks the axis. With 0 above, all three axes got the constraint; with 2
    // only the y entry is replaced, and 1 and 3 keep the old one.
    EXPECT_EQ(project.attachAttribute(block, &onlyY, 11, 0, 2), 1);
    EXPECT_EQ(block->getGridConstraint(1, level), &all);
    EXPECT_EQ(block->getGridConstraint(2, level), &onlyY);
    EXPECT_EQ(block->getGridConstraint(3, level), &all);
    for (int axis = 1; axis <= 3; ++axis) block->detachGridConstraint(axis, level);
}

// An axis outside 1 to 3 names no direction: the constraint is not held
// by the object at all, so nothing keeps it in use.
TEST_F(Tree, AGridConstraintForNoAxisIsNotAttached) {
    PRJTransfObj* block = make(1, "Block");
    PRJGridConstraintP constraint;
    const int level = constraint.getStatus();
    for (int axis : {-1, 4}) {
        project.attachGridConstraint(block, &constraint, axis);
        EXPECT_EQ(constraint.getUseCount(), 0) << axis;
        for (int a = 1; a <= 3; ++a) EXPECT_EQ(block->getGridConstraint(a, level), nullptr) << axis;
        // attachAttribute answers 1 even for an axis that does not exist, so the use count is what
        // shows that nothing holds the constraint.
        EXPECT_EQ(project.attachAttribute(block, &constraint, 11, 0, axis), 1) << axis;
        EXPECT_EQ(constraint.getUseCount(), 0) << axis;
    }
    // Axis 0 of the attachment means all three.
    EXPECT_EQ(project.attachAttribute(block, &constraint, 11, 0, 0), 1);
    // One use for each axis it is attached to, and each detach gives one back.
    EXPECT_EQ(constraint.getUseCount(), 3);
    for (int a = 1; a <= 3; ++a) block->detachGridConstraint(a, level);
    EXPECT_EQ(constraint.getUseCount(), 0);
}

// ---- removal, moves and conversion ----

TEST_F(Tree, TheRootAssemblyCannotBeDeleted) {
    // Gives the root a child, so a refusal that had already emptied the tree would show in the
    // count.
    make(1, "Block");
    EXPECT_EQ(project.deleteObject(rootSerial()), 0);
    EXPECT_EQ(project.getStatusCode(), 2);
    EXPECT_EQ(root()->getChildCount(), 1u);
}

TEST_F(Tree, DeletingAnAssemblyTakesItsSubtreeOutOfTheIndex) {
    PRJTransfObj* group = container("Group");
    PRJTransfObj* block = make(1, "Block", group);
    // Both serials are copied first, since the pointers must not be followed once the group has
    // been deleted.
    const qarserial groupSerial = exchangeSerialOf(*group);
    const qarserial blockSerial = exchangeSerialOf(*block);
    MockObserver observer;
    project.setChangeObserver(&observer);
    // One notice is expected for the whole subtree. A separate call for the block inside would
    // match no expectation and fail the test.
    EXPECT_CALL(observer, objectRemoved(group));
    EXPECT_EQ(project.deleteObject(groupSerial), 1);
    project.setChangeObserver(nullptr);
    EXPECT_EQ(project.findBySerial(groupSerial), nullptr);
    EXPECT_EQ(project.findBySerial(blockSerial), nullptr);
    // Deleting the same serial again is harmless and gives code 2, as for a serial that never
    // existed.
    EXPECT_EQ(project.deleteObject(groupSerial), 0);
    EXPECT_EQ(project.getStatusCode(), 2);
}

TEST_F(Tree, TheDomainsAreNotDeleted) {
    PRJTransfObj* domain = project.getPRJGeometricModel()->getDomain(0);
    EXPECT_EQ(project.deleteObject(exchangeSerialOf(*domain)), 0);
    EXPECT_EQ(project.getStatusCode(), 2);
    EXPECT_EQ(project.getPRJGeometricModel()->findDomain(0), domain);
}

// Three cuboids with the middle one under test, so a replacement that lands at the wrong place
// among its siblings shows up. The serial is the lasting handle: the first hole turns the cuboid
// into a block with holes, after which the pointer no longer names the object in the tree.
struct Holes : Tree {
    PRJTransfObj* cuboid = nullptr;
    qarserial cuboidSerial;
    void SetUp() override {
        make(1, "Before");
        cuboid = make(1, "Chassis", nullptr, nullptr, CGVector(1.0, 0.0, 0.0), CGVector(2.0, 2.0, 2.0));
        make(1, "After");
        cuboidSerial = exchangeSerialOf(*cuboid);
    }
    qarserial hole(const char* name) {
        KindRecordBlock block = kindBlock(50);
        PRJTransfObjRecord record = geometryRecord(50, name);
        // Looked up anew for each hole, since the first call finds a solid cuboid and later ones
        // find the block that took its place.
        PRJTransfObj* parent = dynamic_cast<PRJTransfObj*>(project.findBySerial(cuboidSerial));
        PRJTransfObj* made = make(record, parent, &block);
        return made ? exchangeSerialOf(*made) : qarserial(0, 0, 0, 0);
    }
    PRJTransfObj* holder() { return dynamic_cast<PRJTransfObj*>(project.findBySerial(cuboidSerial)); }
};

TEST_F(Holes, DeletingTheLastHoleLeavesASolidCuboidAtTheBlocksPlace) {
    const qarserial vent = hole("Vent");
    ASSERT_FALSE(vent.isNull());
    ASSERT_EQ(holder()->getObjectType(), 27);
    MockObserver observer;
    project.setChangeObserver(&observer);
    EXPECT_CALL(observer, objectChanging(_)).Times(::testing::AnyNumber());
    EXPECT_CALL(observer, objectRemoved(_)).Times(2);  // the block and the hole
    EXPECT_CALL(observer, objectAdded(_)).Times(1);    // the cuboid again
    EXPECT_EQ(project.deleteObject(vent), 1);
    project.setChangeObserver(nullptr);
    PRJTransfObj* again = holder();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getObjectType(), 1);
    EXPECT_STREQ(again->getName(), "Chassis");
    // Positions count from 1, so second place means that the new cuboid went back between "Before"
    // and "After" and was not appended at the end.
    EXPECT_EQ(again->getPositionInParent(), 2);
    EXPECT_DOUBLE_EQ(again->getGlobalBox().xmin, 1.0);
    EXPECT_DOUBLE_EQ(again->getGlobalBox().xmax, 3.0);
    EXPECT_EQ(project.findBySerial(vent), nullptr);
    EXPECT_EQ(root()->getChildCount(), 3u);
}

TEST_F(Holes, DeletingOneOfTwoHolesKeepsTheBlock) {
    const qarserial first = hole("First");
    const qarserial second = hole("Second");
    ASSERT_FALSE(second.isNull());
    EXPECT_EQ(project.deleteObject(first), 1);
    // The type goes back to a solid cuboid only with the last hole. With "Second" still inside,
    // the block has to stay a type 27.
    EXPECT_EQ(holder()->getObjectType(), 27);
    EXPECT_EQ(project.findBySerial(second)->getName(), std::string("Second"));
}

TEST_F(Tree, MovesPlaceTheObjectAtThePositionOrAtTheEnd) {
    PRJTransfObj* a = container("A");
    PRJTransfObj* b = container("B");
    PRJTransfObj* block = make(1, "Block");
    // Positions start at 1, so 0 is refused with code 9 before anything moves.
    EXPECT_FALSE(project.moveObject(identityOf(*block), identityOf(*a), 0));
    EXPECT_EQ(project.getStatusCode(), 9);
    make(1, "First", a);
    ASSERT_TRUE(project.moveObject(identityOf(*block), identityOf(*a), 1));
    EXPECT_EQ(block->getParent(), a);
    EXPECT_EQ(block->getPositionInParent(), 1);
    // A position past the end means the end. B is empty, so 40 comes out as position 1.
    ASSERT_TRUE(project.moveObject(identityOf(*block), identityOf(*b), 40));
    EXPECT_EQ(block->getParent(), b);
    EXPECT_EQ(block->getPositionInParent(), 1);
    EXPECT_EQ(project.findBySerial(exchangeSerialOf(*block)), block);
}

TEST_F(Tree, AMoveIntoACuboidOrIntoItsOwnSubtreeIsRefusedAndTheTreeStays) {
    PRJTransfObj* outer = container("Outer");
    PRJTransfObj* inner = container("Inner", outer);
    PRJTransfObj* block = make(1, "Block");
    EXPECT_FALSE(project.moveObject(identityOf(*outer), identityOf(*block), 1));
    EXPECT_EQ(project.getStatusCode(), 7);
    // Moving a container below itself would cut a closed loop off from the root. The same goes for
    // the move into itself, and all the parents must be unchanged afterwards.
    EXPECT_FALSE(project.moveObject(identityOf(*outer), identityOf(*inner), 1));
    EXPECT_EQ(project.getStatusCode(), 7);
    EXPECT_FALSE(project.moveObject(identityOf(*outer), identityOf(*outer), 1));
    EXPECT_EQ(outer->getParent(), root());
    EXPECT_EQ(inner->getParent(), outer);
    // A container nobody has sets no code.
    project.setStatusCode(0);
    EXPECT_FALSE(project.moveObject(identityOf(*block), makeIdentity("x", qarserial(8, 7, 6, 5)), 1));
    EXPECT_EQ(project.getStatusCode(), 0);
}

TEST_F(Tree, AMoveWithoutNoticeCallsNoObserver) {
    PRJTransfObj* group = container("Group");
    PRJTransfObj* block = make(1, "Block");
    MockObserver observer;
    project.setChangeObserver(&observer);
    EXPECT_CALL(observer, objectMoved(_, _)).Times(0);
    EXPECT_TRUE(project.moveObject(identityOf(*block), identityOf(*group), 1, false));
    // The observer is given the object and its new parent. This newer expectation is matched
    // before the one that allows no call, so the move with notice can meet it.
    EXPECT_CALL(observer, objectMoved(block, root())).Times(1);
    EXPECT_TRUE(project.moveObject(identityOf(*block), identityOf(*root()), 1, true));
    project.setChangeObserver(nullptr);
}

TEST_F(Tree, ACuboidConvertedIntoABlockWithHolesKeepsItsPlaceAndSerial) {
    make(1, "Before");
    PRJTransfObj* cuboid = make(1, "Middle", nullptr, nullptr, CGVector(2.0, 0.0, 0.0));
    make(1, "After");
    const qarserial serial = exchangeSerialOf(*cuboid);
    project.convertObject(cuboid, 27);
    // The old pointer is not used after the conversion. Serial, name, place among the siblings and
    // box carry over in both directions, but the object itself is a new one.
    auto* block = dynamic_cast<GOBlockWithHoles*>(project.findBySerial(serial));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->getPositionInParent(), 2);
    EXPECT_STREQ(block->getName(), "Middle");
    EXPECT_DOUBLE_EQ(block->getGlobalBox().xmin, 2.0);
    project.convertObject(block, 1);
    auto* again = dynamic_cast<PRJSolidCuboid*>(project.findBySerial(serial));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getPositionInParent(), 2);
    EXPECT_STREQ(again->getName(), "Middle");
}

TEST_F(Tree, AConversionTheFactoryRefusesKeepsTheOldObject) {
    PRJTransfObj* cuboid = make(1, "Kept");
    const qarserial serial = exchangeSerialOf(*cuboid);
    // The replacement has to exist before the old object may go. When the factory refuses, the
    // cuboid stays in the index and under its parent.
    project.convertObject(cuboid, 24);  // a board needs its kind record
    EXPECT_EQ(project.getStatusCode(), 23);
    EXPECT_EQ(project.findBySerial(serial), cuboid);
    project.convertObject(cuboid, 66);  // not served
    EXPECT_EQ(project.getStatusCode(), 24);
    EXPECT_EQ(project.findBySerial(serial), cuboid);
    EXPECT_EQ(cuboid->getParent(), root());
    // A kind that needs no kind record converts, even after the two refusals. The count of 1 shows
    // that no failed attempt left an extra object under the root.
    project.convertObject(cuboid, 3);
    PRJTransfObj* resistance = dynamic_cast<PRJTransfObj*>(project.findBySerial(serial));
    ASSERT_NE(resistance, nullptr);
    EXPECT_EQ(resistance->getObjectType(), 3);
    EXPECT_EQ(root()->getChildCount(), 1u);
}

} // namespace

namespace {

TEST_F(Tree, ACopiedEnclosureGivesItsPanelsFreshSerialsAndIndexesThem) {
    KindRecordBlock block = kindBlock(26);
    auto* enclosure = dynamic_cast<GOEnclosure*>(make(26, "Box", nullptr, &block));
    ASSERT_NE(enclosure, nullptr);
    PRJTransfObj* target = container("Target");
    qarserial out;
    project.copyObjectInto(out, identityOf(*enclosure), identityOf(*target));
    auto* copy = dynamic_cast<GOEnclosure*>(project.findBySerial(out));
    ASSERT_NE(copy, nullptr);
    // The panels belong to the enclosure and are checked pair by pair. A copy that shared serials,
    // skipped the index or left the parent pointing at the original would fail here.
    for (int i = 0; i < GOEnclosure::panelCount; ++i) {
        EXPECT_NE(exchangeSerialOf(*copy->getPanel(i)), exchangeSerialOf(*enclosure->getPanel(i)));
        EXPECT_EQ(project.findBySerial(exchangeSerialOf(*copy->getPanel(i))), copy->getPanel(i));
        EXPECT_EQ(copy->getPanel(i)->getParent(), copy);
    }
}

TEST_F(Tree, AComponentMovesBetweenBoardsAsAMember) {
    // One block for each object, since the factory writes the identity of what it makes into the
    // block it is given.
    KindRecordBlock first = kindBlock(24);
    PRJTransfObj* boardA = make(24, "Board A", nullptr, &first);
    KindRecordBlock second = kindBlock(24);
    PRJTransfObj* boardB = make(24, "Board B", nullptr, &second);
    KindRecordBlock c1 = kindBlock(40);
    KindRecordBlock c2 = kindBlock(40);
    KindRecordBlock c3 = kindBlock(40);
    PRJTransfObj* moving = make(40, "Moving", boardA, &c1);
    make(40, "Staying", boardB, &c2);
    make(40, "Last", boardB, &c3);
    // Position 2 falls between "Staying" and "Last", so this checks a real insertion among the
    // members and not an append.
    ASSERT_TRUE(project.moveObject(identityOf(*moving), identityOf(*boardB), 2));
    EXPECT_EQ(moving->getParent(), boardB);
    EXPECT_EQ(moving->getPositionInParent(), 2);
    std::vector<PRJTransfObj*> members;
    static_cast<GOGenericObject*>(boardA)->getMembers(members);
    EXPECT_TRUE(members.empty());
}

TEST_F(Tree, InTheGlobalModeAContainerRecordPlacesItGlobally) {
    PRJTransfObjRecord moved = geometryRecord(5, "Moved", qarserial(0, 0, 0, 0), CGVector(10.0, 0.0, 0.0));
    ASSERT_TRUE(project.addContainerFromRecord(identityOf(*root()), moved));
    PRJTransfObj* outer = project.getLastCreatedObject();
    // Switched on after the outer container stands at x = 10. The inner record's 3 is then meant
    // globally: the result has to be 3, where a position local to the parent would give 13.
    project.getPreferences().setInt32(0, 1);
    project.turnCoordTypeOn();
    PRJTransfObjRecord inner = geometryRecord(5, "Inner", qarserial(0, 0, 0, 0), CGVector(3.0, 0.0, 0.0));
    ASSERT_TRUE(project.addContainerFromRecord(identityOf(*outer), inner));
    PRJTransfObj* made = project.getLastCreatedObject();
    EXPECT_NEAR(made->getCumulativeTransform().applyToPoint(CGVector(0.0, 0.0, 0.0)).x, 3.0, 1e-12);
}

} // namespace
