#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "model/objects/IdentityBytes.h"
#include "model/objects/PRJCutOut.h"
#include "model/objects/PRJHoleRecord.h"
#include "smartparts/GOBlockWithHoles.h"
#include "smartparts/GOEnclosure.h"
#include "tests/model/objecttree/ObjectTreeSupport.h"

namespace {

using ::testing::_;

PRJHoleRecord holeRecord(const char* name, const qarserial& serial = qarserial(0, 0, 0, 0)) {
    PRJHoleRecord record;
    identitybytes::write(record.data(), makeIdentity(name, serial));
    record.setDouble(PRJHoleRecord::Length, 0.2);
    record.setDouble(PRJHoleRecord::Width, 0.1);
    record.setInt32(PRJHoleRecord::FacePosition, 1);
    return record;
}

struct Holes : TreeFixture {
    GOEnclosure* enclosure() {
        KindRecordBlock block = kindBlock(26);
        return dynamic_cast<GOEnclosure*>(make(26, "Box", nullptr, &block));
    }
    std::size_t membersOf(const GOGenericObject* part) {
        std::vector<PRJTransfObj*> members;
        part->getMembers(members);
        return members.size();
    }
};

TEST_F(Holes, AnEnclosureHoleGoesOnTheChosenSideAndSidesOutOfRangeMeanTheFirst) {
    GOEnclosure* box = enclosure();
    ASSERT_NE(box, nullptr);
    const qarserial serial = exchangeSerialOf(*box);
    ASSERT_EQ(project.addEnclosureHole(serial, 3, holeRecord("Vent", qarserial(40, 1, 2, 3))), 1);
    EXPECT_EQ(membersOf(box->getPanel(3)), 1u);
    for (std::int32_t side : {7, -1}) ASSERT_EQ(project.addEnclosureHole(serial, side, holeRecord("Slot")), 1);
    EXPECT_EQ(membersOf(box->getPanel(0)), 2u);
    EXPECT_EQ(project.getEnclosureSideHoleCount(serial, 0), 2);
    EXPECT_EQ(project.getEnclosureSideHoleCount(serial, 9), 2);
    EXPECT_EQ(project.getEnclosureSideHoleCount(serial, 3), 1);
    EXPECT_EQ(project.getChangeFlagA(), 1);
    // Every hole is found by its serial, those added without one too.
    auto* vent = dynamic_cast<PRJTransfObj*>(project.findBySerial(qarserial(40, 1, 2, 3)));
    ASSERT_NE(vent, nullptr);
    EXPECT_EQ(vent->getParent(), box->getPanel(3));
    std::vector<PRJTransfObj*> slots;
    box->getPanel(0)->getMembers(slots);
    for (PRJTransfObj* slot : slots) EXPECT_EQ(project.findBySerial(exchangeSerialOf(*slot)), slot);
}

TEST_F(Holes, AHoleUnderASerialInUseOrOnSomethingElseIsRefused) {
    GOEnclosure* box = enclosure();
    PRJTransfObj* block = make(1, "Block");
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(project.addEnclosureHole(exchangeSerialOf(*box), 0, holeRecord("Again", exchangeSerialOf(*block))), 0);
    EXPECT_EQ(project.getStatusCode(), 6);
    EXPECT_EQ(project.addEnclosureHole(exchangeSerialOf(*block), 0, holeRecord("Vent")), 0);
    EXPECT_EQ(project.getStatusCode(), 2);
    PRJTransfObj* probe = make(13, "Probe");
    EXPECT_EQ(project.addBlockHole(exchangeSerialOf(*probe), holeRecord("Vent"), 0), 0);
    EXPECT_EQ(project.getStatusCode(), 24);
}

TEST_F(Holes, AHoleInASolidCuboidTurnsItIntoABlockWithHolesUnderItsSerial) {
    PRJTransfObj* cuboid = make(1, "Cuboid", nullptr, nullptr, CGVector(0, 0, 0), CGVector(2, 2, 2));
    const qarserial serial = exchangeSerialOf(*cuboid);
    MockObserver observer;
    project.setChangeObserver(&observer);
    std::vector<PRJTransfObj*> added;
    EXPECT_CALL(observer, objectAdded(_)).WillRepeatedly([&added](PRJTransfObj* o) { added.push_back(o); });
    EXPECT_CALL(observer, objectRemoved(_)).Times(::testing::AnyNumber());
    EXPECT_CALL(observer, objectChanging(_)).Times(::testing::AnyNumber());
    ASSERT_EQ(project.addBlockHole(serial, holeRecord("Vent"), 1), 1);
    EXPECT_EQ(project.getStatusCode(), 38);
    auto* block = dynamic_cast<GOBlockWithHoles*>(project.findBySerial(serial));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->getCollapseDirection(), 1);
    ASSERT_FALSE(added.empty());
    EXPECT_EQ(added.back(), block);
    EXPECT_EQ(project.getBlockHoleCount(serial), 1);
    ::testing::Mock::VerifyAndClearExpectations(&observer);
    EXPECT_CALL(observer, objectChanging(block));
    EXPECT_CALL(observer, objectAdded(_));
    project.setStatusCode(0);
    ASSERT_EQ(project.addBlockHole(serial, holeRecord("Second"), 0), 1);
    EXPECT_EQ(project.getStatusCode(), 0);
    EXPECT_EQ(project.getBlockHoleCount(serial), 2);
    EXPECT_EQ(project.getMemberCount(serial), 2);
    project.setChangeObserver(nullptr);
}

TEST_F(Holes, HoleRecordsAreReadAndWrittenOnHolesOnly) {
    PRJTransfObj* cuboid = make(1, "Cuboid", nullptr, nullptr, CGVector(0, 0, 0), CGVector(2, 2, 2));
    const qarserial blockSerial = exchangeSerialOf(*cuboid);
    const qarserial holeSerial(41, 5, 6, 7);
    ASSERT_EQ(project.addBlockHole(blockSerial, holeRecord("Vent", holeSerial), 0), 1);
    PRJHoleRecord record;
    ASSERT_EQ(project.getHoleRecord(holeSerial, record), 1);
    EXPECT_DOUBLE_EQ(record.getDouble(PRJHoleRecord::Length), 0.2);
    // A name filling its whole field without an end is cut, not overrun.
    PRJHoleRecord renamed = holeRecord("x", holeSerial);
    std::memset(renamed.data() + 16, 'N', 36);
    renamed.setDouble(PRJHoleRecord::Length, 0.3);
    ASSERT_EQ(project.setEnclosureHoleRecord(holeSerial, 2, renamed), 1);
    ASSERT_EQ(project.getEnclosureHoleRecord(holeSerial, 2, record), 1);
    EXPECT_DOUBLE_EQ(record.getDouble(PRJHoleRecord::Length), 0.3);
    EXPECT_EQ(std::strlen(dynamic_cast<PRJEntity*>(project.findBySerial(holeSerial))->getName()), 32u);
    project.setStatusCode(0);
    EXPECT_EQ(project.setHoleRecord(blockSerial, renamed), 0);
    EXPECT_EQ(project.getStatusCode(), 2);
    EXPECT_EQ(project.getHoleRecord(blockSerial, record), 0);
    PRJHoleRecord bad = holeRecord("Bad", holeSerial);
    bad.setDouble(PRJHoleRecord::Width, -1.0);
    EXPECT_EQ(project.setHoleRecord(holeSerial, bad), 0);
}

TEST_F(Holes, ADeletedMemberIsForgottenAndItsUnusedGroupGoes) {
    KindRecordBlock boardBlock = kindBlock(24);
    PRJTransfObj* board = make(24, "Board", nullptr, &boardBlock);
    KindRecordBlock chipBlock = kindBlock(40);
    PRJTransfObj* chip = make(40, "Chip", board, &chipBlock);
    ASSERT_NE(chip, nullptr);
    ASSERT_NE(chip->getBlockCorrection(), nullptr);
    const std::size_t groups = project.getBlockCorrections().size();
    const qarserial chipSerial = exchangeSerialOf(*chip);
    EXPECT_EQ(project.getMemberCount(exchangeSerialOf(*board)), 1);
    ASSERT_EQ(project.deleteMember(exchangeSerialOf(*board), chipSerial), 1);
    EXPECT_EQ(project.findBySerial(chipSerial), nullptr);
    EXPECT_EQ(project.getBlockCorrections().size(), groups - 1);
    EXPECT_EQ(project.deleteMember(exchangeSerialOf(*board), chipSerial), 0);
    EXPECT_EQ(project.getStatusCode(), 2);
    EXPECT_EQ(project.getMemberCount(rootSerial()), 0);
}

TEST_F(Holes, FaceStatesOfTheDomain) {
    PRJTransfObj* domain = project.getDomain();
    ASSERT_NE(domain, nullptr);
    auto* cutOut = dynamic_cast<PRJCutOut*>(domain);
    ASSERT_NE(cutOut, nullptr);
    Project::FaceStateRecord record;
    identitybytes::write(record.data(), makeIdentity("Domain", exchangeSerialOf(*domain)));
    record.setInt32(52, 0);
    record.setInt32(56, 2);
    ASSERT_EQ(project.setFaceState(record), 1);
    for (int face = 0; face <= 6; ++face) EXPECT_EQ(cutOut->getFaceBoundary(face), 2) << face;
    record.setInt32(52, 9);
    record.setInt32(56, 1);
    ASSERT_EQ(project.setFaceState(record), 1);
    EXPECT_EQ(cutOut->getFaceBoundary(0), 1);
    EXPECT_EQ(cutOut->getFaceBoundary(3), 2);
    record.setInt32(52, 3);
    record.setInt32(56, 0);
    ASSERT_EQ(project.setFaceState(record), 1);
    record.setInt32(56, 7);
    ASSERT_EQ(project.getFaceState(record), 1);
    EXPECT_EQ(record.getInt32(56), 0);
    record.setInt32(56, 3);
    EXPECT_EQ(project.setFaceState(record), 0);
    EXPECT_EQ(project.getStatusCode(), 30);
    PRJTransfObj* block = make(1, "Block");
    identitybytes::write(record.data(), makeIdentity("Block", exchangeSerialOf(*block)));
    project.setStatusCode(0);
    record.setInt32(56, 1);
    EXPECT_EQ(project.setFaceState(record), 0);
    EXPECT_EQ(project.getFaceState(record), 0);
    EXPECT_EQ(project.getStatusCode(), 2);
}

}  // namespace
