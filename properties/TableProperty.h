#ifndef QARCORE_PROPERTIES_TABLEPROPERTY_H
#define QARCORE_PROPERTIES_TABLEPROPERTY_H

#include "properties/Property.h"

#include <cstdint>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace qardata {

class TableColumnSpecification;

// The cells of one row, in column order. A column whose type has no cell
// class adds nothing to a row, so the cells after it sit one position
// earlier than their columns.
using TableRow = std::vector<Property*>;

enum TableEditKind : unsigned { NoEdit = 0, RowAdded = 1, RowRemoved = 2, RowChanged = 3 };

struct TableEditRecord {
    std::uint64_t rowIndex;
    unsigned kind;
};

// An editable table whose cells are ordinary properties. The model fills
// it (rows and their cells, then setStateSet); the host appends, removes
// and changes rows, each of which becomes the current edit; the apply side
// reads the current edit and walks queued edits with getNextEdit.
class TableProperty : public Property {
public:
    TableProperty(std::string name, unsigned id);
    TableProperty(const TableProperty&) = delete;
    TableProperty& operator=(const TableProperty&) = delete;
    // Releases columns, rows with their cells, and rows the host removed.
    ~TableProperty() override;

    Property* clone() const override;
    // Merges cell by cell only when mergeable and both tables have the same
    // columns and rows; otherwise the tables differ.
    bool merge(Property& other) override;

    virtual bool getColumnWidths(std::vector<unsigned>& widths);
    virtual bool hasFeatureA();
    virtual void deleteRowCells(TableRow* row);
    // Appends a row at the end and makes it the current edit, reported at
    // the asked index clamped to the former row count: a derived table that
    // places its new row itself puts it where the host asked.
    virtual TableRow* appendRow(std::uint64_t index);
    virtual TableRow* appendRowAtEnd();
    // Takes the row out and makes it the current edit; the table keeps it
    // alive, cells included, until deleteAllRows or its destruction.
    virtual void removeRow(std::uint64_t index);
    virtual void markRowChanged(std::uint64_t index);
    virtual bool isRowAccepted(std::uint64_t index);
    virtual bool hasContent();
    virtual bool hasFeatureB();
    virtual bool hasFeatureC();
    virtual void setSelectedRows(const std::set<int>& rows);
    virtual std::set<int>& getSelectedRows();
    virtual bool hasEnabledValue();
    virtual void initialiseRow(TableRow* row);
    virtual bool hasSameRowCount(const TableProperty& other);

    // Columns; the table owns every column it is given.
    void addColumn(TableColumnSpecification* column);
    // Replaces the column at the index; past the columns the caller keeps
    // the column it passed.
    bool setColumn(std::uint64_t index, TableColumnSpecification* column);
    const std::vector<TableColumnSpecification*>& getColumns() const { return columns; }
    void deleteAllColumns();

    // Rows, model side: no edit is recorded.
    TableRow* addRow();
    // Null, with nothing inserted, for an index past the rows.
    TableRow* insertRow(std::uint64_t index);
    // Takes ownership of the row, also of one the host removed earlier.
    // False, with the row left to the caller, for an index past the rows or
    // a row that already stands in the table.
    bool insertExistingRow(TableRow* row, std::uint64_t index);
    TableRow* getRow(std::uint64_t index) const;
    std::uint64_t getNumberOfRows() const { return rows.size(); }
    void deleteRow(std::uint64_t index);
    // Releases every row, those the host removed included. A derived table
    // whose cells are not its own calls it from its destructor.
    void deleteAllRows();
    void setMaximumRowCount(std::uint64_t count) { maximumRowCount = count; }
    std::uint64_t getMaximumRowCount() const { return maximumRowCount; }
    void setStateSet() { state = StateSet; }
    // Every cell holds a value; false for an index past the rows.
    bool isRowComplete(std::uint64_t index) const;

    // Edit tracking.
    bool getCurrentEdit(TableRow*& row, std::uint64_t& index, unsigned& kind) const;
    bool getNextEdit(TableRow*& row, std::uint64_t& index, unsigned& kind, bool& more);
    void recordRowEdit(std::uint64_t index, bool added);
    void recordRowAdded(std::uint64_t index);
    void recordRowRemoved(std::uint64_t index);
    void recordRowChanged(std::uint64_t index);
    void removeEditRecord(std::uint64_t index);
    bool hasMultipleEdits() const;
    std::size_t getQueuedEditCount() const { return edits.size(); }
    TableRow* getCurrentRow() const { return currentRow; }
    std::uint64_t getCurrentRowIndex() const { return currentRowIndex; }

    // Selection for the host; never adjusted by row operations.
    int getSelectedRow() const;
    void setSelectedRow(int index);
    bool isRowSelected(int index) const { return selectedRows.count(index) != 0; }

    bool canAppendRow() const;
    bool isEmpty() const;
    bool isFirstRowAccepted() const;
    // The cell-by-cell merge alone, for tables of one shape.
    void mergeCells(TableProperty& other);

    void setOptionA(bool f) { optionA = f; }
    bool getOptionA() const { return optionA; }
    void setOptionB(bool f) { optionB = f; }
    void setOptionC(bool f) { optionC = f; }
    bool getOptionC() const { return optionC; }
    void setOptionD(bool f) { optionD = f; }
    bool isOptionDOff() const { return !optionD; }
    void setMergeable(bool f) { mergeable = f; }
    bool isMergeable() const { return mergeable; }
    void setOptionE(bool f) { optionE = f; }

protected:
    std::vector<TableRow*> rows;

private:
    void makeCurrent(unsigned kind, std::uint64_t index);
    void queueFront(std::uint64_t index, unsigned kind);
    // Keeps queued row indices on their rows when a row leaves the table.
    void forgetRowIndex(std::uint64_t index);
    void shiftQueuedIndices(std::uint64_t from, bool up);
    void releaseRow(TableRow* row);
    void placeRow(TableRow* row, std::uint64_t index);
    bool sameShape(const TableProperty& other) const;

    std::vector<TableColumnSpecification*> columns;
    std::uint64_t maximumRowCount = 100000;
    bool optionB = false;
    unsigned currentEditKind = NoEdit;
    TableRow* currentRow = nullptr;
    std::uint64_t currentRowIndex = 0;
    std::list<TableEditRecord> edits;
    bool optionA = true;
    bool optionD = false;
    bool mergeable = false;
    bool optionE = false;
    bool optionC = false;
    std::set<int> selectedRows;
    // Rows the host removed: still read through the current edit.
    std::vector<std::unique_ptr<TableRow>> removedRows;
};

} // namespace qardata

#endif
