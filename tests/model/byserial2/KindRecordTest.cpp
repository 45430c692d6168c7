/*
 * Checks how kind records, the fixed-size byte blocks that hold what is particular to one kind of
 * object, are read from the project and applied back to it. recordOf fetches an object's block
 * through getKindRecord; a test changes single fields or identities in it and returns it through
 * setKindRecord, or through applyKindRecord when it already has the object. The block's type code
 * must fit the object it is applied to, and refusals are told apart by the project's status code.
 * The last tests run a table of kinds, and some parts built by hand, through a full round trip.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "model/assemblies/PRJHeatPipe.h"
#include "model/assemblies/PRJZRNet.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJThermalP.h"
#include "smartparts/GOComponent.h"
#include "smartparts/GODie.h"
#include "smartparts/GOFan.h"
#include "smartparts/GOTEC.h"
#include "smartparts/SmartAssembly.h"
#include "tests/model/objecttree/ObjectTreeSupport.h"

namespace {

struct KindRecords : TreeFixture {
    // Fills in the serial only and leaves the name at its default, so the object has to be found
    // by serial alone.
    ReferenceIdentity idOf(const PRJEntity& object) {
        ReferenceIdentity identity;
        identity.serial = exchangeSerialOf(object);
        return identity;
    }
    KindRecordBlock recordOf(const PRJEntity& object) {
        KindRecordBlock block;
        // An EXPECT is used because the ASSERT macros return without a value and so cannot stand
        // in a function that returns a block.
        EXPECT_TRUE(project.getKindRecord(idOf(object), block));
        return block;
    }
};

TEST_F(KindRecords, KindsWithoutAKindRecordAreRefused) {
    PRJTransfObj* block = make(1, "Block");
    PRJTransfObj* pipe = make(52, "Pipe");
    ASSERT_NE(block, nullptr);
    ASSERT_NE(pipe, nullptr);
    for (PRJTransfObj* object : {block, pipe}) {
        // Starts with type code 7, so that the 0 read below shows that a refusal clears the code.
        // A caller is not left with one that looks valid.
        KindRecordBlock out(7, KindRecord());
        EXPECT_FALSE(project.getKindRecord(idOf(*object), out));
        EXPECT_EQ(project.getStatusCode(), 12);
        EXPECT_EQ(out.getTypeCode(), 0u);
    }
    ReferenceIdentity nobody;
    nobody.serial = qarserial(9, 9, 9, 9);
    KindRecordBlock out;
    EXPECT_FALSE(project.getKindRecord(nobody, out));
    // Status 2 says that no object has this serial, where 12 above says that the object exists but
    // its kind has no record.
    EXPECT_EQ(project.getStatusCode(), 2);
    EXPECT_FALSE(project.setKindRecord(nobody, out));
    EXPECT_EQ(project.getStatusCode(), 2);
}

TEST_F(KindRecords, AHeatPipeTakesItsOwnRecordThroughSetKindRecord) {
    auto* pipe = dynamic_cast<PRJHeatPipe*>(make(52, "Pipe"));
    ASSERT_NE(pipe, nullptr);
    // The block is built by hand because getKindRecord refuses a heat pipe, as the test above
    // shows. Setting still works, and the record begins with the pipe's own identity.
    KindRecordBlock block(52, KindRecord());
    identitybytes::write(block.record().data(), pipe);
    block.record().setDouble(PRJHeatPipeRecord::EffectiveThermalResistance, 2.5);
    EXPECT_TRUE(project.setKindRecord(idOf(*pipe), block));
    EXPECT_DOUBLE_EQ(pipe->getEffectiveThermalResistance(), 2.5);
}

TEST_F(KindRecords, AFanRecordNamesItsMaterialsAndMayNameNoTransient) {
    KindRecordBlock made = kindBlock(28);
    auto* fan = dynamic_cast<GOFan*>(make(28, "Fan", nullptr, &made));
    ASSERT_NE(fan, nullptr);
    // Works on the fan's current record, so only the bytes overwritten below differ from what the
    // fan already holds.
    KindRecordBlock block = recordOf(*fan);
    EXPECT_EQ(block.getTypeCode(), 28u);
    PRJMaterialP* copper = project.getCopperMaterial();
    ASSERT_NE(copper, nullptr);
    // The base material's identity lies at byte 212. The fan ends up with the material object that
    // this identity names.
    identitybytes::write(block.record().data() + 212, copper);
    EXPECT_TRUE(project.setKindRecord(idOf(*fan), block));
    EXPECT_EQ(fan->getBaseMaterial(), copper);
    EXPECT_EQ(project.getEditFlag(), 1);
    EXPECT_EQ(project.getChangeFlagA(), 1);

    // A transient serial that names nothing still applies (with no transient).
    ReferenceIdentity ghost;
    ghost.serial = qarserial(5, 6, 7, 8);
    // The transient's identity lies at byte 324. The block still names copper at byte 212, so the
    // base material must survive this second application.
    identitybytes::write(block.record().data() + 324, ghost);
    EXPECT_TRUE(project.applyKindRecord(fan, block));
    EXPECT_EQ(fan->getBaseMaterial(), copper);
}

TEST_F(KindRecords, ABlockOfAnotherKindIsRefusedAndChangesNothing) {
    KindRecordBlock fanBlock = kindBlock(28);
    auto* fan = dynamic_cast<GOFan*>(make(28, "Fan", nullptr, &fanBlock));
    KindRecordBlock partBlock = kindBlock(40);
    auto* part = dynamic_cast<GOComponent*>(make(40, "Part", nullptr, &partBlock));
    ASSERT_NE(fan, nullptr);
    ASSERT_NE(part, nullptr);
    KindRecordBlock block = recordOf(*fan);
    // The block carries the fan's type code 28 while the target is a component of type 40. The
    // mismatch gives status 2, and a null target is refused as well.
    EXPECT_FALSE(project.applyKindRecord(part, block));
    EXPECT_EQ(project.getStatusCode(), 2);
    EXPECT_FALSE(project.applyKindRecord(nullptr, block));

    // These codes are refused with status 12, not with the 2 of a mismatch, even though the serial
    // names a real fan.
    struct Case {
        std::uint32_t type;
        std::int32_t status;
    } cases[] = {{69, 12}, {33, 12}, {19, 12}, {1000, 12}};
    for (const Case& c : cases) {
        block.setTypeCode(c.type);
        EXPECT_FALSE(project.setKindRecord(idOf(*fan), block)) << c.type;
        EXPECT_EQ(project.getStatusCode(), c.status) << c.type;
    }
}

TEST_F(KindRecords, AComponentRecordAppliesItsMaterial) {
    KindRecordBlock made = kindBlock(40);
    auto* part = dynamic_cast<GOComponent*>(make(40, "Part", nullptr, &made));
    ASSERT_NE(part, nullptr);
    KindRecordBlock block = recordOf(*part);
    EXPECT_EQ(block.getTypeCode(), 40u);
    PRJMaterialP* copper = project.getCopperMaterial();
    identitybytes::write(block.record().data() + 132, copper);
    // Takes the bare record without the type code around it, so the caller must already know that
    // it describes a component.
    EXPECT_TRUE(project.applyComponentRecord(part, block.record()));
    EXPECT_EQ(part->getMaterial(), copper);
    EXPECT_FALSE(project.applyComponentRecord(nullptr, block.record()));
}

}  // namespace

namespace {

struct BoardKindRecords : KindRecords {};

TEST_F(BoardKindRecords, TheDefaultThermalWordChoosesTheBoardsThermalAttribute) {
    KindRecordBlock made = kindBlock(24);
    PRJTransfObj* board = make(24, "Board", nullptr, &made);
    ASSERT_NE(board, nullptr);
    // Word 1 selects the conducting default and word 0 the non-conducting one. The second case
    // runs on the same board, so it also shows that an attribute set earlier is replaced.
    struct Case {
        std::int32_t word;
        PRJThermalP* expected;
    } cases[] = {{1, project.getDefaultConductingAttribute()}, {0, project.getDefaultNonConductingAttribute()}};
    for (const Case& c : cases) {
        ASSERT_NE(c.expected, nullptr);
        KindRecordBlock block = recordOf(*board);
        // The choice is a 32-bit word at byte 80 of the board's record; the rest of the record
        // stays as the board gave it.
        block.record().setInt32(80, c.word);
        project.applyKindRecord(board, block);
        EXPECT_EQ(board->getAttribute(5, 0), static_cast<PRJProperty*>(c.expected)) << c.word;
    }
}

TEST_F(BoardKindRecords, TheObserverHearsOfTheChangeAfterARefusalToo) {
    KindRecordBlock made = kindBlock(28);
    PRJTransfObj* fan = make(28, "Fan", nullptr, &made);
    ASSERT_NE(fan, nullptr);
    ::testing::NiceMock<MockObserver> observer;
    project.setChangeObserver(&observer);
    KindRecordBlock block = recordOf(*fan);
    // Code 33 is one that setKindRecord refuses. The observer is still told before and after,
    // exactly once each, so it can pair the two calls without knowing the outcome.
    block.setTypeCode(33);
    EXPECT_CALL(observer, objectChanging(fan)).Times(1);
    EXPECT_CALL(observer, objectChanged(fan)).Times(1);
    EXPECT_FALSE(project.setKindRecord(idOf(*fan), block));
    project.setChangeObserver(nullptr);
}

}  // namespace

namespace {

// Every kind with a kind record, with the parent it needs (a row's name, or
// null for the root) and what its kind record must hold to be made at all.
struct KindCase {
    int type;
    const char* name;
    const char* parent;
    void (*fill)(KindRecord&);
};

// A net that reads no power map.
void importedNet(KindRecord& record) {
    PRJZRNetRecord net;
    net.setDataFileName("XML_IMPORT");
    // Copies the net's record over the front of the kind record, which must therefore be at least
    // PRJZRNetRecord::size bytes long.
    std::memcpy(record.data(), net.data(), PRJZRNetRecord::size);
}

// The order of rows matters: a parent must come before its children, because byName finds only
// objects made so far. Board stands before Component, Block before Hole, Device before Supply and
// Extract, and Wire before Point. A child listed too early would get a null parent and be made at
// the root.
const KindCase kindsWithRecords[] = {
    {22, "Cylinder", nullptr, nullptr},   {23, "HeatSink", nullptr, nullptr},  {24, "Board", nullptr, nullptr},
    {40, "Component", "Board", nullptr},  {25, "Plate", nullptr, nullptr},     {26, "Enclosure", nullptr, nullptr},
    {27, "Block", nullptr, nullptr},      {50, "Hole", "Block", nullptr},      {28, "Fan", nullptr, nullptr},
    {29, "Device", nullptr, nullptr},     {35, "Supply", "Device", nullptr},   {36, "Extract", "Device", nullptr},
    {30, "Flow", nullptr, nullptr},       {31, "Diffuser", nullptr, nullptr},  {32, "Network", nullptr, nullptr},
    {34, "Perforated", nullptr, nullptr}, {41, "Monitors", nullptr, nullptr},  {42, "Wire", nullptr, nullptr},
    {18, "Point", "Wire", nullptr},       {49, "Group", nullptr, nullptr},     {70, "Net", nullptr, &importedNet},
    {75, "Die", nullptr, nullptr},        {76, "Cooler", nullptr, nullptr},    {77, "Unit", nullptr, nullptr},
    {78, "Rack", nullptr, nullptr},
};

struct KindRecordIdentity : KindRecords {
    // Runs parallel to kindsWithRecords: entry i is the object made from row i.
    std::vector<PRJTransfObj*> made;

    PRJTransfObj* byName(const char* name) const {
        // Stops at made.size() and not at the end of the table, so it can be used while the list
        // is still being filled.
        for (std::size_t i = 0; i < made.size(); ++i)
            if (std::strcmp(kindsWithRecords[i].name, name) == 0) return made[i];
        return nullptr;
    }
    void makeEveryKind() {
        for (const KindCase& c : kindsWithRecords) {
            KindRecordBlock block = kindBlock(c.type);
            if (c.fill) c.fill(block.record());
            // A failed make is stored as null too, which keeps the indexes in step with the table.
            // The test then reports that row by name.
            made.push_back(make(c.type, c.name, c.parent ? byName(c.parent) : nullptr, &block));
        }
    }
    // The record begins with the object's identity (its serial in exchange
    // order, as every identity block holds it), and the object takes it
    // back without a change.
    void expectIdentityRoundTrip(PRJTransfObj& object, const char* what) {
        KindRecordBlock first = recordOf(object);
        const ReferenceIdentity head = identitybytes::read(first.record().data());
        EXPECT_EQ(head.serial, exchangeSerialOf(object)) << what;
        EXPECT_STREQ(head.name, object.getName()) << what;
        // Gives the object back the record it has just handed out. A second reading must match the
        // first over the full KindRecord::size, so a field that was dropped, rounded or reordered
        // on the way would show.
        project.setKindRecord(idOf(object), first);
        KindRecordBlock second = recordOf(object);
        EXPECT_EQ(second.getTypeCode(), first.getTypeCode()) << what;
        EXPECT_EQ(std::memcmp(first.record().data(), second.record().data(), KindRecord::size), 0) << what;
        // A renamed object's record carries the new name.
        const std::string renamed = std::string(object.getName()) + " renamed";
        object.setName(renamed.c_str());
        EXPECT_STREQ(identitybytes::read(recordOf(object).record().data()).name, renamed.c_str()) << what;
    }
};

TEST_F(KindRecordIdentity, EveryKindRecordBeginsWithItsObjectsIdentityAndTravelsBackUnchanged) {
    makeEveryKind();
    for (std::size_t i = 0; i < made.size(); ++i) {
        const KindCase& c = kindsWithRecords[i];
        ASSERT_NE(made[i], nullptr) << c.name;
        // Compares the code in the record with the table's type, so an object that reported
        // another kind's record would stop the test before the round trip.
        ASSERT_EQ(recordOf(*made[i]).getTypeCode(), static_cast<std::uint32_t>(c.type)) << c.name;
        expectIdentityRoundTrip(*made[i], c.name);
    }
}

// A host may also build the parts itself and insert them: a part that has
// never taken a record still hands out its identity.
TEST_F(KindRecordIdentity, APartBuiltWithoutARecordHandsOutItsIdentity) {
    // The lambdas capture nothing, so they convert to plain function pointers. Their written
    // return type is needed for that, since each would otherwise return a pointer to its own
    // class.
    struct Built {
        const char* name;
        PRJTransfObj* (*build)(const PRJTransfObjRecord&);
    } const built[] = {
        {"Group", [](const PRJTransfObjRecord& g) -> PRJTransfObj* { return new SmartAssembly(g); }},
        {"Bare group", [](const PRJTransfObjRecord&) -> PRJTransfObj* { return new SmartAssembly(); }},
        {"Die", [](const PRJTransfObjRecord& g) -> PRJTransfObj* { return new GODie(g); }},
        {"Bare die", [](const PRJTransfObjRecord&) -> PRJTransfObj* { return new GODie(); }},
        {"Cooler", [](const PRJTransfObjRecord& g) -> PRJTransfObj* { return new GOTEC(g); }},
        {"Bare cooler", [](const PRJTransfObjRecord&) -> PRJTransfObj* { return new GOTEC(); }},
    };
    std::uint32_t number = 7;
    for (const Built& b : built) {
        // The counter gives each record a different serial, from (7, 6, 5, 4) for the first row to
        // (12, 6, 5, 4) for the sixth. The bare rows ignore the record and use the default
        // constructor.
        std::unique_ptr<PRJTransfObj> object(b.build(geometryRecord(20, b.name, qarserial(number++, 6, 5, 4))));
        // The bare objects never saw the record's name, so it is set here for all rows alike.
        object->setName(b.name);
        // The unique_ptr still owns the object here, so it is freed if the insertion fails and the
        // assertion leaves the test.
        ASSERT_EQ(project.insertObject(nullptr, object.get()), 1) << b.name;
        // After the insertion the object belongs to the tree, so release gives it up; otherwise it
        // would be deleted here while the project still refers to it.
        expectIdentityRoundTrip(*object.release(), b.name);
    }
}

}  // namespace
