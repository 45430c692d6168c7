/*
 * Lays out a three-column table of name, fluid and active state, and gives typed access to its
 * cells. The typed getters go through cell and may return null, which callers have to test. Row
 * flags are derived from the fluid and active cells, so updateRowState has to run again after
 * either changes.
 */
#include "datasets/setup/ConcentrationsTableProperty.h"

#include "properties/AttachmentProperty.h"
#include "properties/StringProperty.h"
#include "properties/TableColumnSpecification.h"
#include "properties/Value.h"

namespace qardata {

namespace {
constexpr unsigned fluidKind = 1;

const std::vector<unsigned>& columnWidths()
{
    static const std::vector<unsigned> widths = {120, 240, 50};
    return widths;
}
} // namespace

ConcentrationsTableProperty::ConcentrationsTableProperty(unsigned id_, AttributeNotifierInterface* notifier_)
    : TableProperty("concentrationsTable", id_), notifier(notifier_)
{
    setOptionA(false);
    setMaximumRowCount(maximumRows);
}

ConcentrationsTableProperty::~ConcentrationsTableProperty() = default;

// Cells carry their own state, so resetting the table alone would leave theirs as it was; empty
// cell slots are skipped.
void ConcentrationsTableProperty::resetState()
{
    Property::resetState();
    for (TableRow* row : rows)
        for (Property* c : *row)
            if (c)
                c->resetState();
}

bool ConcentrationsTableProperty::isModified() const { return state == StateDifferEdited || state == StateEdited; }

bool ConcentrationsTableProperty::getColumnWidths(std::vector<unsigned>& widths)
{
    widths = columnWidths();
    return true;
}

bool ConcentrationsTableProperty::hasContent() { return getFlag(); }

// The order must match the Column enum, by which the cell getters index: fluid, added second, is
// FluidColumn 1. A second call would append three more columns.
void ConcentrationsTableProperty::addColumns()
{
    addColumn(new TableColumnSpecification("concentrationName", TableColumnSpecification::StringColumn));
    addColumn(new TableColumnSpecification("fluid", notifier, fluidKind));
    addColumn(new TableColumnSpecification("active", TableColumnSpecification::BoolColumn));
}

void ConcentrationsTableProperty::updateRowStates()
{
    for (std::uint64_t row = 0; row < getNumberOfRows(); ++row)
        updateRowState(row);
}

// Fluid and active together set the fluid cell's extra flag, neither of them sets the active
// cell's flag, and one without the other clears both flags. A row lacking either cell is left
// alone.
void ConcentrationsTableProperty::updateRowState(std::uint64_t row)
{
    AttachmentProperty* fluid = getFluidCell(row);
    Value<bool>* active = getActiveCell(row);
    if (!fluid || !active)
        return;
    const bool hasFluid = fluid->getAttachment() != nullptr;
    const bool isActive = active->getStoredValue();
    fluid->setExtraFlag(hasFluid && isActive);
    active->setFlag(!hasFluid && !isActive);
}

// The size check covers rows shorter than the column asked for, such as ActiveColumn 2 in a row of
// two cells.
Property* ConcentrationsTableProperty::cell(std::uint64_t row, unsigned column) const
{
    TableRow* cells = getRow(row);
    return cells && column < cells->size() ? (*cells)[column] : nullptr;
}

// The dynamic_cast turns a missing cell or one of another type into null, as in the two getters
// below.
StringProperty* ConcentrationsTableProperty::getNameCell(std::uint64_t row) const
{
    return dynamic_cast<StringProperty*>(cell(row, NameColumn));
}

AttachmentProperty* ConcentrationsTableProperty::getFluidCell(std::uint64_t row) const
{
    return dynamic_cast<AttachmentProperty*>(cell(row, FluidColumn));
}

Value<bool>* ConcentrationsTableProperty::getActiveCell(std::uint64_t row) const
{
    return dynamic_cast<Value<bool>*>(cell(row, ActiveColumn));
}

std::ostream& operator<<(std::ostream& out, const ConcentrationsTableProperty& table)
{
    out << "ConcentrationsTableProperty [" << table.getNumberOfRows() << "]";
    for (std::uint64_t row = 0; row < table.getNumberOfRows(); ++row) {
        std::string name;
        std::string fluid;
        unsigned occurrence = 0;
        if (StringProperty* cell = table.getNameCell(row))
            name = cell->getStoredValue();
        if (AttachmentProperty* cell = table.getFluidCell(row))
            cell->getDisplayString(fluid, occurrence);
        // A missing active cell prints as 0, the same as an inactive one; a missing name or fluid
        // cell prints as empty text.
        const Value<bool>* active = table.getActiveCell(row);
        out << "\n    [" << row << "] " << name << " " << (active && active->getStoredValue() ? 1 : 0) << " "
            << fluid;
    }
    return out;
}

} // namespace qardata
