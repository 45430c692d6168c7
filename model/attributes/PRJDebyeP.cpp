/*
 * Moves a fixed set of floats and words between an object and a flat record through one table,
 * which loading, saving and comparing all share. Construction and the copy both end by setting the
 * electromagnetic status, because the record has no status word to supply it.
 */
#include "model/attributes/PRJDebyeP.h"

#include "model/entity/ProductFeature.h"

using attributefields::Compare;
using attributefields::Field;
using attributefields::Width;

// The entries run without a gap from byte 56 to 84 + 4 = 88, the record size. The unit words are
// carried but left out of the comparison.
const Field<PRJDebyeP> PRJDebyeP::fields[] = {
    {56, Width::F32, Compare::Exact, QAR_FIELD(PRJDebyeP, first)},
    {60, Width::U32, Compare::None, QAR_FIELD(PRJDebyeP, firstUnit)},
    {64, Width::F32, Compare::Exact, QAR_FIELD(PRJDebyeP, second)},
    {68, Width::U32, Compare::None, QAR_FIELD(PRJDebyeP, secondUnit)},
    {72, Width::F32, Compare::Exact, QAR_FIELD(PRJDebyeP, third)},
    {76, Width::F32, Compare::Exact, QAR_FIELD(PRJDebyeP, fourth)},
    {80, Width::F32, Compare::Exact, QAR_FIELD(PRJDebyeP, fifth)},
    {84, Width::U32, Compare::Exact, QAR_FIELD(PRJDebyeP, word)},
};

PRJDebyeP::PRJDebyeP(const Record& record) : PRJRecordAttribute(record) {
    attributefields::readFields(*this, fields, record);
    setStatus(ProductFeature::EM);
}

PRJDebyeP::PRJDebyeP(const PRJDebyeP& other)
    : PRJRecordAttribute(other),
      first(other.first),
      firstUnit(other.firstUnit),
      second(other.second),
      secondUnit(other.secondUnit),
      third(other.third),
      fourth(other.fourth),
      fifth(other.fifth),
      word(other.word) {
    setStatus(ProductFeature::EM);
}

PRJDebyeP::~PRJDebyeP() = default;

// The name is taken here as well. The buffer is one byte longer than the field and zeroed, so a
// name filling the whole field still ends in a null.
bool PRJDebyeP::setFromRecord(const Record& record) {
    attributefields::readFields(*this, fields, record);
    char name[ReferenceIdentity::nameSize + 1] = {};
    std::memcpy(name, record.data() + nameOffset, ReferenceIdentity::nameSize);
    setName(name);
    return true;
}

// The frame goes first, so the table's write at byte 56 is the one that stays.
PRJDebyeP::Record& PRJDebyeP::getRecord(Record& record) const {
    writeFrame(record);
    attributefields::writeFields(*this, fields, record);
    return record;
}

bool PRJDebyeP::equals(const PRJDebyeP& other) const {
    return this == &other || attributefields::equalFields(*this, other, fields);
}
