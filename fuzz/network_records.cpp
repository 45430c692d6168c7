// Feeds arbitrary bytes as the plain records of heat pipes, network
// assemblies, network links and PCB nets: every record is taken or refused
// without reading past it, and what was taken reads back bounded.
#include "model/assemblies/PRJHeatPipe.h"
#include "model/assemblies/PRJNetworkAssembly.h"
#include "model/assemblies/PRJNetworkNode.h"
#include "model/assemblies/PRJZRNet.h"
#include "core/PRJTransfObjRecord.h"

#include <cstdint>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

template <typename Record>
Record recordFrom(const uint8_t* data, size_t size)
{
    Record record;
    std::memcpy(record.data(), data, size < Record::size ? size : Record::size);
    return record;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    PRJHeatPipe pipe;
    pipe.setFromRecord(recordFrom<PRJHeatPipeRecord>(data, size));
    (void)pipe.getRecord();

    PRJNetworkAssembly network;
    network.setFromRecord(recordFrom<NetworkAssemblyRecord>(data, size));
    network.addChild(new PRJNetworkNode());
    network.addChild(new PRJNetworkNode());
    for (size_t at = 0; at + NetworkLinkExchangeRecord::size <= size; at += NetworkLinkExchangeRecord::size)
        network.importLink(data + at, NetworkLinkExchangeRecord::size);
    network.importLink(data, size);
    network.resolveLinkPositions(size % 2 == 0);
    network.updateLinkPositions();

    // No project directory: the net reads nothing, whatever its name says.
    PRJTransfObjRecord geometry;
    PRJZRNetRecord netRecord = recordFrom<PRJZRNetRecord>(data, size);
    PRJZRNet net(geometry, netRecord, nullptr);
    net.setFromRecord(netRecord);
    std::string name = net.getDataFileName();
    PRJZRNet::isUsableDataFileName(name);
    net.newDataFileName(name);
    std::ostringstream out;
    net.dump(out);
    return 0;
}
