/*
 * Moves concentration records into table rows and edited cells back into records. A record
 * numbered n owns row n - 1, and rows are added on demand. Filling a row sets its name, active and
 * fluid cells; applying takes only modified cells and leaves the record's former values in a
 * second table, which can then serve to restore them.
 */
#include "datasets/setup/ConcentrationsTableProperty.h"

#include "model/attributes/CountedRef.h"
#include "model/attributes/PRJProperty.h"
#include "properties/AttachmentProperty.h"
#include "properties/StringProperty.h"
#include "properties/Value.h"

#include <string>

// The concentrations table's exchange with the concentration records, whose
// rows it keeps by the records' numbers and whose fluid attributes its
// cells hold: defined with the attributes, whose classes it reads.

namespace qardata {

namespace {
constexpr unsigned solved = 1;

// The row of a record that has one.
std::uint64_t rowOf(const CountedRef& record) { return record.getNumber() - 1; }
} // namespace

bool ConcentrationsTableProperty::hasRow(const CountedRef& record)
{
    // Number 0 must be refused here, since subtracting 1 from it in rowOf would wrap around.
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
    // A missing cell stops the fill before any cell is written, though rows added above remain.
    if (!name || !active || !fluid)
        return false;
    std::string text;
    record.getConcentrationName(text);
    name->initialise(text);
    name->setFlag(true);
    active->initialise(record.getId() == solved);
    active->setFlag(false);
    // The cast gives null when the record holds no fluid or one that is not a PRJProperty.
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
        // The former state must be stored before setId below overwrites it in the record.
        if (Value<bool>* former = previous.getActiveCell(row))
            former->setModifiedValue(record.getId() == solved);
        record.setId(nowActive ? solved : 0);
        changed = true;
    }
    PRJProperty* nowFluid = nullptr;
    AttachmentProperty* fluid = getFluidCell(row);
    if (fluid && fluid->getModifiedAttachment(nowFluid)) {
        previous.ensureRowCount(record);
        // The old fluid is likewise handed over before reset, which may release the record's hold
        // on it.
        if (AttachmentProperty* former = previous.getFluidCell(row))
            former->setAttachment(dynamic_cast<PRJProperty*>(record.get()), false);
        record.reset(nowFluid);
        changed = true;
    }
    return changed;
}

} // namespace qardata
