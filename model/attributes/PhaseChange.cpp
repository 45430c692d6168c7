/*
 * Converts a material's melting data to and from its record and compares two of them, all three
 * driven by one field table, so a member added to that table is read, written and, if marked so,
 * compared.
 */
#include "model/attributes/PhaseChange.h"

#include <cmath>

#include "model/attributes/AttributeFields.h"

using attributefields::Compare;
using attributefields::Field;
using attributefields::Width;

namespace {
// Each entry starts with its byte offset in the record. Doubles sit on multiples of eight, and the
// last one, at 48, ends exactly at recordSize.
const Field<PhaseChange> phaseChangeFields[] = {
    {0, Width::Flag, Compare::Exact, QAR_FIELD(PhaseChange, enabled)},
    {8, Width::F64, Compare::Exact, QAR_FIELD(PhaseChange, liquidSpecificHeat)},
    {16, Width::U32, Compare::None, QAR_FIELD(PhaseChange, latentHeatUnit)},
    {24, Width::F64, Compare::Exact, QAR_FIELD(PhaseChange, latentHeat)},
    {32, Width::F64, Compare::Exact, QAR_FIELD(PhaseChange, meltTemperature)},
    {40, Width::U32, Compare::None, QAR_FIELD(PhaseChange, meltTemperatureBandUnit)},
    {48, Width::F64, Compare::Exact, QAR_FIELD(PhaseChange, meltTemperatureBand)},
};
}  // namespace

void PhaseChange::fromRecord(const unsigned char* record) {
    attributefields::readFields(*this, phaseChangeFields, record, recordSize);
    // A melting temperature of 300 with a stored band of 0 therefore spans 299.5 to 300.5 instead
    // of collapsing to one point.
    if (meltTemperatureBand == 0.0 || std::isnan(meltTemperatureBand)) meltTemperatureBand = 1.0;
}

void PhaseChange::toRecord(unsigned char* record) const {
    attributefields::writeFields(*this, phaseChangeFields, record, recordSize);
}

bool PhaseChange::operator==(const PhaseChange& other) const {
    return attributefields::equalFields(*this, other, phaseChangeFields);
}
