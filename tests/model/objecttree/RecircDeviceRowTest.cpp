// The recirculation device made from its geometry and kind records: the
// attributes its kind record names, the aisle groups its geometry record
// names, and its openings as members.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "model/attributes/PRJAmbientP.h"
#include "model/attributes/PRJFluidP.h"
#include "model/project/ProjectAttributeLists.h"
#include "smartparts/GORecircDev.h"
#include "tests/model/objecttree/ObjectTreeSupport.h"

namespace {

using R = PRJTransfObjRecord;

// The project's lists own both attributes. The raw pointers kept here only let the tests compare
// what the device holds, and they stay usable after SetUp because the fixture's project lives
// through the test.
struct RecircDeviceRow : TreeFixture {
    PRJAmbientP* ambient = nullptr;
    PRJFluidP* fluid = nullptr;

    void SetUp() override {
        auto newAmbient = std::make_unique<PRJAmbientP>(PRJAmbientP::Record{});
        auto newFluid = std::make_unique<PRJFluidP>();
        // Taken before the unique_ptr is moved into the list, since it is null afterwards.
        ambient = newAmbient.get();
        fluid = newFluid.get();
        ASSERT_EQ(project.getAttributeLists()->add(std::move(newAmbient)), nullptr);
        ASSERT_EQ(project.getAttributeLists()->add(std::move(newFluid)), nullptr);
    }
};

TEST_F(RecircDeviceRow, TheKindRecordsAttributesAndTheRecordsAislesGoOnTheDevice) {
    KindRecordBlock block = kindBlock(GORecircDev::typeCode);
    // The kind record refers to attributes by identity, written at fixed offsets, and the factory
    // has to find the objects again. Both are therefore in the project's lists before the device
    // is made.
    identitybytes::write(block.record().data() + GORecircDev::ambientOffset, ambient);
    identitybytes::write(block.record().data() + GORecircDev::fluidOffset, fluid);
    PRJTransfObjRecord record = geometryRecord(GORecircDev::typeCode, "Recirculator");
    // No such groups exist yet. Naming them in the record is enough for the device to come out
    // linked to a group of each name.
    identitybytes::write(record.data() + R::ColdAisle, makeIdentity("Cold"));
    identitybytes::write(record.data() + R::HotAisle, makeIdentity("Hot"));
    identitybytes::write(record.data() + R::HotAisleSub, makeIdentity("Hot row"));
    // A cooling-unit group is no group of a plain recirculation device.
    identitybytes::write(record.data() + R::CracGroup, makeIdentity("Coolers"));

    auto* device = dynamic_cast<GORecircDev*>(make(record, nullptr, &block));
    ASSERT_NE(device, nullptr) << project.getStatusCode();
    EXPECT_EQ(device->getAmbient(), ambient);
    EXPECT_EQ(device->getFluid(), fluid);
    ASSERT_NE(device->getColdAisle(), nullptr);
    EXPECT_STREQ(device->getColdAisle()->getName(), "Cold");
    ASSERT_NE(device->getHotAisle(), nullptr);
    EXPECT_STREQ(device->getHotAisle()->getName(), "Hot");
    ASSERT_NE(device->getHotAisleSub(), nullptr);
    EXPECT_STREQ(device->getHotAisleSub()->getName(), "Hot row");
    EXPECT_EQ(device->getCracGroup(), nullptr);
    // The factory also writes the new device's identity into the kind block, so a block is both
    // input and output of a make call.
    EXPECT_EQ(identitybytes::read(block.record().data()).serial, exchangeSerialOf(*device));

    // Its record names what it holds.
    RecircDevRecord back;
    // The opposite direction: the attributes found by identity go back into a fresh record under
    // the same serials.
    device->getRecord(back);
    EXPECT_EQ(identitybytes::read(back.data() + GORecircDev::fluidOffset).serial, exchangeSerialOf(*fluid));
    EXPECT_EQ(identitybytes::read(back.data() + GORecircDev::ambientOffset).serial, exchangeSerialOf(*ambient));
}

TEST_F(RecircDeviceRow, KindRecordsNamingNothingGiveADeviceWithoutThoseAttributes) {
    KindRecordBlock block = kindBlock(GORecircDev::typeCode);
    // Two ways for a reference to fail: this serial belongs to an attribute of the wrong kind, the
    // next one to nothing. Neither stops the device from being made; the slot just stays null.
    identitybytes::write(block.record().data() + GORecircDev::ambientOffset, fluid);  // not an ambient
    identitybytes::write(block.record().data() + GORecircDev::fluidOffset, makeIdentity("None", qarserial(9, 9, 9, 9)));
    auto* device = dynamic_cast<GORecircDev*>(make(GORecircDev::typeCode, "Recirculator", nullptr, &block));
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->getAmbient(), nullptr);
    EXPECT_EQ(device->getFluid(), nullptr);
}

TEST_F(RecircDeviceRow, ItsOpeningsBecomeItsMembersAndGoWithIt) {
    KindRecordBlock block = kindBlock(GORecircDev::typeCode);
    auto* device = dynamic_cast<GORecircDev*>(make(GORecircDev::typeCode, "Recirculator", nullptr, &block));
    ASSERT_NE(device, nullptr);
    std::vector<PRJTransfObj*> openings;
    // Each opening gets a block of its own, because the factory writes the made object's identity
    // into it.
    for (int type : {35, 36}) {
        KindRecordBlock kind = kindBlock(type);
        PRJTransfObj* opening = make(type, type == 35 ? "Supply" : "Extract", device, &kind);
        ASSERT_NE(opening, nullptr) << type << " status " << project.getStatusCode();
        EXPECT_EQ(opening->getParent(), device);
        openings.push_back(opening);
    }
    std::vector<PRJTransfObj*> members;
    device->getMembers(members);
    // Membership is checked without regard to order, so the device may hold further members or
    // list them differently.
    for (PRJTransfObj* opening : openings)
        EXPECT_NE(std::find(members.begin(), members.end(), opening), members.end());

    // A cuboid is no opening: the device refuses it.
    EXPECT_EQ(make(1, "Block", device), nullptr);
    EXPECT_EQ(project.getStatusCode(), 7);

    // The serial is copied out before the deletion, because the opening goes with the device and
    // its pointer must not be followed afterwards.
    const qarserial supply = exchangeSerialOf(*openings[0]);
    ASSERT_EQ(project.deleteObject(exchangeSerialOf(*device)), 1);
    EXPECT_EQ(project.findBySerial(supply), nullptr);
}

} // namespace
