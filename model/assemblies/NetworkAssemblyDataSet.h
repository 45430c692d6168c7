#ifndef QARCORE_MODEL_ASSEMBLIES_NETWORKASSEMBLYDATASET_H
#define QARCORE_MODEL_ASSEMBLIES_NETWORKASSEMBLYDATASET_H

#include "datasets/network/NetworkLink.h"
#include "model/assemblies/NodeNamePropertyParent.h"
#include "datasets/object/LocationDataSet.h"
#include "properties/Group.h"
#include "properties/TableProperty.h"
#include "properties/UnitProxy.h"
#include "properties/Units.h"

#include <cstdint>
#include <memory>
#include <vector>

class AttributeNotifierInterface;
class PRJNetworkAssembly;
class PRJNetworkNode;
class PRJTransfObj;

namespace qardata {

// The sheet of a network assembly: its location part and two tables on the
// tab "NetworkAssembly", the links (from node, to node, resistance) and the
// node capacitances, each with the unit it is shown in. Each table may end
// with the row the user started and has not completed. The node cells of
// every row ask a parent that this sheet owns which nodes they may offer.
//
// The sheet does no work on the model: the assembly fills it through the
// table operations below and reads the recorded edits back.
class NetworkAssemblyDataSet : public LocationDataSet {
public:
    enum Id : unsigned {
        ResistanceTableId = 143,
        CapacitanceTableId = 144,
        ResistanceUnitId = 145,
        CapacitanceUnitId = 146
    };
    // Cell positions of the two tables' rows.
    enum : std::size_t { FromCell = 0, ToCell = 1, ResistanceCell = 2, NodeCell = 0, CapacitanceCell = 1 };

    explicit NetworkAssemblyDataSet(AttributeNotifierInterface* notifier);
    ~NetworkAssemblyDataSet() override;

    // The two network groups, then the location part's groups.
    void fillPropertySheet(PropertySheet* sheet) override;
    DataSet* createNew() override;

    // Rebuild a table from the model: a row per link whose two ends are
    // nodes of the map (a link with an end outside it is not shown), or per
    // node with a capacitance in ascending serial order, then the pending
    // row when there is one. The table ends set (state 1).
    void fillResistanceTable(PRJNetworkAssembly* assembly, const std::vector<NetworkLink*>& links,
                             const NetworkNodeMap& nodes, const NetworkNodePair* pending);
    void fillCapacitanceTable(PRJNetworkAssembly* assembly, const NetworkNodeMap& nodes,
                              const NetworkNodePair* pending);
    // The fill, then the table edited with one edit recorded for the row:
    // added or changed, or for an index past the rows, removed.
    void rebuildResistanceTable(PRJNetworkAssembly* assembly, const std::vector<NetworkLink*>& links,
                                const NetworkNodeMap& nodes, const NetworkNodePair* pending,
                                std::uint64_t rowIndex, bool added);
    void rebuildCapacitanceTable(PRJNetworkAssembly* assembly, const NetworkNodeMap& nodes,
                                 const NetworkNodePair* pending, std::uint64_t rowIndex, bool added);
    // One filled row at the end, recorded as removed and made the only
    // selected row: the inverse of the user's addition.
    void appendResistanceRow(PRJNetworkAssembly* assembly, PRJTransfObj* from, PRJTransfObj* to, double value);
    void appendCapacitanceRow(PRJNetworkAssembly* assembly, PRJTransfObj* node, double value);
    // Records the row naming the nodes (this orientation only; the last row
    // when a node is missing) as added and selects it; a row that no longer
    // stands in the table is neither recorded nor selected.
    void markResistanceRowAdded(PRJTransfObj* from, PRJTransfObj* to);
    void markCapacitanceRowAdded(PRJTransfObj* node);
    // The node of a capacitance row; null past the rows.
    PRJTransfObj* getCapacitanceRowNode(std::uint64_t index) const;
    // The table's current edit; its row becomes the only selected one.
    bool getCurrentResistanceEdit(TableRow*& row, std::uint64_t& index, unsigned& kind);
    bool getCurrentCapacitanceEdit(TableRow*& row, std::uint64_t& index, unsigned& kind);
    // The network node stored under the identity's serial; null otherwise.
    static PRJNetworkNode* findNetworkNode(const ReferenceIdentity& identity, const NetworkNodeMap& nodes);

    // Fill one row; the cells are addressed by position, and a row short of
    // them is left as it is.
    void initialiseResistanceRow(TableRow* row, PRJNetworkAssembly* assembly, PRJTransfObj* from, PRJTransfObj* to,
                                 double value);
    void initialiseCapacitanceRow(TableRow* row, PRJNetworkAssembly* assembly, PRJTransfObj* node, double value);

    TableProperty& getResistanceTable() { return resistanceTable; }
    TableProperty& getCapacitanceTable() { return capacitanceTable; }
    const std::vector<std::unique_ptr<NodeNamePropertyParent>>& getResistanceParents() const
    {
        return resistanceParents;
    }
    const std::vector<std::unique_ptr<NodeNamePropertyParent>>& getCapacitanceParents() const
    {
        return capacitanceParents;
    }
    LogicalGroup& getResistanceGroup() { return resistanceGroup; }
    LogicalGroup& getCapacitanceGroup() { return capacitanceGroup; }

    // The number of distinct pairs among n nodes, the most links a network
    // of n nodes can show; computed wide so that no node count wraps it.
    static std::uint64_t pairCount(std::uint64_t n) { return n < 2 ? 0 : n * (n - 1) / 2; }

    ResistanceUnit resistanceUnit;
    ThermalCapacitanceUnit capacitanceUnit;

private:
    AttributeNotifierInterface* resolver();
    static void markRowAdded(TableProperty& table, std::uint64_t index);

    std::vector<std::unique_ptr<NodeNamePropertyParent>> resistanceParents;
    std::vector<std::unique_ptr<NodeNamePropertyParent>> capacitanceParents;
    UnitProxy resistanceProxy;
    UnitProxy capacitanceProxy;
    TableProperty resistanceTable;
    TableProperty capacitanceTable;
    LogicalGroup resistanceGroup;
    LogicalGroup capacitanceGroup;
};

} // namespace qardata

#endif
