#ifndef QARCORE_SMARTPARTS_GONETWORK_H
#define QARCORE_SMARTPARTS_GONETWORK_H

#include "model/assemblies/PRJNetwork.h"
#include "properties/CCResistanceRow.h"
#include "properties/StringNodeProviderInterface.h"
#include "properties/TableProperty.h"
#include "properties/enums/CompactComponentEnums.h"
#include "smartparts/GONetworkRecord.h"
#include "smartparts/GORecordPart.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

class NetworkLinkListener;
class PRJMaterialP;
class PRJNetworkAssembly;
class PRJRadiationP;
class PRJSurfaceP;
namespace qardata {
class CompactComponentData;
class CompactComponentDataSet;
class CompactComponentModelData;
class CompactComponentNetworkData;
} // namespace qardata

// The compact thermal model of one electronic component package. In place
// of the package's interior the part keeps its package record (package
// kind, two-resistor or general model, body, balls/pins or leads, units,
// underfill) and a small thermal network: the power of each junction and
// the resistances between the package's fixed nodes and its junctions.
//
// Nodes are named by id: the fixed package nodes 1 to 16, junction k as
// 16 + k, -1 for none. A link end in the network is a (code, junction)
// pair: a fixed node has its code and junction 0, a junction code 0 and its
// 1-based number.
//
// The part offers its nodes to the node cells of its sheet, through its
// node provider side.
class GONetwork : public GOGenericObject, public qardata::StringNodeProviderInterface {
public:
    static constexpr int typeCode = 32;
    static constexpr std::size_t recordSize = GONetworkRecord::size;
    // The node names cover this many junctions.
    static constexpr std::uint64_t namedJunctions = 20;
    // The node id of no node.
    static constexpr std::int64_t noNode = -1;
    // The resistance of a row whose value the user has not given yet.
    static constexpr double unsetResistance = 1.0e10;

    // An empty part: all-zero package record (a two-resistor package) and no
    // network until a record is applied.
    GONetwork();
    explicit GONetwork(const qarserial& storedSerial);
    explicit GONetwork(const PRJTransfObjRecord& geometry);
    // From the package record and the underfill material (may be null).
    GONetwork(const GONetworkRecord& record, PRJMaterialP* fill);
    GONetwork(const PRJTransfObjRecord& geometry, const GONetworkRecord& record, PRJMaterialP* fill);
    // The record factory's form: the package record is the front of the
    // kind record.
    GONetwork(const PRJTransfObjRecord& geometry, const KindRecord& record, PRJMaterialP* fill);
    GONetwork(const GONetwork& other);
    GONetwork& operator=(const GONetwork& other);
    ~GONetwork() override;

    // ---- record ----
    // The package record as the part stores it.
    const GONetworkRecord& getPackageRecord() const { return record; }
    // The record for exchange: the part's identity and name, its fill
    // material's identity (zero without one), the first junction's power
    // and the model type 2 written as 1.
    void getRecord(GONetworkRecord& out) const;
    KindRecord& getRecord(KindRecord& out) const;
    // Takes the record and the fill material, rebuilds the network and
    // checks the package: true (and valid) when the check finds no problem.
    bool setFromRecord(const GONetworkRecord& source, PRJMaterialP* fill);
    bool setFromRecord(const KindRecord& source, PRJMaterialP* fill);
    PRJMaterialP* getFillMaterial() const;
    // Replaces the network by one built from the record, carrying the old
    // network's nodes and links over; 0 when it cannot be made.
    int createNetwork();
    PRJNetwork* getNetwork() const { return network.get(); }

    std::uint64_t getNodeCount() const;
    std::uint64_t getLinkCount() const;
    // 1 when the two are equal within a relative 2^-22.
    static std::uint32_t nearlyEqual(float a, float b);

    // ---- network accessors of the project ----
    std::uint64_t getNodeId(std::uint32_t code, std::int32_t junction);
    void setDisplayedJunction(std::int32_t index);
    void setJunctionNodePower(std::int32_t junction, float power);
    void removeNodeAt(std::uint64_t index);
    void removeNodes(const NetworkJunctionPowerPair& entry);
    NetworkJunctionPowerPair& getNodeAt(NetworkJunctionPowerPair& out, std::uint64_t index) const;
    float getTotalPower() const;
    void scalePower(double factor);
    void addLink(const NetworkLinkSpec& link);
    void removeLinkAt(std::uint64_t index);
    void removeMatchingLinks(const NetworkLinkSpec& link);
    NetworkLinkSpec& getLinkAt(NetworkLinkSpec& out, std::uint64_t index) const;
    void copyNodePowers(const GONetwork& other);
    bool isGeneralPeripheral() const;

    // ---- node ids, names and choices ----
    static std::int64_t nodeIdOf(std::uint32_t code, std::int32_t junction);
    static void linkEndOf(std::int64_t id, std::uint32_t& code, std::int32_t& junction);
    static const std::string& getNodeName(std::uint64_t id);
    void getStringNodes(std::vector<qardata::StringNode>& nodes, std::uint64_t context, unsigned selector) override;
    void listNetworkNodes(std::vector<qardata::StringNode>& nodes, std::uint64_t fromNode) const;
    void listJunctions(std::vector<qardata::StringNode>& nodes) const;
    void collectLinkedNodes(std::uint64_t node, std::set<std::uint64_t>& linked) const;
    void setLinkResistance(const NetworkLinkSpec& link);

    // ---- nodes the package has, and link pruning ----
    bool hasSidesNode() const;
    std::vector<std::uint64_t> getPresentNodeIds() const;
    // Removes every link at the node, once each, appending each as a row to
    // the network data's removed rows and telling its link listener; drops
    // the pending row when it names the node. Null network data: the links
    // still go, unrecorded.
    void removeNodeLinks(qardata::CompactComponentNetworkData* networkData, std::uint32_t code,
                         std::int32_t junction);
    void pruneAbsentNodes(qardata::CompactComponentNetworkData* networkData);
    void removeSidesAndEndsNodes(qardata::CompactComponentNetworkData* networkData);
    void removeLeadNodes(qardata::CompactComponentNetworkData* networkData);
    void removeEndsNode(qardata::CompactComponentNetworkData* networkData);
    void removeJunctionLinks(qardata::CompactComponentNetworkData* networkData, std::int32_t junction);
    // Any detail data of the edited sheet and of the old sheet stands for
    // the whole sheet.
    void correctLeadHeight(const qardata::CompactComponentData& data, const qardata::CompactComponentData& oldData);

    // ---- resistance and junction-power tables ----
    void getLinkRows(std::vector<CCResistanceRow>& rows) const;
    std::uint64_t getMaxResistanceRows() const;
    void getJunctionPowerRows(std::vector<CCJunctionPowerRow>& rows) const;
    double getJunctionPower() const;
    void setJunctionPower(double power);
    void addNetworkLink(std::int64_t from, std::int64_t to, double resistance, NetworkLinkListener* listener);
    void changeNetworkLink(std::int64_t from, std::int64_t to, double resistance, NetworkLinkListener* listener);
    void removeNetworkLink(std::int64_t from, std::int64_t to, double resistance, NetworkLinkListener* listener);
    void removeLinkOfRow(qardata::CompactComponentNetworkData& networkData, std::uint64_t row,
                         NetworkLinkListener* listener);
    void addLinksFromRows(const std::vector<CCResistanceRow>& rows, NetworkLinkListener* listener);
    void applyResistanceTable(qardata::CompactComponentNetworkData& networkData);
    void restoreRemovedRows(qardata::CompactComponentNetworkData& networkData);
    // One edit of the general table: the edited row's cells (null for
    // none), its index and the edit kind (1 added, 2 deleted, else changed).
    void applyResistanceRowEdit(qardata::CompactComponentNetworkData& networkData,
                                qardata::CompactComponentNetworkData& oldNetworkData, const qardata::TableRow* row,
                                std::uint64_t index, unsigned kind);
    void applyJunctionPowerTable(qardata::CompactComponentModelData& modelData);
    void applyJunctionRowEdit(qardata::CompactComponentModelData& modelData,
                              qardata::CompactComponentModelData& oldModelData, const qardata::TableRow* row,
                              std::uint64_t index, unsigned kind);
    void repointDisplayedJunction(qardata::CompactComponentModelData& modelData,
                                  qardata::CompactComponentModelData& oldModelData, std::int32_t junction);
    const CCResistanceRow* getPendingRow() const { return pendingRow.get(); }
    // The listener of the sheet the data belongs to, or null.
    static NetworkLinkListener* listenerOf(const qardata::CompactComponentNetworkData& networkData);

    // ---- sheet exchange ----
    void fillNetworkData(qardata::CompactComponentNetworkData& networkData);
    void applyNetworkData(qardata::CompactComponentNetworkData& networkData,
                          qardata::CompactComponentNetworkData& oldNetworkData, qardata::DataChangeRecord& change);
    void applyModelData(qardata::CompactComponentModelData& modelData, qardata::CompactComponentModelData& oldModelData,
                        qardata::DataChangeRecord& change);

    // ---- the object's operations ----
    void accept(QARVisitor& visitor) override;
    PRJTransfObj* clone() const override;
    int getObjectType() const override { return typeCode; }
    bool canResize() const override { return true; }
    // Surface finishes only, on any face but the slope face.
    bool acceptsAttachmentKind(int kind, int level) const override;
    PRJProperty* getAttribute(int kind, int level) const override;
    QARDoubleBox getLocalBox() const override;
    void getData(qardata::DataSet* dataSet) override;
    void setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& change) override;
    void visitJunctionNodes(QARVisitor& visitor) override;
    // A network part's grid space is never cut or nested.
    bool gridSpaceFlag() const override { return false; }
    // Counts the junction powers once per part for a project total.
    bool getPowerValue(double& power, std::map<qarserial, std::pair<double, bool>>& memo) override;
    bool getAttachedValue(double&) const override { return false; }
    int checkData(std::vector<std::uint32_t>& problems) override;
    void clearPrimitives() override;
    void applySize(const CGVector& extents) override;
    int expand() override;
    std::uint32_t countPrimitives() const override { return 0; }

private:
    void initialiseEmpty();
    void initialiseFromRecord(const GONetworkRecord& source, PRJMaterialP* fill);
    // Clears the valid flag, checks, and sets it when nothing was found.
    void revalidate();
    void attachFill(PRJMaterialP* fill);
    void ensureNetwork();
    // The lead allowance of the local box along X and Y.
    void leadAllowance(float& dx, float& dy) const;
    float bodyThickness() const;
    // Removes the links whose either end has the id, once each, in link
    // order.
    void removeLinksAtId(qardata::CompactComponentNetworkData* networkData, std::int64_t id);
    void dropPendingRowAt(qardata::CompactComponentNetworkData* networkData, std::int64_t id);
    void releaseSharedAttributes();
    void applyUnits(qardata::CompactComponentDataSet& next, qardata::CompactComponentDataSet& old,
                    qardata::DataChangeRecord& change);
    void applyBodyData(qardata::CompactComponentDataSet& next, qardata::CompactComponentDataSet& old,
                       qardata::DataChangeRecord& change);
    void applyBallsPinsData(qardata::CompactComponentDataSet& next, qardata::CompactComponentDataSet& old,
                            qardata::DataChangeRecord& change);
    void applyLeadsData(qardata::CompactComponentDataSet& next, qardata::CompactComponentDataSet& old,
                        qardata::DataChangeRecord& change);
    void replayResistanceEdits(qardata::CompactComponentNetworkData& networkData,
                               qardata::CompactComponentNetworkData& oldNetworkData);
    void replayJunctionEdits(qardata::CompactComponentModelData& modelData,
                             qardata::CompactComponentModelData& oldModelData);

    GONetworkRecord record;
    std::shared_ptr<PRJMaterialP> sharedMaterial;
    std::shared_ptr<PRJRadiationP> sharedRadiation;
    std::unique_ptr<PRJNetwork> network;
    double junctionPosition[3] = {0.0, 0.0, 0.0};
    std::unique_ptr<CCResistanceRow> pendingRow;
    std::shared_ptr<PRJSurfaceP> sideSurfaceFinish[4];
    std::unique_ptr<PRJTransfObj> builtNetwork;
    PRJNetworkAssembly* networkAssembly = nullptr;
    std::uint8_t converted = 0;
};

#endif
