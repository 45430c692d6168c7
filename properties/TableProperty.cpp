/*
 * Holds a table of property cells, builds and frees its rows and columns, and tracks the last edit
 * and the edits still waiting. Model-side calls change rows without making an edit, host-side
 * calls make one current, and the record calls can also queue it for getNextEdit to walk. The
 * queue stores row indices, not pointers, so inserting or taking out a single row has to shift
 * them. Rows, columns and cells are raw pointers the table deletes; a row the host removed stays
 * alive in a list of its own, because the current edit may still point at it.
 */
#include "properties/TableProperty.h"

#include "properties/TableColumnSpecification.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

namespace qardata {

namespace {
constexpr unsigned kTableType = 10;
} // namespace

TableProperty::TableProperty(std::string name_, unsigned id_)
    : Property(std::move(name_), kTableType, id_) {}

TableProperty::~TableProperty() {
    for (TableColumnSpecification* column : columns)
        delete column;
    // A derived table's own deleteRowCells no longer applies here.
    for (TableRow* row : rows)
        releaseRow(row);
    // The unique_ptr frees only the row's vector, not the cells it points at, so the cells go
    // first.
    for (auto& row : removedRows)
        TableProperty::deleteRowCells(row.get());
}

void TableProperty::releaseRow(TableRow* row) {
    TableProperty::deleteRowCells(row);
    delete row;
}

// Callers must expect null. A memberwise copy would leave two tables deleting the same rows.
Property* TableProperty::clone() const { return nullptr; }

// Compares column types by position and the cell count of each row; columns that differ only in
// heading or unit count as equal.
bool TableProperty::sameShape(const TableProperty& other) const {
    if (columns.size() != other.columns.size())
        return false;
    for (std::size_t c = 0; c < columns.size(); ++c)
        if (columns[c]->getColumnType() != other.columns[c]->getColumnType())
            return false;
    if (rows.size() != other.rows.size())
        return false;
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (rows[r]->size() != other.rows[r]->size())
            return false;
    return true;
}

// The first failing test decides: a table that is not mergeable becomes invalid, an invalid other
// table does the same to this one, a disabled one disables it, and only a difference in kind,
// value or shape sets StateDiffer. A table that is itself invalid, unset or disabled returns false
// unchanged.
bool TableProperty::merge(Property& other) {
    if (!mergeable) {
        setValid(false);
        return false;
    }
    if (!valid || !hasValue() || enabledState == Disabled)
        return false;
    if (!other.isValid()) {
        setValid(false);
        return false;
    }
    if (!other.isEnabled()) {
        setEnabled(false);
        return false;
    }
    // Cells merge only with the cells of a table of the same columns; a
    // table of other columns, or another kind of property, differs.
    auto* that = dynamic_cast<TableProperty*>(&other);
    bool result = that != nullptr && that->hasValue() && hasSameRowCount(*that) && sameShape(*that);
    if (result) {
        // Cells merged before a bad_cast keep what their merge did; only the table's result turns
        // into a difference.
        try {
            mergeCells(*that);
        } catch (const std::bad_cast&) {
            result = false;
        }
    }
    if (!result)
        state = StateDiffer;
    return result;
}

// What each cell's merge returns is dropped, so the table's merge can succeed although single
// cells reported a difference.
void TableProperty::mergeCells(TableProperty& other) {
    for (std::size_t r = 0; r < rows.size() && r < other.rows.size(); ++r) {
        TableRow& mine = *rows[r];
        TableRow& theirs = *other.rows[r];
        for (std::size_t c = 0; c < mine.size() && c < theirs.size(); ++c)
            if (mine[c] != nullptr && theirs[c] != nullptr)
                mine[c]->merge(*theirs[c]);
    }
}

bool TableProperty::getColumnWidths(std::vector<unsigned>&) { return false; }

bool TableProperty::hasFeatureA() { return false; }

void TableProperty::deleteRowCells(TableRow* row) {
    if (row == nullptr)
        return;
    for (Property* cell : *row)
        delete cell;
    row->clear();
}

// Leaves currentRow to the caller, which knows whether the row still stands in the table.
void TableProperty::makeCurrent(unsigned kind, std::uint64_t index) {
    state = StateEdited;
    currentEditKind = kind;
    currentRowIndex = index;
}

TableRow* TableProperty::appendRow(std::uint64_t index) {
    // Taken before the new row joins. With three rows, asking for 1 reports 1 although the row is
    // stored at 3, and asking for 9 reports 3.
    const std::uint64_t reported = std::min<std::uint64_t>(index, rows.size());
    auto row = std::make_unique<TableRow>();
    initialiseRow(row.get());
    rows.push_back(row.release());
    makeCurrent(RowAdded, reported);
    currentRow = rows.back();
    return currentRow;
}

TableRow* TableProperty::appendRowAtEnd() { return appendRow(rows.size()); }

// Ownership moves to removedRows because getCurrentEdit still hands the row out. With rows A, B, C
// and queued indices 0, 1, 2, removing 1 drops that record and turns 2 into 1, the new place of C.
void TableProperty::removeRow(std::uint64_t index) {
    if (index >= rows.size())
        return;
    TableRow* row = rows[index];
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(index));
    removedRows.emplace_back(row);
    forgetRowIndex(index);
    makeCurrent(RowRemoved, index);
    currentRow = row;
}

void TableProperty::markRowChanged(std::uint64_t index) {
    makeCurrent(RowChanged, index);
    if (index < rows.size())
        currentRow = rows[index];
}

// optionE refuses before anything else is looked at; without optionB any first row passes, and
// with it row 0 must exist and be complete.
bool TableProperty::isFirstRowAccepted() const {
    if (optionE)
        return false;
    if (!optionB)
        return true;
    return isRowComplete(0);
}

bool TableProperty::isRowAccepted(std::uint64_t index) {
    return index != 0 || isFirstRowAccepted();
}

// A lone row counts only when complete, unless optionB is set, while two rows count even with
// unset cells.
bool TableProperty::hasContent() {
    if (flag)
        return true;
    if (!optionA || rows.empty())
        return false;
    if (optionB || rows.size() > 1)
        return true;
    return isRowComplete(0);
}

bool TableProperty::hasFeatureB() { return false; }

bool TableProperty::hasFeatureC() { return false; }

void TableProperty::setSelectedRows(const std::set<int>& selection) { selectedRows = selection; }

std::set<int>& TableProperty::getSelectedRows() { return selectedRows; }

bool TableProperty::hasEnabledValue() { return hasValue() && valid && enabledState != Disabled; }

void TableProperty::initialiseRow(TableRow* row) {
    if (row == nullptr)
        return;
    for (const TableColumnSpecification* column : columns)
        if (Property* cell = column->createCell())
            row->push_back(cell);
}

bool TableProperty::hasSameRowCount(const TableProperty& other) {
    return rows.size() == other.rows.size();
}

// Rows already built get no cell for the new column, so columns belong in the table before its
// rows.
void TableProperty::addColumn(TableColumnSpecification* column) {
    if (column != nullptr)
        columns.push_back(column);
}

bool TableProperty::setColumn(std::uint64_t index, TableColumnSpecification* column) {
    if (index >= columns.size() || column == nullptr)
        return false;
    delete columns[index];
    columns[index] = column;
    return true;
}

void TableProperty::deleteAllColumns() {
    for (TableColumnSpecification* column : columns)
        delete column;
    columns.clear();
}

TableRow* TableProperty::addRow() { return insertRow(rows.size()); }

TableRow* TableProperty::insertRow(std::uint64_t index) {
    if (index > rows.size())
        return nullptr;
    auto row = std::make_unique<TableRow>();
    initialiseRow(row.get());
    TableRow* added = row.release();
    placeRow(added, index);
    return added;
}

bool TableProperty::insertExistingRow(TableRow* row, std::uint64_t index) {
    if (row == nullptr || index > rows.size())
        return false;
    // A row standing twice would be deleted twice when the rows are released.
    if (std::find(rows.begin(), rows.end(), row) != rows.end())
        return false;
    // A row the host removed comes back: the table now owns it through
    // its rows alone.
    auto removed = std::find_if(removedRows.begin(), removedRows.end(),
                                [&](const std::unique_ptr<TableRow>& r) { return r.get() == row; });
    if (removed != removedRows.end()) {
        // Must come before the erase, or the unique_ptr would delete the row that is about to be
        // placed again.
        removed->release();
        removedRows.erase(removed);
    }
    placeRow(row, index);
    return true;
}

void TableProperty::placeRow(TableRow* row, std::uint64_t index) {
    rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(index), row);
    // A row placed at the end has nothing behind it, so no record moves. Inserting at 1 turns
    // queued indices 0, 1, 2 into 0, 2, 3.
    if (index + 1 < rows.size())
        shiftQueuedIndices(index, true);
}

TableRow* TableProperty::getRow(std::uint64_t index) const {
    return index < rows.size() ? rows[index] : nullptr;
}

void TableProperty::deleteRow(std::uint64_t index) {
    if (index >= rows.size())
        return;
    TableRow* row = rows[index];
    // Unlike removeRow, this frees the row, so the current edit must let go of it first.
    if (currentRow == row)
        currentRow = nullptr;
    deleteRowCells(row);
    delete row;
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(index));
    forgetRowIndex(index);
}

void TableProperty::deleteAllRows() {
    for (TableRow* row : rows) {
        if (currentRow == row)
            currentRow = nullptr;
        deleteRowCells(row);
        delete row;
    }
    rows.clear();
    // Rows the host removed are rows of this table too; by a refill their
    // edits have been consumed.
    for (auto& row : removedRows) {
        // removeRow makes the row it takes out current, so this list needs the same test as the
        // rows above.
        if (currentRow == row.get())
            currentRow = nullptr;
        deleteRowCells(row.get());
    }
    removedRows.clear();
}

// Null cells are skipped, and a row without cells counts as complete.
bool TableProperty::isRowComplete(std::uint64_t index) const {
    if (index >= rows.size())
        return false;
    for (const Property* cell : *rows[index])
        if (cell != nullptr && !cell->hasValue())
            return false;
    return true;
}

bool TableProperty::getCurrentEdit(TableRow*& row, std::uint64_t& index, unsigned& kind) const {
    if (state != StateEdited)
        return false;
    row = currentRow;
    index = currentRowIndex;
    kind = currentEditKind;
    return true;
}

// Hands out the current edit, drops its record and makes the front record current for the next
// call. After recordRowChanged for 2 and then 5, the queue is 2, 5 and 5 is current: the first
// call gives 5 with more true, the second gives 2 with more false. Stop there, since a further
// call hands out the last edit again.
bool TableProperty::getNextEdit(TableRow*& row, std::uint64_t& index, unsigned& kind,
                                bool& more) {
    more = false;
    if (state != StateEdited)
        return false;
    row = currentRow;
    index = currentRowIndex;
    kind = currentEditKind;
    if (edits.empty())
        return true;
    // The edit just handed out is normally the front record. A record
    // stands for the row at its index, so it is the handed-out edit only
    // while that row is the current one: after the host took a row out,
    // the row that moved up into its index keeps its own queued edit.
    const bool currentInTable = getRow(index) == currentRow;
    auto handed = currentInTable ? std::find_if(edits.begin(), edits.end(),
                                                [&](const TableEditRecord& r) {
                                                    return r.rowIndex == index;
                                                })
                                 : edits.end();
    if (handed != edits.end()) {
        edits.erase(handed);
        if (edits.empty())
            return true;
    }
    const TableEditRecord& next = edits.front();
    currentEditKind = next.kind;
    currentRowIndex = next.rowIndex;
    currentRow = getRow(next.rowIndex);
    more = true;
    return true;
}

void TableProperty::queueFront(std::uint64_t index, unsigned kind) {
    edits.push_front(TableEditRecord{index, kind});
}

// The index picks the kind: with three rows, index 3 means RowRemoved and queues nothing, as no
// row stands there for a record to name.
void TableProperty::recordRowEdit(std::uint64_t index, bool added) {
    state = StateEdited;
    currentRowIndex = index;
    if (index >= rows.size()) {
        currentEditKind = RowRemoved;
        return;
    }
    currentRow = rows[index];
    currentEditKind = added ? RowAdded : RowChanged;
    queueFront(index, currentEditKind);
}

void TableProperty::recordRowAdded(std::uint64_t index) {
    if (index >= rows.size())
        return;
    makeCurrent(RowAdded, index);
    currentRow = rows[index];
    queueFront(index, RowAdded);
}

// Only notes the removal: the row stays in the table, so its index must still be valid here.
void TableProperty::recordRowRemoved(std::uint64_t index) {
    if (index >= rows.size())
        return;
    makeCurrent(RowRemoved, index);
    currentRow = rows[index];
    queueFront(index, RowRemoved);
}

// Goes to the back, unlike the other record calls, which is why getNextEdit searches for the
// handed-out record. Changing one row twice queues two records.
void TableProperty::recordRowChanged(std::uint64_t index) {
    if (index >= rows.size())
        return;
    makeCurrent(RowChanged, index);
    currentRow = rows[index];
    edits.push_back(TableEditRecord{index, RowChanged});
}

void TableProperty::removeEditRecord(std::uint64_t index) {
    auto found = std::find_if(edits.begin(), edits.end(),
                              [&](const TableEditRecord& r) { return r.rowIndex == index; });
    if (found != edits.end())
        edits.erase(found);
}

bool TableProperty::hasMultipleEdits() const { return edits.size() > 1; }

void TableProperty::forgetRowIndex(std::uint64_t index) {
    // Records of the row that left the table have no row to hand out; the
    // rows after it moved up by one.
    edits.remove_if([&](const TableEditRecord& r) { return r.rowIndex == index; });
    shiftQueuedIndices(index, false);
}

// Insertion includes from, because the row that stood there moved back; removal excludes it,
// because its records are already dropped.
void TableProperty::shiftQueuedIndices(std::uint64_t from, bool up) {
    for (TableEditRecord& r : edits) {
        if (up && r.rowIndex >= from)
            ++r.rowIndex;
        else if (!up && r.rowIndex > from)
            --r.rowIndex;
    }
}

// The set is ordered, so with 7 and 2 selected this gives 2.
int TableProperty::getSelectedRow() const {
    return selectedRows.empty() ? -1 : *selectedRows.begin();
}

void TableProperty::setSelectedRow(int index) {
    selectedRows.clear();
    if (index != -1)
        selectedRows.insert(index);
}

// The limit comes first and holds even with optionB; otherwise a new row may follow only a
// complete last row.
bool TableProperty::canAppendRow() const {
    if (rows.size() >= maximumRowCount)
        return false;
    if (optionB || rows.empty())
        return true;
    return isRowComplete(rows.size() - 1);
}

// Looks at the rows alone, so flag and optionA, which hasContent reads, play no part.
bool TableProperty::isEmpty() const {
    if (rows.empty())
        return true;
    if (optionB || rows.size() > 1)
        return false;
    return !isRowComplete(0);
}

} // namespace qardata
