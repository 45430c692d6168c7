#include <gtest/gtest.h>

#include <vector>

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
    KindRecordBlock out(5, KindRecord());
    project.fillKindRecordBlock(out, block);
    EXPECT_EQ(out.getTypeCode(), 0u);
    EXPECT_EQ(project.getStatusCode(), 12);

    project.setStatusCode(0);
    out.setTypeCode(5);
    project.fillKindRecordBlock(out, nullptr);
    EXPECT_EQ(out.getTypeCode(), 0u);
    EXPECT_EQ(project.getStatusCode(), 0);

    KindRecordBlock made = kindBlock(40);
    PRJTransfObj* part = make(40, "Part", nullptr, &made);
    ASSERT_NE(part, nullptr);
    project.fillKindRecordBlock(out, part);
    EXPECT_EQ(out.getTypeCode(), 40u);
    EXPECT_STREQ(identitybytes::read(out.record().data()).name, "Part");
}

TEST_F(RecircBuilders, AStandAloneRackStaysOutOfTheModel) {
    PRJTransfObjRecord geometry = geometryRecord(78, "Rack", qarserial(3, 1, 4, 1));
    KindRecord kind;
    std::unique_ptr<GORack> rack = project.createRack(geometry, kind);
    ASSERT_NE(rack, nullptr);
    EXPECT_EQ(rack->getParent(), nullptr);
    EXPECT_EQ(project.findBySerial(exchangeSerialOf(*rack)), nullptr);
    EXPECT_EQ(identitybytes::read(kind.data()).serial, exchangeSerialOf(*rack));
    EXPECT_STREQ(identitybytes::read(kind.data()).name, "Rack");
    EXPECT_EQ(project.getEditFlag(), 0);

    KindRecord deviceKind;
    auto device = project.createRecircDevice(geometryRecord(29, "Device"), deviceKind);
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->getParent(), nullptr);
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
    EXPECT_TRUE(project.splitCombinedRecircRecord(out, qarserial(0, 0, 0, 0), rootSerial(), geometry, &other));
    EXPECT_EQ(out, nullptr);
    EXPECT_TRUE(project.splitCombinedRecircRecord(out, qarserial(0, 0, 0, 0), rootSerial(), geometry, nullptr));
    EXPECT_EQ(out, nullptr);
}

TEST_F(RecircBuilders, ACombinedRecordBecomesADeviceWithItsSupplyAndExtract) {
    KindRecordBlock block = kindBlock(69);
    KindRecord& combined = block.record();
    identitybytes::write(combined.data(), makeIdentity("Combined", qarserial(0, 0, 0, 0)));
    combined.setInt32(164, 1);  // the supply faces along x
    const float supplyAt[3] = {0.1f, 0.2f, 0.3f};
    for (int i = 0; i < 3; ++i) combined.setFloat(168 + 4 * i, supplyAt[i]);
    combined.setFloat(180, 0.5f);  // x, y, z sizes
    combined.setFloat(184, 0.6f);
    combined.setFloat(188, 0.7f);
    combined.setFloat(200, 1.0f);  // flow a, b, c
    combined.setFloat(204, 2.0f);
    combined.setFloat(208, 3.0f);
    combined.setInt32(132, 3);
    PRJTransfObjRecord geometry = geometryRecord(69, "Combined");
    PRJTransfObj* out = nullptr;
    ASSERT_TRUE(project.splitCombinedRecircRecord(out, qarserial(0, 0, 0, 0), rootSerial(), geometry, &block));
    auto* device = dynamic_cast<GORecircDev*>(out);
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(identitybytes::read(combined.data()).serial, exchangeSerialOf(*device));

    std::vector<PRJTransfObj*> members;
    device->getMembers(members);
    GOSupplyRectangle* supply = nullptr;
    GOExtractRectangle* extract = nullptr;
    for (PRJTransfObj* m : members) {
        if (auto* s = dynamic_cast<GOSupplyRectangle*>(m)) supply = s;
        if (auto* e = dynamic_cast<GOExtractRectangle*>(m)) extract = e;
    }
    ASSERT_NE(supply, nullptr);
    ASSERT_NE(extract, nullptr);
    EXPECT_STREQ(supply->getName(), "Supply");
    EXPECT_STREQ(extract->getName(), "Extract");

    KindRecordBlock supplyRecord;
    ASSERT_TRUE(project.getKindRecord(identityOf(*supply), supplyRecord));
    const KindRecord& r = supplyRecord.record();
    EXPECT_FLOAT_EQ(r.getFloat(72), 0.7f);  // z size, then y size
    EXPECT_FLOAT_EQ(r.getFloat(76), 0.6f);
    EXPECT_FLOAT_EQ(r.getFloat(92), -3.0f);  // (-c, b, a)
    EXPECT_FLOAT_EQ(r.getFloat(96), 2.0f);
    EXPECT_FLOAT_EQ(r.getFloat(100), 1.0f);
}

}  // namespace
