/*
 * Keeps an occupancy level with its heat output and moves them between an exchange record, a
 * property sheet and a text dump. One field table drives reading, writing and comparing records,
 * so a new field entered there takes part in all three. The sheet works with whole levels while
 * the attribute stores a float, and wholeLevel bridges the two in getData and setData. The total
 * heat load is worked out from the current fields at each call, so no stored result has to be
 * updated after an edit.
 */
#include "model/attributes/PRJOccupancyP.h"

#include <climits>
#include <cmath>
#include <iomanip>
#include <ostream>

#include "datasets/attribute/OccupancyDataSet.h"
#include "model/attributes/SheetExchange.h"
#include "model/entity/ProductFeature.h"
#include "model/objects/DataChangeRecord.h"

using attributefields::Compare;
using attributefields::Field;
using attributefields::Width;

namespace {
constexpr std::uint32_t occupancyStatus = ProductFeature::Thermal | ProductFeature::HVAC;
// Heat output per occupant of the standard activities, by option.
constexpr float standardActivityPower[] = {0.0f, 80.0f, 100.0f, 120.0f};
}  // namespace

// The offsets start at 60, where the common frame ends, and four fields of four bytes fill the
// record up to byte 75. They must not overlap the frame, which getRecord writes separately.
const Field<PRJOccupancyP> PRJOccupancyP::fields[] = {
    {60, Width::F32, Compare::Nearly, QAR_FIELD(PRJOccupancyP, occupancyLevel)},
    {64, Width::U32, Compare::Exact, QAR_FIELD(PRJOccupancyP, activityOption)},
    {68, Width::F32, Compare::Nearly, QAR_FIELD(PRJOccupancyP, activityValue)},
    {72, Width::U32, Compare::None, QAR_FIELD(PRJOccupancyP, activityValueUnit)},
};

// The status comes from the constant, not from the record's status word. The copy constructor sets
// it the same way.
PRJOccupancyP::PRJOccupancyP(const Record& record) : PRJRecordAttribute(record) {
    attributefields::readFields(*this, fields, record);
    setStatus(occupancyStatus);
}

PRJOccupancyP::PRJOccupancyP(const PRJOccupancyP& other)
    : PRJRecordAttribute(other),
      occupancyLevel(other.occupancyLevel),
      activityOption(other.activityOption),
      activityValue(other.activityValue),
      activityValueUnit(other.activityValueUnit) {
    setStatus(occupancyStatus);
}

PRJOccupancyP::~PRJOccupancyP() = default;

// Rereads the four table fields only; serial, name, notes and status stay as they are.
void PRJOccupancyP::setFromRecord(const Record& record) { attributefields::readFields(*this, fields, record); }

PRJOccupancyP::Record& PRJOccupancyP::getRecord(Record& record) const {
    writeFrame(record);
    attributefields::writeFields(*this, fields, record);
    return record;
}

// The identity test makes an object equal to itself even if a field holds NaN. Serial and name are
// not in the table and so play no part.
bool PRJOccupancyP::equals(const PRJOccupancyP& other) const {
    return this == &other || attributefields::equalFields(*this, other, fields);
}

// Option 0 uses the entered value, options 1 to 3 the table. Five occupants at option 2 give 5 *
// 100 = 500. The bound of 4 is the table's length, so the two must grow together.
float PRJOccupancyP::getTotalHeatLoad() const {
    if (activityOption == 0) return occupancyLevel * activityValue;
    if (activityOption < 4) return occupancyLevel * standardActivityPower[activityOption];
    return 0.0f;
}

// NaN has to go first, since it fails both comparisons and would reach the cast, which is
// undefined for it. INT_MAX rounds up to 2147483648 as a float, so >= is needed to keep that value
// from the cast too.
int PRJOccupancyP::wholeLevel(float level) {
    if (std::isnan(level)) return 0;
    if (level >= static_cast<float>(INT_MAX)) return INT_MAX;
    if (level <= static_cast<float>(INT_MIN)) return INT_MIN;
    return static_cast<int>(level);
}

void PRJOccupancyP::getData(qardata::DataSet* dataSet) {
    if (auto* sheet = dynamic_cast<qardata::OccupancyDataSet*>(dataSet)) {
        // A stored 2.7 is shown as 2, and the field keeps 2.7 unless the level itself is edited.
        sheet->getOccupancyLevel().initialise(wholeLevel(occupancyLevel));
        sheet->getPowerUnit().initialise(activityValueUnit);
        sheet->getActivityLevelValue().initialise(activityValue);
        sheet->getActivityLevel().modelInitialiseValue(static_cast<int>(activityOption));
        sheet->updateEnabledStates();
    }
    PRJProperty::getData(dataSet);
}

void PRJOccupancyP::setData(qardata::DataSet* newData, qardata::DataSet* oldData,
                            qardata::DataChangeRecord* change) {
    auto* n = dynamic_cast<qardata::OccupancyDataSet*>(newData);
    auto* o = dynamic_cast<qardata::OccupancyDataSet*>(oldData);
    if (n && o) {
        bool power = false;
        int level = 0;
        if (n->getOccupancyLevel().getModifiedValue(level)) {
            // The old sheet gets the level in its displayed form: 2.7 edited to 5 leaves 2 there.
            o->getOccupancyLevel().setModifiedValue(wholeLevel(occupancyLevel));
            occupancyLevel = static_cast<float>(level);
            power = true;
        }
        // Left out of power on purpose of the flag: level, value and option count as a change of
        // power, the unit alone does not.
        sheetexchange::apply(n->getPowerUnit(), o->getPowerUnit(), activityValueUnit);
        power |= sheetexchange::apply(n->getActivityLevelValue(), o->getActivityLevelValue(), activityValue);
        int option = 0;
        if (n->getActivityLevel().modelGetModifiedValue(&option)) {
            o->getActivityLevel().modelSetValue(static_cast<int>(activityOption));
            activityOption = static_cast<std::uint32_t>(option);
            power = true;
        }
        if (power && change) change->setPowerChanged();
    }
    PRJProperty::setData(newData, oldData, change);
}

std::ostream& PRJOccupancyP::dump(std::ostream& out) {
    printHeader(out);
    out.precision(6);
    out.setf(std::ios::scientific, std::ios::floatfield);
    out << "    " << std::right << std::setw(20) << "fOccupancyLevel= " << occupancyLevel << '\n';
    out << "    " << "fActivityOption=" << activityOption << '\n';
    printValue(out, 1, "fActivityValue", activityValue, static_cast<int>(activityValueUnit));
    return printRule(out);
}
