/*
 * Keeps the turbulence settings in one plain record and exchanges them with the turbulence sheet.
 * Filling a sheet reads the record; applying an edited sheet passes the old values to the former
 * sheet, stores the new ones and then reports the change. Edits are sorted into those that alter
 * the flow regime and those that only alter scales, units or the multiplier, and this decides who
 * is told.
 */
#include "model/setup/PRJTurbulence.h"

#include <ostream>
#include <type_traits>

#include "datasets/setup/TurbulenceDataSet.h"
#include "model/geometry/ModelSetupDataChangeRecord.h"
#include "model/setup/RecordFields.h"
#include "model/setup/RecordInitialisers.h"
#include "properties/ModelSetupNotifier.h"

// The set-up sheets' observer receives the record's own plain form.
static_assert(std::is_same<ModelSetupNotifier::TurbulenceRecord, PRJTurbulence::Record>::value, "turbulence");

using namespace recordfields;

namespace {

// The offsets are literals that must agree with the Field enum: 0 is Type, 4 VelocityScale, 12
// AlgebraicModel, 16 LengthScale and 28 Multiplier.
constexpr RecordDefault newTurbulence[] = {
    intField(0, 1),       floatField(4, 1.0f), intField(12, 1),
    floatField(16, 0.025f), floatField(28, 1.0f),
};

constexpr int kEpsilonModel = 3;

}  // namespace

// Starts from newRecord, not defaultRecord, so a default-constructed object is turbulent. The
// project's laminar record has to be passed to the other constructor.
PRJTurbulence::PRJTurbulence() { record_ = newRecord(); }

PRJTurbulence::PRJTurbulence(const Record& record) { record_ = record; }

PRJTurbulence::~PRJTurbulence() = default;

PRJTurbulence::Record PRJTurbulence::defaultRecord() {
    Record record;
    initTurbulenceRecord(record);
    return record;
}

PRJTurbulence::Record PRJTurbulence::newRecord() { return makeDefaultRecord<recordSize>(newTurbulence); }

// The model field alone does not decide, as a laminar record can still hold a model: type 0 with
// model 3 gives false, type 2 with model 3 gives true.
bool PRJTurbulence::isLvelKEpsilon() const {
    const std::int32_t type = record_.getInt32(Type);
    return (type == 1 || type == 2) && record_.getInt32(AlgebraicModel) == kEpsilonModel;
}

void PRJTurbulence::initialiseDataSet(qardata::DataSet* dataSet) {
    auto* sheet = dynamic_cast<qardata::TurbulenceDataSet*>(dataSet);
    if (!sheet) return;
    initialiseCoded(sheet->turbulenceType, record_, Type);
    initialiseCoded(sheet->turbulenceModel, record_, AlgebraicModel);
    initialiseFloat(sheet->length, record_, LengthScale);
    initialiseIndex(sheet->lengthUnit, record_, LengthUnit);
    initialiseFloat(sheet->velocity, record_, VelocityScale);
    initialiseIndex(sheet->velocityUnit, record_, VelocityUnit);
    initialiseFloat(sheet->multiplier, record_, Multiplier);
    // Every non-zero value shows as on, whereas initialiseFlag would accept only 1.
    sheet->keModelStratification.initialise(record_.getInt32(Stratification) != 0);
    // Comes last so that it finds the sheet completely filled.
    sheet->updateEnabledStates();
}

void PRJTurbulence::applyDataSet(qardata::DataSet* newData, qardata::DataSet* oldData,
                                 qardata::ModelSetupDataChangeRecord* change) {
    auto* n = dynamic_cast<qardata::TurbulenceDataSet*>(newData);
    auto* o = dynamic_cast<qardata::TurbulenceDataSet*>(oldData);
    if (!n || !o) return;
    // `regime` collects edits of type, model and stratification, `any` the remaining ones. As each
    // apply call stands left of ||, an earlier change cannot skip a later field.
    bool regime = applyCoded(n->turbulenceType, o->turbulenceType, record_, Type);
    regime = applyCoded(n->turbulenceModel, o->turbulenceModel, record_, AlgebraicModel) || regime;
    bool any = applyFloat(n->length, o->length, record_, LengthScale);
    any = applyFloat(n->velocity, o->velocity, record_, VelocityScale) || any;
    any = applyFloat(n->multiplier, o->multiplier, record_, Multiplier) || any;
    any = applyIndex(n->lengthUnit, o->lengthUnit, record_, LengthUnit) || any;
    any = applyIndex(n->velocityUnit, o->velocityUnit, record_, VelocityUnit) || any;
    bool stratified = false;
    if (n->keModelStratification.getModifiedValue(stratified)) {
        // The old state must be read before the next line overwrites it. Non-zero counts as on, as
        // in initialiseDataSet.
        o->keModelStratification.setModifiedValue(record_.getInt32(Stratification) != 0);
        record_.setInt32(Stratification, stratified ? 1 : 0);
        regime = true;
    }
    // Editing only the length scale leaves `regime` false: the change record stays unmarked, but
    // the observer is still called with the updated record.
    if (regime && change) change->setTurbulenceChanged();
    if ((regime || any) && n->getContext()) n->getContext()->turbulenceChanged(record_);
}

// Prints the stored numbers as they are: types and units appear as codes, and no scale is
// converted to its unit.
std::ostream& PRJTurbulence::dump(std::ostream& out) const {
    out << dumpRule << '\n' << " Turbulence " << '\n';
    out << "   Turbulence type       " << record_.getInt32(Type) << '\n';
    out << "   Velocity scale        " << static_cast<double>(record_.getFloat(VelocityScale)) << '\n';
    out << "   Velocity scale Unit   " << record_.getInt32(VelocityUnit) << '\n';
    out << "   Length scale          " << static_cast<double>(record_.getFloat(LengthScale)) << '\n';
    out << "   Length scale Unit     " << record_.getInt32(LengthUnit) << '\n';
    out << "   Algebraic model       " << record_.getInt32(AlgebraicModel) << '\n';
    out << "   Stratification On/Off " << record_.getInt32(Stratification) << '\n';
    out << "   Multiplier            " << static_cast<double>(record_.getFloat(Multiplier)) << '\n';
    out << dumpRule << '\n';
    return out;
}
