#ifndef QARCORE_MODEL_ASSEMBLIES_PRJNETWORKNODE_H
#define QARCORE_MODEL_ASSEMBLIES_PRJNETWORKNODE_H

#include "model/assemblies/PRJAssembly.h"

class PRJNetworkAssembly;

// One node of a compact thermal network: an assembly inside a network
// assembly whose own children (network cuboids, monitor points) stand for
// the node in the geometry. It carries the node's optional thermal
// capacitance; the resistances to other nodes are the assembly's links.
class PRJNetworkNode : public PRJAssembly {
public:
    static constexpr int typeCode = 53;

    PRJNetworkNode() = default;
    explicit PRJNetworkNode(const ReferenceIdentity& identity) : PRJAssembly(identity) {}
    PRJNetworkNode(const PRJNetworkNode& other) = default;
    PRJNetworkNode& operator=(const PRJNetworkNode&) = delete;
    ~PRJNetworkNode() override = default;

    // A copy with a new serial.
    PRJTransfObj* clone() const override;
    int getObjectType() const override { return typeCode; }
    // Network cuboids and monitor points only.
    bool acceptsChildType(int type) const override { return type == 13 || type == 51; }
    bool addChild(PRJTransfObj* child) override;
    bool insertChildAt(int position, PRJTransfObj* child) override;

    bool hasCapacitance() const { return capacitanceFlag != 0; }
    // The capacitance in J/K; 0 while the node has none.
    double getCapacitance() const { return capacitanceFlag ? capacitance : 0.0; }
    void setCapacitance(double value);
    // Returns whether the node had a capacitance.
    bool clearCapacitance();

    PRJNetworkAssembly* getNetworkAssembly() const { return networkAssembly; }
    // A null assembly leaves the node's assembly as it is.
    void setNetworkAssembly(PRJNetworkAssembly* assembly);

private:
    std::uint32_t capacitanceFlag = 0;
    double capacitance = 0.0;
    PRJNetworkAssembly* networkAssembly = nullptr;
};

#endif
