#ifndef QARCORE_DATASETS_SETUP_CONCENTRATIONSTABLEPROPERTY_H
#define QARCORE_DATASETS_SETUP_CONCENTRATIONSTABLEPROPERTY_H

#include "properties/TableProperty.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

class AttributeNotifierInterface;
class CountedRef;

namespace qardata {

class AttachmentProperty;
class StringProperty;
template <typename T>
class Value;

// The model's species concentrations, one row each: the name, the fluid
// that carries the concentration and whether it is solved. Row r belongs to
// the concentration numbered r + 1; the model has fifteen, so the table
// never holds more than fifteen rows, and a record numbered 0 or above 15
// has no row here.
class ConcentrationsTableProperty : public TableProperty {
public:
    static constexpr std::uint64_t maximumRows = 15;
    enum Column : unsigned { NameColumn = 0, FluidColumn = 1, ActiveColumn = 2 };

    ConcentrationsTableProperty(unsigned id, AttributeNotifierInterface* notifier);
    ~ConcentrationsTableProperty() override;

    // The table and every cell.
    void resetState() override;
    bool isModified() const override;
    bool getColumnWidths(std::vector<unsigned>& widths) override;
    // Whatever the rows hold, what the owner flagged.
    bool hasContent() override;

    // Called once by the owner, right after construction.
    void addColumns();
    AttributeNotifierInterface* getAttributeNotifier() const { return notifier; }

    // Copies the record into its row, adding rows up to it. False, with
    // nothing changed, for a record that has no row.
    bool setConcentration(const CountedRef& record);
    // Writes the edited cells of the record's row back into it and gives
    // the previous table the record's former values. True when the record
    // changed; false, with nothing changed, for a record without a row.
    bool applyConcentration(CountedRef& record, ConcentrationsTableProperty& previous);
    // Flags rows without fluid and inactive, and rows with both.
    void updateRowStates();
    void updateRowState(std::uint64_t row);
    // Adds rows until the record's row exists; the row count. A record
    // without a row adds none.
    std::uint64_t ensureRowCount(const CountedRef& record);

    StringProperty* getNameCell(std::uint64_t row) const;
    AttachmentProperty* getFluidCell(std::uint64_t row) const;
    Value<bool>* getActiveCell(std::uint64_t row) const;

    // Whether the record has a row: numbered 1 to 15.
    static bool hasRow(const CountedRef& record);

private:
    Property* cell(std::uint64_t row, unsigned column) const;

    AttributeNotifierInterface* notifier;
};

// One line per row: index, name, active flag and fluid.
std::ostream& operator<<(std::ostream& out, const ConcentrationsTableProperty& table);

} // namespace qardata

#endif
