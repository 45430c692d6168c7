/*
 * Checks the project calls that read and set single values on device parts, namely the pressure of
 * fans and racks and the value of a cooling unit, and those that return a part's device attribute.
 * Each test gives a part a fresh attribute, then calls the project with the identity of the part
 * or of an extract below it. The status code tells a wrong kind of object from a missing one for
 * some calls but not for others, so the tests reset it to 0 before the checks that depend on it.
 */
#include <gtest/gtest.h>

#include <limits>

#include "model/attributes/PRJCRACUnitP.h"
#include "model/attributes/PRJFanP.h"
#include "model/attributes/PRJRackP.h"
#include "smartparts/GOCRACUnit.h"
#include "smartparts/GOFan.h"
#include "smartparts/GORack.h"
#include "tests/model/objecttree/ObjectTreeSupport.h"

namespace {

struct Devices : TreeFixture {
    // The parent argument lets a test hang an extract under its device, which the calls on
    // extracts depend on.
    PRJTransfObj* part(int type, const char* name, PRJTransfObj* parent = nullptr) {
        KindRecordBlock block = kindBlock(type);
        return make(type, name, parent, &block);
    }
    template <class A>
    A* loose() {
        typename A::Record record;
        return new A(record);
    }
};

TEST_F(Devices, FanPressureChangesOnlyWhenItDiffers) {
    auto* fan = dynamic_cast<GOFan*>(part(GOFan::typeCode, "Fan"));
    ASSERT_NE(fan, nullptr);
    fan->setFanAttribute(loose<PRJFanP>());
    const ReferenceIdentity id = identityOf(*fan);
    // The pointers are equal, so the project hands out the fan's own attribute and not a copy.
    // Changes made through it affect the fan.
    EXPECT_EQ(project.getFanAttribute(id), fan->getFanAttribute());
    EXPECT_EQ(project.setDevicePressure(id, 12.5f), 1);
    EXPECT_EQ(project.getDevicePressure(id), 12.5f);
    // NaN is refused with 0 and the stored 12.5 stays, as the next read shows.
    EXPECT_EQ(project.setDevicePressure(id, std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(project.getDevicePressure(id), 12.5f);
}

TEST_F(Devices, AnExtractSetsItsDevicesPressure) {
    auto* rack = dynamic_cast<GORack*>(part(78, "Rack"));
    ASSERT_NE(rack, nullptr);
    rack->setDeviceAttribute(loose<PRJRackP>());
    PRJTransfObj* extract = part(36, "Extract", rack);
    ASSERT_NE(extract, nullptr);
    // The call is given the extract's identity, but the value lands on the rack above it, where
    // the next line reads 3.0 back. The extract therefore has to be created with the rack as its
    // parent.
    EXPECT_EQ(project.setDevicePressure(identityOf(*extract), 3.0f), 1);
    EXPECT_EQ(project.getDevicePressure(identityOf(*rack)), 3.0f);
    EXPECT_EQ(project.getRecircDeviceAttribute(identityOf(*rack)), rack->getDeviceAttribute());
}

TEST_F(Devices, OtherObjectsGiveStatus2AndMissingOnesNone) {
    PRJTransfObj* block = make(1, "Block");
    // This serial belongs to no object in the tree, so the lookups that use it fail before any
    // question of kind arises.
    const ReferenceIdentity missing = makeIdentity("none", qarserial(77, 7, 7, 7));
    project.setStatusCode(0);
    // For a missing object these three calls return 0 or null and leave the status at 0, so a
    // caller cannot tell from the status that nothing was found.
    EXPECT_EQ(project.getDevicePressure(missing), 0.0f);
    EXPECT_EQ(project.setDevicePressure(missing, 1.0f), 0);
    EXPECT_EQ(project.getFanAttribute(missing), nullptr);
    EXPECT_EQ(project.getStatusCode(), 0);
    // The recirculating device getter is the exception: it sets status 2 for a missing object too.
    EXPECT_EQ(project.getRecircDeviceAttribute(missing), nullptr);
    EXPECT_EQ(project.getStatusCode(), 2);
    project.setStatusCode(0);
    // The block exists but is not a device, and this is reported with status 2. The status is
    // cleared before each call so that the 2 can only come from that call.
    EXPECT_EQ(project.setDevicePressure(identityOf(*block), 1.0f), 0);
    EXPECT_EQ(project.getStatusCode(), 2);
    project.setStatusCode(0);
    EXPECT_EQ(project.getFanAttribute(identityOf(*block)), nullptr);
    EXPECT_EQ(project.getStatusCode(), 2);
}

TEST_F(Devices, TheCoolingUnitValueIsSetThroughItsParts) {
    auto* unit = dynamic_cast<GOCRACUnit*>(part(77, "Cooler"));
    ASSERT_NE(unit, nullptr);
    unit->setDeviceAttribute(loose<PRJCRACUnitP>());
    PRJTransfObj* extract = part(36, "Return", unit);
    ASSERT_NE(extract, nullptr);
    // The value is set through a child of the unit and read back through the unit itself. The
    // setter works on the device above the object it is given, while the getter accepts the unit
    // directly.
    EXPECT_EQ(project.setCoolingUnitValue(identityOf(*extract), 21.5f), 1);
    EXPECT_EQ(project.getCoolingUnitValue(identityOf(*unit)), 21.5f);
    // The unit itself has no recirculating device as its parent.
    project.setStatusCode(0);
    EXPECT_EQ(project.setCoolingUnitValue(identityOf(*unit), 1.0f), 0);
    EXPECT_EQ(project.getStatusCode(), 2);
}

}  // namespace
