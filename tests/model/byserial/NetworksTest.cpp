#include <gtest/gtest.h>

#include "datasets/network/NetworkLink.h"
#include "model/assemblies/PRJHeatPipe.h"
#include "model/assemblies/PRJNetworkAssembly.h"
#include "tests/model/objecttree/ObjectTreeSupport.h"

namespace {

struct Networks : TreeFixture {
    PRJTransfObj* container(int type, const char* name, PRJTransfObj* parent = nullptr) {
        PRJTransfObjRecord record = geometryRecord(type, name);
        ReferenceIdentity parentIdentity = identityOf(parent ? *parent : static_cast<PRJTransfObj&>(*root()));
        if (!project.addContainerFromRecord(parentIdentity, record)) return nullptr;
        return dynamic_cast<PRJTransfObj*>(project.findBySerial(identitybytes::read(record.data()).serial));
    }
};

TEST_F(Networks, AHeatPipeTakesItsRecordByTypeOnly) {
    auto* pipe = dynamic_cast<PRJHeatPipe*>(container(52, "Pipe"));
    ASSERT_NE(pipe, nullptr);
    const qarserial serial = exchangeSerialOf(*pipe);
    PRJHeatPipeRecord record;
    ASSERT_EQ(project.getHeatPipeRecord(serial, record), 1);
    ASSERT_EQ(project.setHeatPipeRecord(serial, record), 1);
    record.setDouble(PRJHeatPipeRecord::MaximumHeatFlow, 42.0);
    ASSERT_EQ(project.setHeatPipeRecord(serial, record), 1);
    EXPECT_EQ(project.getEditFlag(), 1);
    EXPECT_DOUBLE_EQ(pipe->getRecord().getDouble(PRJHeatPipeRecord::MaximumHeatFlow), 42.0);
    PRJTransfObj* block = make(1, "Block");
    EXPECT_EQ(project.getHeatPipeRecord(exchangeSerialOf(*block), record), 0);
    EXPECT_EQ(project.getStatusCode(), 2);
}

TEST_F(Networks, ANetworkAssemblyIsNamedByItsReversedSerialAndLinksItsNodes) {
    auto* network = dynamic_cast<PRJNetworkAssembly*>(container(54, "Net"));
    ASSERT_NE(network, nullptr);
    PRJTransfObj* a = container(53, "A", network);
    PRJTransfObj* b = container(53, "B", network);
    ASSERT_NE(b, nullptr);
    const qarserial serial = exchangeSerialOf(*network);
    NetworkAssemblyRecord record;
    record.setText(NetworkAssemblyRecord::Name, NetworkAssemblyRecord::nameSize, "Renamed");
    record.setUInt32(NetworkAssemblyRecord::CapacitanceUnit, 1);
    ASSERT_EQ(project.setNetworkAssemblyRecord(serial.reversed(), record), 1);
    EXPECT_STREQ(network->getName(), "Renamed");
    EXPECT_EQ(network->getCapacitanceUnitIndex(), 1u);
    NetworkAssemblyRecord out;
    ASSERT_EQ(project.getNetworkAssemblyRecord(serial.reversed(), out), 1);
    EXPECT_EQ(out.getUInt32(NetworkAssemblyRecord::CapacitanceUnit), 1u);
    EXPECT_EQ(project.getNetworkAssemblyRecord(serial, out), 0);

    NetworkLinkExchangeRecord link;
    link.setIdentity(NetworkLinkExchangeRecord::fromOffset, identityOf(*a));
    link.setIdentity(NetworkLinkExchangeRecord::toOffset, identityOf(*b));
    link.setDouble(NetworkLinkExchangeRecord::valueOffset, 3.5);
    EXPECT_EQ(project.addNetworkLink(serial, &link), 1);
    EXPECT_EQ(network->getLinkCount(), 1u);
    EXPECT_EQ(project.addNetworkLink(serial, nullptr), 0);
    EXPECT_EQ(project.getStatusCode(), 2);
    EXPECT_EQ(project.clearNetworkLinks(serial), 1);
    EXPECT_EQ(network->getLinkCount(), 0u);
    EXPECT_EQ(project.clearNetworkLinks(exchangeSerialOf(*a)), 0);
}

}  // namespace
