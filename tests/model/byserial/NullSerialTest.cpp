#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/attributes/PRJMaterialP.h"
#include "core/qarserial.h"
#include "model/objects/PRJHoleRecord.h"
#include "smartparts/GOBlockWithHoles.h"
#include "smartparts/GOEnclosure.h"
#include "smartparts/GOPCB.h"
#include "smartparts/PCBComponentRecord.h"
#include "tests/model/objecttree/ObjectTreeSupport.h"

// Serials cross the project's entry points and its records in exchange
// order, index first. A serial is null when its index is 0, and only then:
// a machine whose identity is 0 still makes real serials, which must be
// found and must count as in use.
namespace {

struct NullSerials : TreeFixture {
    NullSerials() { qarcore::testing::setSerialIdentity(0, 0x22, 0x33); }
    ~NullSerials() override {
        qarcore::testing::setSerialIdentity(process_.machineId(), process_.userId(), process_.seconds());
    }
    // The process identity, index 0.
    const qarserial process_;
};

TEST_F(NullSerials, ASerialOfMachineZeroIsFoundAndOneWithoutIndexIsNot) {
    PRJTransfObj* block = make(1, "Block");
    ASSERT_NE(block, nullptr);
    const qarserial own = exchangeSerialOf(*block);
    ASSERT_EQ(own.reversed().machineId(), 0u);
    EXPECT_EQ(project.findBySerial(own), block);
    // Index word 0 with every other word set: the null serial, which names
    // the root.
    const qarserial noIndex = qarserial(0, 7, 8, 9).reversed();
    EXPECT_EQ(project.findBySerial(noIndex), root());
}

TEST_F(NullSerials, ARecordNamingASerialOfMachineZeroFindsItInUse) {
    PRJTransfObj* block = make(1, "Block");
    ASSERT_NE(block, nullptr);
    const qarserial own = exchangeSerialOf(*block);
    PRJTransfObjRecord again = geometryRecord(1, "Again", own);
    PRJTransfObj* out = nullptr;
    EXPECT_EQ(project.createObjectFromRecord(out, own, rootSerial(), again, nullptr), 0);
    EXPECT_EQ(project.getStatusCode(), 6);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(project.addContainerFromRecord(identityOf(*root()), again), false);
    EXPECT_EQ(project.getStatusCode(), 6);
    KindRecordBlock kind = kindBlock(26);
    PRJTransfObj* box = make(26, "Box", nullptr, &kind);
    ASSERT_NE(box, nullptr);
    PRJHoleRecord hole;
    identitybytes::write(hole.data(), makeIdentity("Vent", own));
    hole.setDouble(PRJHoleRecord::Length, 0.2);
    hole.setDouble(PRJHoleRecord::Width, 0.1);
    hole.setInt32(PRJHoleRecord::FacePosition, 1);
    EXPECT_EQ(project.addEnclosureHole(exchangeSerialOf(*box), 0, hole), 0);
    EXPECT_EQ(project.getStatusCode(), 6);
    // A record of the existing object updates it.
    EXPECT_EQ(project.updateExistingFromRecord(again), 1);
    EXPECT_EQ(project.getStatusCode(), 6);
    EXPECT_EQ(project.addContainerToParent(root(), again), nullptr);
    EXPECT_EQ(project.getStatusCode(), 6);
}

TEST_F(NullSerials, ABoardComponentUnderASerialOfMachineZeroInUseIsRefused) {
    KindRecordBlock kind = kindBlock(24);
    auto* board = dynamic_cast<GOPCB*>(make(24, "Board", nullptr, &kind));
    ASSERT_NE(board, nullptr);
    PRJTransfObj* block = make(1, "Block");
    ASSERT_NE(block, nullptr);
    PCBComponentRecord record;
    identitybytes::write(record.data(), makeIdentity("Chip", exchangeSerialOf(*block)));
    record.setFloat(componentrecord::lengthX0, 0.01f);
    record.setFloat(componentrecord::widthY0, 0.01f);
    record.setFloat(componentrecord::heightZ0, 0.002f);
    EXPECT_EQ(project.addPCBComponent(exchangeSerialOf(*board), record, nullptr), 0);
    EXPECT_EQ(project.getStatusCode(), 6);
    std::vector<PRJTransfObj*> members;
    board->getMembers(members);
    EXPECT_TRUE(members.empty());
}

TEST_F(NullSerials, AHoleRecordNamingAMaterialOfMachineZeroLinksIt) {
    auto made = std::make_unique<PRJMaterialP>();
    PRJMaterialP* material = made.get();
    project.getAttributeLists()->add(std::move(made));
    ASSERT_EQ(material->serial().machineId(), 0u);
    KindRecordBlock kind = kindBlock(26);
    auto* box = dynamic_cast<GOEnclosure*>(make(26, "Box", nullptr, &kind));
    ASSERT_NE(box, nullptr);
    PRJHoleRecord hole;
    identitybytes::write(hole.data(), makeIdentity("Vent"));
    identitybytes::write(hole.data() + PRJHoleRecord::Material, material);
    hole.setDouble(PRJHoleRecord::Length, 0.2);
    hole.setDouble(PRJHoleRecord::Width, 0.1);
    hole.setInt32(PRJHoleRecord::FacePosition, 1);
    ASSERT_EQ(project.addEnclosureHole(exchangeSerialOf(*box), 0, hole), 1);
    std::vector<PRJTransfObj*> holes;
    box->getPanel(0)->getMembers(holes);
    ASSERT_EQ(holes.size(), 1u);
    EXPECT_EQ(holes[0]->getAttribute(2, 0), material);
}

}  // namespace
