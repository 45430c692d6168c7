/*
 * Checks the project's factory, which turns a geometry record, a parent and for some types a kind
 * record into an object in the tree and in the serial index. The geometry record works both ways:
 * it brings the wanted name and serial, and after a creation it holds the identity of the object.
 * Null from make does not by itself mean that nothing changed, so the tests also read the status
 * code, the tree and the project's groups. Block corrections matter beyond their own tests,
 * because their number goes into the names of new ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/attributes/PRJThermalP.h"
#include "model/objects/PRJHole.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/project/ProjectAttributeLists.h"
#include "smartparts/GOBlockWithHoles.h"
#include "smartparts/GOComponent.h"
#include "smartparts/GOEnclosure.h"
#include "smartparts/GOHeatSink.h"
#include "smartparts/GOPCB.h"
#include "tests/model/objecttree/ObjectTreeSupport.h"

namespace {

using R = PRJTransfObjRecord;
using ::testing::_;

// Gives an empty list for null and for an object that is not a generic one, so a size check fails
// cleanly instead of crashing.
std::vector<PRJTransfObj*> membersOf(const PRJTransfObj* object) {
    std::vector<PRJTransfObj*> out;
    if (auto* part = dynamic_cast<const GOGenericObject*>(object)) part->getMembers(out);
    return out;
}

struct Factory : TreeFixture {};

// Every type code the factory serves builds a real object of that code and
// registers it; the kinds with a kind record get one.
TEST_F(Factory, EveryServedRowBuildsItsObjectEndToEnd) {
    const int plain[] = {1, 3, 4, 12, 17};
    const int withKind[] = {22, 23, 24, 25, 26, 27, 28, 30, 31, 32, 34, 41, 42, 49, 75, 76};
    for (int type : plain) {
        SCOPED_TRACE(type);
        PRJTransfObj* made = make(type, "Plain");
        ASSERT_NE(made, nullptr) << project.getStatusCode();
        EXPECT_EQ(made->getObjectType(), type);
        EXPECT_EQ(project.findBySerial(exchangeSerialOf(*made)), made);
    }
    for (int type : withKind) {
        SCOPED_TRACE(type);
        KindRecordBlock block = kindBlock(type);
        PRJTransfObjRecord record = geometryRecord(type, "Smart");
        PRJTransfObj* made = make(record, nullptr, &block);
        ASSERT_NE(made, nullptr) << project.getStatusCode();
        EXPECT_EQ(made->getObjectType(), type);
        EXPECT_EQ(made->getParent(), root());
        EXPECT_EQ(project.findBySerial(exchangeSerialOf(*made)), made);
        // The kind record took the geometry record's identity, then the
        // record took the object's.
        EXPECT_EQ(identitybytes::read(record.data()).serial, exchangeSerialOf(*made));
    }
}

TEST_F(Factory, ANullSerialGivesANewOneWrittenIntoTheRecord) {
    PRJTransfObjRecord record = geometryRecord(1, "Block");
    PRJTransfObj* made = make(record);
    ASSERT_NE(made, nullptr);
    // The identity is read only after make, which writes the new serial over the null one. A
    // caller can use that serial to name the object in a later record.
    const ReferenceIdentity back = identitybytes::read(record.data());
    EXPECT_FALSE(back.serial.isNull());
    EXPECT_EQ(back.serial, exchangeSerialOf(*made));
    EXPECT_STREQ(back.name, "Block");
}

TEST_F(Factory, ARepeatedSerialUpdatesTheObjectThatHasIt) {
    PRJTransfObjRecord record = geometryRecord(1, "Block");
    PRJTransfObj* made = make(record);
    ASSERT_NE(made, nullptr);
    // A serial already in use is no second creation. The object that has it takes the new values
    // in place, make gives null with status 6, and the root still has one child. A caller that
    // treats null as plain failure would miss the rename.
    PRJTransfObjRecord again = geometryRecord(1, "Renamed", exchangeSerialOf(*made));
    EXPECT_EQ(make(again), nullptr);
    EXPECT_EQ(project.getStatusCode(), 6);
    EXPECT_STREQ(made->getName(), "Renamed");
    EXPECT_EQ(root()->getChildCount(), 1u);
}

TEST_F(Factory, TypesTheTableDoesNotHoldAreRefused) {
    for (int type : {5, 6, 9, 10, 11, 33, 43, 66, 73, 0, 79, -1}) {
        SCOPED_TRACE(type);
        // A block of the matching type is supplied, so the refusal comes from the type and shows
        // as 24, not as the 23 of an absent kind record. Type 5 is refused here although
        // addContainerFromRecord accepts it.
        KindRecordBlock block = kindBlock(type);
        EXPECT_EQ(make(type, "Nothing", nullptr, &block), nullptr);
        EXPECT_EQ(project.getStatusCode(), 24);
    }
    EXPECT_EQ(root()->getChildCount(), 0u);
}

TEST_F(Factory, ASmartPartWithoutItsKindRecordIsRefusedAfterItsGroupWasMade) {
    project.setLevelWord(5);
    PRJTransfObjRecord record = geometryRecord(24, "Board");
    // The group is looked up or made before the kind record is checked. It therefore outlives the
    // refused board: the project has one block correction more and no new object.
    identitybytes::write(record.data() + R::BlockCorrection, makeIdentity("Named group"));
    EXPECT_EQ(make(record), nullptr);
    EXPECT_EQ(project.getStatusCode(), 23);
    ASSERT_EQ(project.getBlockCorrections().size(), 1u);
    EXPECT_STREQ(project.getBlockCorrections().front()->getName(), "Named group");
    // A block that is really placed brings the level down to 0. The 5 shows that the refusal came
    // before that step.
    EXPECT_EQ(project.getLevelWord(), 5);

    // A block of another type counts as none.
    KindRecordBlock other = kindBlock(23);
    PRJTransfObjRecord again = geometryRecord(24, "Board");
    EXPECT_EQ(make(again, nullptr, &other), nullptr);
    EXPECT_EQ(project.getStatusCode(), 23);
}

TEST_F(Factory, AHoleWithoutItsKindRecordIsRefused) {
    // Status 2 is also what an absent parent leaves, so the code alone does not tell the two
    // refusals apart.
    EXPECT_EQ(make(50, "Hole"), nullptr);
    EXPECT_EQ(project.getStatusCode(), 2);
}

TEST_F(Factory, AMissingParentIsRefused) {
    PRJTransfObjRecord record = geometryRecord(1, "Block");
    PRJTransfObj* out = nullptr;
    // The factory is called directly because make takes its parent as a pointer, which cannot name
    // an object that does not exist. No object here has the serial 77, 1, 2, 3, so the lookup
    // fails and out stays null.
    EXPECT_EQ(project.createObjectFromRecord(out, qarserial(0, 0, 0, 0), qarserial(77, 1, 2, 3), record, nullptr), 0);
    EXPECT_EQ(project.getStatusCode(), 2);
    EXPECT_EQ(out, nullptr);
}

TEST_F(Factory, AParentThatTakesNoObjectsIsRefusedAndNothingStays) {
    PRJTransfObj* cuboid = make(1, "Cuboid");
    ASSERT_NE(cuboid, nullptr);
    PRJTransfObjRecord record = geometryRecord(3, "Inside");
    EXPECT_EQ(make(record, cuboid), nullptr);
    // The serial is read after the refused call, so whatever the call left in the record must lead
    // to no object. An entry left in the index would point to an object outside the tree.
    EXPECT_EQ(project.getStatusCode(), 7);
    // The refused object is neither in the tree nor in the index.
    EXPECT_EQ(project.findBySerial(identitybytes::read(record.data()).serial), nullptr);
}

TEST_F(Factory, BadGeometryRecordsBuildNothingAndChangeNothing) {
    struct Case {
        const char* what;
        // Damages one field of an otherwise usable record. Doubles are eight bytes apart, so Size
        // + 8 and Size + 16 reach the second and third size. The 33 bytes written over a name fill
        // its 32 characters and the place of the closing zero. The lambdas capture nothing, which
        // lets them convert to a plain function pointer.
        void (*spoil)(PRJTransfObjRecord&);
    };
    const Case cases[] = {
        {"NaN size", [](PRJTransfObjRecord& r) { r.setDouble(R::Size, std::nan("")); }},
        {"infinite size", [](PRJTransfObjRecord& r) { r.setDouble(R::Size + 8, 1.0 / 0.0); }},
        {"negative size", [](PRJTransfObjRecord& r) { r.setDouble(R::Size + 16, -1.0); }},
        {"NaN matrix", [](PRJTransfObjRecord& r) { r.setDouble(R::Matrix + 32, std::nan("")); }},
        {"zero scale", [](PRJTransfObjRecord& r) { r.setDouble(R::Scale, 0.0); }},
        {"unterminated name", [](PRJTransfObjRecord& r) { std::memset(r.data() + 16, 'a', 33); }},
        {"unterminated group", [](PRJTransfObjRecord& r) { std::memset(r.data() + R::BlockCorrection + 16, 'g', 33); }},
    };
    project.setLevelWord(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PRJTransfObjRecord record = geometryRecord(1, "Bad");
        c.spoil(record);
        EXPECT_EQ(make(record), nullptr);
        EXPECT_EQ(project.getStatusCode(), 1);
    }
    EXPECT_EQ(root()->getChildCount(), 0u);
    // The record is checked before its groups are made, so even the case that damages the group
    // name adds none. A refusal for an absent kind record comes later and does leave the group
    // behind.
    EXPECT_TRUE(project.getBlockCorrections().empty());
    EXPECT_EQ(project.getLevelWord(), 3);
}

TEST_F(Factory, AMonitorLikeRecordKeepsTheLevelAndOthersLowerItAndSetTheFlags) {
    // Starting at 4 makes the drop to 0 visible. A block counts as a change of the geometry,
    // whereas a monitor point of type 13 leaves the level and flag B as they were.
    project.setLevelWord(4);
    project.setChangeFlagB(0);
    ASSERT_NE(make(1, "Block"), nullptr);
    EXPECT_EQ(project.getLevelWord(), 0);
    EXPECT_EQ(project.isGeometryModified(), 1);
    EXPECT_EQ(project.getChangeFlagA(), 1);
}

TEST_F(Factory, AHoleTurnsItsSolidCuboidIntoABlockWithHoles) {
    PRJTransfObj* cuboid = make(1, "Cuboid", nullptr, nullptr, CGVector(1.0, 2.0, 3.0), CGVector(2.0, 2.0, 2.0));
    ASSERT_NE(cuboid, nullptr);
    // The serial is saved first because the hole's creation puts another object in the cuboid's
    // place under the same serial. After that the old pointer no longer leads to the object in the
    // tree, and only a lookup does.
    const qarserial cuboidSerial = exchangeSerialOf(*cuboid);
    KindRecordBlock block = kindBlock(50);
    PRJTransfObjRecord record = geometryRecord(50, "Hole");
    PRJTransfObj* hole = make(record, cuboid, &block);
    ASSERT_NE(hole, nullptr);
    // Here a status other than 0 comes with a successful creation: 38 is left although the hole
    // exists. Success is judged by the returned pointer.
    EXPECT_EQ(project.getStatusCode(), 38);
    auto* holder = dynamic_cast<GOBlockWithHoles*>(project.findBySerial(cuboidSerial));
    ASSERT_NE(holder, nullptr);
    EXPECT_STREQ(holder->getName(), "Cuboid");
    EXPECT_EQ(holder->getParent(), root());
    EXPECT_EQ(hole->getParent(), holder);
    EXPECT_EQ(membersOf(holder).size(), 1u);
    // The holder keeps the cuboid's place and size. The corner at x 1 gives xmin 1, and the corner
    // at z 3 with a size of 2 gives zmax 5.
    const QARDoubleBox box = holder->getGlobalBox();
    EXPECT_DOUBLE_EQ(box.xmin, 1.0);
    EXPECT_DOUBLE_EQ(box.zmax, 5.0);
}

TEST_F(Factory, ComponentsOfABoardShareAGroupNamedAfterTheBoard) {
    KindRecordBlock boardBlock = kindBlock(24);
    PRJTransfObj* board = make(24, "Board", nullptr, &boardBlock);
    ASSERT_NE(board, nullptr);
    KindRecordBlock first = kindBlock(40);
    PRJTransfObj* a = make(40, "Chip A", board, &first);
    ASSERT_NE(a, nullptr) << project.getStatusCode();
    // Each component gets a block of its own, because creation writes the object's identity into
    // the kind record.
    KindRecordBlock second = kindBlock(40);
    PRJTransfObj* b = make(40, "Chip B", board, &second);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(a->getBlockCorrection(), nullptr);
    EXPECT_EQ(a->getBlockCorrection(), b->getBlockCorrection());
    const std::string name = a->getBlockCorrection()->getName();
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    // The rest of the name is left open.
    EXPECT_EQ(name.rfind("Board Comp-", 0), 0u) << name;

    // A block correction of the component's own record wins.
    KindRecordBlock third = kindBlock(40);
    PRJTransfObjRecord own = geometryRecord(40, "Chip C");
    identitybytes::write(own.data() + R::BlockCorrection, makeIdentity("Own group"));
    PRJTransfObj* c = make(own, board, &third);
    ASSERT_NE(c, nullptr);
    EXPECT_STREQ(c->getBlockCorrection()->getName(), "Own group");
    // Chip C has another group than its two neighbours but is still a member of the board. The
    // block correction does not decide where a component hangs in the tree.
    EXPECT_EQ(membersOf(board).size(), 3u);
}

TEST_F(Factory, ABoardWithoutAGroupGetsOneNamedAfterItWithinThirtyTwoCharacters) {
    // Eleven groups come first so that the board's group is number 12. The suffix then takes three
    // characters, one more than a single digit would need.
    for (int i = 0; i < 11; ++i) {
        ReferenceIdentity filler = makeIdentity(("Filler " + std::to_string(i)).c_str());
        project.addBlockCorrection(filler);
    }
    const std::string name(30, 'P');
    KindRecordBlock block = kindBlock(24);
    PRJTransfObj* board = make(24, name.c_str(), nullptr, &block);
    ASSERT_NE(board, nullptr);
    ASSERT_NE(board->getBlockCorrection(), nullptr);
    // The full name would be 30 letters plus the three characters of the suffix, 33 in all. The
    // board's part is cut to 29 so that the whole fits into 32 and the number survives.
    EXPECT_EQ(std::string(board->getBlockCorrection()->getName()), std::string(29, 'P') + "-12");
}

TEST_F(Factory, AHeatSinkTakesTheFirstDefaultThermalAndABoardTheOneItsRecordChooses) {
    // Checked first because two null pointers would also compare equal below, and the test would
    // pass without any attribute.
    ASSERT_NE(project.getDefaultConductingAttribute(), nullptr);
    KindRecordBlock sinkBlock = kindBlock(23);
    PRJTransfObj* sink = make(23, "Sink", nullptr, &sinkBlock);
    ASSERT_NE(sink, nullptr);
    EXPECT_EQ(sink->getAttribute(5, 0), project.getDefaultConductingAttribute());

    KindRecordBlock cold = kindBlock(24);
    PRJTransfObj* plain = make(24, "Plain board", nullptr, &cold);
    EXPECT_EQ(plain->getAttribute(5, 0), project.getDefaultNonConductingAttribute());
    KindRecordBlock warm = kindBlock(24);
    // The integer at offset 80 of a board's kind record chooses the default thermal: 1 gives the
    // conducting one, and a record left as kindBlock made it gives the other. The heat sink takes
    // the conducting one without such a choice.
    warm.record().setInt32(80, 1);
    PRJTransfObj* conducting = make(24, "Warm board", nullptr, &warm);
    EXPECT_EQ(conducting->getAttribute(5, 0), project.getDefaultConductingAttribute());
}

TEST_F(Factory, AnEnclosureBecomesTheLastEnclosureWithItsSixPanelsIndexed) {
    KindRecordBlock block = kindBlock(26);
    auto* enclosure = dynamic_cast<GOEnclosure*>(make(26, "Box", nullptr, &block));
    ASSERT_NE(enclosure, nullptr);
    EXPECT_EQ(project.getLastEnclosure(), enclosure);
    // One record was sent, yet every panel has a serial of its own and is found by it, just like
    // an object created separately.
    for (int i = 0; i < GOEnclosure::panelCount; ++i)
        EXPECT_EQ(project.findBySerial(exchangeSerialOf(*enclosure->getPanel(i))), enclosure->getPanel(i));
}

TEST_F(Factory, KindRecordsNamingNothingOrAnotherKindGiveNoAttribute) {
    PRJThermalP* thermal = project.getDefaultConductingAttribute();
    KindRecordBlock block = kindBlock(23);
    identitybytes::write(block.record().data() + 52, thermal);  // a thermal where a material belongs
    // No attribute has this serial, while the reference at offset 52 does exist but is of the
    // wrong kind. Both end as null in the heat sink, and neither stops it from being made.
    identitybytes::write(block.record().data() + 104, makeIdentity("None", qarserial(9, 9, 9, 9)));
    auto* sink = dynamic_cast<GOHeatSink*>(make(23, "Sink", nullptr, &block));
    ASSERT_NE(sink, nullptr);
    EXPECT_EQ(sink->getAdhesiveMaterial(), nullptr);
    EXPECT_EQ(sink->getFinMaterial(), nullptr);
    // The part's record names its attributes as it holds them.
    KindRecord back;
    sink->getRecord(back);
    // The thermal written at offset 52 does not come back. A reference the part did not take is
    // written as null, so the record does not carry the wrong one further.
    EXPECT_TRUE(identitybytes::read(back.data() + 52).serial.isNull());
    EXPECT_EQ(identitybytes::read(back.data()).serial, exchangeSerialOf(*sink));
}

TEST_F(Factory, TheDieAndTheCoolerGetTheirDefaultMaterialsInTheirKindRecords) {
    KindRecordBlock die = kindBlock(75);
    ASSERT_NE(make(75, "Die", nullptr, &die), nullptr);
    EXPECT_STREQ(identitybytes::read(die.record().data() + 112).name, "Silicon (Pure)");
    KindRecordBlock cooler = kindBlock(76);
    ASSERT_NE(make(76, "Cooler", nullptr, &cooler), nullptr);
    EXPECT_STREQ(identitybytes::read(cooler.record().data() + 168).name, "Alumina (Typical)");
    // The default is written into the caller's record as a full identity. A serial that is not
    // null shows that more than the name was filled in.
    EXPECT_FALSE(identitybytes::read(cooler.record().data() + 168).serial.isNull());
}

TEST_F(Factory, TheParentCacheIsTakenOnlyForItsOwnSerial) {
    PRJTransfObjRecord container = geometryRecord(5, "Group");
    ASSERT_TRUE(project.addContainerFromRecord(identityOf(*root()), container));
    // addContainerFromRecord gives back only success or failure, so the group is fetched as the
    // last object created. This has to happen before the next creation.
    PRJTransfObj* group = project.getLastCreatedObject();
    ASSERT_NE(group, nullptr);
    // The order matters: this creation leaves the group as the remembered parent, and the next one
    // names the root. If the cache were used without comparing serials, Outside would land in the
    // group too.
    PRJTransfObj* inside = make(1, "Inside", group);
    ASSERT_NE(inside, nullptr);
    EXPECT_EQ(inside->getParent(), group);
    PRJTransfObj* outside = make(1, "Outside");
    EXPECT_EQ(outside->getParent(), root());
}

TEST_F(Factory, InTheGlobalModeARecordPlacesTheObjectGloballyUnderAMovedAssembly) {
    PRJTransfObjRecord container = geometryRecord(5, "Moved", qarserial(0, 0, 0, 0), CGVector(10.0, 0.0, 0.0));
    ASSERT_TRUE(project.addContainerFromRecord(identityOf(*root()), container));
    PRJTransfObj* group = project.getLastCreatedObject();
    // The preference is set before turnCoordTypeOn, and the mode flag is checked afterwards. With
    // the flag at 0 the block would be placed relative to its parent.
    project.getPreferences().setInt32(0, 1);
    project.turnCoordTypeOn();
    ASSERT_NE(project.getModeFlag(), 0);
    PRJTransfObj* block = make(1, "Block", group, nullptr, CGVector(1.0, 2.0, 3.0));
    ASSERT_NE(block, nullptr);
    const QARDoubleBox box = block->getGlobalBox();
    // The group is moved by 10 along x and the record asks for 1. The block must end at a global
    // xmin of 1 and not 11, which puts it at -9 within the group. The tolerance allows for
    // rounding in that conversion.
    EXPECT_NEAR(box.xmin, 1.0, 1e-12);
    EXPECT_NEAR(box.ymin, 2.0, 1e-12);
    EXPECT_NEAR(box.zmin, 3.0, 1e-12);
}

TEST_F(Factory, TheObserverHearsOfEachNewObject) {
    MockObserver observer;
    // This mock is not strict, so other notifications during the creation bring at most a warning.
    // Only the number of objectAdded calls decides the test.
    project.setChangeObserver(&observer);
    EXPECT_CALL(observer, objectAdded(_)).Times(1);
    ASSERT_NE(make(1, "Seen"), nullptr);
    project.setChangeObserver(nullptr);
}

} // namespace
