#ifndef QARCORE_SMARTPARTS_GONETWORK_H
#define QARCORE_SMARTPARTS_GONETWORK_H

#include "smartparts/PRJNetwork.h"
#include "properties/CCResistanceRow.h"
#include "properties/StringNodeProviderInterface.h"
#include "properties/TableProperty.h"
#include "properties/enums/CompactComponentEnums.h"
#include "smartparts/GONetworkRecord.h"
#include "smartparts/GORecordPart.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class NetworkLinkListener;
class PRJMaterialP;
class PRJGridConstraintP;
class PRJNetworkAssembly;
class PRJNetworkCuboid;
class PRJNetworkNode;
class PRJRadiationP;
class PRJSolidCuboid;
class PRJSurfaceP;
namespace qardata {
class CompactComponentData;
class CompactComponentDataSet;
class CompactComponentModelData;
class CompactComponentNetworkData;
} // namespace qardata

// The attributes one build of a thermal network makes. A copy of an
// attribute is made once per build and found again by the serial of what it
// copies; every attribute the build makes (those copies, the junction
// powers, the lead and standoff materials, the underfill contact) is owned
// here, listed or not, until the build's owner takes them over. The objects
// of the build hold them only through their attachments, which count uses
// and never delete.
class NetworkAttributeCopies {
public:
    NetworkAttributeCopies();
    NetworkAttributeCopies(const NetworkAttributeCopies&) = delete;
    NetworkAttributeCopies& operator=(const NetworkAttributeCopies&) = delete;
    ~NetworkAttributeCopies();

    // The attribute listed under the serial, or null.
    PRJProperty* find(const qarserial& key) const;
    // Takes the attribute and lists it under the key unless an attribute
    // is listed there already (the first one stays listed); answers it.
    PRJProperty* add(const qarserial& key, std::unique_ptr<PRJProperty> attribute);
    std::size_t listedCount() const { return listed.size(); }
    std::size_t ownedCount() const { return made.size(); }
    // Hands every attribute over: the listed ones in the order of their
    // serials, then the others in the order they were made. Nothing is left.
    std::vector<std::unique_ptr<PRJProperty>> release();

private:
    std::map<qarserial, PRJProperty*> listed;
    std::vector<std::unique_ptr<PRJProperty>> made;
};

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
    // Builds the network copy, the package region cuboids and the junction's
    // monitor point; 0 (and no primitives) when the part is not valid or a
    // primitive cannot be made.
    int expand() override;
    // The number of primitives an expansion of this package makes, from the
    // package record alone; 0 while the part is not valid.
    std::uint32_t countPrimitives() const override;
    // The part's grid space holds its constraints while the gridding runs.
    PRJGridConstraintP* getGridConstraintOverride(int direction, int analysisMask) const override;
    // A changed surface finish takes effect at the next expansion.
    void applySurfaceFinish() override;
    // Whether the gridding may convert the part to its network object:
    // conversion allowed, and a two-resistor model or an area-array package.
    bool canBuildAssembly() const override;

    // ---- conversion to the network object ----
    // How the process environment lets the gridding convert network parts.
    enum class Conversion { Forbidden, Allowed, Forced };
    // The meaning of one value of the test switch; null for unset.
    static Conversion conversionOf(const char* value);
    // The switch as the process found it on first use, kept for the run.
    static Conversion conversionSetting();
    // The gridding's switch: the part counts as converted when it may be and
    // b is true; the network object gets the part's grid settings unless b
    // is false and conversion is not forced.
    void setConverted(bool b);
    bool isConverted() const { return converted != 0; }
    // Expands the part; its network object when converted (or conversion is
    // forced), else null.
    PRJTransfObj* getConvertedNetwork();
    // Gives the object the part's key points, grid constraints and single-box
    // flags.
    void transferGridSettings(PRJTransfObj& target) const;

    // ---- package regions ----
    // The size and low corner of a region kind 1..25 in the part's frame;
    // all zero for any other kind.
    struct RegionBox {
        float sx = 0.0f, sy = 0.0f, sz = 0.0f;
        float x = 0.0f, y = 0.0f, z = 0.0f;
    };
    RegionBox getRegionBox(std::int32_t kind) const;
    double getRegionX(std::int32_t kind) const;
    double getRegionY(std::int32_t kind) const;
    double getRegionHeight(std::int32_t kind) const;
    // The margins of the standoff regions 17 and 18 around their core; 0 for
    // other kinds.
    double getStandoffMarginX(std::int32_t kind) const;
    double getStandoffMarginY(std::int32_t kind) const;
    // The plate thickness that carries a standoff region's (16, 17, 18) or
    // the board contact's (21) resistance; 0 where no material conducts.
    double getEquivalentThickness(std::int32_t kind) const;
    // Names the cuboid, sizes and places it as the region, and attaches the
    // region's attributes.
    void applyRegionGeometry(PRJSolidCuboid& cuboid, std::int32_t kind, const char* name);
    // A region cuboid added to the part, a plate when it has no node code;
    // null when it cannot be made.
    PRJSolidCuboid* createRegionCuboid(std::int32_t kind, const char* name, std::uint32_t nodeCode);
    // The region cuboids of each package, in the order of the children after
    // the network copy; each sets the junction position. 0 when a cuboid
    // cannot be made (those made so far stay).
    std::uint32_t buildTwoResistorCuboids(const PRJNetwork& copy);
    std::uint32_t buildArrayAreaCuboids(const PRJNetwork& copy);
    std::uint32_t buildPeripheralCuboids(const PRJNetwork& copy);
    // ---- the thermal network the solver sees ----
    // A node of the network, named (whole) and given its role, added to the
    // assembly; null when it cannot be made or added.
    PRJNetworkNode* createNetworkNode(PRJNetworkAssembly& assembly, std::uint32_t role, const char* name);
    // A network block of the node, moved by the offset in the node's frame,
    // carrying the node's role, and given the attributes of the package
    // region its name (the node's when none is given) stands for. With fresh
    // serials it gets a new serial, else the part's own. Null when it cannot
    // be made or added.
    PRJNetworkCuboid* createNodeCuboid(PRJNetworkNode& node, const CGVector& offset, float sx, float sy, float sz,
                                       NetworkAttributeCopies& copies, bool fresh, const char* name = nullptr);
    // The same, then named (the node's name when none is given) and
    // collapsed: direction 1 x, 2 y, 3 z; mode 1 low face, 3 high face.
    PRJNetworkCuboid* createNamedNodeCuboid(PRJNetworkNode& node, const char* name, const CGVector& offset, float sx,
                                            float sy, float sz, int direction, int mode,
                                            NetworkAttributeCopies& copies, bool fresh);
    // A network block's attributes as for the package region of the kind,
    // with this build's copies of the shared material, radiation and fill.
    void applyNetworkCuboidAttributes(PRJNetworkCuboid& cuboid, std::int32_t kind, NetworkAttributeCopies& copies);
    // The junction, case and board of a two-resistor package and their two
    // resistances; the caller owns the result. Null when the part has no
    // expanded regions to take the nodes from.
    PRJNetworkAssembly* buildTwoResistorNetwork(NetworkAttributeCopies& copies, bool fresh);
    // The package, lead and junction nodes of a general model with their
    // blocks and plates, and the physical leads or standoff blocks around
    // them: the outer assembly when one is needed, else the network
    // assembly; the caller owns the result. Null (and nothing left over)
    // when the package gives no sound network.
    PRJTransfObj* buildGeneralNetwork(NetworkAttributeCopies& copies, bool fresh);
    // The part for the solver: a new assembly named after the part holding
    // a freshly numbered network, with every attribute the build made.
    void buildAssembly(AssemblyConversion& result) override;
    // What the last expansion built, and the network assembly inside it.
    PRJTransfObj* getBuiltNetwork() const { return builtNetwork.get(); }
    PRJNetworkAssembly* getNetworkAssembly() const { return networkAssembly; }
    // The built network follows the part when it moves.
    void onTransformChanged() override;

    // The centre of the junction region in the part's frame.
    CGVector getJunctionPosition() const
    {
        return CGVector(junctionPosition[0], junctionPosition[1], junctionPosition[2]);
    }

    // ---- attributes every compact network shares ----
    // One instance of each for the whole process, made on first use; a
    // change to one shows in every compact network.
    static std::shared_ptr<PRJRadiationP> getCompactComponentRadiation();
    static std::shared_ptr<PRJMaterialP> getCompactComponentMaterial();
    static std::shared_ptr<PRJSurfaceP> getCompactComponentSurfaceFinish();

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
    bool buildBodyCuboids(const PRJNetwork& copy);
    bool buildTopCuboids(const PRJNetwork& copy);
    // The shared material, radiation and side finishes the cuboids carry.
    void installSharedAttributes();
    // The network block of a name and sizes, not yet placed or owned.
    std::unique_ptr<PRJNetworkCuboid> makeNetworkCuboid(const char* name, float sx, float sy, float sz, bool fresh,
                                                        bool collapsed) const;
    // The junction's power (or its fixed temperature, for a power of 555
    // and a fraction) as a thermal attribute of the node, listed under the
    // zero serial of a fresh thermal record. Nothing for no power.
    void attachJunctionPower(PRJNetworkNode& node, float power, NetworkAttributeCopies& copies) const;
    // The identity of the network's monitor point: the serial of the part's
    // first monitor point, zero without one, and the part's name.
    ReferenceIdentity monitorIdentity() const;
    // This build's copy of a material or radiation attribute.
    PRJProperty* copyOfAttribute(const PRJProperty& attribute, NetworkAttributeCopies& copies) const;
    // The physical leads, the underfill contact and the standoff blocks of
    // a general model (see GONetworkLeads.cpp).
    struct GeneralLayout {
        // Lead sides, full-height leads, lead nodes and side nodes.
        int sides = 0;
        bool fullHeight = false;
        int leadNodes = 0;
        int sideNodes = 0;
        // Which package face plates the side nodes get; a full plate spans
        // the body's height.
        bool xPlates = true, lowY = true, highY = true, xFull = true, yFull = true;
        bool raised = false;
        bool underfill = false;
        bool ballsPins = false;
        // The fill's conductivity across the standoff.
        float fillConductivity = 0.0f;
    };
    GeneralLayout generalLayout(const GONetworkRecord& r) const;
    bool buildPhysicalParts(const GONetworkRecord& r, const GeneralLayout& layout, PRJAssembly* physical,
                            PRJNetworkAssembly& assembly, NetworkAttributeCopies& copies, PRJSurfaceP*& underfill);
    void buildStandoffBlocks(const GONetworkRecord& r, PRJAssembly& physical, const PRJMaterialP& fill,
                             NetworkAttributeCopies& copies);
    void standoffMargins(std::int32_t kind, double& mx, double& my) const;
    void standoffCore(std::int32_t kind, float& length, float& width) const;
    double standoffRegionArea(std::int32_t kind) const;
    float footThickness(std::int32_t kind) const;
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
    // What the build of builtNetwork made; released after it.
    std::vector<std::unique_ptr<PRJProperty>> builtAttributes;
    PRJNetworkAssembly* networkAssembly = nullptr;
    std::uint8_t converted = 0;
};

#endif
