/*
 * Keeps a gravity record and the unit direction derived from it in step, and moves the settings
 * between the project and the gravity sheet. The constructors, setData and applyDataSet each
 * derive the direction again after the record changes, so getDirection needs no work of its own.
 * Filling a sheet copies the record out; applying one takes its edits into the record, then
 * reports the change. The dump prints the same state as text.
 */
#include "model/setup/PRJGravity.h"

#include <iomanip>
#include <cmath>
#include <ostream>
#include <type_traits>

#include "datasets/setup/GravityDataSet.h"
#include "model/geometry/ModelSetupDataChangeRecord.h"
#include "model/setup/RecordFields.h"
#include "model/setup/RecordInitialisers.h"
#include "properties/ModelSetupNotifier.h"

// The set-up sheets' observer receives the record's own plain form.
static_assert(std::is_same<ModelSetupNotifier::GravityRecord, PRJGravity::Record>::value, "gravity");

using namespace recordfields;

namespace {

// Indexed by the record's axis code, so the order is fixed: code 3 gives (0, -1, 0).
const CGVector axisDirections[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};

// Turns the sheet's member index 0 to 2 into the record's byte offset 8, 12 or 16.
constexpr std::size_t componentOffsets[] = {PRJGravity::DirectionX, PRJGravity::DirectionY, PRJGravity::DirectionZ};

}  // namespace

PRJGravity::PRJGravity() { updateDirection(); }

// The record is taken as it stands; unlike setData, this does not replace g by the standard value.
PRJGravity::PRJGravity(const Record& record) {
    record_ = record;
    updateDirection();
}

PRJGravity::~PRJGravity() = default;

PRJGravity::Record PRJGravity::defaultRecord() {
    Record record;
    initGravityRecord(record);
    return record;
}

void PRJGravity::setData(const Record& record) {
    record_ = record;
    if (record_.getInt32(GivenG) == 0) record_.setFloat(G, standardG);
    updateDirection();
}

void PRJGravity::updateDirection() {
    // Starting from the present direction means an axis code outside the table still leaves a
    // vector to work with.
    CGVector v = direction_;
    switch (record_.getInt32(Option)) {
        case 1: {
            const std::int32_t axis = record_.getInt32(Axis);
            if (axis >= 0 && axis < 6) v = axisDirections[axis];
            break;
        }
        case 2:
            // The vector may have another length than 1, as it is normalised below: (0, -3, 4)
            // becomes (0, -0.6, 0.8).
            v = {record_.getFloat(DirectionX), record_.getFloat(DirectionY), record_.getFloat(DirectionZ)};
            break;
        // Option 0 lands here too, so a direction exists even while gravity is off.
        default: v = {0.0, -1.0, 0.0}; break;
    }
    // Components that are not numbers give no direction at all, rather
    // than one that poisons every later computation.
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) v = {};
    direction_ = v.normalised();
}

void PRJGravity::initialiseDataSet(qardata::DataSet* dataSet) {
    auto* sheet = dynamic_cast<qardata::GravityDataSet*>(dataSet);
    if (!sheet) return;
    initialiseCoded(sheet->gravityType, record_, Option);
    initialiseCoded(sheet->gravityDirection, record_, Axis);
    for (unsigned i = 0; i < 3; ++i)
        if (qardata::NumericValue<double>* c = sheet->direction.getMember(i))
            initialiseFloat(*c, record_, componentOffsets[i]);
    sheet->value.modelInitialiseValue(record_.getInt32(GivenG) == 1 ? 1 : 0);
    initialiseFloat(sheet->gravityG, record_, G);
    initialiseIndex(sheet->accelerationUnit, record_, AccelerationUnit);
    sheet->updateEnabledStates();
}

void PRJGravity::applyDataSet(qardata::DataSet* newData, qardata::DataSet* oldData,
                              qardata::ModelSetupDataChangeRecord* change) {
    auto* n = dynamic_cast<qardata::GravityDataSet*>(newData);
    auto* o = dynamic_cast<qardata::GravityDataSet*>(oldData);
    if (!n || !o) return;
    bool any = applyCoded(n->gravityType, o->gravityType, record_, Option);
    // The call stands left of the ||, so it runs even when an earlier property has changed; the
    // other way round, later edits would be skipped.
    any = applyCoded(n->gravityDirection, o->gravityDirection, record_, Axis) || any;
    for (unsigned i = 0; i < 3; ++i) {
        qardata::NumericValue<double>* edited = n->direction.getMember(i);
        qardata::NumericValue<double>* previous = o->direction.getMember(i);
        if (edited && previous) any = applyFloat(*edited, *previous, record_, componentOffsets[i]) || any;
    }
    int given = 0;
    if (n->value.modelGetModifiedValue(&given)) {
        // The old sheet must get the record's value before the next line overwrites it.
        o->value.modelSetValue(record_.getInt32(GivenG) == 1 ? 1 : 0);
        record_.setInt32(GivenG, given == 1 ? 1 : 0);
        any = true;
    }
    any = applyFloat(n->gravityG, o->gravityG, record_, G) || any;
    any = applyIndex(n->accelerationUnit, o->accelerationUnit, record_, AccelerationUnit) || any;
    if (!any) return;
    // Comes before the observer is told, so that anyone asking for the direction then gets the new
    // one.
    updateDirection();
    if (n->getContext()) n->getContext()->gravityChanged(record_);
    if (change) change->setGravityChanged();
}

std::ostream& PRJGravity::dump(std::ostream& out) const {
    out << std::scientific << std::setprecision(6);
    out << dumpRule << '\n';
    const std::int32_t option = record_.getInt32(Option);
    out << " Gravity option " << option << '\n';
    if (option == 1) out << " Input Gravity direction (normal) " << record_.getInt32(Axis) << '\n';
    if (option == 2)
        out << " Input Gravity direction (angled)(  " << record_.getFloat(DirectionX) << ","
            << record_.getFloat(DirectionY) << "," << record_.getFloat(DirectionZ) << ")" << '\n';
    // With gravity off neither g nor the direction is printed.
    if (option != 0) {
        out << " g value " << record_.getFloat(G) << '\n';
        direction_.print(out);
        out << '\n';
    }
    out << dumpRule << '\n';
    return out;
}
