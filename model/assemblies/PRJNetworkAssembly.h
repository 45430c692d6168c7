#ifndef QARCORE_MODEL_ASSEMBLIES_PRJNETWORKASSEMBLY_H
#define QARCORE_MODEL_ASSEMBLIES_PRJNETWORKASSEMBLY_H

#include "datasets/network/NetworkLink.h"
#include "model/assemblies/PRJAssembly.h"
#include "core/RecordBuffer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class NetworkDataReceiver;
class PRJNetworkNode;
namespace qardata {
class LocationDataSet;
class NetworkAssemblyDataSet;
class Property;
using TableRow = std::vector<Property*>;
} // namespace qardata

// The plain exchange record of a network assembly (60 bytes, machine byte
// order): the serial at 0, the name at 16 (at most 32 characters), and the
// display-unit indices of capacitance at 52 and of resistance at 56.
class NetworkAssemblyRecord : public RecordBuffer<60> {
public:
    enum Offset : std::size_t { Serial = 0, Name = 16, CapacitanceUnit = 52, ResistanceUnit = 56 };
    static constexpr std::size_t nameSize = 33;
};

// The container of a compact thermal network: an assembly whose children
// are network nodes and which owns the thermal resistances (links) between
// pairs of them, the display units of its sheet's two tables and the rows
// of those tables that the user started and has not completed.
//
// A node taken out of the assembly takes its links with it as pending
// links; put back, its links return for every end that is a child again.
class PRJNetworkAssembly : public PRJAssembly {
public:
    static constexpr int typeCode = 54;
    using NodePairs = std::vector<std::pair<PRJTransfObj*, PRJTransfObj*>>;

    PRJNetworkAssembly();
    PRJNetworkAssembly(const ReferenceIdentity& identity, bool createdBySmartPart = false,
                       bool secondOption = false);
    PRJNetworkAssembly(const PRJTransfObjRecord& record, bool createdBySmartPart = false,
                       bool secondOption = false);
    // The children are cloned; each link follows its ends to the clones at
    // the same child positions (a link with an end outside the children is
    // not copied). The copied nodes are registered with the copy.
    PRJNetworkAssembly(const PRJNetworkAssembly& other);
    PRJNetworkAssembly& operator=(const PRJNetworkAssembly& other);
    ~PRJNetworkAssembly() override;

    void accept(QARVisitor& visitor) override;
    PRJTransfObj* clone() const override;
    int getObjectType() const override { return typeCode; }
    bool acceptsChildType(int type) const override { return type == 53; }
    bool acceptsAttachmentKind(int, int) const override { return false; }
    void getData(qardata::DataSet* dataSet) override;
    void setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record) override;
    bool insertChildAt(int position, PRJTransfObj* child) override;
    // A node taken out keeps its links as pending links.
    PRJTransfObj* removeChild(const qarserial& serial) override;
    bool addChild(PRJTransfObj* child) override;

    // ---- links ----
    // Without append: both ends must be children, and a link that already
    // joins them takes the value and positions. With append the link is
    // added as it is. A link from an end to itself is refused.
    bool addLink(const ReferenceIdentity& from, const ReferenceIdentity& to, double value, bool append,
                 std::uint32_t fromPosition, std::uint32_t toPosition);
    bool addLink(const PRJEntity* from, const PRJEntity* to, double value, bool append, std::uint32_t fromPosition,
                 std::uint32_t toPosition);
    bool removeLinkBetweenNodes(const PRJEntity* a, const PRJEntity* b);
    bool removeLink(const ReferenceIdentity& a, const ReferenceIdentity& b);
    void clearLinks();
    // Takes ownership unless a link already joins the same ends.
    bool adoptLink(qardata::NetworkLink* link);
    // Gives up, without destroying, the link joining the same ends.
    bool detachLink(const qardata::NetworkLink* link);
    // The serials of the link's two ends in exchange order, as the nodes'
    // getSerial gives them, and its value.
    bool getLinkAt(std::size_t position, qarserial& from, qarserial& to, double& value) const;
    // A copy of the link list; the links stay the assembly's.
    std::vector<qardata::NetworkLink*> getLinks() const { return links; }
    std::size_t getLinkCount() const { return links.size(); }
    qardata::NetworkLink* findLinkBetweenNodes(const PRJEntity* a, const PRJEntity* b, std::size_t& position) const;
    qardata::NetworkLink* findLinkBetweenIdentities(const ReferenceIdentity& a, const ReferenceIdentity& b,
                                                    std::size_t& position) const;
    // After loading: the ends are named from the child positions the links
    // carry; without keep, links with neither end resolved are dropped.
    void resolveLinkPositions(bool keep);
    // The reverse: each end's position among the children.
    void updateLinkPositions();
    void renameNodeInLinks(const PRJEntity* node, const std::string& oldName);
    // The project's import of one link exchange record (120 bytes): the link
    // is appended as it comes, its ends named again from their positions
    // once the nodes are loaded. A record of another length, or whose
    // resistance is no finite number, is refused.
    bool importLink(const unsigned char* bytes, std::size_t length);
    // Appends a link as it is (taking ownership).
    void appendLink(std::unique_ptr<qardata::NetworkLink> link);
    // Sets the resistance between two children, as addLink without append.
    bool setLink(PRJTransfObj* from, PRJTransfObj* to, double value);

    // ---- children and nodes ----
    // Moves the node's pending links whose other end is a child into the
    // list; with others, then does the same for every other child.
    void absorbNodeLinks(PRJNetworkNode* node, bool others);
    void relinkAllNodes();
    bool hasChild(const PRJTransfObj* object) const;
    bool hasChildWithIdentity(const ReferenceIdentity& identity) const;
    bool getChildIdentityAt(std::size_t position, ReferenceIdentity& identity) const;
    bool getChildPosition(const ReferenceIdentity& identity, std::size_t& position) const;
    // Every direct child under its serial.
    void buildNodeMap(qardata::NetworkNodeMap& map) const;
    void getNodeMap(qardata::NetworkNodeMap& map) const { buildNodeMap(map); }
    // The children, in child-list order.
    void collectNodes(std::vector<PRJTransfObj*>& nodes) const { getChildren(nodes); }
    static PRJTransfObj* findCopyOfNode(const PRJTransfObj* source, const NodePairs& pairs);
    static PRJTransfObj* findCopyOfNodeByIdentity(const ReferenceIdentity& identity, const NodePairs& pairs);

    // ---- record and units ----
    bool getRecord(NetworkAssemblyRecord& record) const;
    // The name and the unit indices; an index naming no unit leaves the
    // assembly's index as it is.
    void setFromRecord(const NetworkAssemblyRecord& record);
    std::uint32_t getCapacitanceUnitIndex() const { return capacitanceUnitIndex; }
    std::uint32_t getResistanceUnitIndex() const { return resistanceUnitIndex; }
    void setCapacitanceUnitIndex(std::uint32_t index);
    void setResistanceUnitIndex(std::uint32_t index);
    bool isCreatedBySmartPart() const { return createdBySmartPart; }
    bool getSecondOption() const { return secondOption; }

    // ---- the sheet's incomplete rows ----
    qardata::NetworkNodePair* getPendingResistanceRow() const { return pendingResistance.get(); }
    qardata::NetworkNodePair* getPendingCapacitanceRow() const { return pendingCapacitance.get(); }
    void setPendingResistanceRow(std::unique_ptr<qardata::NetworkNodePair> row) { pendingResistance = std::move(row); }
    void setPendingCapacitanceRow(std::unique_ptr<qardata::NetworkNodePair> row)
    {
        pendingCapacitance = std::move(row);
    }

    // ---- the sheet, step by step ----
    static void hideSheetProperties(qardata::LocationDataSet& sheet);
    void fillResistanceTable(qardata::NetworkAssemblyDataSet& sheet, const qardata::NetworkNodeMap& map);
    void fillCapacitanceTable(qardata::NetworkAssemblyDataSet& sheet, const qardata::NetworkNodeMap& map);
    void applyResistanceRowEdit(qardata::NetworkAssemblyDataSet& next, qardata::NetworkAssemblyDataSet& old,
                                qardata::TableRow* row, std::uint64_t position, unsigned kind);
    void applyCapacitanceRowEdit(qardata::NetworkAssemblyDataSet& next, qardata::NetworkAssemblyDataSet& old,
                                 qardata::TableRow* row, std::uint64_t position, unsigned kind);
    void sendLinks(NetworkDataReceiver* receiver) const;
    void sendNodeCapacitances(NetworkDataReceiver* receiver) const;

private:
    class LinkLookup;

    void copyLinksFrom(const PRJNetworkAssembly& source);
    void absorbPendingLinks(PRJNetworkNode* node, LinkLookup& lookup);
    bool isChildIdentity(const ReferenceIdentity& identity) const;
    void forgetPendingRowsNaming(const PRJTransfObj* node);
    void applyResistanceEdits(qardata::NetworkAssemblyDataSet& next, qardata::NetworkAssemblyDataSet& old);
    void applyCapacitanceEdits(qardata::NetworkAssemblyDataSet& next, qardata::NetworkAssemblyDataSet& old);

    std::vector<qardata::NetworkLink*> links;
    std::uint32_t capacitanceUnitIndex = 0;
    std::uint32_t resistanceUnitIndex = 0;
    std::unique_ptr<qardata::NetworkNodePair> pendingResistance;
    std::unique_ptr<qardata::NetworkNodePair> pendingCapacitance;
    bool createdBySmartPart = false;
    bool secondOption = false;
};

#endif
