/*
 * Fills new rows of the source table with a name, zero numbers and their lower bound, and frees
 * the cells of removed ones. Both ways of appending let the base class make the row, fill it
 * through initialiseCells and then select the current row. They differ in the name: appendRow
 * searches for a free one, while appendNamedRow takes what it is given.
 */
#include "datasets/die/DieDiscreteSourceTableProperty.h"

#include "properties/NumericValue.h"
#include "properties/StringProperty.h"

#include <unordered_set>
#include <utility>

namespace qardata {

namespace {
const char* const kDefaultName = "DiscreteSource";
} // namespace

DieDiscreteSourceTableProperty::DieDiscreteSourceTableProperty(std::string name_, unsigned id_)
    : TableProperty(std::move(name_), id_) {}

DieDiscreteSourceTableProperty::~DieDiscreteSourceTableProperty() { deleteAllRows(); }

const std::string& DieDiscreteSourceTableProperty::namePattern()
{
    static const std::string pattern = "[\\w\\W]{1,32}";
    return pattern;
}

bool DieDiscreteSourceTableProperty::getColumnWidths(std::vector<unsigned>& widths)
{
    widths = {220, 100, 100, 100, 100, 100, 30, 30};
    return true;
}

bool DieDiscreteSourceTableProperty::hasFeatureA() { return true; }

TableRow* DieDiscreteSourceTableProperty::appendRow(std::uint64_t index)
{
    TableRow* row = TableProperty::appendRow(index);
    initialiseNewRow(row);
    selectCurrentRow();
    return row;
}

// makeUniqueName walks the whole table, so calling it for each imported row would make the work
// grow with the square of the row count.
TableRow* DieDiscreteSourceTableProperty::appendNamedRow(const std::string& name)
{
    TableRow* row = TableProperty::appendRow(rows.size());
    initialiseCells(row, name);
    selectCurrentRow();
    return row;
}

void DieDiscreteSourceTableProperty::selectCurrentRow()
{
    const std::uint64_t current = getCurrentRowIndex();
    // The selection is an int while the index has 64 bits, so a larger index is capped: 3000000000
    // becomes 2147483647 instead of wrapping to a negative number.
    setSelectedRow(current > static_cast<std::uint64_t>(INT32_MAX) ? INT32_MAX : static_cast<int>(current));
}

void DieDiscreteSourceTableProperty::initialiseNewRow(TableRow* row)
{
    if (row)
        initialiseCells(row, makeUniqueName());
}

void DieDiscreteSourceTableProperty::initialiseCells(TableRow* row, const std::string& name_)
{
    if (!row)
        return;
    if (row->size() > NameCell) {
        if (auto* name = dynamic_cast<StringProperty*>((*row)[NameCell])) {
            name->setValidationPattern(namePattern());
            name->setValue(name_);
        }
    }
    for (std::size_t c = XStartCell; c < CellCount && c < row->size(); ++c) {
        if (auto* cell = dynamic_cast<NumericValue<double>*>((*row)[c])) {
            cell->setValue(0.0);
            cell->setMinimum(0.0, NumericLimits<double>::Inclusive, "");
        }
    }
}

void DieDiscreteSourceTableProperty::removeRow(std::uint64_t index)
{
    // The cells go first, while the index still leads to this row.
    if (TableRow* row = getRow(index))
        deleteRowCells(row);
    TableProperty::removeRow(index);
}

std::string DieDiscreteSourceTableProperty::makeUniqueName() const
{
    std::unordered_set<std::string> names;
    names.reserve(rows.size());
    for (const TableRow* row : rows)
        if (row && row->size() > NameCell)
            if (auto* name = dynamic_cast<const StringProperty*>((*row)[NameCell]))
                names.insert(name->getStoredValue());
    // With three rows, one of them named DiscreteSource3, the first candidate is taken and
    // DiscreteSource4 is returned. The search ends because the set holds at most one name per row.
    for (std::uint64_t n = rows.size();; ++n) {
        std::string candidate = kDefaultName + std::to_string(n);
        if (names.count(candidate) == 0)
            return candidate;
    }
}

} // namespace qardata
