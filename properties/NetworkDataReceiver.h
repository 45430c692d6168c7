#ifndef QARCORE_PROPERTIES_NETWORKDATARECEIVER_H
#define QARCORE_PROPERTIES_NETWORKDATARECEIVER_H

#include <cstdint>
#include <vector>

struct ReferenceIdentity;
class NetworkLinkExchangeRecord;

// The host's receiver of a network's state. The host attaches it to a
// network assembly's sheet as the sheet's geometry object; after every
// edited row of the sheet's tables the assembly hands it the whole link list
// or the capacitance of every node. The library only calls it.
class NetworkDataReceiver {
public:
    virtual ~NetworkDataReceiver() = default;

    // The assembly's identity and its links in list order.
    virtual void receiveLinks(const ReferenceIdentity& assembly,
                              const std::vector<NetworkLinkExchangeRecord>& links) = 0;
    // One node: whether it has a capacitance (1) or not (0), and the
    // capacitance in J/K (0 without one).
    virtual void receiveNodeCapacitance(const ReferenceIdentity& node, std::uint32_t hasCapacitance,
                                        double capacitance) = 0;
};

#endif
