/*
 * Checks how a project turns geometry and kind records into racks, recirculation devices and CRAC
 * units, and how it gives kind records back. Records built by the fixture's helpers go into the
 * project, and the results are read back through serials, names, parents and values at byte
 * offsets. The tests of the combined record share three helpers: one writes the input record, one
 * finds the device and its two openings in the result, and one measures the plane in which an
 * opening's geometry lies.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/objects/PRJRectangle.h"
#include "smartparts/GOCRACUnit.h"
#include "smartparts/GORack.h"
#include "smartparts/GORecircDev.h"
#include "smartparts/GOSupplyRectangle.h"
#include "smartparts/GOExtractRectangle.h"
#include "tests/model/objecttree/ObjectTreeSupport.h"

namespace {

struct RecircBuilders : TreeFixture {};

TEST_F(RecircBuilders, AnObjectAtHandFillsItsBlockOnlyForKindsWithKindRecords) {
    PRJTransfObj* block = make(1, "Block");
    // The block starts with code 5, so the 0 expected after the call proves that the call cleared
    // it.
    KindRecordBlock out(5, KindRecord());
    project.fillKindRecordBlock(out, block);
    EXPECT_EQ(out.getTypeCode(), 0u);
    EXPECT_EQ(project.getStatusCode(), 12);

    // Both values are set again because the last call left status 12 and code 0. A null object
    // must clear the code too, but without raising a status.
    project.setStatusCode(0);
    out.setTypeCode(5);
    project.fillKindRecordBlock(out, nullptr);
    EXPECT_EQ(out.getTypeCode(), 0u);
    EXPECT_EQ(project.getStatusCode(), 0);

    KindRecordBlock made = kindBlock(40);
    PRJTransfObj* part = make(40, "Part", nullptr, &made);
    ASSERT_NE(part, nullptr);
    // The code in the block is 0 at this point, left by the null call, so the 40 can come only
    // from the part.
    project.fillKindRecordBlock(out, part);
    EXPECT_EQ(out.getTypeCode(), 40u);
    EXPECT_STREQ(identitybytes::read(out.record().data()).name, "Part");
}

TEST_F(RecircBuilders, AStandAloneRackStaysOutOfTheModel) {
    PRJTransfObjRecord geometry = geometryRecord(78, "Rack", qarserial(3, 1, 4, 1));
    KindRecord kind;
    std::unique_ptr<GORack> rack = project.createRack(geometry, kind);
    ASSERT_NE(rack, nullptr);
    // The caller owns the rack through the unique_ptr. Having no parent, not being found by serial
    // and leaving the edit flag at 0 together show that the model was not touched.
    EXPECT_EQ(rack->getParent(), nullptr);
    EXPECT_EQ(project.findBySerial(exchangeSerialOf(*rack)), nullptr);
    // The kind record went in default constructed; the call writes the new rack's identity into
    // it, with the serial in exchange order.
    EXPECT_EQ(identitybytes::read(kind.data()).serial, exchangeSerialOf(*rack));
    EXPECT_STREQ(identitybytes::read(kind.data()).name, "Rack");
    EXPECT_EQ(project.getEditFlag(), 0);

    KindRecord deviceKind;
    auto device = project.createRecircDevice(geometryRecord(29, "Device"), deviceKind);
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->getParent(), nullptr);
    // The record used for the device is passed in again, so the name read back must be that of the
    // latest object.
    auto unit = project.createCRACUnit(geometryRecord(77, "Unit"), deviceKind);
    ASSERT_NE(unit, nullptr);
    EXPECT_STREQ(identitybytes::read(deviceKind.data()).name, "Unit");
}

TEST_F(RecircBuilders, AModelWithoutNetworksCountsOneNode) {
    EXPECT_EQ(project.getLargestNetworkNodeCount(), 1u);
}

TEST_F(RecircBuilders, OnlyACombinedRecordIsSplit) {
    PRJTransfObj* out = nullptr;
    PRJTransfObjRecord geometry = geometryRecord(69, "Combined");
    KindRecordBlock other = kindBlock(68);
    // A record of kind 68, like a null record, is answered with true although nothing is made. The
    // result true therefore does not promise an object, and a caller has to look at the pointer.
    EXPECT_TRUE(project.splitCombinedRecircRecord(out, qarserial(0, 0, 0, 0), rootSerial(), geometry, &other));
    EXPECT_EQ(out, nullptr);
    EXPECT_TRUE(project.splitCombinedRecircRecord(out, qarserial(0, 0, 0, 0), rootSerial(), geometry, nullptr));
    EXPECT_EQ(out, nullptr);
}

// The combined record of the tests: a supply at (0.1, 0.2, 0.3) of sizes
// (0.5, 0.6, 0.7) with the flow (1, 2, 3), and an extract at (0.4, 0.5,
// 0.6) of sizes (0.2, 0.3, 0.4), facing along the axis codes given.
KindRecordBlock combinedBlock(std::int32_t supplyAxis, std::int32_t extractAxis) {
    KindRecordBlock block = kindBlock(69);
    KindRecord& combined = block.record();
    identitybytes::write(combined.data(), makeIdentity("Combined", qarserial(0, 0, 0, 0)));
    // The supply's part of the record is its axis at 164, then position and sizes as six floats at
    // 168 to 188, then the flow at 200, 204 and 208.
    combined.setInt32(164, supplyAxis);
    const float supply[] = {0.1f, 0.2f, 0.3f, 0.5f, 0.6f, 0.7f};
    for (int i = 0; i < 6; ++i) combined.setFloat(168 + 4 * i, supply[i]);
    const float flow[] = {1.0f, 2.0f, 3.0f};
    for (int i = 0; i < 3; ++i) combined.setFloat(200 + 4 * i, flow[i]);
    // The extract is laid out in the same way from 132 on, with its six floats at 136 to 156, but
    // has no flow.
    combined.setInt32(132, extractAxis);
    const float extract[] = {0.4f, 0.5f, 0.6f, 0.2f, 0.3f, 0.4f};
    for (int i = 0; i < 6; ++i) combined.setFloat(136 + 4 * i, extract[i]);
    return block;
}

// Pointers to the parts found below a split's result, without ownership. A null member means that
// the part was not found.
struct Openings {
    GORecircDev* device = nullptr;
    GOSupplyRectangle* supply = nullptr;
    GOExtractRectangle* extract = nullptr;
};

Openings openingsOf(PRJTransfObj* out) {
    Openings found;
    found.device = dynamic_cast<GORecircDev*>(out);
    if (!found.device) return found;
    std::vector<PRJTransfObj*> members;
    found.device->getMembers(members);
    for (PRJTransfObj* m : members) {
        if (auto* s = dynamic_cast<GOSupplyRectangle*>(m)) found.supply = s;
        if (auto* e = dynamic_cast<GOExtractRectangle*>(m)) found.extract = e;
    }
    return found;
}

// The axis (1 x, 2 y, 3 z) along which the opening's primitive is flat.
int facing(GORectangle& opening) {
    // The opening is expanded before its primitive is asked for. A missing primitive gives 0,
    // which equals none of the axis codes.
    EXPECT_EQ(opening.expand(), 1);
    PRJRectangle* primitive = opening.getPrimitive();
    if (!primitive) return 0;
    const CGVector size = primitive->getGlobalBox().getSize();
    const double extents[3] = {size.x, size.y, size.z};
    // Stays 0 when no extent is flat and becomes -1 as soon as a second one is. Extents (0, 0.6,
    // 0.7) give 1, while (0, 0, 0.7) give 1 and then -1.
    int flat = 0;
    for (int axis = 0; axis < 3; ++axis)
        if (std::fabs(extents[axis]) < 1e-9) flat = flat == 0 ? axis + 1 : -1;
    return flat;
}

TEST_F(RecircBuilders, ACombinedRecordBecomesADeviceWithItsSupplyAndExtract) {
    KindRecordBlock block = combinedBlock(1, 3);
    PRJTransfObjRecord geometry = geometryRecord(69, "Combined");
    PRJTransfObj* out = nullptr;
    ASSERT_TRUE(project.splitCombinedRecircRecord(out, qarserial(0, 0, 0, 0), rootSerial(), geometry, &block));
    const Openings made = openingsOf(out);
    ASSERT_NE(made.device, nullptr);
    // The combined record went in with a zero serial; the split writes the new device's serial
    // back into the caller's block.
    EXPECT_EQ(identitybytes::read(block.record().data()).serial, exchangeSerialOf(*made.device));
    ASSERT_NE(made.supply, nullptr);
    ASSERT_NE(made.extract, nullptr);
    EXPECT_STREQ(made.supply->getName(), "Supply");
    EXPECT_STREQ(made.extract->getName(), "Extract");

    KindRecordBlock supplyRecord;
    ASSERT_TRUE(project.getKindRecord(identityOf(*made.supply), supplyRecord));
    const KindRecord& r = supplyRecord.record();
    // With axis 1 the supply's x size of 0.5 lies along the normal, so the sizes in the plane are
    // 0.7 and 0.6.
    EXPECT_FLOAT_EQ(r.getFloat(72), 0.7f);  // z size, then y size
    EXPECT_FLOAT_EQ(r.getFloat(76), 0.6f);
    // The flow (1, 2, 3) is expressed in the frame of the turned part, which gives (-3, 2, 1).
    EXPECT_FLOAT_EQ(r.getFloat(92), -3.0f);  // (-c, b, a)
    EXPECT_FLOAT_EQ(r.getFloat(96), 2.0f);
    EXPECT_FLOAT_EQ(r.getFloat(100), 1.0f);
}

// Each opening faces along the axis the combined record gives it: its part
// is turned into that plane once, when it is made. Its own record then
// says 3, the plane of the part's own frame, so that applying the record
// back does not turn the part a second time.
TEST_F(RecircBuilders, EachOpeningOfASplitFacesItsAxisAndKeepsItThroughItsRecord) {
    // The expected sizes are those of the combined record without the one along the axis. For axis
    // 2 the supply's (0.5, 0.6, 0.7) leaves x 0.5 and z 0.7; for axis 1 the z size comes before
    // the y size.
    struct Case {
        std::int32_t axis;
        float supply[2], extract[2];  // the two sizes across the axis
    } const cases[] = {{1, {0.7f, 0.6f}, {0.4f, 0.3f}}, {2, {0.5f, 0.7f}, {0.2f, 0.4f}}, {3, {0.5f, 0.6f}, {0.2f, 0.3f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.axis);
        KindRecordBlock block = combinedBlock(c.axis, c.axis);
        PRJTransfObjRecord geometry = geometryRecord(69, "Combined");
        PRJTransfObj* out = nullptr;
        ASSERT_TRUE(project.splitCombinedRecircRecord(out, qarserial(0, 0, 0, 0), rootSerial(), geometry, &block));
        const Openings made = openingsOf(out);
        ASSERT_NE(made.supply, nullptr);
        ASSERT_NE(made.extract, nullptr);
        EXPECT_EQ(facing(*made.supply), c.axis);
        EXPECT_EQ(facing(*made.extract), c.axis);

        for (GORectangle* opening : {static_cast<GORectangle*>(made.supply), static_cast<GORectangle*>(made.extract)}) {
            SCOPED_TRACE(opening->getName());
            KindRecordBlock own;
            ASSERT_TRUE(project.getKindRecord(identityOf(*opening), own));
            EXPECT_EQ(own.record().getUInt32(56), 3u);
            const float* sizes = opening == made.supply ? c.supply : c.extract;
            EXPECT_FLOAT_EQ(own.record().getFloat(72), sizes[0]);
            EXPECT_FLOAT_EQ(own.record().getFloat(76), sizes[1]);
            ASSERT_TRUE(project.setKindRecord(identityOf(*opening), own));
            // The opening is expanded and measured afresh here, so a second turn would show as
            // another axis or as none.
            EXPECT_EQ(facing(*opening), c.axis) << "after its own record came back";
        }
    }
}

}  // namespace
