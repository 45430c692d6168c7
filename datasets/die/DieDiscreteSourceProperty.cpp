/*
 * Moves source data between the table's cells and three other forms: the die's records, the
 * coordinate lists of its geometric check, and the text of a CSV file. setSources fills the table
 * from records and leaves it in the set state, while getSources gives records back only in the
 * edited state, which an import also enters. An import converts and checks its numbers before it
 * deletes a row, so a refused file leaves the table as it was. Both validateRows and importFromCSV
 * return false without an owning sheet.
 */
#include "datasets/die/DieDiscreteSourceProperty.h"

#include "datasets/die/DieDataSet.h"
#include "datasets/die/DieNumberText.h"
#include "properties/NumericValue.h"
#include "properties/PropertyInternals.h"
#include "properties/StringProperty.h"
#include "properties/TableColumnSpecification.h"

#include <cstring>
#include <utility>

namespace qardata {

namespace {

StringProperty* nameCell(const TableRow* row)
{
    using T = DieDiscreteSourceTableProperty;
    return row && row->size() > T::NameCell ? dynamic_cast<StringProperty*>((*row)[T::NameCell]) : nullptr;
}

NumericValue<double>* numberCell(const TableRow* row, std::size_t at)
{
    return row && at < row->size() ? dynamic_cast<NumericValue<double>*>((*row)[at]) : nullptr;
}

double storedNumber(const TableRow* row, std::size_t at)
{
    const NumericValue<double>* cell = numberCell(row, at);
    return cell ? cell->getStoredValue() : 0.0;
}

} // namespace

DieDiscreteSourceProperty::DieDiscreteSourceProperty(std::string name_, unsigned id_)
    : DieDiscreteSourceTableProperty(std::move(name_), id_)
{
    setOptionA(false);
    setOptionB(true);
    setOptionC(true);
}

DieDiscreteSourceProperty::~DieDiscreteSourceProperty() = default;

Property* DieDiscreteSourceProperty::clone() const { return nullptr; }

bool DieDiscreteSourceProperty::merge(Property& other) { return detail::mergeAvailability(*this, other); }

void DieDiscreteSourceProperty::notifyOwner()
{
    if (owner)
        owner->notifyOwner();
}

void DieDiscreteSourceProperty::addColumns()
{
    // Columns are added in the order of the Cell enum, because the other methods address cells by
    // that index. Both unit proxies are read here, so they have to be set before this call.
    addColumn(new TableColumnSpecification("sourceName", TableColumnSpecification::StringColumn));
    for (const char* name : {"xStart", "xEnd", "yStart", "yEnd"})
        addColumn(new TableColumnSpecification(name, lengthUnitProxy));
    addColumn(new TableColumnSpecification("power", powerUnitProxy));
}

bool DieDiscreteSourceProperty::getSources(std::vector<DieDiscreteSourceRecord>& records) const
{
    if (state != StateEdited)
        return false;
    copySources(records);
    return true;
}

void DieDiscreteSourceProperty::copySources(std::vector<DieDiscreteSourceRecord>& records) const
{
    records.resize(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const TableRow* row = rows[r];
        DieDiscreteSourceRecord& record = records[r];
        record.xStart = storedNumber(row, XStartCell);
        record.xEnd = storedNumber(row, XEndCell);
        record.yStart = storedNumber(row, YStartCell);
        record.yEnd = storedNumber(row, YEndCell);
        record.power = storedNumber(row, PowerCell);
        // Zeroing all 40 bytes first supplies the terminator, since at most 32 bytes of text are
        // copied. A 35-byte name loses its last three bytes.
        std::memset(record.name, 0, sizeof record.name);
        if (const StringProperty* name = nameCell(row)) {
            const std::string& text = name->getStoredValue();
            std::memcpy(record.name, text.data(), std::min(text.size(), DieDiscreteSourceRecord::maxNameLength));
        }
    }
}

void DieDiscreteSourceProperty::setSources(const std::vector<DieDiscreteSourceRecord>& records)
{
    deleteAllRows();
    rowFlags.clear();
    for (const DieDiscreteSourceRecord& record : records) {
        fillRow(record, addRow());
        rowFlags.push_back(0);
    }
    setStateSet();
}

void DieDiscreteSourceProperty::fillRow(const DieDiscreteSourceRecord& record, TableRow* row)
{
    if (StringProperty* name = nameCell(row))
        name->initialise(std::string(record.name, strnlen(record.name, DieDiscreteSourceRecord::nameSize)));
    // The order has to follow the Cell enum from XStartCell on: PowerCell is 5, so it takes
    // values[5 - 1], the power.
    const double values[] = {record.xStart, record.xEnd, record.yStart, record.yEnd, record.power};
    for (std::size_t c = XStartCell; c < CellCount; ++c)
        if (NumericValue<double>* cell = numberCell(row, c)) {
            cell->initialise(values[c - XStartCell]);
            cell->setMinimum(0.0, NumericLimits<double>::Inclusive, "");
        }
}

void DieDiscreteSourceProperty::getRectangles(std::vector<std::vector<double>>& rectangles) const
{
    rectangles.clear();
    rectangles.reserve(rows.size());
    for (const TableRow* row : rows)
        rectangles.push_back({storedNumber(row, XStartCell), storedNumber(row, XEndCell),
                              storedNumber(row, YStartCell), storedNumber(row, YEndCell)});
}

void DieDiscreteSourceProperty::scalePower(double factor)
{
    for (TableRow* row : rows)
        if (NumericValue<double>* cell = numberCell(row, PowerCell))
            cell->setModifiedValue(cell->getStoredValue() * factor);
}

bool DieDiscreteSourceProperty::validateRows()
{
    // Cleared first, so a table without an owner reports false; its row flags then stay as they
    // were.
    rowsValid = false;
    if (owner) {
        rowFlags.clear();
        rowsValid = owner->validateRows(rowFlags);
    }
    return rowsValid;
}

bool DieDiscreteSourceProperty::readNumbers(std::vector<std::vector<double>>& numbers, std::size_t& badRow) const
{
    const DieSourceImport::TextRows& text = import.getSourceRows();
    // Each row starts with five zeros, so a short row keeps 0 for the cells it lacks, and cells
    // after the sixth are ignored.
    numbers.assign(text.size(), std::vector<double>(CellCount - XStartCell, 0.0));
    for (std::size_t r = 0; r < text.size(); ++r) {
        for (std::size_t c = XStartCell; c < CellCount && c < text[r].size(); ++c) {
            // The number is typed in the shown unit, so it is tried with the proxy of its own
            // column: power for cell 5, length for cells 1 to 4.
            UnitProxy* unit = c == PowerCell ? powerUnitProxy : lengthUnitProxy;
            double value = 0.0;
            if (!readNumberText(text[r][c], value) || !isStorableNumber(value, unit, true)) {
                badRow = r;
                return false;
            }
            numbers[r][c - XStartCell] = value;
        }
    }
    return true;
}

bool DieDiscreteSourceProperty::importFromCSV(const std::string& fileName)
{
    std::vector<std::vector<double>> numbers;
    if (!import.start(owner, fileName, [&](std::size_t& badRow) { return readNumbers(numbers, badRow); }))
        return false;
    // This refers to rows held by the import, so finish, which empties them, has to wait until the
    // loop is done.
    const DieSourceImport::TextRows& text = import.getSourceRows();
    deleteAllRows();
    for (std::size_t r = 0; r < text.size(); ++r) {
        // The row's own name replaces the default at once, so the default
        // need not be searched for.
        TableRow* row = appendNamedRow(text[r].empty() ? std::string() : text[r][NameCell]);
        // setValue takes the number in the shown unit, as the trial in readNumbers did, whereas
        // fillRow uses initialise for the die's records.
        for (std::size_t c = XStartCell; c < CellCount; ++c)
            if (NumericValue<double>* cell = numberCell(row, c))
                cell->setValue(numbers[r][c - XStartCell]);
    }
    // The edited state is what lets getSources pass the imported rows on. A failed rectangle check
    // does not undo the import; its result stays in rowsValid and rowFlags.
    markEdited();
    validateRows();
    import.finish();
    return true;
}

} // namespace qardata
