/*
 * Presents the owner's time patches as table rows whose cells point straight at the patches'
 * properties. Adding, removing and changing rows is passed to the owner, which sorts its patches
 * and rebuilds the rows, so row pointers and indexes must not be kept across those calls.
 * Selection runs from the table to the patches, and removal relies on it. The owner should be set
 * before createColumns, because the time unit is reached through it.
 */
#include "datasets/transient/TransientTimePatchTableProperty.h"

#include "datasets/transient/TransientOverallDataSet.h"
#include "datasets/transient/TransientSolutionDataSet.h"
#include "datasets/transient/TransientTimePatch.h"
#include "datasets/transient/TransientTimePatchesDataSet.h"
#include "properties/TableColumnSpecification.h"

#include <string>

namespace qardata {

namespace {
Property* cellAt(const TableRow* row, std::size_t position)
{
    return row && position < row->size() ? (*row)[position] : nullptr;
}
} // namespace

TransientTimePatchTableProperty::TransientTimePatchTableProperty(unsigned id) : TableProperty("timePatchTable", id)
{
    setOptionA(false);
}

// The rows are emptied here because a virtual call made from the base destructor would no longer
// reach this class's deleteRowCells.
TransientTimePatchTableProperty::~TransientTimePatchTableProperty()
{
    // The rows only point at the patches' properties.
    deleteAllRows();
}

bool TransientTimePatchTableProperty::getColumnWidths(std::vector<unsigned>& widths)
{
    widths.clear();
    // One width per column, in the order createColumns adds them.
    widths.insert(widths.end(), {130u, 80u, 80u});
    return true;
}

bool TransientTimePatchTableProperty::hasFeatureA() { return true; }

void TransientTimePatchTableProperty::deleteRowCells(TableRow* row)
{
    if (row)
        row->clear();
}

TableRow* TransientTimePatchTableProperty::appendRow(std::uint64_t)
{
    if (!owner)
        return nullptr;
    std::string name;
    double start = 0.0;
    double end = 0.0;
    owner->getNewTimePatchDefaults(name, start, end);
    TransientTimePatch* patch = owner->addTimePatch(name, start, end);
    // The old selection is cleared before the new patch is selected, so it ends up selected alone.
    owner->clearSelection();
    patch->setSelected(true);
    owner->sortTimePatches();
    // Read after the sort, because the rebuild replaces the rows.
    return rows.empty() ? nullptr : rows.back();
}

void TransientTimePatchTableProperty::removeRow(std::uint64_t index)
{
    if (!owner)
        return;
    // With rows 1 and 2 selected, removing row 4 of five gives {1, 2, 4}, while index 9 leaves {1,
    // 2}.
    std::set<int> chosen = getSelectedRows();
    // An index that is no row picks no patch; the selected ones still go.
    if (index < rows.size())
        chosen.insert(static_cast<int>(index));
    // This must come before the removal, as it passes the choice on to the patches and the owner
    // then removes those that are selected.
    setSelectedRows(chosen);
    owner->removeSelectedTimePatches();
    owner->sortTimePatches();
}

void TransientTimePatchTableProperty::markRowChanged(std::uint64_t index)
{
    // The change is recorded before the sort, while the index still refers to the row that was
    // edited.
    TableProperty::markRowChanged(index);
    if (owner)
        owner->sortTimePatches();
}

bool TransientTimePatchTableProperty::hasFeatureC() { return true; }

void TransientTimePatchTableProperty::setSelectedRows(const std::set<int>& selection)
{
    TableProperty::setSelectedRows(selection);
    if (owner)
        owner->selectTimePatches(selection);
}

void TransientTimePatchTableProperty::initialiseRow(TableRow*) {}

void TransientTimePatchTableProperty::createColumns()
{
    TransientSolutionDataSet* solution = owner ? owner->getSolutionDataSet() : nullptr;
    // Without an owner or a solution the proxy is null, and the two time columns are created with
    // that.
    UnitProxy* proxy = solution ? solution->getTimeUnitProxy() : nullptr;
    addColumn(new TableColumnSpecification("timePatchName", TableColumnSpecification::StringColumn));
    addColumn(new TableColumnSpecification("timePatchStartTime", proxy));
    addColumn(new TableColumnSpecification("timePatchEndTime", proxy));
}

void TransientTimePatchTableProperty::addPatchRow(TransientTimePatch* patch)
{
    if (!patch)
        return;
    TableRow* row = addRow();
    // The cell order must match the columns and the fixed positions 0, 1 and 2 used by the cell
    // getters.
    row->insert(row->end(), {&patch->name, &patch->start, &patch->end});
    refreshPatch(static_cast<int>(rows.size()) - 1);
}

bool TransientTimePatchTableProperty::setPatchRow(int rowIndex, TransientTimePatch* patch)
{
    if (!patch || rowIndex < 0 || static_cast<std::uint64_t>(rowIndex) >= rows.size())
        return false;
    TableRow* row = rows[static_cast<std::size_t>(rowIndex)];
    if (!row->empty())
        return false;
    row->insert(row->end(), {&patch->name, &patch->start, &patch->end});
    refreshPatch(rowIndex);
    return true;
}

Property* TransientTimePatchTableProperty::getCell(int rowIndex, int columnIndex) const
{
    // Negative values are rejected before the casts, which would turn them into very large
    // positions.
    if (rowIndex < 0 || columnIndex < 0 || static_cast<std::uint64_t>(rowIndex) >= rows.size())
        return nullptr;
    return cellAt(rows[static_cast<std::size_t>(rowIndex)], static_cast<std::size_t>(columnIndex));
}

Property* TransientTimePatchTableProperty::getNameCell(const TableRow* row) { return cellAt(row, 0); }
Property* TransientTimePatchTableProperty::getStartCell(const TableRow* row) { return cellAt(row, 1); }
Property* TransientTimePatchTableProperty::getEndCell(const TableRow* row) { return cellAt(row, 2); }

void TransientTimePatchTableProperty::refreshPatch(int rowIndex)
{
    // The row index is passed on as the patch's index, so rows and patches must be in the same
    // order.
    if (owner)
        owner->refreshTimePatch(rowIndex);
}

} // namespace qardata
