/*
 * Fills, edits and reads back a table of link resistances and a table of node capacitances, each
 * shown in its own group of the property sheet. A fill drops the rows and their parents, adds a
 * row for each item to be shown, appends the pending pair if there is one, then sets the row limit
 * and the state. A rebuild runs that fill and records one edit on top of it. Rows and parents have
 * to be renewed together, because the cells of a row ask its parent which nodes they may offer.
 */
#include "model/assemblies/NetworkAssemblyDataSet.h"

#include "model/assemblies/PRJNetworkAssembly.h"
#include "model/assemblies/PRJNetworkNode.h"
#include "properties/NodeNameProperty.h"
#include "properties/NumericValue.h"
#include "properties/PropertySheet.h"
#include "properties/TableColumnSpecification.h"

#include <climits>

namespace qardata {

namespace {

// Gives null for a missing row, for a row that is too short and for a cell of another type, so
// callers need a single null test. Position 2 in a row of two cells, for instance, gives null and
// reads nothing.
NodeNameProperty* nodeCell(TableRow* row, std::size_t at)
{
    return row && at < row->size() ? dynamic_cast<NodeNameProperty*>((*row)[at]) : nullptr;
}

NumericValue<double>* valueCell(TableRow* row, std::size_t at)
{
    return row && at < row->size() ? dynamic_cast<NumericValue<double>*>((*row)[at]) : nullptr;
}

// Takes a null node for an end that is still open. The flag is raised only when a node is named,
// so the open end of a pending row stays without it.
void nameNode(NodeNameProperty& cell, PRJTransfObj* node, AttributeNotifierInterface* resolver)
{
    cell.initialiseNode(node, resolver);
    if (node)
        cell.setFlag(true);
}

// A value must be greater than 0; its lower bound carries no message key.
void fillValue(NumericValue<double>& cell, double value)
{
    cell.setMinimum(0.0, NumericLimits<double>::Exclusive, "");
    cell.initialise(value);
}

// Clamps instead of casting alone: row 5 stays 5, but row 3000000000 does not fit an int and
// becomes 2147483647.
int selectionIndex(std::uint64_t index)
{
    return index > static_cast<std::uint64_t>(INT_MAX) ? INT_MAX : static_cast<int>(index);
}

} // namespace

// The proxies are given the addresses of the units, and the value columns those of the proxies, so
// both have to outlive the tables. Their place ahead of the tables in the class ensures it, since
// members are destroyed in reverse order.
NetworkAssemblyDataSet::NetworkAssemblyDataSet(AttributeNotifierInterface* notifier)
    : LocationDataSet(notifier), resistanceUnit(0u), capacitanceUnit(0u), resistanceProxy(&resistanceUnit),
      capacitanceProxy(&capacitanceUnit), resistanceTable("resistanceTable", ResistanceTableId),
      capacitanceTable("capacitanceTable", CapacitanceTableId),
      resistanceGroup("resistanceData", "NetworkAssembly", 1), capacitanceGroup("capacitanceData", "NetworkAssembly", 1)
{
    resistanceTable.setOptionA(false);
    capacitanceTable.setOptionA(false);
    // The order of the columns has to agree with the cell positions: FromCell 0, ToCell 1 and
    // ResistanceCell 2 here, NodeCell 0 and CapacitanceCell 1 below. With toNode and resistance
    // swapped, the casts in nodeCell and valueCell would fail and the rows would stay unfilled.
    resistanceTable.addColumn(new TableColumnSpecification("fromNode", TableColumnSpecification::NodeNameColumn));
    resistanceTable.addColumn(new TableColumnSpecification("toNode", TableColumnSpecification::NodeNameColumn));
    resistanceTable.addColumn(new TableColumnSpecification("resistance", &resistanceProxy));
    capacitanceTable.addColumn(new TableColumnSpecification("node", TableColumnSpecification::NodeNameColumn));
    capacitanceTable.addColumn(new TableColumnSpecification("capacitance", &capacitanceProxy));
    insertProperty(&resistanceTable);
    insertProperty(&capacitanceTable);
    addProperty(ResistanceUnitId, &resistanceUnit);
    addProperty(CapacitanceUnitId, &capacitanceUnit);
}

NetworkAssemblyDataSet::~NetworkAssemblyDataSet()
{
    // Releases the parents ahead of the tables. Left to the implicit destruction, the tables would
    // go first, as they are declared after these vectors.
    resistanceParents.clear();
    capacitanceParents.clear();
}

AttributeNotifierInterface* NetworkAssemblyDataSet::resolver() { return attachments.getAttributeNotifier(); }

void NetworkAssemblyDataSet::fillPropertySheet(PropertySheet* sheet)
{
    // The groups belong to this object and are used again on each call, so they are emptied first;
    // otherwise a second call would list the members twice.
    resistanceGroup.clearMembers();
    capacitanceGroup.clearMembers();
    if (sheet) {
        sheet->addGroup(&resistanceGroup);
        sheet->addGroup(&capacitanceGroup);
    }
    for (Property* p : {static_cast<Property*>(&resistanceUnit), static_cast<Property*>(&resistanceTable)})
        if (p->isValid())
            resistanceGroup.addMember(p);
    for (Property* p : {static_cast<Property*>(&capacitanceUnit), static_cast<Property*>(&capacitanceTable)})
        if (p->isValid())
            capacitanceGroup.addMember(p);
    LocationDataSet::fillPropertySheet(sheet);
}

DataSet* NetworkAssemblyDataSet::createNew() { return new NetworkAssemblyDataSet(resolver()); }

void NetworkAssemblyDataSet::initialiseResistanceRow(TableRow* row, PRJNetworkAssembly* assembly, PRJTransfObj* from,
                                                     PRJTransfObj* to, double value)
{
    NodeNameProperty* fromCell = nodeCell(row, FromCell);
    NodeNameProperty* toCell = nodeCell(row, ToCell);
    NumericValue<double>* cell = valueCell(row, ResistanceCell);
    // The cells are checked together before the first is touched, so a row is either filled whole
    // or left alone, and a row left alone gets no parent.
    if (!fromCell || !toCell || !cell)
        return;
    AttributeNotifierInterface* r = resolver();
    nameNode(*fromCell, from, r);
    nameNode(*toCell, to, r);
    // The parent registers its own address with both cells. Held through unique_ptr, it keeps that
    // address when the vector grows; stored by value it would move, and the cells would be left
    // with a stale pointer.
    resistanceParents.push_back(std::make_unique<NodeNamePropertyParent>(
        r, NodeNamePropertyParent::ResistanceRow, assembly, fromCell, toCell));
    fillValue(*cell, value);
}

void NetworkAssemblyDataSet::initialiseCapacitanceRow(TableRow* row, PRJNetworkAssembly* assembly, PRJTransfObj* node,
                                                      double value)
{
    NodeNameProperty* cell = nodeCell(row, NodeCell);
    NumericValue<double>* value_ = valueCell(row, CapacitanceCell);
    if (!cell || !value_)
        return;
    AttributeNotifierInterface* r = resolver();
    nameNode(*cell, node, r);
    fillValue(*value_, value);
    capacitanceParents.push_back(std::make_unique<NodeNamePropertyParent>(
        r, NodeNamePropertyParent::CapacitanceRow, assembly, cell, nullptr));
}

PRJNetworkNode* NetworkAssemblyDataSet::findNetworkNode(const ReferenceIdentity& identity,
                                                        const NetworkNodeMap& nodes)
{
    // Link identities carry the serial in exchange order while the map is keyed in stored order,
    // so the serial is reversed before the lookup.
    auto found = nodes.find(identity.serial.reversed());
    return found == nodes.end() ? nullptr : dynamic_cast<PRJNetworkNode*>(found->second);
}

void NetworkAssemblyDataSet::fillResistanceTable(PRJNetworkAssembly* assembly, const std::vector<NetworkLink*>& links,
                                                 const NetworkNodeMap& nodes, const NetworkNodePair* pending)
{
    // The old rows go before their parents, because the cells in them hold those parents as their
    // context.
    resistanceTable.deleteAllRows();
    resistanceParents.clear();
    for (const NetworkLink* link : links) {
        if (!link)
            continue;
        PRJNetworkNode* from = findNetworkNode(link->fromIdentity(), nodes);
        PRJNetworkNode* to = findNetworkNode(link->toIdentity(), nodes);
        // A link left out here shifts the rows after it, so a row number is not an index into
        // links: when the second of three links is left out, the third stands in row 1.
        if (from && to)
            initialiseResistanceRow(resistanceTable.addRow(), assembly, from, to, link->getValue());
    }
    // Coming last, the pending row does not move the completed ones. Either of its nodes may be
    // null, which leaves that cell open.
    if (pending)
        initialiseResistanceRow(resistanceTable.addRow(), assembly, pending->getFirst(), pending->getSecond(),
                                pending->getValue());
    // One row per distinct pair is the most there can be: 4 nodes allow 4 * 3 / 2 = 6 rows.
    resistanceTable.setMaximumRowCount(pairCount(nodes.size()));
    resistanceTable.setStateSet();
}

void NetworkAssemblyDataSet::fillCapacitanceTable(PRJNetworkAssembly* assembly, const NetworkNodeMap& nodes,
                                                  const NetworkNodePair* pending)
{
    capacitanceTable.deleteAllRows();
    capacitanceParents.clear();
    for (const auto& entry : nodes) {
        auto* node = dynamic_cast<PRJNetworkNode*>(entry.second);
        if (node && node->hasCapacitance())
            initialiseCapacitanceRow(capacitanceTable.addRow(), assembly, node, node->getCapacitance());
    }
    if (pending)
        initialiseCapacitanceRow(capacitanceTable.addRow(), assembly, pending->getFirst(), pending->getValue());
    // A node has at most one capacitance, so the limit is the number of nodes and not of pairs.
    capacitanceTable.setMaximumRowCount(nodes.size());
    capacitanceTable.setStateSet();
}

void NetworkAssemblyDataSet::rebuildResistanceTable(PRJNetworkAssembly* assembly,
                                                    const std::vector<NetworkLink*>& links,
                                                    const NetworkNodeMap& nodes, const NetworkNodePair* pending,
                                                    std::uint64_t rowIndex, bool added)
{
    fillResistanceTable(assembly, links, nodes, pending);
    // The fill ends by putting the table in its set state, so the mark of a modification has to
    // come after it, not before.
    resistanceTable.setModified();
    resistanceTable.recordRowEdit(rowIndex, added);
}

void NetworkAssemblyDataSet::rebuildCapacitanceTable(PRJNetworkAssembly* assembly, const NetworkNodeMap& nodes,
                                                     const NetworkNodePair* pending, std::uint64_t rowIndex,
                                                     bool added)
{
    fillCapacitanceTable(assembly, nodes, pending);
    capacitanceTable.setModified();
    capacitanceTable.recordRowEdit(rowIndex, added);
}

void NetworkAssemblyDataSet::appendResistanceRow(PRJNetworkAssembly* assembly, PRJTransfObj* from, PRJTransfObj* to,
                                                 double value)
{
    initialiseResistanceRow(resistanceTable.addRow(), assembly, from, to, value);
    // The new row is the last one, so its index is the new count less one: added to three rows, it
    // is row 3 of a count of 4.
    const std::uint64_t last = resistanceTable.getNumberOfRows() - 1;
    resistanceTable.recordRowRemoved(last);
    resistanceTable.setSelectedRow(selectionIndex(last));
}

void NetworkAssemblyDataSet::appendCapacitanceRow(PRJNetworkAssembly* assembly, PRJTransfObj* node, double value)
{
    initialiseCapacitanceRow(capacitanceTable.addRow(), assembly, node, value);
    const std::uint64_t last = capacitanceTable.getNumberOfRows() - 1;
    capacitanceTable.recordRowRemoved(last);
    capacitanceTable.setSelectedRow(selectionIndex(last));
}

void NetworkAssemblyDataSet::markRowAdded(TableProperty& table, std::uint64_t index)
{
    table.recordRowAdded(index);
    table.setSelectedRow(selectionIndex(index));
}

void NetworkAssemblyDataSet::markResistanceRowAdded(PRJTransfObj* from, PRJTransfObj* to)
{
    const std::uint64_t count = resistanceTable.getNumberOfRows();
    // Without both nodes the last row is meant, or 0 in an empty table. With both, the index
    // starts one past the end, which tells a failed search from a hit: with three rows, 2 is the
    // default and 3 means not found.
    std::uint64_t index = count == 0 ? 0 : count - 1;
    if (from && to) {
        index = count;
        for (std::uint64_t i = 0; i < count; ++i) {
            TableRow* row = resistanceTable.getRow(i);
            NodeNameProperty* f = nodeCell(row, FromCell);
            NodeNameProperty* t = nodeCell(row, ToCell);
            // Nodes are compared by pointer, and the first match ends the search. A row from node
            // 1 to node 2 does not match a call for 2 to 1.
            if (f && t && f->getCurrentNode() == from && t->getCurrentNode() == to) {
                index = i;
                break;
            }
        }
    }
    markRowAdded(resistanceTable, index);
}

void NetworkAssemblyDataSet::markCapacitanceRowAdded(PRJTransfObj* node)
{
    const std::uint64_t count = capacitanceTable.getNumberOfRows();
    std::uint64_t index = count == 0 ? 0 : count - 1;
    if (node) {
        // As for the resistance rows, an index equal to count means that the node has no row.
        index = count;
        for (std::uint64_t i = 0; i < count; ++i) {
            NodeNameProperty* cell = nodeCell(capacitanceTable.getRow(i), NodeCell);
            if (cell && cell->getCurrentNode() == node) {
                index = i;
                break;
            }
        }
    }
    markRowAdded(capacitanceTable, index);
}

PRJTransfObj* NetworkAssemblyDataSet::getCapacitanceRowNode(std::uint64_t index) const
{
    // A row whose node is still open gives null too, so null alone does not show that the index
    // lies past the rows.
    NodeNameProperty* cell = nodeCell(capacitanceTable.getRow(index), NodeCell);
    return cell ? cell->getCurrentNode() : nullptr;
}

bool NetworkAssemblyDataSet::getCurrentResistanceEdit(TableRow*& row, std::uint64_t& index, unsigned& kind)
{
    // When there is no current edit, the selection stays as it was.
    if (!resistanceTable.getCurrentEdit(row, index, kind))
        return false;
    resistanceTable.setSelectedRow(selectionIndex(index));
    return true;
}

bool NetworkAssemblyDataSet::getCurrentCapacitanceEdit(TableRow*& row, std::uint64_t& index, unsigned& kind)
{
    if (!capacitanceTable.getCurrentEdit(row, index, kind))
        return false;
    capacitanceTable.setSelectedRow(selectionIndex(index));
    return true;
}

} // namespace qardata
