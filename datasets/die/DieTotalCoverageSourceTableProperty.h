#ifndef QARCORE_DATASETS_DIE_DIETOTALCOVERAGESOURCETABLEPROPERTY_H
#define QARCORE_DATASETS_DIE_DIETOTALCOVERAGESOURCETABLEPROPERTY_H

#include "properties/TableProperty.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qardata {

class UnitProxy;

// The grid of a die's total-coverage sources: one row per cell row along
// the die's y direction, one column per cell along x, one power per cell
// (stored in watts, shown in the sheet's power unit). Helpers grow and
// shrink the grid; every structural change leaves the table edited.
class DieTotalCoverageSourceTableProperty : public TableProperty {
public:
    DieTotalCoverageSourceTableProperty(std::string name, unsigned id);
    ~DieTotalCoverageSourceTableProperty() override;

    // One width of 70 per column.
    bool getColumnWidths(std::vector<unsigned>& widths) override;
    // A new row's cells start at 0.
    TableRow* appendRow(std::uint64_t index) override;
    void removeRow(std::uint64_t index) override;
    bool hasContent() override;
    bool hasFeatureC() override;

    void setPowerUnitProxy(UnitProxy* proxy) { powerUnitProxy = proxy; }
    UnitProxy* getPowerUnitProxy() const { return powerUnitProxy; }
    // No columns and no rows; the state stays.
    void clearTable();
    void zeroRow(TableRow* row);
    // Columns from..to-1, and a zero cell in every row for each column it
    // lacks.
    void addColumns(int from, int to);
    // Keeps the first count columns and cells; the first value is unused.
    void removeColumns(int unused, int count);
    // Removes the rows from-1 down to to.
    void removeRows(int from, int to);
    // Appends to-from rows.
    void addRows(int from, int to);
    void markEdited() { state = StateEdited; }
    std::size_t getNumberOfColumns() const { return getColumns().size(); }

protected:
    // Appends n columns of powers shown through the power unit.
    void appendValueColumns(std::size_t n);

private:
    UnitProxy* powerUnitProxy = nullptr;
};

} // namespace qardata

#endif
