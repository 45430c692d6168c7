/*
 * Maintains a switch and a table of monitor points, each with a temperature, for stopping a
 * transient run. Rows arrive by a full rebuild from the stored stops or one at a time by
 * appending, and the table notes which row was touched so that getCurrentEdit can report it. The
 * static readers turn a row back into a monitor point and a base-unit temperature.
 * updateEnabledStates opens the table only if temperature is solved, the solution is transient and
 * the switch is on.
 */
#include "datasets/solver/MonitorPointStopDataSet.h"

#include "properties/NodeListInterface.h"
#include "properties/NodeNameProperty.h"
#include "properties/NumericValue.h"
#include "properties/TableColumnSpecification.h"

namespace qardata {

namespace {
constexpr unsigned boolType = 2;
}  // namespace

MonitorPointStopDataSet::MonitorPointStopDataSet(void* owner, Group* group, NodeListInterface* entities,
                                                 SolverControlChangeListener* listener)
    : SolverControlChildDataSet(owner, listener),
      group_(group),
      entities_(entities),
      monitorPoints_(std::make_unique<SimpleNodeNamePropertyParent>(monitorPointType, entities)),
      switch_("transientMonitorPointStop", boolType, switchId, false),
      table_("monitorPointTable", tableId),
      temperatureUnit_(0),
      temperatureProxy_(&temperatureUnit_) {
    insertProperty(&switch_);
    addProperty(temperatureUnitId, &temperatureUnit_);
    insertProperty(&table_);
    // Cells are looked up later by monitorPointColumn and temperatureColumn, so the order of these
    // two calls must agree with those constants.
    table_.addColumn(new TableColumnSpecification("monitorPoint", TableColumnSpecification::NodeNameColumn));
    table_.addColumn(new TableColumnSpecification("temperature", &temperatureProxy_));
    table_.setOptionA(false);
    // Tells the host why the switch may be unavailable.
    switch_.setMessageKey("transientSolutionRequired");
}

// The cells point at the unit proxy and the node parent: the rows go first.
MonitorPointStopDataSet::~MonitorPointStopDataSet() { table_.deleteAllRows(); }

// Rows go to the group given at construction, and the sheet is ignored; without a group nothing is
// shown.
void MonitorPointStopDataSet::fillPropertySheet(PropertySheet*) {
    if (!group_) return;
    group_->addMember(&switch_);
    group_->addMember(&table_);
}

void MonitorPointStopDataSet::setTemperatureUnitIndex(std::int32_t index) {
    // With three units in the list, 0 to 2 are accepted, while -1 and 3 change nothing.
    const std::vector<EnumValueItem>* units = temperatureUnit_.getItems();
    // An index the unit list does not hold would show temperatures in no
    // unit at all; the base unit stays.
    if (index < 0 || !units || static_cast<std::size_t>(index) >= units->size()) return;
    temperatureUnit_.initialise(static_cast<unsigned>(index));
}

// Each cell is checked for its presence and type, so a short row or an unexpected cell is skipped
// and the rest is still filled.
void MonitorPointStopDataSet::initialiseRow(TableRow& row, PRJTransfObj* monitor, double temperature) {
    if (row.size() > monitorPointColumn)
        if (auto* cell = dynamic_cast<NodeNameProperty*>(row[monitorPointColumn])) {
            // The cell is given its node parent before the node itself is set.
            cell->setNodeContext(monitorPoints_.get());
            cell->initialiseNode(monitor, entities_ ? entities_->getResolver() : nullptr);
            // A pending row has no monitor point yet, and its cell is left unflagged.
            if (monitor) cell->setFlag(true);
        }
    if (row.size() > temperatureColumn)
        if (auto* cell = dynamic_cast<Value<double>*>(row[temperatureColumn])) cell->initialise(temperature);
}

void MonitorPointStopDataSet::rebuildMonitorPointTable(const std::list<PRJVarTerminator>& stops,
                                                       const double* pendingTemperature, std::uint64_t row,
                                                       bool added) {
    // Refilling comes first, because the edit recorded below names a row by its index in the new
    // table.
    fillMonitorPointTable(stops, pendingTemperature);
    table_.setStateSet();
    table_.setModified();
    table_.recordRowEdit(row, added);
}

void MonitorPointStopDataSet::appendMonitorPointRow(PRJTransfObj* monitor, double temperature) {
    TableRow* row = table_.addRow();
    // If the table yields no row, nothing is filled or selected.
    if (!row) return;
    initialiseRow(*row, monitor, temperature);
    // The new row stands last, so its index is the count less one.
    const std::uint64_t last = table_.getNumberOfRows() - 1;
    table_.recordRowRemoved(last);
    table_.setSelectedRow(static_cast<int>(last));
}

// Finds the row to mark: the last one for a null monitor, otherwise the first that holds the given
// monitor point. With rows 0 to 2 and no match the result is 3, the row count, which is not the
// index of a row.
std::uint64_t MonitorPointStopDataSet::markMonitorPointRowAdded(PRJTransfObj* monitor) {
    const std::uint64_t count = table_.getNumberOfRows();
    std::uint64_t index = count;
    if (!monitor) {
        // The pending row stands last; an empty table has none to mark.
        if (count > 0) index = count - 1;
    } else {
        // If a monitor point occurs twice, the search stops at its first row.
        for (std::uint64_t i = 0; i < count; ++i) {
            if (monitorPointOf(table_.getRow(i)) == monitor) {
                index = i;
                break;
            }
        }
    }
    table_.recordRowAdded(index);
    table_.setSelectedRow(static_cast<int>(index));
    return index;
}

bool MonitorPointStopDataSet::getCurrentEdit(TableRow*& row, std::uint64_t& index, unsigned& kind) const {
    return table_.getCurrentEdit(row, index, kind);
}

// Null covers several cases: no row, a row too short, a cell of another type, or a cell without a
// node. Callers can therefore pass the result of getRow unchecked.
PRJTransfObj* MonitorPointStopDataSet::monitorPointOf(const TableRow* row) {
    if (!row || row->size() <= monitorPointColumn) return nullptr;
    const auto* cell = dynamic_cast<const NodeNameProperty*>((*row)[monitorPointColumn]);
    return cell ? cell->getNodeId().getNode() : nullptr;
}

// False means there is no temperature to use, and the caller should then not rely on the output
// argument.
bool MonitorPointStopDataSet::temperatureOf(const TableRow* row, double& temperature) {
    if (!row || row->size() <= temperatureColumn) return false;
    const auto* cell = dynamic_cast<const Value<double>*>((*row)[temperatureColumn]);
    // The stored value, in the base unit, not the one shown to the user.
    return cell && cell->Value<double>::getValue(temperature);
}

PRJTransfObj* MonitorPointStopDataSet::getRowMonitorPoint(std::uint64_t row) const {
    return monitorPointOf(table_.getRow(row));
}

void MonitorPointStopDataSet::updateEnabledStates(bool temperatureSolved) {
    // Sets the plain on or off state first; the finer state below then replaces it when
    // temperature is solved.
    switch_.setEnabled(temperatureSolved);
    // Solved but steady: shown, and locked with the reason in its key.
    if (temperatureSolved)
        switch_.setEnabledState(transientSolution_ ? Property::Enabled : Property::EnabledWithReason);
    // Starts as false, so a switch that yields no value keeps the table locked.
    bool on = false;
    switch_.getValue(on);
    const bool tableEnabled = temperatureSolved && transientSolution_ && on;
    table_.setEnabled(tableEnabled);
    // The unit only concerns the table's temperatures and is locked along with it.
    temperatureUnit_.setEnabled(tableEnabled);
}

}  // namespace qardata
