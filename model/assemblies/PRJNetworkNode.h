#ifndef QARCORE_MODEL_ASSEMBLIES_PRJNETWORKNODE_H
#define QARCORE_MODEL_ASSEMBLIES_PRJNETWORKNODE_H

#include "model/assemblies/PRJAssembly.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class PRJNetworkAssembly;
class PRJThermalP;
namespace qardata {
class LocationDataSet;
class NetworkLink;
class NetworkNodeDataSet;
class NodeResistance;
} // namespace qardata

// One node of a compact thermal network: an assembly inside a network
// assembly whose own children (network cuboids, monitor points) stand for
// the node in the geometry. It carries the node's optional thermal
// capacitance and its thermal attribute (the heat it dissipates); the
// resistances to other nodes are the assembly's links. While the node is out
// of its assembly it keeps its links itself, as pending links, so that they
// return with it.
class PRJNetworkNode : public PRJAssembly {
public:
    static constexpr int typeCode = 53;

    PRJNetworkNode();
    explicit PRJNetworkNode(const ReferenceIdentity& identity);
    explicit PRJNetworkNode(const PRJTransfObjRecord& record);
    // The children are cloned; the node number, the capacitance and the
    // assembly come along, the pending links do not.
    PRJNetworkNode(const PRJNetworkNode& other);
    // Only from a node of another serial: the children, the capacitance and
    // the assembly; the node number and the pending links stay.
    PRJNetworkNode& operator=(const PRJNetworkNode& other);
    ~PRJNetworkNode() override;

    void accept(QARVisitor& visitor) override;
    // A copy with a new serial.
    PRJTransfObj* clone() const override;
    int getObjectType() const override { return typeCode; }
    bool allowsEdit() const override { return false; }
    bool isAxisAllowed(int) const override { return false; }
    bool canMove() const override { return false; }
    // Network cuboids and monitor points only.
    bool acceptsChildType(int type) const override { return type == 13 || type == 51; }
    bool canDeactivate() const override { return false; }
    // A thermal attribute only, on the node as a whole.
    bool acceptsAttachmentKind(int code, int) const override { return code == thermalCode; }
    bool attachAttribute(PRJProperty* attribute, int level) override;
    bool detachAttribute(int code, int level) override;
    PRJProperty* getAttribute(int code, int level) const override;
    int getAttributeState(int code, int level) const override;
    void getData(qardata::DataSet* dataSet) override;
    void setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record) override;
    // The base box; a box without volume that is not collapsed is not valid.
    QARDoubleBox getHaloBox() const override;
    // The node's own thermal attribute, not a sum over the children.
    bool getPowerValue(double& power, std::map<qarserial, std::pair<double, bool>>& memo) override;
    bool getAttachedValue(double& value) const override;
    bool addChild(PRJTransfObj* child) override;
    bool insertChildAt(int position, PRJTransfObj* child) override;

    // ---- capacitance ----
    std::uint32_t setCapacitance(const double& value);
    // Returns the previous flag; the value is kept for a later switch-on.
    std::uint32_t clearCapacitance();
    // The capacitance in J/K; 0 while the node has none.
    double getCapacitance() const { return capacitanceFlag ? capacitance : 0.0; }
    std::uint32_t hasCapacitance() const { return capacitanceFlag; }
    // Takes the capacitance and the assembly of another node; returns the
    // copied flag.
    std::uint32_t copyNetworkData(const PRJNetworkNode& other);

    // ---- assembly ----
    PRJNetworkAssembly* getNetworkAssembly() const { return networkAssembly; }
    // A null assembly leaves the node's assembly as it is.
    void setNetworkAssembly(PRJNetworkAssembly* assembly);
    // Whether the node may go into the assembly: always when it has none,
    // else only into its own (same serial and name).
    bool canJoin(const PRJNetworkAssembly* assembly) const;

    // ---- pending links ----
    // Adds nothing unless both nodes are given.
    void addPendingLink(const PRJEntity* from, const PRJEntity* to, double value);
    std::size_t getPendingLinkCount() const { return pendingLinks.size(); }
    // False for a position outside the list or an empty entry.
    bool getPendingLink(std::int32_t position, qardata::NetworkLink*& link) const;
    // Hands the link to the caller; false when it is not pending here.
    bool removePendingLink(qardata::NetworkLink* link);
    void clearPendingLinks();
    // Keeps a link as it stands (taking ownership), for links whose other
    // end is no node of the assembly.
    void adoptPendingLink(std::unique_ptr<qardata::NetworkLink> link);

    std::int32_t getNodeNumber() const { return nodeNumber; }
    void setNodeNumber(std::int32_t number) { nodeNumber = number; }

    // ---- the thermal attachment ----
    void attachThermal(PRJProperty* attribute);
    void detachThermal();
    PRJProperty* getThermal() const;
    // 3 for the node's own attachment, else 0.
    int getThermalOrigin() const;

    // ---- the sheet, step by step ----
    void hideLocationProperties(qardata::LocationDataSet* sheet) const;
    void fillNodeResistances(qardata::NetworkNodeDataSet& sheet) const;
    void applyNodeResistances(const std::vector<std::unique_ptr<qardata::NodeResistance>>& rows);

    static constexpr int thermalCode = 5;

private:
    void declareKinds();
    // The node's assembly while the node is one of its children, else null.
    PRJNetworkAssembly* memberAssembly() const;

    std::uint32_t capacitanceFlag = 0;
    double capacitance = 0.0;
    PRJNetworkAssembly* networkAssembly = nullptr;
    std::vector<std::unique_ptr<qardata::NetworkLink>> pendingLinks;
    std::int32_t nodeNumber = -1;
};

#endif
