#include "model/setup/PRJModelData.h"

#include "model/entity/QARVisitor.h"

namespace {

constexpr RecordDefault modelDataDefaults[] = {
    intField(4, 1),        floatField(40, 50.0f), intField(48, 1),  floatField(52, 7600.0f),
    floatField(60, 1.0f),  floatField(72, 8.0f),  floatField(76, 1.0f), intField(92, 1),
    intField(112, 1),      intField(140, 1),
};

// The unit fields and the display-unit entry each one follows.
constexpr struct {
    std::size_t offset;
    std::size_t unitEntry;
} modelDataUnitFields[] = {{44, 0}, {56, 64}, {64, 64}};

bool unitsSetUp = false;

}  // namespace

namespace qarcore::testing {
void resetModelDataUnitSetup() { unitsSetUp = false; }
}  // namespace qarcore::testing

PRJModelData::~PRJModelData() = default;

void PRJModelData::accept(QARVisitor& visitor) {
    visitor.visit(this);
    // The concentrations are plain entries here, without a visit of their
    // own; whole-model walks still see the section closed.
    visitor.endVisit(this);
}

PRJModelData::Record PRJModelData::defaultRecord() { return defaultRecord(nullptr); }

PRJModelData::Record PRJModelData::defaultRecord(const std::int32_t* displayUnits) {
    Record record = makeDefaultRecord<recordSize>(modelDataDefaults);
    for (const auto& field : modelDataUnitFields)
        record.setInt32(field.offset, displayUnits ? displayUnits[field.unitEntry] : 0);
    return record;
}

void PRJModelData::getEntries(std::vector<ConcentrationEntry>& entries) const { entries = entries_; }

void PRJModelData::setupUnits(const std::int32_t* displayUnits) {
    if (unitsSetUp) return;
    unitsSetUp = true;
    for (const auto& field : modelDataUnitFields)
        record_.setInt32(field.offset, displayUnits ? displayUnits[field.unitEntry] : 0);
}
