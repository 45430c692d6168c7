// The exchange of a network assembly with its property sheet: the two unit
// choices and the edits of the link and capacitance tables.
#include "model/assemblies/PRJNetworkAssembly.h"

#include "model/assemblies/NetworkAssemblyDataSet.h"
#include "model/assemblies/PRJNetworkNode.h"
#include "model/assemblies/SheetHiding.h"
#include "model/objects/DataChangeRecord.h"
#include "properties/NetworkDataReceiver.h"
#include "properties/NodeNameProperty.h"
#include "properties/NumericValue.h"

#include <cstdint>

namespace {

using qardata::NetworkAssemblyDataSet;

// What a row that is no link yet starts with: a resistance that carries
// next to no heat, a capacitance that stores next to none.
constexpr double defaultResistance = 1e10;
constexpr double defaultCapacitance = 1e-10;

// Null stands for no row, a row too short for the cell or a cell of another property type, so the
// row edits can treat a null node as an incomplete row.
PRJTransfObj* nodeIn(qardata::TableRow* row, std::size_t cell)
{
    auto* p = row && cell < row->size() ? dynamic_cast<qardata::NodeNameProperty*>((*row)[cell]) : nullptr;
    return p ? p->getCurrentNode() : nullptr;
}

// The fallback is loaded before the cell is asked, so it is the result when the row is missing or
// too short, or the cell holds no double.
double valueIn(qardata::TableRow* row, std::size_t cell, double fallback)
{
    auto* p = row && cell < row->size() ? dynamic_cast<qardata::NumericValue<double>*>((*row)[cell]) : nullptr;
    double value = fallback;
    if (p)
        p->getValue(value);
    return value;
}

NetworkDataReceiver* receiverOf(const NetworkAssemblyDataSet& sheet)
{
    return dynamic_cast<NetworkDataReceiver*>(sheet.getObject());
}

// Walks the edits recorded in a table of the edited sheet. The old sheet's
// table is rebuilt as it was before the first edit (which records that
// edit, inverted) and records every later edit as a change; each edit's row
// is selected in the edited table before it is applied.
template <typename Refill, typename Apply>
void walkEdits(qardata::TableProperty& table, qardata::TableProperty& oldTable, Refill refill, Apply apply)
{
    qardata::TableRow* row = nullptr;
    std::uint64_t position = 0;
    unsigned kind = qardata::NoEdit;
    bool more = false;
    if (!table.getNextEdit(row, position, kind, more))
        return;
    // NoEdit entries are passed over without clearing first. With entries NoEdit, RowAdded,
    // RowChanged, the old table is rebuilt at the second and gets a recorded edit at the third.
    for (bool first = true;;) {
        if (kind != qardata::NoEdit) {
            // The refill must come before apply: it reads the assembly's links or capacitances and
            // the pending row as they still stand, and once apply has run that earlier state is
            // gone.
            if (first)
                refill(position, kind == qardata::RowRemoved);
            else
                oldTable.recordRowEdit(position, false);
            first = false;
            // The selection takes an int while positions have 64 bits, so larger ones are clamped:
            // 3000000000 selects 2147483647 instead of wrapping to a negative row.
            table.setSelectedRow(position > static_cast<std::uint64_t>(INT32_MAX) ? INT32_MAX
                                                                                   : static_cast<int>(position));
            apply(row, position, kind);
        }
        if (!more || !table.getNextEdit(row, position, kind, more))
            break;
    }
}

} // namespace

void PRJNetworkAssembly::hideSheetProperties(qardata::LocationDataSet& sheet)
{
    using namespace sheethiding;
    hide(sheet, Size | Collapse, Surface | SurfaceExchange | Thermal | Radiation | Material);
}

// With no links and no pending row, the assembly first makes itself a row without nodes at 1e10,
// so filling a sheet can change the assembly. The assembly keeps ownership of that row and passes
// the sheet a plain pointer.
void PRJNetworkAssembly::fillResistanceTable(NetworkAssemblyDataSet& sheet, const qardata::NetworkNodeMap& map)
{
    if (links.empty() && !pendingResistance)
        pendingResistance = std::make_unique<qardata::NetworkNodePair>(nullptr, nullptr, defaultResistance);
    sheet.fillResistanceTable(this, links, map, pendingResistance.get());
}

// The need for a starter row is read from the table after a first fill, not from the children. If
// the table is still empty, a row without nodes at 1e-10 replaces the pending one and the table is
// filled again.
void PRJNetworkAssembly::fillCapacitanceTable(NetworkAssemblyDataSet& sheet, const qardata::NetworkNodeMap& map)
{
    sheet.fillCapacitanceTable(this, map, pendingCapacitance.get());
    if (sheet.getCapacitanceTable().getNumberOfRows() != 0)
        return;
    pendingCapacitance = std::make_unique<qardata::NetworkNodePair>(nullptr, nullptr, defaultCapacitance);
    sheet.fillCapacitanceTable(this, map, pendingCapacitance.get());
}

void PRJNetworkAssembly::getData(qardata::DataSet* dataSet)
{
    if (auto* sheet = dynamic_cast<NetworkAssemblyDataSet*>(dataSet)) {
        hideSheetProperties(*sheet);
        sheet->resistanceUnit.initialise(resistanceUnitIndex);
        sheet->capacitanceUnit.initialise(capacitanceUnitIndex);
        qardata::NetworkNodeMap map;
        buildNodeMap(map);
        fillResistanceTable(*sheet, map);
        fillCapacitanceTable(*sheet, map);
    } else if (auto* location = dynamic_cast<qardata::LocationDataSet*>(dataSet)) {
        hideSheetProperties(*location);
    }
    PRJTransfObj::getData(dataSet);
}

void PRJNetworkAssembly::setData(qardata::DataSet* newSet, qardata::DataSet* oldSet,
                                 qardata::DataChangeRecord& record)
{
    auto* next = dynamic_cast<NetworkAssemblyDataSet*>(newSet);
    auto* old = dynamic_cast<NetworkAssemblyDataSet*>(oldSet);
    if (next && old) {
        unsigned index = 0;
        if (next->resistanceUnit.getModifiedValue(index)) {
            // The old set takes the current index before the setter overwrites it: going from unit
            // 2 to unit 5 leaves 2 in old as its modified value.
            old->resistanceUnit.setModifiedValue(resistanceUnitIndex);
            setResistanceUnitIndex(index);
            record.setValuesChanged();
        }
        if (next->capacitanceUnit.getModifiedValue(index)) {
            old->capacitanceUnit.setModifiedValue(capacitanceUnitIndex);
            setCapacitanceUnitIndex(index);
            record.setValuesChanged();
        }
        applyResistanceEdits(*next, *old);
        applyCapacitanceEdits(*next, *old);
    }
    PRJTransfObj::setData(newSet, oldSet, record);
}

void PRJNetworkAssembly::applyResistanceEdits(NetworkAssemblyDataSet& next, NetworkAssemblyDataSet& old)
{
    walkEdits(
        next.getResistanceTable(), old.getResistanceTable(),
        [&](std::uint64_t position, bool removed) {
            qardata::NetworkNodeMap map;
            buildNodeMap(map);
            old.rebuildResistanceTable(this, links, map, pendingResistance.get(), position, removed);
        },
        [&](qardata::TableRow* row, std::uint64_t position, unsigned kind) {
            applyResistanceRowEdit(next, old, row, position, kind);
            // The receiver gets the full link list after each applied edit, not once at the end,
            // so three edits in one sheet send it three times.
            sendLinks(receiverOf(next));
        });
}

void PRJNetworkAssembly::applyCapacitanceEdits(NetworkAssemblyDataSet& next, NetworkAssemblyDataSet& old)
{
    walkEdits(
        next.getCapacitanceTable(), old.getCapacitanceTable(),
        [&](std::uint64_t position, bool removed) {
            qardata::NetworkNodeMap map;
            buildNodeMap(map);
            old.rebuildCapacitanceTable(this, map, pendingCapacitance.get(), position, removed);
        },
        [&](qardata::TableRow* row, std::uint64_t position, unsigned kind) {
            applyCapacitanceRowEdit(next, old, row, position, kind);
            sendNodeCapacitances(receiverOf(next));
        });
}

// A row that names both nodes stands for a link, while one that lacks a node waits in
// pendingResistance, which has room for a single row. Completing a row therefore sets the link and
// drops the pending row.
void PRJNetworkAssembly::applyResistanceRowEdit(NetworkAssemblyDataSet&, NetworkAssemblyDataSet& old,
                                                qardata::TableRow* row, std::uint64_t position, unsigned kind)
{
    if (!row) {
        pendingResistance.reset();
        return;
    }
    PRJTransfObj* from = nodeIn(row, NetworkAssemblyDataSet::FromCell);
    PRJTransfObj* to = nodeIn(row, NetworkAssemblyDataSet::ToCell);
    const double value = valueIn(row, NetworkAssemblyDataSet::ResistanceCell, defaultResistance);
    if (kind == qardata::RowRemoved) {
        // Undoing a removal means adding the row again, so the old set marks it as added with the
        // same nodes.
        old.markResistanceRowAdded(from, to);
        if (from && to)
            removeLinkBetweenNodes(from, to);
        else
            pendingResistance.reset();
        return;
    }
    if (from && to) {
        // Without append, a link that already joins the two nodes takes the new value instead of
        // being doubled, so the same call serves added and changed rows.
        addLink(from, to, value, false, 0, 0);
        if (kind == qardata::RowAdded)
            old.appendResistanceRow(this, from, to, value);
        pendingResistance.reset();
        return;
    }
    if (kind == qardata::RowAdded) {
        pendingResistance = std::make_unique<qardata::NetworkNodePair>(from, to, defaultResistance);
        return;
    }
    if (pendingResistance) {
        pendingResistance->setFirst(from);
        pendingResistance->setSecond(to);
        pendingResistance->setValue(value);
        return;
    }
    // A complete row lost one of its nodes: the link it stood for goes, and
    // the row waits as the incomplete one.
    if (position < links.size() && links[position]) {
        // The row no longer names the lost node, so the ends come from the link at the row's
        // position, and both must still be found among the children. For link A to B at 5 with B
        // cleared, the link is removed and the pending row becomes A, no node, 5.
        qardata::NetworkNodeMap map;
        buildNodeMap(map);
        PRJNetworkNode* a = NetworkAssemblyDataSet::findNetworkNode(links[position]->fromIdentity(), map);
        PRJNetworkNode* b = NetworkAssemblyDataSet::findNetworkNode(links[position]->toIdentity(), map);
        if (a && b)
            removeLinkBetweenNodes(a, b);
    }
    pendingResistance = std::make_unique<qardata::NetworkNodePair>(from, to, value);
}

// Capacitance is stored in the node itself, so no list is edited here: a row with a network node
// sets or clears that node's value, and a row without one becomes the pending row, which then
// holds just a number.
void PRJNetworkAssembly::applyCapacitanceRowEdit(NetworkAssemblyDataSet&, NetworkAssemblyDataSet& old,
                                                 qardata::TableRow* row, std::uint64_t position, unsigned kind)
{
    if (!row) {
        pendingCapacitance.reset();
        return;
    }
    PRJTransfObj* chosen = nodeIn(row, NetworkAssemblyDataSet::NodeCell);
    auto* node = dynamic_cast<PRJNetworkNode*>(chosen);
    const double value = valueIn(row, NetworkAssemblyDataSet::CapacitanceCell, defaultCapacitance);
    if (kind == qardata::RowRemoved) {
        old.markCapacitanceRowAdded(chosen);
        if (node)
            node->clearCapacitance();
        else
            pendingCapacitance.reset();
        return;
    }
    if (!node) {
        double kept = defaultCapacitance;
        if (kind == qardata::RowChanged) {
            // The row named a node before: that node's capacitance moves into
            // the incomplete row.
            if (auto* previous = dynamic_cast<PRJNetworkNode*>(old.getCapacitanceRowNode(position))) {
                // The number comes from the node, not from the edited row: if node A holds 2.5 and
                // its name is cleared, A loses its capacitance and the pending row carries 2.5. It
                // is read before the node is cleared.
                kept = previous->getCapacitance();
                previous->clearCapacitance();
            } else {
                kept = value;
            }
        }
        pendingCapacitance = std::make_unique<qardata::NetworkNodePair>(nullptr, nullptr, kept);
        return;
    }
    node->setCapacitance(value);
    if (kind == qardata::RowAdded)
        old.appendCapacitanceRow(this, node, value);
    pendingCapacitance.reset();
}

// Null entries are skipped, so there can be fewer records than links. An empty list is sent as
// well, which lets the receiver drop links it had before.
void PRJNetworkAssembly::sendLinks(NetworkDataReceiver* receiver) const
{
    if (!receiver)
        return;
    ReferenceIdentity identity;
    getIdentity(identity);
    std::vector<NetworkLinkExchangeRecord> records;
    records.reserve(links.size());
    for (const qardata::NetworkLink* link : links)
        if (link) {
            records.emplace_back();
            link->toRecord(records.back());
        }
    receiver->receiveLinks(identity, records);
}

// Nodes go out one call at a time, in child order. A node without a capacitance is reported too,
// with flag 0, so the receiver also learns that one was cleared.
void PRJNetworkAssembly::sendNodeCapacitances(NetworkDataReceiver* receiver) const
{
    if (!receiver)
        return;
    for (auto it = beginChildren(); it != endChildren(); ++it) {
        if ((*it)->getObjectType() != PRJNetworkNode::typeCode)
            continue;
        auto* node = dynamic_cast<const PRJNetworkNode*>(*it);
        if (!node)
            continue;
        ReferenceIdentity identity;
        node->getIdentity(identity);
        receiver->receiveNodeCapacitance(identity, node->hasCapacitance() != 0 ? 1u : 0u, node->getCapacitance());
    }
}
