#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/objects/IdentityBytes.h"
#include "model/objects/PRJHoleRecord.h"
#include "smartparts/GOEnclosure.h"
#include "tests/model/objecttree/ObjectTreeSupport.h"

namespace {

PRJHoleRecord hole(const char* name) {
    PRJHoleRecord record;
    identitybytes::write(record.data(), makeIdentity(name));
    record.setDouble(PRJHoleRecord::Length, 0.1);
    record.setDouble(PRJHoleRecord::Width, 0.1);
    record.setInt32(PRJHoleRecord::FacePosition, 1);
    return record;
}

struct Walks : TreeFixture {
    qarserial block;
    void SetUp() override {
        PRJTransfObj* cuboid = make(1, "Block", nullptr, nullptr, CGVector(0, 0, 0), CGVector(2, 2, 2));
        ASSERT_NE(cuboid, nullptr);
        block = exchangeSerialOf(*cuboid);
        for (const char* name : {"One", "Two", "Three"}) ASSERT_EQ(project.addBlockHole(block, hole(name), 0), 1);
    }
};

TEST_F(Walks, TheMembersComeOneACallAndThenTheNullIdentity) {
    ReferenceIdentity out;
    EXPECT_STREQ(project.nextMemberIdentity(out, block, 0).name, "One");
    EXPECT_STREQ(project.nextMemberIdentity(out, block, 1).name, "Two");
    EXPECT_STREQ(project.nextMemberIdentity(out, block, 1).name, "Three");
    EXPECT_TRUE(project.nextMemberIdentity(out, block, 1).serial.isNull());
    EXPECT_STREQ(out.name, "");
    Project::MemberNameRecord name;
    project.nextMemberName(name, block, 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(name.data() + 16)), "One");
    qarserial serial;
    std::memcpy(&serial, name.data(), sizeof serial);
    EXPECT_NE(project.findBySerial(serial), nullptr);
    EXPECT_TRUE(project.nextMemberIdentity(out, qarserial(9, 9, 9, 9), 0).serial.isNull());
}

TEST_F(Walks, AMemberDeletedDuringTheWalkEndsIt) {
    ReferenceIdentity first;
    project.nextMemberIdentity(first, block, 0);
    ReferenceIdentity second;
    ReferenceIdentity probe;
    // Look ahead with the other walk, then delete the member the first
    // walk would give next.
    Project::MemberNameRecord name;
    project.nextMemberName(name, block, 0);
    project.nextMemberName(name, block, 1);
    std::memcpy(&second.serial, name.data(), sizeof second.serial);
    ASSERT_EQ(project.deleteMember(block, second.serial), 1);
    EXPECT_TRUE(project.nextMemberIdentity(probe, block, 1).serial.isNull());
    EXPECT_TRUE(project.nextMemberIdentity(probe, block, 1).serial.isNull());
}

TEST_F(Walks, ASideOutOfRangeWalksTheFirstSide) {
    KindRecordBlock kind = kindBlock(26);
    PRJTransfObj* box = make(26, "Box", nullptr, &kind);
    ASSERT_NE(box, nullptr);
    const qarserial serial = exchangeSerialOf(*box);
    ASSERT_EQ(project.addEnclosureHole(serial, 0, hole("Vent")), 1);
    Project::MemberNameRecord out;
    project.nextEnclosureSideHole(out, serial, 6, 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(out.data() + 16), "Vent");
    project.nextEnclosureSideHole(out, serial, 6, 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(out.data() + 16), "");
    project.nextEnclosureSideHole(out, serial, 2, 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(out.data() + 16), "");
}

}  // namespace
