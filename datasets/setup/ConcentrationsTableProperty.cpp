#include "datasets/setup/ConcentrationsTableProperty.h"

#include "model/attributes/CountedRef.h"
#include "model/attributes/PRJProperty.h"
#include "properties/AttachmentProperty.h"
#include "properties/StringProperty.h"
#include "properties/TableColumnSpecification.h"
#include "properties/Value.h"

namespace qardata {

namespace {
constexpr unsigned fluidKind = 1;
constexpr unsigned solved = 1;

const std::vector<unsigned>& columnWidths()
{
    static const std::vector<unsigned> widths = {120, 240, 50};
    return widths;
}

// The row of a record that has one.
std::uint64_t rowOf(const CountedRef& record) { return record.getNumber() - 1; }
} // namespace

ConcentrationsTableProperty::ConcentrationsTableProperty(unsigned id_, AttributeNotifierInterface* notifier_)
    : TableProperty("concentrationsTable", id_), notifier(notifier_)
{
    setOptionA(false);
    setMaximumRowCount(maximumRows);
}

ConcentrationsTableProperty::~ConcentrationsTableProperty() = default;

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

void ConcentrationsTableProperty::addColumns()
{
    addColumn(new TableColumnSpecification("concentrationName", TableColumnSpecification::StringColumn));
    addColumn(new TableColumnSpecification("fluid", notifier, fluidKind));
    addColumn(new TableColumnSpecification("active", TableColumnSpecification::BoolColumn));
}

bool ConcentrationsTableProperty::hasRow(const CountedRef& record)
{
    return record.getNumber() >= 1 && record.getNumber() <= maximumRows;
}

std::uint64_t ConcentrationsTableProperty::ensureRowCount(const CountedRef& record)
{
    if (hasRow(record))
        while (getNumberOfRows() < record.getNumber())
            addRow();
    return getNumberOfRows();
}

bool ConcentrationsTableProperty::setConcentration(const CountedRef& record)
{
    if (!hasRow(record))
        return false;
    ensureRowCount(record);
    const std::uint64_t row = rowOf(record);
    StringProperty* name = getNameCell(row);
    Value<bool>* active = getActiveCell(row);
    AttachmentProperty* fluid = getFluidCell(row);
    if (!name || !active || !fluid)
        return false;
    std::string text;
    record.getConcentrationName(text);
    name->initialise(text);
    name->setFlag(true);
    active->initialise(record.getId() == solved);
    active->setFlag(false);
    fluid->initialiseAttachment(dynamic_cast<PRJProperty*>(record.get()), false);
    return true;
}

bool ConcentrationsTableProperty::applyConcentration(CountedRef& record, ConcentrationsTableProperty& previous)
{
    if (!hasRow(record))
        return false;
    const std::uint64_t row = rowOf(record);
    bool changed = false;
    bool nowActive = false;
    Value<bool>* active = getActiveCell(row);
    if (active && active->getModifiedValue(nowActive)) {
        previous.ensureRowCount(record);
        if (Value<bool>* former = previous.getActiveCell(row))
            former->setModifiedValue(record.getId() == solved);
        record.setId(nowActive ? solved : 0);
        changed = true;
    }
    PRJProperty* nowFluid = nullptr;
    AttachmentProperty* fluid = getFluidCell(row);
    if (fluid && fluid->getModifiedAttachment(nowFluid)) {
        previous.ensureRowCount(record);
        if (AttachmentProperty* former = previous.getFluidCell(row))
            former->setAttachment(dynamic_cast<PRJProperty*>(record.get()), false);
        record.reset(nowFluid);
        changed = true;
    }
    return changed;
}

void ConcentrationsTableProperty::updateRowStates()
{
    for (std::uint64_t row = 0; row < getNumberOfRows(); ++row)
        updateRowState(row);
}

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

Property* ConcentrationsTableProperty::cell(std::uint64_t row, unsigned column) const
{
    TableRow* cells = getRow(row);
    return cells && column < cells->size() ? (*cells)[column] : nullptr;
}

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
        const Value<bool>* active = table.getActiveCell(row);
        out << "\n    [" << row << "] " << name << " " << (active && active->getStoredValue() ? 1 : 0) << " "
            << fluid;
    }
    return out;
}

} // namespace qardata
