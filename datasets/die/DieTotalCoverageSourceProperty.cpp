/*
 * Moves a die's coverage powers between flat row-after-row vectors, the table's cells and CSV
 * text. setValues rebuilds the grid from stored values and ends in the set state, while
 * importFromCSV rebuilds it from a file and marks it edited; getModifiedValues hands values back
 * only in the edited state. An import checks the whole text into a separate buffer before the
 * counts or the grid change, so a refused file costs nothing. The power unit and the two counts
 * come from the dependent properties, whose order of insertion matters.
 */
#include "datasets/die/DieTotalCoverageSourceProperty.h"

#include "datasets/die/DieDataSet.h"
#include "datasets/die/DieNumberText.h"
#include "properties/NumericValue.h"
#include "properties/PropertyInternals.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace qardata {

namespace {

// Null stands for a missing row, a column past the row's end or a cell of another type, so callers
// can walk ragged rows with one test.
NumericValue<double>* cellAt(const TableRow* row, std::size_t at)
{
    return row && at < row->size() ? dynamic_cast<NumericValue<double>*>((*row)[at]) : nullptr;
}

// A null count or one that is not an int is left alone. The cast cannot overflow for an import,
// since readNumbers has already refused more than INT_MAX rows or columns.
void setCount(Property* count, std::size_t n)
{
    if (auto* value = dynamic_cast<Value<int>*>(count))
        value->setValue(static_cast<int>(n));
}

} // namespace

DieTotalCoverageSourceProperty::DieTotalCoverageSourceProperty(std::string name_, unsigned id_)
    : DieTotalCoverageSourceTableProperty(std::move(name_), id_)
{
    setOptionA(false);
    setOptionB(true);
}

DieTotalCoverageSourceProperty::~DieTotalCoverageSourceProperty() { clearTable(); }

Property* DieTotalCoverageSourceProperty::clone() const { return nullptr; }

bool DieTotalCoverageSourceProperty::merge(Property& other) { return detail::mergeAvailability(*this, other); }

void DieTotalCoverageSourceProperty::notifyOwner()
{
    if (owner)
        owner->notifyOwner();
}

bool DieTotalCoverageSourceProperty::getModifiedValues(std::vector<double>& values) const
{
    if (state != StateEdited)
        return false;
    const std::size_t columns = getNumberOfColumns();
    // Starting from zeros keeps a value for cells that cellAt cannot give. With 2 rows of 3
    // columns the vector has 6 entries, and row 1, column 2 lands at 1 * 3 + 2 = 5.
    values.assign(rows.size() * columns, 0.0);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < columns; ++c)
            if (const NumericValue<double>* cell = cellAt(rows[r], c))
                values[r * columns + c] = cell->getStoredValue();
    return true;
}

void DieTotalCoverageSourceProperty::setValues(const std::vector<double>& values, int nx, int ny)
{
    // Columns and rows are appended below, so the old grid has to go first.
    clearTable();
    const std::uint64_t columns = nx > 0 ? static_cast<std::uint64_t>(nx) : 0;
    const std::uint64_t rowCount = ny > 0 ? static_cast<std::uint64_t>(ny) : 0;
    // Computed wide: counts whose product wraps 32 bits must not pass for
    // the number of values.
    // A grid needs both counts: rows of no cells describe nothing.
    const bool matches = columns > 0 && rowCount > 0 && columns * rowCount == values.size();
    // Matching columns need no cap, as there are never more of them than values. Otherwise the
    // count is unchecked input: nx = 2000000 with no values gives 100000 empty columns and no
    // rows.
    addValueColumns(matches ? columns : std::min<std::uint64_t>(columns, maxEmptyColumns));
    if (matches) {
        auto cursor = values.cbegin();
        for (std::uint64_t r = 0; r < rowCount; ++r)
            fillRowValues(cursor, columns, addRow());
    }
    setStateSet();
}

void DieTotalCoverageSourceProperty::fillRowValues(std::vector<double>::const_iterator& cursor, std::size_t n,
                                                   TableRow* row)
{
    // A row of another width is skipped before the cursor is read, so no value is taken for it.
    if (!row || row->size() != n)
        return;
    for (Property* cell : *row) {
        if (auto* value = dynamic_cast<NumericValue<double>*>(cell)) {
            value->initialise(*cursor);
            value->setMinimum(0.0, NumericLimits<double>::Inclusive, "");
        }
        // The cursor moves even past a cell that is not a double, which keeps the later values in
        // their own columns.
        ++cursor;
    }
}

void DieTotalCoverageSourceProperty::scaleValues(double factor)
{
    for (TableRow* row : rows)
        for (Property* cell : *row)
            if (auto* value = dynamic_cast<NumericValue<double>*>(cell))
                value->setModifiedValue(value->getStoredValue() * factor);
}

// Parses the text into numbers without touching the grid; badRow receives the zero-based index of
// the first row that fails. The first row sets the width, so text rows of 3, 2 and 5 cells give 3,
// 2 and 3 numbers, and the surplus cells of the last are not even parsed.
bool DieTotalCoverageSourceProperty::readNumbers(std::vector<std::vector<double>>& numbers,
                                                 std::size_t& badRow) const
{
    const DieSourceImport::TextRows& text = import.getSourceRows();
    // The counts are ints.
    if (text.size() > static_cast<std::size_t>(INT_MAX) || (!text.empty() && text.front().size() > INT_MAX)) {
        badRow = 0;
        return false;
    }
    const std::size_t nx = text.empty() ? 0 : text.front().size();
    numbers.assign(text.size(), {});
    for (std::size_t r = 0; r < text.size(); ++r) {
        // A shorter row is read only as far as its own cells go.
        const std::size_t n = std::min(nx, text[r].size());
        numbers[r].resize(n);
        for (std::size_t c = 0; c < n; ++c)
            if (!readNumberText(text[r][c], numbers[r][c]) || !isStorableNumber(numbers[r][c], getPowerUnitProxy(), false)) {
                badRow = r;
                return false;
            }
    }
    return true;
}

bool DieTotalCoverageSourceProperty::importFromCSV(const std::string& fileName)
{
    std::vector<std::vector<double>> numbers;
    // A false result returns before the counts and the grid are touched, which is what keeps both
    // unchanged on failure.
    if (!import.start(owner, fileName, [&](std::size_t& badRow) { return readNumbers(numbers, badRow); }))
        return false;
    const DieSourceImport::TextRows& text = import.getSourceRows();
    const std::size_t nx = text.front().size();
    setCount(getNumberInX(), nx);
    setCount(getNumberInY(), text.size());
    clearTable();
    addValueColumns(nx);
    for (const std::vector<double>& values : numbers) {
        TableRow* row = appendRowAtEnd();
        // A short text row fills only its leading cells; the rest keep what the new row gave them.
        for (std::size_t c = 0; c < values.size(); ++c)
            if (NumericValue<double>* cell = cellAt(row, c))
                cell->setValue(values[c]);
    }
    // Without the edited state getModifiedValues would return false and the imported grid would
    // not be handed back.
    markEdited();
    import.finish();
    return true;
}

} // namespace qardata
