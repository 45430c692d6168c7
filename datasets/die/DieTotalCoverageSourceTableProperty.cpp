/*
 * Keeps a grid of power cells rectangular while rows and columns are added or removed. Cells
 * belong to their rows and are separate from the column specifications, so the column helpers
 * change both, specifications first and then each row. The structural helpers that take ranges end
 * with markEdited, even when the range was empty, whereas clearTable, appendRow and removeRow do
 * not call it themselves.
 */
#include "datasets/die/DieTotalCoverageSourceTableProperty.h"

#include "properties/NumericValue.h"
#include "properties/TableColumnSpecification.h"

#include <algorithm>
#include <utility>

namespace qardata {

namespace {
constexpr unsigned kColumnWidth = 70;
} // namespace

DieTotalCoverageSourceTableProperty::DieTotalCoverageSourceTableProperty(std::string name_, unsigned id_)
    : TableProperty(std::move(name_), id_)
{
    setOptionC(true);
}

DieTotalCoverageSourceTableProperty::~DieTotalCoverageSourceTableProperty()
{
    deleteAllRows();
    deleteAllColumns();
}

bool DieTotalCoverageSourceTableProperty::getColumnWidths(std::vector<unsigned>& widths)
{
    widths.assign(getColumns().size(), kColumnWidth);
    return true;
}

TableRow* DieTotalCoverageSourceTableProperty::appendRow(std::uint64_t index)
{
    TableRow* row = TableProperty::appendRow(index);
    zeroRow(row);
    return row;
}

void DieTotalCoverageSourceTableProperty::removeRow(std::uint64_t index)
{
    // The cells are deleted while the row can still be looked up by its index; the base call then
    // takes the row itself out.
    if (TableRow* row = getRow(index))
        deleteRowCells(row);
    TableProperty::removeRow(index);
}

bool DieTotalCoverageSourceTableProperty::hasContent() { return false; }

bool DieTotalCoverageSourceTableProperty::hasFeatureC() { return true; }

void DieTotalCoverageSourceTableProperty::clearTable()
{
    deleteAllRows();
    deleteAllColumns();
}

void DieTotalCoverageSourceTableProperty::zeroRow(TableRow* row)
{
    if (!row)
        return;
    for (Property* cell : *row)
        if (auto* value = dynamic_cast<NumericValue<double>*>(cell))
            value->setValue(0.0);
}

// Each column is given the power unit proxy held at this moment, so the proxy has to be set before
// columns are added.
void DieTotalCoverageSourceTableProperty::appendValueColumns(std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        addColumn(new TableColumnSpecification("UNSEEN_STRING", powerUnitProxy));
}

void DieTotalCoverageSourceTableProperty::addColumns(int from, int to)
{
    // A negative start counts as 0: from -2 to 3 adds three columns, not five. An empty range adds
    // none, but the rows below are still filled up to the column count.
    from = std::max(from, 0);
    if (from < to)
        appendValueColumns(static_cast<std::size_t>(to - from));
    // Each row gets the cells it lacks, so that a from other than the
    // column count cannot leave rows longer or shorter than the columns.
    const auto& columns = getColumns();
    for (TableRow* row : rows)
        for (std::size_t c = row->size(); c < columns.size(); ++c)
            if (Property* cell = columns[c]->createCell()) {
                row->push_back(cell);
                if (auto* value = dynamic_cast<NumericValue<double>*>(cell))
                    value->setValue(0.0);
            }
    markEdited();
}

void DieTotalCoverageSourceTableProperty::removeColumns(int, int count)
{
    // A negative count keeps nothing. With 5 columns and a count of 2, two specifications are made
    // anew and each full row loses its last three cells.
    const std::size_t keep = static_cast<std::size_t>(std::max(count, 0));
    if (keep < getColumns().size()) {
        // Every column of the grid is alike, so the kept ones are made anew.
        deleteAllColumns();
        appendValueColumns(keep);
    }
    for (TableRow* row : rows)
        while (row->size() > keep) {
            // The cell is deleted before pop_back drops the row's pointer to it.
            delete row->back();
            row->pop_back();
        }
    markEdited();
}

void DieTotalCoverageSourceTableProperty::removeRows(int from, int to)
{
    to = std::max(to, 0);
    // Going downwards keeps the indexes still to be visited valid: from 5 to 2 removes rows 4, 3
    // and 2. Indexes past the last row are passed over.
    for (int i = from - 1; i >= to; --i)
        if (static_cast<std::uint64_t>(i) < rows.size())
            removeRow(static_cast<std::uint64_t>(i));
    markEdited();
}

void DieTotalCoverageSourceTableProperty::addRows(int from, int to)
{
    // Only the difference counts, not the position: from 2 to 5 appends three rows at the end,
    // whatever the table holds.
    for (int i = from; i < to; ++i)
        appendRowAtEnd();
    markEdited();
}

} // namespace qardata
