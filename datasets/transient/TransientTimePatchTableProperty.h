#ifndef QARCORE_DATASETS_TRANSIENT_TRANSIENTTIMEPATCHTABLEPROPERTY_H
#define QARCORE_DATASETS_TRANSIENT_TRANSIENTTIMEPATCHTABLEPROPERTY_H

#include "properties/TableProperty.h"

#include <cstdint>
#include <set>
#include <vector>

namespace qardata {

class TransientTimePatch;
class TransientTimePatchesDataSet;

// The time patches as a table of name, start and end. The cells are the
// patches' own properties, so a cell edit is an edit of the patch; every
// change of rows goes through the owning data set, which sorts its patches
// and rebuilds all rows afterwards. The row selection is mirrored in the
// patches' selection flags.
class TransientTimePatchTableProperty : public TableProperty {
public:
    explicit TransientTimePatchTableProperty(unsigned id);
    ~TransientTimePatchTableProperty() override;

    bool getColumnWidths(std::vector<unsigned>& widths) override;
    bool hasFeatureA() override;
    // The cells belong to the patch: only the pointers go.
    void deleteRowCells(TableRow* row) override;
    // Adds a patch after the last one, selected alone; the index is unused.
    TableRow* appendRow(std::uint64_t index) override;
    // Deletes the row's patch together with every selected patch.
    void removeRow(std::uint64_t index) override;
    void markRowChanged(std::uint64_t index) override;
    bool hasFeatureC() override;
    void setSelectedRows(const std::set<int>& rows) override;
    void initialiseRow(TableRow* row) override;

    void setOwner(TransientTimePatchesDataSet* o) { owner = o; }
    TransientTimePatchesDataSet* getOwner() const { return owner; }
    void createColumns();
    void addPatchRow(TransientTimePatch* patch);
    // Fills an existing, empty row; false (nothing changed) for a missing
    // row, a row that already holds cells or a null patch.
    bool setPatchRow(int rowIndex, TransientTimePatch* patch);
    // Null for a missing row or a column outside the row.
    Property* getCell(int rowIndex, int columnIndex) const;
    // The row's first, second or third cell; null for a null row or one
    // without that cell.
    static Property* getNameCell(const TableRow* row);
    static Property* getStartCell(const TableRow* row);
    static Property* getEndCell(const TableRow* row);
    void refreshPatch(int rowIndex);

private:
    TransientTimePatchesDataSet* owner = nullptr;
};

} // namespace qardata

#endif
