#ifndef QARCORE_DATASETS_DIE_DIEDISCRETESOURCETABLEPROPERTY_H
#define QARCORE_DATASETS_DIE_DIEDISCRETESOURCETABLEPROPERTY_H

#include "properties/TableProperty.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qardata {

// The table of a die's discrete sources: one row per named rectangle with
// its power. Rows the user adds get a unique default name, zero
// coordinates and power with a lower bound of 0, and a name pattern of 1
// to 32 characters; a removed row loses its cells at once.
//
// Rows are laid out as: 0 name (text), 1 x start, 2 x end, 3 y start,
// 4 y end (lengths), 5 power. A row short of a cell has that cell skipped.
class DieDiscreteSourceTableProperty : public TableProperty {
public:
    enum Cell : std::size_t { NameCell = 0, XStartCell, XEndCell, YStartCell, YEndCell, PowerCell, CellCount };

    DieDiscreteSourceTableProperty(std::string name, unsigned id);
    ~DieDiscreteSourceTableProperty() override;

    // The name column, the five number columns and two further widths.
    bool getColumnWidths(std::vector<unsigned>& widths) override;
    bool hasFeatureA() override;
    TableRow* appendRow(std::uint64_t index) override;
    void removeRow(std::uint64_t index) override;

    // The default name of the row appended last: "DiscreteSource" and the
    // smallest number, not below the row count, that no row's name carries.
    std::string makeUniqueName() const;
    // The defaults of a new row, without the selection.
    void initialiseNewRow(TableRow* row);
    // Edited, without an edit record.
    void markEdited() { state = StateEdited; }

    // The shared name pattern.
    static const std::string& namePattern();

protected:
    // appendRow at the end with the name given in place of the default
    // one, for rows whose name is known already (the import's).
    TableRow* appendNamedRow(const std::string& name);

private:
    void initialiseCells(TableRow* row, const std::string& name);
    void selectCurrentRow();
};

} // namespace qardata

#endif
