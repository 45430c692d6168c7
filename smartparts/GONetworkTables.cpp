/*
 * Carries links and junction powers between a network and the rows of two editable tables. Filling
 * turns the network's links and nodes into row lists; applying goes the other way, from a whole
 * table or by replaying recorded edits one at a time through forEachEdit. A row names each end by
 * a single id, which linkOf turns into the node and junction pair that a link holds, and the
 * listener is told after the network has been called. A row that lacks an end makes no link and
 * waits in pendingRow, which the whole-table path and the edit path share.
 */
#include "smartparts/GONetwork.h"

#include "datasets/compact/CompactComponentModelData.h"
#include "datasets/compact/CompactComponentNetworkData.h"
#include "properties/AttributeNotifierInterface.h"
#include "properties/NetworkLinkListener.h"
#include "properties/NumericValue.h"
#include "properties/StringNodeNameProperty.h"

#include <cmath>
#include <limits>

namespace {

constexpr std::int64_t firstHiddenNode = 13;
constexpr std::int64_t lastHiddenNode = 16;
// The named junctions take the ids straight after the fixed ones, so the first is 17; with 10
// names the last would be 26.
constexpr std::int64_t lastNamedNode = 16 + static_cast<std::int64_t>(GONetwork::namedJunctions);

// An id that a table row may name: a fixed node or one of the named
// junctions. Anything else (0, past the names, the row's "none") names no
// node a link can join.
bool isLinkableId(std::int64_t id) { return id >= 1 && id <= lastNamedNode; }

// Cells and rows hold ids unsigned while noNode and the range limits are signed, so ids pass
// through here before they are compared.
std::int64_t idOf(std::uint64_t cell) { return static_cast<std::int64_t>(cell); }

// The cells of a general-table row: from, to, resistance. A row without
// them reads as an unfinished row.
struct RowCells {
    std::int64_t from = GONetwork::noNode;
    std::int64_t to = GONetwork::noNode;
    double resistance = GONetwork::unsetResistance;
};

RowCells cellsOf(const qardata::TableRow& row)
{
    RowCells cells;
    // It takes all three cells or none: a shorter row returns the defaults, which the edit code
    // treats as a row without ends.
    if (row.size() < 3)
        return cells;
    // A cell of another type leaves its default in place and does not stop the other two from
    // being read.
    if (auto* from = dynamic_cast<const qardata::StringNodeNameProperty*>(row[0]))
        cells.from = idOf(from->getNode());
    if (auto* to = dynamic_cast<const qardata::StringNodeNameProperty*>(row[1]))
        cells.to = idOf(to->getNode());
    if (auto* resistance = dynamic_cast<const qardata::NumericValue<double>*>(row[2]))
        cells.resistance = resistance->getStoredValue();
    return cells;
}

// The previous values the old sheet keeps of a row it shows.
void writeRow(qardata::TableRow& row, const RowCells& cells, qardata::StringNodeProviderInterface* provider)
{
    // The layout is the one cellsOf reads. A short row, or a cell of another type, is left as it
    // is.
    if (row.size() < 3)
        return;
    if (auto* from = dynamic_cast<qardata::StringNodeNameProperty*>(row[0]))
        from->setNode(provider, static_cast<std::uint64_t>(cells.from));
    if (auto* to = dynamic_cast<qardata::StringNodeNameProperty*>(row[1]))
        to->setNode(provider, static_cast<std::uint64_t>(cells.to));
    if (auto* resistance = dynamic_cast<qardata::NumericValue<double>*>(row[2]))
        resistance->setModifiedValue(cells.resistance);
}

double powerOf(const qardata::TableRow& row)
{
    // The power sits in the second cell. A short row or a cell of another type reads as 0, which a
    // caller cannot tell from a stored zero.
    if (row.size() < 2)
        return 0.0;
    auto* power = dynamic_cast<const qardata::NumericValue<double>*>(row[1]);
    return power ? power->getStoredValue() : 0.0;
}

// Hands every recorded edit of the table to apply, in the table's order.
template <class Apply>
void forEachEdit(qardata::TableProperty& table, Apply apply)
{
    qardata::TableRow* row = nullptr;
    std::uint64_t index = 0;
    unsigned kind = qardata::NoEdit;
    bool more = false;
    if (!table.getNextEdit(row, index, kind, more))
        return;
    for (;;) {
        // The row is handed on even when it is null, so apply has to test it. Entries marked
        // NoEdit are stepped over without ending the walk.
        if (kind != qardata::NoEdit)
            apply(row, index, kind);
        // The flag from the previous call decides whether to ask again, so the edit just fetched
        // is handled before the loop can end.
        if (!more || !table.getNextEdit(row, index, kind, more))
            break;
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Filling

void GONetwork::getLinkRows(std::vector<CCResistanceRow>& rows) const
{
    if (!network)
        return;
    for (const NetworkLinkRecord& link : network->getLinks()) {
        // An end is a node and junction pair in the network but one id in a row; linkOf converts
        // back when a row is applied.
        const std::int64_t from = nodeIdOf(link.fromNode, link.fromJunction);
        const std::int64_t to = nodeIdOf(link.toNode, link.toJunction);
        // The lead connections are the network's own and never shown.
        if ((from >= firstHiddenNode && from <= lastHiddenNode) || (to >= firstHiddenNode && to <= lastHiddenNode))
            continue;
        // Rows keep the network's link order with the hidden links left out, so a row's index can
        // be smaller than its link's position in the network. The edit code compares its indices
        // with the number of these rows.
        rows.emplace_back(static_cast<std::uint64_t>(from), static_cast<std::uint64_t>(to), link.value);
    }
}

std::uint64_t GONetwork::getMaxResistanceRows() const
{
    // Counts the unordered pairs of present nodes: 5 nodes give 5 * 4 / 2 = 10. With no nodes n -
    // 1 wraps, but it is multiplied by 0 and the result is still 0.
    const std::uint64_t n = getPresentNodeIds().size();
    return n * (n - 1) / 2;
}

void GONetwork::getJunctionPowerRows(std::vector<CCJunctionPowerRow>& rows) const
{
    if (!network)
        return;
    for (const NetworkJunctionPower& node : network->getNodes())
        rows.emplace_back(static_cast<std::uint32_t>(node.junction), static_cast<double>(node.power));
}

double GONetwork::getJunctionPower() const
{
    // Only the first node's power is reported, the same node that setJunctionPower writes, so the
    // two agree however many junctions there are.
    if (!network || network->getNodeCount() == 0)
        return 0.0;
    return network->getNodes().front().power;
}

void GONetwork::setJunctionPower(double power)
{
    ensureNetwork();
    // An empty network gets junction 1 to carry the power. Otherwise the power goes to the first
    // node under its own junction number, which need not be 1.
    if (network->getNodeCount() == 0) {
        setJunctionNodePower(1, static_cast<float>(power));
        return;
    }
    const std::int32_t first = network->getNodes().front().junction;
    network->setNode(NetworkJunctionPowerPair{first, static_cast<float>(power)});
}

// ---------------------------------------------------------------------------
// Links by row

namespace {

// The link that a row's two ids and value name; false for a row that names
// no node a link can join, or (when the value matters) no finite value.
bool linkOf(std::int64_t from, std::int64_t to, double resistance, bool valueMatters, NetworkLinkSpec& link)
{
    // Everything is checked before link is touched, so a false return leaves it unchanged. A NaN
    // or infinite resistance fails only when valueMatters is set, which lets a link be removed
    // whatever its row's value is.
    if (!isLinkableId(from) || !isLinkableId(to) || (valueMatters && !std::isfinite(resistance)))
        return false;
    GONetwork::linkEndOf(from, link.fromNode, link.fromJunction);
    GONetwork::linkEndOf(to, link.toNode, link.toJunction);
    link.value = static_cast<float>(resistance);
    return true;
}

using LinkNotice = void (NetworkLinkListener::*)(const qarserial&, const NetworkLinkSpec&);

// The notice is a pointer to a listener member, so adding, changing and removing share one null
// test and one serial lookup. The serial is a local, so a listener that wants to keep it has to
// copy it.
void tell(NetworkLinkListener* listener, LinkNotice notice, const PRJEntity& part, const NetworkLinkSpec& link)
{
    if (!listener)
        return;
    qarserial serial;
    (listener->*notice)(part.getSerial(serial), link);
}

} // namespace

void GONetwork::addNetworkLink(std::int64_t from, std::int64_t to, double resistance, NetworkLinkListener* listener)
{
    NetworkLinkSpec link;
    if (!linkOf(from, to, resistance, true, link))
        return;
    // The network is made only after the row has passed, so a row that names no link does not
    // bring one into being.
    ensureNetwork();
    network->addLink(link);
    tell(listener, &NetworkLinkListener::linkAdded, *this, link);
}

void GONetwork::changeNetworkLink(std::int64_t from, std::int64_t to, double resistance,
                                  NetworkLinkListener* listener)
{
    NetworkLinkSpec link;
    // Without a network there is no link to change, so this does not create one as addNetworkLink
    // does.
    if (!network || !linkOf(from, to, resistance, true, link))
        return;
    network->setLinkValue(link);
    tell(listener, &NetworkLinkListener::linkChanged, *this, link);
}

// The value plays no part in which links go.
void GONetwork::removeNetworkLink(std::int64_t from, std::int64_t to, double resistance,
                                  NetworkLinkListener* listener)
{
    NetworkLinkSpec link;
    if (!network || !linkOf(from, to, resistance, false, link))
        return;
    network->removeLink(link);
    tell(listener, &NetworkLinkListener::linkRemoved, *this, link);
}

void GONetwork::removeLinkOfRow(qardata::CompactComponentNetworkData& networkData, std::uint64_t row,
                                NetworkLinkListener* listener)
{
    // The row's ends are read from the data passed in. The edit path passes the old data, because
    // the edited row has already lost an end and no longer names its link.
    const qardata::TableRow* cells = networkData.getGeneralRow(row);
    if (!cells)
        return;
    const RowCells named = cellsOf(*cells);
    removeNetworkLink(named.from, named.to, named.resistance, listener);
}

void GONetwork::addLinksFromRows(const std::vector<CCResistanceRow>& rows, NetworkLinkListener* listener)
{
    for (const CCResistanceRow& row : rows) {
        if (idOf(row.getFromNode()) == noNode || idOf(row.getToNode()) == noNode) {
            // The unfinished row is copied, not linked. Each one replaces the one before, so
            // pendingRow ends up with the last.
            pendingRow.reset(new CCResistanceRow(row));
            continue;
        }
        addNetworkLink(idOf(row.getFromNode()), idOf(row.getToNode()), row.getResistance(), listener);
    }
}

void GONetwork::applyResistanceTable(qardata::CompactComponentNetworkData& networkData)
{
    std::vector<CCResistanceRow> rows;
    networkData.getGeneralRows(rows);
    addLinksFromRows(rows, listenerOf(networkData));
}

void GONetwork::restoreRemovedRows(qardata::CompactComponentNetworkData& networkData)
{
    // A copy: the rows are the data's own and stay there.
    const std::vector<CCResistanceRow> rows = networkData.resistanceRows;
    addLinksFromRows(rows, listenerOf(networkData));
}

void GONetwork::applyResistanceRowEdit(qardata::CompactComponentNetworkData& networkData,
                                       qardata::CompactComponentNetworkData& oldNetworkData,
                                       const qardata::TableRow* row, std::uint64_t index, unsigned kind)
{
    // An edit that comes without a row drops the waiting row and does nothing else.
    if (!row) {
        pendingRow.reset();
        return;
    }
    NetworkLinkListener* listener = listenerOf(networkData);
    std::vector<CCResistanceRow> entryRows;
    // Read afresh for each edit, since an earlier edit of the same replay may have added or
    // removed a link and so changed the count that index is compared with.
    getLinkRows(entryRows);
    const RowCells cells = cellsOf(*row);
    const bool unfinished = cells.from == noNode || cells.to == noNode;
    if (kind == qardata::RowRemoved) {
        // Recorded ahead of the unfinished test, so it happens for a waiting row as well as for
        // one that has a link.
        oldNetworkData.recordGeneralRowAdded(index);
        if (unfinished)
            pendingRow.reset();
        else
            removeNetworkLink(cells.from, cells.to, cells.resistance, listener);
        return;
    }
    if (unfinished) {
        // A newly added row without both ends only opens a blank pendingRow; its cells are not
        // copied here.
        if (kind == qardata::RowAdded) {
            pendingRow.reset(new CCResistanceRow());
            return;
        }
        if (!pendingRow) {
            // A complete row lost an end: its link goes until it has both.
            if (index < entryRows.size() && oldNetworkData.getGeneralRow(index))
                removeLinkOfRow(oldNetworkData, index, listener);
            pendingRow.reset(new CCResistanceRow(static_cast<std::uint64_t>(cells.from),
                                                 static_cast<std::uint64_t>(cells.to), unsetResistance));
        }
        // Also runs when a row was already waiting, so pendingRow follows the edits of its ends
        // and value until both ends are set.
        pendingRow->setFromNode(static_cast<std::uint64_t>(cells.from));
        pendingRow->setToNode(static_cast<std::uint64_t>(cells.to));
        pendingRow->setResistance(cells.resistance);
        return;
    }
    // A finished row makes a new link when it was just added or when it lies right after the shown
    // links, the place of a row that was waiting. With 3 shown links in rows 0 to 2, a change at
    // index 3 adds a link while one at index 1 goes on to set a value.
    if (kind == qardata::RowAdded || index == entryRows.size()) {
        addNetworkLink(cells.from, cells.to, cells.resistance, listener);
        if (qardata::TableRow* current = oldNetworkData.generalResistanceTable.getCurrentRow())
            writeRow(*current, cells, this);
        pendingRow.reset();
        return;
    }
    // Only the value moves: a changed end names another link, whose value
    // the row then sets.
    changeNetworkLink(cells.from, cells.to, cells.resistance, listener);
}

void GONetwork::replayResistanceEdits(qardata::CompactComponentNetworkData& networkData,
                                      qardata::CompactComponentNetworkData& oldNetworkData)
{
    forEachEdit(networkData.generalResistanceTable, [&](qardata::TableRow* row, std::uint64_t index, unsigned kind) {
        applyResistanceRowEdit(networkData, oldNetworkData, row, index, kind);
    });
}

// ---------------------------------------------------------------------------
// Junction rows

void GONetwork::applyJunctionPowerTable(qardata::CompactComponentModelData& modelData)
{
    std::vector<CCJunctionPowerRow> rows;
    modelData.getJunctionPowerRows(rows);
    for (const CCJunctionPowerRow& row : rows) {
        // A row whose junction is unset (or no junction number) sets nothing.
        if (row.getNode() > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
            continue;
        // The test above keeps the number within the signed 32-bit range, so this cast cannot turn
        // a large id into some other junction.
        setJunctionNodePower(static_cast<std::int32_t>(row.getNode()), static_cast<float>(row.getPower()));
    }
}

void GONetwork::applyJunctionRowEdit(qardata::CompactComponentModelData& modelData,
                                     qardata::CompactComponentModelData& oldModelData, const qardata::TableRow* row,
                                     std::uint64_t index, unsigned kind)
{
    if (!row)
        return;
    // Done before the kind is looked at, because the removal branch reads the network without a
    // null test.
    ensureNetwork();
    AttributeNotifierInterface* notifier = modelData.getAttributeNotifier();
    if (kind != qardata::RowRemoved) {
        // Row i is junction i + 1. A row past the named junctions would make
        // a junction that no choice can name (and, far enough, wrap).
        if (index >= namedJunctions)
            return;
        const auto junction = static_cast<std::int32_t>(index + 1);
        // A new row is announced with power 0 and then falls through, so its real power reaches
        // the notifier and the network by the same steps as a plain edit.
        if (kind == qardata::RowAdded) {
            oldModelData.appendJunctionPowerRow(this);
            if (notifier)
                notifier->junctionNodeAdded(this, static_cast<unsigned>(junction), 0.0);
        }
        const auto power = static_cast<float>(powerOf(*row));
        if (notifier)
            notifier->junctionPowerChanged(this, static_cast<unsigned>(junction), power);
        setJunctionNodePower(junction, power);
        return;
    }
    // Only the last of two or more junctions can be deleted.
    const std::uint64_t count = network->getNodeCount();
    // With 3 nodes only index 2 passes, and a lone node stays even for index 0. Testing the count
    // first keeps count - 1 from wrapping.
    if (count < 2 || index != count - 1)
        return;
    oldModelData.removeLastJunctionPowerRow();
    // The junction number is read while the node still exists. Its links and the displayed
    // junction are dealt with by that number, and the node itself goes only afterwards.
    const std::int32_t junction = network->getNodes()[index].junction;
    removeJunctionLinks(oldModelData.getNetworkData(), junction);
    repointDisplayedJunction(modelData, oldModelData, junction);
    network->removeNodeAt(index);
    if (notifier)
        notifier->junctionNodeRemoved(this, static_cast<unsigned>(index));
}

void GONetwork::repointDisplayedJunction(qardata::CompactComponentModelData& modelData,
                                         qardata::CompactComponentModelData& oldModelData, std::int32_t junction)
{
    if (record.displayedJunction != junction)
        return;
    // The edited data moves to the junction one lower while the old data keeps the deleted one:
    // when junction 4 goes, they hold 3 and 4.
    modelData.displayedJunction.setNode(this, static_cast<std::uint64_t>(static_cast<std::uint32_t>(junction - 1)));
    oldModelData.displayedJunction.setNode(this, static_cast<std::uint64_t>(static_cast<std::uint32_t>(junction)));
}

void GONetwork::replayJunctionEdits(qardata::CompactComponentModelData& modelData,
                                    qardata::CompactComponentModelData& oldModelData)
{
    forEachEdit(modelData.junctionPowerTable, [&](qardata::TableRow* row, std::uint64_t index, unsigned kind) {
        applyJunctionRowEdit(modelData, oldModelData, row, index, kind);
    });
}
