// Object codes that reach moves, kind records, holes, board components,
// members, network parts and assemblies, network nodes and dies.
#include <gmock/gmock.h>

#include <climits>

#include "datasets/network/NetworkLink.h"
#include "smartparts/PRJNetwork.h"
#include "model/assemblies/PRJNetworkAssembly.h"
#include "model/assemblies/PRJNetworkNode.h"
#include "model/objects/PRJHoleRecord.h"
#include "model/project/ProjectNumberedOperations.h"
#include "smartparts/GOBlockWithHoles.h"
#include "smartparts/GODie.h"
#include "smartparts/GOEnclosure.h"
#include "smartparts/GOFan.h"
#include "smartparts/GONetwork.h"
#include "smartparts/GOPCB.h"
#include "smartparts/PCBComponentRecord.h"
#include "NumberedOpsSupport.h"

namespace {

using ::testing::_;

// Drives the numbered object codes the way a host does: each test lays identities and plain words
// at fixed offsets in a zeroed block, hands it to doObjectOperation, and then reads the model back
// through the project or the object itself. A result of 1 means done and 0 refused, and the
// project's status code tells the reason where a code sets one. Several tests send the same block
// twice with one word changed, so everything else in it still holds from the first call. The
// staged kind record is reached through free functions and not through the fixture, so tests that
// depend on it reset it first.
PRJHoleRecord holeRecord(const char* name, const qarserial& serial = qarserial(0, 0, 0, 0), double length = 0.2) {
    PRJHoleRecord record;
    identitybytes::write(record.data(), makeIdentity(name, serial));
    record.setDouble(PRJHoleRecord::Length, length);
    record.setDouble(PRJHoleRecord::Width, 0.1);
    record.setInt32(PRJHoleRecord::FacePosition, 1);
    return record;
}

// A hole code: the owner at 0, the face word at 104, the hole from 112.
HostBlock holeBlock(const PRJEntity& owner, std::int32_t face, const PRJHoleRecord& hole) {
    // The block ends exactly where the hole record ends, and bytes 52 to 103 stay zero because
    // hole codes are sent here with the owner as their only identity.
    HostBlock b(112 + PRJHoleRecord::size);
    b.identity(0, owner).int32(104, face).record(112, hole);
    return b;
}

struct ObjectCodes : CodesFixture {
    // The block's true size goes along, so a code can compare it with the length it needs. The
    // block is not const because a code works on the host's own bytes.
    std::int32_t run(std::int32_t code, HostBlock& b) { return project.doObjectOperation(code, b.data(), b.size()); }
    // Gives null when the part is not made or is of another class, so callers assert before using
    // it.
    GOEnclosure* enclosure() { return dynamic_cast<GOEnclosure*>(part(26, "Box")); }
};

TEST_F(ObjectCodes, AMoveGoesToThePositionInTheContainerAndIsAnnounced) {
    PRJTransfObj* group = container(5, "Group");
    PRJTransfObj* first = make(1, "First", group);
    PRJTransfObj* moved = make(1, "Moved");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(moved, nullptr);
    ::testing::NiceMock<MockObserver> observer;
    project.setChangeObserver(&observer);
    EXPECT_CALL(observer, objectMoved(moved, group));
    HostBlock b(108);
    // The object to move is at 0, its new container at 52 and the wanted position at 104. That
    // makes 108 bytes with the last word.
    b.identity(0, *moved).identity(52, *group).int32(104, 1);
    ASSERT_EQ(run(303, b), 1);
    EXPECT_EQ(moved->getParent(), group);
    EXPECT_EQ(moved->getPositionInParent(), 1);
    // Position 0 is no position.
    b.int32(104, 0);
    EXPECT_EQ(run(303, b), 0);
    EXPECT_EQ(project.getStatusCode(), 9);
    // The observer is local to this test while the project lives on in the fixture, so it must be
    // detached before it goes out of scope.
    project.setChangeObserver(nullptr);
}

TEST_F(ObjectCodes, AKindRecordIsAppliedFromALocalCopyLeavingTheStagedOneAlone) {
    qarcore::testing::resetStagedKindRecord();
    PRJTransfObj* fan = part(GOFan::typeCode, "Fan");
    ASSERT_NE(fan, nullptr);
    KindRecordBlock kind;
    // Starting from the fan's own record gives the code a record that surely fits the object.
    ASSERT_TRUE(project.getKindRecord(identityOf(*fan), kind));
    HostBlock b(56 + 800);
    b.identity(0, *fan).int32(52, GOFan::typeCode).record(56, kind.record());
    EXPECT_EQ(run(318, b), 1);
    // The reset left the staged type at 0. Had the code passed its record through the staging
    // area, the fan's type would show up here.
    EXPECT_EQ(qarcore::testing::stagedKindType(), 0);
    // A kind record of another kind is refused.
    PRJTransfObj* block = make(1, "Block");
    // Only the identity changes: the block still carries the fan's type word and record, which now
    // disagree with the object named.
    b.identity(0, *block);
    // Clearing the status first makes sure that the 2 below comes from this call.
    project.setStatusCode(0);
    EXPECT_EQ(run(318, b), 0);
    EXPECT_EQ(project.getStatusCode(), 2);
}

TEST_F(ObjectCodes, AStagedHoleUnderAnEnclosureGoesOnTheFaceTheBlockNames) {
    qarcore::testing::resetStagedKindRecord();
    GOEnclosure* box = enclosure();
    ASSERT_NE(box, nullptr);
    HostBlock stage(56 + 800);
    // Staging names no owner, so the bytes before 52 stay zero. The type word 50 tells that the
    // record from 56 on is a hole.
    stage.int32(52, 50).record(56, holeRecord("Staged"));
    ASSERT_EQ(run(319, stage), 1);
    HostBlock create(112 + PRJTransfObjRecord::size);
    // Creation takes the parent at 0, the face at 104 and the geometry record from 112. The hole's
    // own numbers come from the record staged one call earlier, so 319 must run before 301.
    create.identity(0, *box).int32(104, 2).record(112, geometryRecord(50, "Vent"));
    ASSERT_EQ(run(301, create), 1) << project.getStatusCode();
    const qarserial serial = exchangeSerialOf(*box);
    EXPECT_EQ(project.getEnclosureSideHoleCount(serial, 2), 1);
    // Face 0 is what an unread face word would amount to, so its zero count shows that the 2 in
    // the block was really used.
    EXPECT_EQ(project.getEnclosureSideHoleCount(serial, 0), 0);
    std::vector<PRJTransfObj*> holes;
    box->getPanel(2)->getMembers(holes);
    ASSERT_EQ(holes.size(), 1u);
    // The geometry record's identity went over the staged record's.
    EXPECT_STREQ(holes[0]->getName(), "Vent");
    // The staged record would otherwise outlive this test and could reach the next one that
    // creates a part.
    qarcore::testing::resetStagedKindRecord();
}

TEST_F(ObjectCodes, HolesGoOnAnEnclosureFaceOrIntoABlockAlongTheNegatedFace) {
    GOEnclosure* box = enclosure();
    ASSERT_NE(box, nullptr);
    // A face word of zero or more picks an enclosure face, here 4. A negative one picks a block
    // and the direction of its holes.
    HostBlock onFace = holeBlock(*box, 4, holeRecord("Vent"));
    ASSERT_EQ(run(320, onFace), 1);
    EXPECT_EQ(project.getEnclosureSideHoleCount(exchangeSerialOf(*box), 4), 1);

    PRJTransfObj* cuboid = make(1, "Cuboid", nullptr, nullptr, CGVector(0, 0, 0), CGVector(2, 2, 2));
    // The serial is taken now because the plain block is about to be replaced by one with holes.
    // The serial carries over, while the cuboid pointer must not be used after the call.
    const qarserial serial = exchangeSerialOf(*cuboid);
    HostBlock inBlock = holeBlock(*cuboid, -1, holeRecord("Bore"));
    ASSERT_EQ(run(320, inBlock), 1);
    // The status is 38 although the result is 1, so a status other than zero does not by itself
    // mean refusal.
    EXPECT_EQ(project.getStatusCode(), 38);
    auto* block = dynamic_cast<GOBlockWithHoles*>(project.findBySerial(serial));
    ASSERT_NE(block, nullptr);
    // The face word -1 negated gives direction 1.
    EXPECT_EQ(block->getHoleDirection(), 1u);
    EXPECT_EQ(project.getBlockHoleCount(serial), 1);

    // A face word whose negation has no value adds nothing.
    HostBlock noAxis = holeBlock(*block, INT_MIN, holeRecord("None"));
    EXPECT_EQ(run(320, noAxis), 0);
    EXPECT_EQ(project.getStatusCode(), 18);
    EXPECT_EQ(project.getBlockHoleCount(serial), 1);
    // An enclosure face on something else: no enclosure.
    HostBlock notEnclosure = holeBlock(*block, 1, holeRecord("Other"));
    // The word 1 is not negative, so the code looks for an enclosure and refuses the block even
    // though it can hold holes.
    EXPECT_EQ(run(320, notEnclosure), 0);
    EXPECT_EQ(project.getStatusCode(), 2);
}

TEST_F(ObjectCodes, AHoleTakesItsChangedRecordWithOrWithoutAFace) {
    PRJTransfObj* cuboid = make(1, "Cuboid", nullptr, nullptr, CGVector(0, 0, 0), CGVector(2, 2, 2));
    // A fixed serial lets the later change records name this very hole.
    const qarserial hole(41, 5, 6, 7);
    const qarserial serial = exchangeSerialOf(*cuboid);
    ASSERT_EQ(project.addBlockHole(serial, holeRecord("Vent", hole), 0), 1);
    // The owner is looked up afresh, since adding the hole may have put another object in the
    // cuboid's place under the same serial.
    PRJEntity* block = project.findBySerial(serial);
    ASSERT_NE(block, nullptr);
    // The hole starts with length 0.2, and the passes set 0.3 and then 0.4, so neither can succeed
    // on a value left from before. Face 2 is accepted on a block here, unlike when adding, because
    // the hole is found by its own serial.
    for (std::int32_t face : {-1, 2}) {
        const double length = face == -1 ? 0.3 : 0.4;
        HostBlock change = holeBlock(*block, face, holeRecord("Vent", hole, length));
        ASSERT_EQ(run(321, change), 1) << face;
        PRJHoleRecord now;
        ASSERT_EQ(project.getHoleRecord(hole, now), 1);
        EXPECT_DOUBLE_EQ(now.getDouble(PRJHoleRecord::Length), length);
    }
    // A record naming no hole.
    HostBlock stray = holeBlock(*block, -1, holeRecord("Stray", qarserial(99, 5, 6, 7)));
    EXPECT_EQ(run(321, stray), 0);
    EXPECT_EQ(project.getStatusCode(), 2);
}

TEST_F(ObjectCodes, ComponentsAreAddedChangedAndDeletedAsMembersOfTheBoard) {
    auto* board = dynamic_cast<GOPCB*>(part(24, "Board"));
    ASSERT_NE(board, nullptr);
    PCBComponentRecord component;
    const qarserial chip(70, 1, 2, 3);
    identitybytes::write(component.data(), makeIdentity("Chip", chip));
    component.setFloat(componentrecord::lengthX0, 0.01f);
    component.setFloat(componentrecord::widthY0, 0.01f);
    component.setFloat(componentrecord::heightZ0, 0.002f);
    HostBlock add(112 + 192);
    add.identity(0, *board).record(112, component);
    // The answer is the board's own check of itself; the component is its
    // member either way.
    run(323, add);
    // A count of 1 rests on the component alone, as the new board has no members from its empty
    // kind record.
    ASSERT_EQ(project.getMemberCount(exchangeSerialOf(*board)), 1);
    // The board's components share a group named after the board.
    auto* made = dynamic_cast<PRJTransfObj*>(project.findBySerial(chip));
    ASSERT_NE(made, nullptr);
    ASSERT_NE(made->getBlockCorrection(), nullptr);
    EXPECT_NE(std::string(made->getBlockCorrection()->getName()).find(" Comp-"), std::string::npos);

    // Only the height changes, from 0.002 to 0.004, and the same record is sent again.
    component.setFloat(componentrecord::heightZ0, 0.004f);
    HostBlock set(112 + 192);
    // A change names the component twice: by the identity at 52 and by the one inside the record.
    set.identity(0, *board).identity(52, makeIdentity("Chip", chip)).record(112, component);
    run(324, set);
    PCBComponentRecord now;
    ASSERT_EQ(project.getComponentRecord(chip, now), 1);
    EXPECT_FLOAT_EQ(now.getFloat(componentrecord::heightZ0), 0.004f);

    // Removal needs only the 16 byte serial at 52, which gives 68 bytes.
    HostBlock remove(68);
    remove.identity(0, *board).serial(52, makeIdentity("Chip", chip));
    ASSERT_EQ(run(325, remove), 1);
    EXPECT_EQ(project.getMemberCount(exchangeSerialOf(*board)), 0);
    // The same block sent again now names a component that is gone, which is refused with status
    // 2.
    EXPECT_EQ(run(325, remove), 0);
    EXPECT_EQ(project.getStatusCode(), 2);
}

struct NetworkCodes : ObjectCodes {
    GONetwork* network = nullptr;
    void SetUp() override {
        network = dynamic_cast<GONetwork*>(part(32, "Package"));
        // A fatal failure in SetUp keeps the test body from running, so the tests below use the
        // network without checking it again.
        ASSERT_NE(network, nullptr);
        // The general model keeps its links as given.
        GONetworkRecord record = network->getPackageRecord();
        record.modelType = 1;
        network->setFromRecord(record, nullptr);
        // The network is built after the record is set, so that it follows the model type just
        // chosen.
        network->createNetwork();
    }
    // Each end of a link takes two words, the node and then its side: 56 and 60 for one end, 64
    // and 68 for the other. The value follows at 72 and closes the 76 bytes.
    HostBlock linkBlock(std::uint32_t a, std::int32_t sideA, std::uint32_t b, std::int32_t sideB, float value) {
        HostBlock block(76);
        block.identity(0, *network).int32(56, static_cast<std::int32_t>(a)).int32(60, sideA);
        block.int32(64, static_cast<std::int32_t>(b)).int32(68, sideB).float32(72, value);
        return block;
    }
    // With a length of 60 the block ends after the first word, so the second is left out instead
    // of running past the end.
    HostBlock wordsBlock(std::size_t length, std::int32_t first, float second) {
        HostBlock block(length);
        block.identity(0, *network).int32(56, first);
        if (length >= 64) block.float32(60, second);
        return block;
    }
    float linkValue(std::int32_t index) {
        NetworkLinkSpec out;
        project.getNetworkLink(identityOf(*network), index, out);
        return out.value;
    }
};

TEST_F(NetworkCodes, LinksAreAddedChangedAndRemovedByNode) {
    const ReferenceIdentity id = identityOf(*network);
    HostBlock first = linkBlock(1, 0, 0, 1, 2.5f);
    HostBlock second = linkBlock(2, 0, 3, 0, 4.0f);
    ASSERT_EQ(run(334, first), 1);
    ASSERT_EQ(run(334, second), 1);
    ASSERT_EQ(project.getNetworkLinkCount(id), 2);
    NetworkLinkSpec out;
    project.getNetworkLink(id, 0, out);
    // The first end's node word 1 comes back as fromNode, and the second end's side word 1 as
    // toJunction.
    EXPECT_EQ(out.fromNode, 1u);
    EXPECT_EQ(out.toJunction, 1);
    // The value of the link joining the two nodes, named either way round.
    HostBlock value = linkBlock(0, 1, 1, 0, 9.0f);
    ASSERT_EQ(run(335, value), 1);
    EXPECT_FLOAT_EQ(linkValue(0), 9.0f);
    EXPECT_FLOAT_EQ(linkValue(1), 4.0f);
    HostBlock ofNode = wordsBlock(64, 0, 0.0f);
    // This code reads a whole number at 60, so the float put there by the helper is written over.
    ofNode.int32(60, 1);
    ASSERT_EQ(run(336, ofNode), 1);
    ASSERT_EQ(project.getNetworkLinkCount(id), 1);
    // The removed link touched node 0. The other joins nodes 2 and 3, so it stays and moves up to
    // index 0.
    EXPECT_FLOAT_EQ(linkValue(0), 4.0f);
}

TEST_F(NetworkCodes, NodesAreSetReplacedAndRemovedByIndex) {
    const ReferenceIdentity id = identityOf(*network);
    HostBlock one = wordsBlock(64, 1, 0.5f);
    HostBlock two = wordsBlock(64, 2, 1.5f);
    ASSERT_EQ(run(337, one), 1);
    ASSERT_EQ(run(337, two), 1);
    ASSERT_EQ(project.getNetworkNodeCount(id), 2);
    // Junction 2 is already held, so its pair is replaced and the count stays at 2.
    ASSERT_EQ(run(338, two), 1);
    EXPECT_EQ(project.getNetworkNodeCount(id), 2);
    HostBlock index = wordsBlock(60, 0, 0.0f);
    ASSERT_EQ(run(339, index), 1);
    ASSERT_EQ(project.getNetworkNodeCount(id), 1);
    NetworkJunctionPowerPair left;
    project.getNetworkNode(id, 0, left);
    // Index 0 was the node of junction 1, which leaves junction 2 in first place.
    EXPECT_EQ(left.junction, 2);
    // An index outside the nodes changes nothing.
    index.int32(56, 5);
    EXPECT_EQ(run(339, index), 0);
    EXPECT_EQ(project.getNetworkNodeCount(id), 1);
}

TEST_F(ObjectCodes, AssemblyLinksAreAddedAndClearedAndNodesTakeTheirValue) {
    auto* network = dynamic_cast<PRJNetworkAssembly*>(container(54, "Net"));
    ASSERT_NE(network, nullptr);
    PRJTransfObj* a = container(53, "A", network);
    PRJTransfObj* b = container(53, "B", network);
    ASSERT_NE(b, nullptr);
    NetworkLinkExchangeRecord link;
    link.setIdentity(NetworkLinkExchangeRecord::fromOffset, identityOf(*a));
    link.setIdentity(NetworkLinkExchangeRecord::toOffset, identityOf(*b));
    link.setDouble(NetworkLinkExchangeRecord::valueOffset, 3.5);
    HostBlock add(56 + NetworkLinkExchangeRecord::size);
    add.identity(0, *network).record(56, link);
    ASSERT_EQ(run(346, add), 1);
    EXPECT_EQ(network->getLinkCount(), 1u);
    // Clearing reads the serial alone, so 16 bytes are enough.
    HostBlock clear(16);
    clear.serial(0, *network);
    ASSERT_EQ(run(363, clear), 1);
    EXPECT_EQ(network->getLinkCount(), 0u);
    // Links belong to network assemblies only.
    clear.serial(0, *a);
    EXPECT_EQ(run(363, clear), 0);
    add.identity(0, *a);
    EXPECT_EQ(run(346, add), 0);
    EXPECT_EQ(project.getStatusCode(), 2);

    auto* node = dynamic_cast<PRJNetworkNode*>(a);
    ASSERT_NE(node, nullptr);
    HostBlock value(64);
    // The word at 52 switches the capacitance on or off, and the double at 56 gives its value.
    value.identity(0, *node).int32(52, 1).float64(56, 4.5);
    ASSERT_EQ(run(355, value), 1);
    EXPECT_DOUBLE_EQ(node->getCapacitance(), 4.5);
    // The 4.5 is still in the block, but with the switch at 0 it is not taken and the capacitance
    // goes away.
    value.int32(52, 0);
    ASSERT_EQ(run(355, value), 1);
    EXPECT_EQ(node->hasCapacitance(), 0u);
}

TEST_F(ObjectCodes, DiePowersAreAddedByTheRectangleAndCleared) {
    auto* die = dynamic_cast<GODie*>(part(GODie::typeCode, "Die"));
    ASSERT_NE(die, nullptr);
    // Both lists are emptied first, so the checks below count only what the codes add.
    die->clearDiscreteSources();
    die->clearTotalCoverage();
    HostBlock plain(Project::dieCommandSize);
    // The rectangle's numbers from 56 to 87 stay zero, so it has no extent and the power 5.0 at 88
    // counts for the whole die.
    plain.identity(0, *die).float64(56 + 32, 5.0);
    ASSERT_EQ(run(347, plain), 1);
    EXPECT_EQ(die->totalCoverageValues, std::vector<double>{5.0});
    HostBlock source(Project::dieCommandSize);
    // With 0.01 at both 72 and 80 the rectangle has an extent, so its power of 2.0 becomes a
    // discrete source.
    source.identity(0, *die).float64(56 + 16, 0.01).float64(56 + 24, 0.01).float64(56 + 32, 2.0);
    ASSERT_EQ(run(347, source), 1);
    ASSERT_EQ(die->discreteSources.size(), 1u);
    HostBlock clear(16);
    clear.serial(0, *die);
    ASSERT_EQ(run(348, clear), 1);
    EXPECT_TRUE(die->discreteSources.empty());
    EXPECT_TRUE(die->totalCoverageValues.empty());
}

}  // namespace
