/*
 * Carries five radiation values between an 80-byte record, the members, a radiation sheet and a
 * text dump. The field table drives reading, writing and comparing, while the sheet exchange names
 * each value by hand. Applying a sheet stores the edited values here and leaves the former ones in
 * the old sheet. The general attribute exchange of PRJProperty runs after the attribute's own
 * part, also when the sheet is of another class.
 */
#include "model/attributes/PRJRadiationP.h"

#include <iomanip>
#include <ostream>

#include "datasets/attribute/RadiationDataSet.h"
#include "model/attributes/SheetExchange.h"

using attributefields::Compare;
using attributefields::Field;
using attributefields::Width;

// The compare column decides equals: the type must match exactly and the two floats nearly. The
// units take no part, so two attributes that differ only in minimumAreaUnit are equal.
const Field<PRJRadiationP> PRJRadiationP::fields[] = {
    {60, Width::U32, Compare::Exact, QAR_FIELD(PRJRadiationP, radiationType)},
    {64, Width::F32, Compare::Nearly, QAR_FIELD(PRJRadiationP, subSurfaceTolerance)},
    {68, Width::U32, Compare::None, QAR_FIELD(PRJRadiationP, subSurfaceToleranceUnit)},
    {72, Width::F32, Compare::Nearly, QAR_FIELD(PRJRadiationP, minimumArea)},
    {76, Width::U32, Compare::None, QAR_FIELD(PRJRadiationP, minimumAreaUnit)},
};

PRJRadiationP::PRJRadiationP(const Record& record) : PRJRecordAttribute(record) {
    attributefields::readFields(*this, fields, record);
    setStatus(1);
}

PRJRadiationP::PRJRadiationP(const PRJRadiationP& other)
    : PRJRecordAttribute(other),
      radiationType(other.radiationType),
      subSurfaceTolerance(other.subSurfaceTolerance),
      subSurfaceToleranceUnit(other.subSurfaceToleranceUnit),
      minimumArea(other.minimumArea),
      minimumAreaUnit(other.minimumAreaUnit) {
    // A copy starts with status 1 whatever the status of its source, as one built from a record
    // does.
    setStatus(1);
}

PRJRadiationP::~PRJRadiationP() = default;

void PRJRadiationP::setFromRecord(const Record& record) { attributefields::readFields(*this, fields, record); }

PRJRadiationP::Record& PRJRadiationP::getRecord(Record& record) const {
    writeFrame(record);
    attributefields::writeFields(*this, fields, record);
    return record;
}

bool PRJRadiationP::equals(const PRJRadiationP& other) const {
    return this == &other || attributefields::equalFields(*this, other, fields);
}

void PRJRadiationP::getData(qardata::DataSet* dataSet) {
    if (auto* sheet = dynamic_cast<qardata::RadiationDataSet*>(dataSet)) {
        sheet->getRadiationType().modelInitialiseValue(static_cast<int>(radiationType));
        sheet->getLengthUnit().initialise(subSurfaceToleranceUnit);
        sheet->getTolerance().initialise(subSurfaceTolerance);
        sheet->getAreaUnit().initialise(minimumAreaUnit);
        sheet->getMinimumArea().initialise(minimumArea);
        // This comes after all five values are in the sheet, so the enabled states can follow from
        // them.
        sheet->updateEnabledStates();
    }
    PRJProperty::getData(dataSet);
}

void PRJRadiationP::setData(qardata::DataSet* newData, qardata::DataSet* oldData,
                            qardata::DataChangeRecord* change) {
    auto* n = dynamic_cast<qardata::RadiationDataSet*>(newData);
    auto* o = dynamic_cast<qardata::RadiationDataSet*>(oldData);
    if (n && o) {
        using sheetexchange::apply;
        unsigned type = 0;
        // The edit goes to a local first because the former type is still needed: with 1 stored
        // and 2 entered, the old sheet gets 1 and then the member becomes 2. Without an edit
        // neither changes.
        if (n->getRadiationType().modelGetModifiedValue(&type)) {
            o->getRadiationType().modelSetValue(static_cast<int>(radiationType));
            radiationType = type;
        }
        apply(n->getLengthUnit(), o->getLengthUnit(), subSurfaceToleranceUnit);
        apply(n->getTolerance(), o->getTolerance(), subSurfaceTolerance);
        apply(n->getAreaUnit(), o->getAreaUnit(), minimumAreaUnit);
        apply(n->getMinimumArea(), o->getMinimumArea(), minimumArea);
    }
    PRJProperty::setData(newData, oldData, change);
}

std::ostream& PRJRadiationP::dump(std::ostream& out) {
    printHeader(out);
    out.precision(6);
    // Under these settings a float of 0.5 prints as 5.000000e-01. They stay on the stream, as this
    // method does not restore them; the type below is an integer and prints plainly.
    out.setf(std::ios::scientific, std::ios::floatfield);
    out << "    " << std::right << std::setw(20) << "RadiationType = " << radiationType << '\n';
    printValue(out, 1, "SubSurfTol", subSurfaceTolerance, static_cast<int>(subSurfaceToleranceUnit));
    printValue(out, 1, "MinArea", minimumArea, static_cast<int>(minimumAreaUnit));
    return printRule(out);
}
