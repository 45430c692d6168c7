#ifndef QARCORE_MODEL_ASSEMBLIES_PRJNETWORKASSEMBLY_H
#define QARCORE_MODEL_ASSEMBLIES_PRJNETWORKASSEMBLY_H

#include "datasets/network/NetworkLink.h"
#include "model/assemblies/PRJAssembly.h"

#include <cstdint>
#include <memory>
#include <vector>

// The container of a compact thermal network: an assembly whose children
// are network nodes and which owns the thermal resistances (links) between
// pairs of them, the display units of its sheet's two tables and the rows
// of those tables that the user started and has not completed.
class PRJNetworkAssembly : public PRJAssembly {
public:
    static constexpr int typeCode = 54;

    PRJNetworkAssembly();
    explicit PRJNetworkAssembly(const ReferenceIdentity& identity);
    // The children are cloned; each link follows its ends to the clones at
    // the same child positions (a link with an end outside the children is
    // not copied).
    PRJNetworkAssembly(const PRJNetworkAssembly& other);
    PRJNetworkAssembly& operator=(const PRJNetworkAssembly&) = delete;
    ~PRJNetworkAssembly() override;

    PRJTransfObj* clone() const override;
    int getObjectType() const override { return typeCode; }
    bool acceptsChildType(int type) const override { return type == 53; }
    bool addChild(PRJTransfObj* child) override;
    bool insertChildAt(int position, PRJTransfObj* child) override;

    // The children, in child-list order.
    void collectNodes(std::vector<PRJTransfObj*>& nodes) const { getChildren(nodes); }
    // One entry per child, keyed by the child's serial.
    void getNodeMap(qardata::NetworkNodeMap& map) const;
    // A copy of the link list; the links stay the assembly's.
    std::vector<qardata::NetworkLink*> getLinks() const { return links; }
    std::size_t getLinkCount() const { return links.size(); }
    // Takes ownership; appended as it is.
    void appendLink(std::unique_ptr<qardata::NetworkLink> link);
    // Sets the resistance between two children: an existing link that joins
    // them in either direction takes the value, else a new link is appended.
    // A null node, a link from a node to itself and a node that is not a
    // child (serial and name) are refused.
    bool setLink(PRJTransfObj* from, PRJTransfObj* to, double value);

    qardata::NetworkNodePair* getPendingResistanceRow() const { return pendingResistance.get(); }
    qardata::NetworkNodePair* getPendingCapacitanceRow() const { return pendingCapacitance.get(); }
    void setPendingResistanceRow(std::unique_ptr<qardata::NetworkNodePair> row) { pendingResistance = std::move(row); }
    void setPendingCapacitanceRow(std::unique_ptr<qardata::NetworkNodePair> row) { pendingCapacitance = std::move(row); }

    std::uint32_t getResistanceUnitIndex() const { return resistanceUnitIndex; }
    std::uint32_t getCapacitanceUnitIndex() const { return capacitanceUnitIndex; }
    void setResistanceUnitIndex(std::uint32_t index) { resistanceUnitIndex = index; }
    void setCapacitanceUnitIndex(std::uint32_t index) { capacitanceUnitIndex = index; }

private:
    bool isOwnChild(const PRJTransfObj* node) const;

    std::vector<qardata::NetworkLink*> links;
    std::uint32_t capacitanceUnitIndex = 0;
    std::uint32_t resistanceUnitIndex = 0;
    std::unique_ptr<qardata::NetworkNodePair> pendingResistance;
    std::unique_ptr<qardata::NetworkNodePair> pendingCapacitance;
};

#endif
