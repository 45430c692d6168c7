// The exchange between a grid constraint and its property sheet. The
// sheet edits the stored record in place, field by field.
#include "model/attributes/PRJGridConstraintP.h"

#include "datasets/attribute/GridConstraintDataSet.h"
#include "datasets/attribute/GridConstraintInflationData.h"
#include "model/attributes/AttributeFields.h"
#include "model/objects/DataChangeRecord.h"

namespace {

// A length or percentage field of the record against a double property.
bool applyReal(qardata::NumericValue<double>& edited, qardata::NumericValue<double>& previous,
               RecordBuffer<156>& record, std::size_t offset) {
    double v = 0.0;
    // An untouched property leaves both the record and the previous sheet as they were, and the
    // false result tells the caller that nothing was written.
    if (!edited.getModifiedValue(v)) return false;
    // The replaced value has to be read before the write below, or the previous sheet would
    // receive the new number instead of the old one.
    previous.setModifiedValue(record.getFloat(offset));
    record.setFloat(offset, attributefields::narrow(v));
    return true;
}

// Works like applyReal for a signed 32-bit count, which needs no narrowing. No range is checked
// here, so a zero or negative count is stored as given.
bool applyCount(qardata::NumericValue<int>& edited, qardata::NumericValue<int>& previous, RecordBuffer<156>& record,
                std::size_t offset) {
    int v = 0;
    if (!edited.getModifiedValue(v)) return false;
    previous.setModifiedValue(record.getInt32(offset));
    record.setInt32(offset, v);
    return true;
}

// Mesh mode 2 is the maximum size, which the choice shows as true.
bool applyMeshMode(qardata::GridSpecEnum& edited, qardata::GridSpecEnum& previous, RecordBuffer<156>& record,
                   std::size_t offset) {
    bool maximumSize = false;
    if (!edited.modelGetModifiedValue(&maximumSize)) return false;
    previous.modelSetValue(record.getUInt32(offset) == 2);
    // Just the codes 1 and 2 are ever written, although any code other than 2 reads as false. A
    // record that holds 0 therefore becomes 1 once the choice is edited to false.
    record.setUInt32(offset, maximumSize ? 2 : 1);
    return true;
}

// The block argument is the byte offset at which a side starts, and each field is found by adding
// its own offset. The percentage of the high side is read at 88 + 12 = 100, and the maximum size
// of the low side at 120 + 20 = 140.
void fillSide(qardata::GridConstraintInflationData& side, const RecordBuffer<156>& record, std::size_t block) {
    side.getInflationKind().modelInitialiseValue(record.getUInt32(block + PRJGridConstraintP::inflationType) == 1);
    side.getPercentage().initialise(record.getFloat(block + PRJGridConstraintP::inflationPercentage));
    side.getSize().initialise(record.getFloat(block + PRJGridConstraintP::inflationSize));
    side.getMeshDefinition().modelInitialiseValue(record.getUInt32(block + PRJGridConstraintP::inflationMeshMode) ==
                                                 2);
    side.getMinimumNumber().initialise(record.getInt32(block + PRJGridConstraintP::inflationMinimumNumber));
    side.getMaximumSize().initialise(record.getFloat(block + PRJGridConstraintP::inflationMaximumSize));
}

// Applies the edits of one side to its 32-byte block and reports whether at least one field was
// written. The sheets n and o must describe the same side as the block, since replaced values go
// from the block into o.
bool applySide(qardata::GridConstraintInflationData& n, qardata::GridConstraintInflationData& o,
               RecordBuffer<156>& record, std::size_t block) {
    bool applied = false;
    bool size = false;
    if (n.getInflationKind().modelGetModifiedValue(&size)) {
        o.getInflationKind().modelSetValue(record.getUInt32(block + PRJGridConstraintP::inflationType) == 1);
        // Only the type code changes here. The size and the percentage have separate fields, so
        // switching between them keeps the number of the kind that is no longer selected.
        record.setUInt32(block + PRJGridConstraintP::inflationType, size ? 1 : 0);
        applied = true;
    }
    // The |= operator evaluates its right side even when applied is already true. A
    // short-circuiting || would skip the remaining fields after the first edited one.
    applied |= applyReal(n.getSize(), o.getSize(), record, block + PRJGridConstraintP::inflationSize);
    applied |= applyReal(n.getPercentage(), o.getPercentage(), record, block + PRJGridConstraintP::inflationPercentage);
    applied |= applyMeshMode(n.getMeshDefinition(), o.getMeshDefinition(), record,
                             block + PRJGridConstraintP::inflationMeshMode);
    applied |= applyCount(n.getMinimumNumber(), o.getMinimumNumber(), record,
                          block + PRJGridConstraintP::inflationMinimumNumber);
    applied |= applyReal(n.getMaximumSize(), o.getMaximumSize(), record,
                         block + PRJGridConstraintP::inflationMaximumSize);
    return applied;
}

}  // namespace

// Fills the sheet from the stored record. A data set of another type, or a null one, fails the
// cast and gets just the base class part.
void PRJGridConstraintP::getData(qardata::DataSet* dataSet) {
    if (auto* sheet = dynamic_cast<qardata::GridConstraintDataSet*>(dataSet)) {
        sheet->getMinimumSizeSwitch().initialise(word(minimumSizeOnOffset) != 0);
        sheet->getMinimumSize().initialise(real(minimumSizeOffset));
        sheet->getLengthUnit().initialise(word(lengthUnitOffset));
        sheet->getMinimumNumber().initialise(stored.getInt32(minimumNumberOffset));
        sheet->getMaximumSize().initialise(real(maximumSizeOffset));
        sheet->getMeshDefinition().modelInitialiseValue(word(meshModeOffset) == 2);
        fillSide(*sheet->getHighSide(), stored, highSideBlock);
        fillSide(*sheet->getLowSide(), stored, lowSideBlock);
    }
    PRJProperty::getData(dataSet);
}

// Writes the edited fields into the stored record and leaves the values they replace in oldData.
// Unedited fields keep their bytes.
void PRJGridConstraintP::setData(qardata::DataSet* newData, qardata::DataSet* oldData,
                                 qardata::DataChangeRecord* change) {
    auto* n = dynamic_cast<qardata::GridConstraintDataSet*>(newData);
    auto* o = dynamic_cast<qardata::GridConstraintDataSet*>(oldData);
    bool applied = false;
    // Both sheets are needed, because each write also saves the replaced value. If either cast
    // fails, no grid field is touched and only the base class call below runs.
    if (n && o) {
        bool on = false;
        if (n->getMinimumSizeSwitch().getModifiedValue(on)) {
            // Switching the minimum on below a maximum that it exceeds would
            // leave no valid cell size: halve the maximum into the minimum.
            limitMinimumSize(on);
            o->getMinimumSizeSwitch().setModifiedValue(word(minimumSizeOnOffset) != 0);
            stored.setUInt32(minimumSizeOnOffset, on ? 1 : 0);
            applied = true;
        }
        applied |= applyReal(n->getMinimumSize(), o->getMinimumSize(), stored, minimumSizeOffset);
        unsigned unit = 0;
        if (n->getLengthUnit().getModifiedValue(unit)) {
            o->getLengthUnit().setModifiedValue(word(lengthUnitOffset));
            // This replaces the unit code alone; the stored sizes are not converted to the new
            // unit.
            stored.setUInt32(lengthUnitOffset, unit);
            applied = true;
        }
        applied |= applyCount(n->getMinimumNumber(), o->getMinimumNumber(), stored, minimumNumberOffset);
        applied |= applyReal(n->getMaximumSize(), o->getMaximumSize(), stored, maximumSizeOffset);
        bool maximumSize = false;
        if (n->getMeshDefinition().modelGetModifiedValue(&maximumSize)) {
            // The maximum size has been handled above, so the limit works with a maximum entered
            // in the same edit. The mesh mode is stored afterwards, so the record still holds the
            // old mode during this call.
            limitMaximumSize(maximumSize);
            o->getMeshDefinition().modelSetValue(word(meshModeOffset) == 2);
            stored.setUInt32(meshModeOffset, maximumSize ? 2 : 1);
            applied = true;
        }
        applied |= applySide(*n->getHighSide(), *o->getHighSide(), stored, highSideBlock);
        applied |= applySide(*n->getLowSide(), *o->getLowSide(), stored, lowSideBlock);
    }
    PRJProperty::setData(newData, oldData, change);
    // The grid is reported as changed only for an edit of the fields above, on an attribute that
    // is in use, and when the caller passed a change record. An edit that only the base class
    // handles does not set applied.
    if (applied && getUseCount() != 0 && change) change->setGridChanged();
}
