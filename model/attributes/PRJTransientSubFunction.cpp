/*
 * Keeps one time function's window, baseline, time origin, unit codes and kind code, and moves
 * them between three forms: the fixed-size record, the sheet section and the text dump. Both a
 * record constructor and setFromRecord go through readFields, and getRecord writes the same words
 * back, so the two must stay in step. The sheet methods hand over just the two baseline values and
 * the kind, through timefunctionsection. Identity rests on the serial held by the base class: the
 * operators compare it alone, while equals also compares contents.
 */
#include "model/attributes/PRJTransientSubFunction.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <iomanip>
#include <ostream>
#include <string>

#include "model/attributes/TimeFunctionSection.h"
#include "model/attributes/TransientRecordWords.h"
#include "model/entity/QARVisitor.h"
#include "core/NearlyEqual.h"

// Values are compared before the cast because converting a double outside the float range is
// undefined; 1e39 gives infinity. NaN fails both comparisons and goes through the cast as NaN.
float narrowToFloat(double value) {
    if (value > FLT_MAX) return INFINITY;
    if (value < -FLT_MAX) return -INFINITY;
    return static_cast<float>(value);
}

// The base class takes its part from the raw bytes first; readFields then fills the members
// declared here. It is not virtual, so calling it during construction is sound.
PRJTransientSubFunction::PRJTransientSubFunction(const Record& record) : PRJProperty(record.data()) {
    readFields(record);
}

namespace {

// The head of a record that holds only the identity.
PRJTransientSubFunction::Record identityRecord(const ReferenceIdentity& identity) {
    PRJTransientSubFunction::Record record;
    // The serial goes to the very start of the record and the name to the base's name offset, the
    // places from which the PRJProperty constructor is handed them.
    std::memcpy(record.data(), &identity.serial, sizeof identity.serial);
    std::memcpy(record.data() + PRJProperty::nameOffset, identity.name, ReferenceIdentity::nameSize);
    return record;
}

}  // namespace

// readFields is not called here, so the members keep their in-class zeros, and a kind code of 0 is
// the same number as Linear.
PRJTransientSubFunction::PRJTransientSubFunction(const ReferenceIdentity& identity)
    : PRJProperty(identityRecord(identity).data()) {}

PRJTransientSubFunction::PRJTransientSubFunction(const PRJTransientSubFunction& other) = default;

PRJTransientSubFunction::~PRJTransientSubFunction() = default;

std::uint32_t PRJTransientSubFunction::getType() const { return typeCode; }

void PRJTransientSubFunction::accept(QARVisitor& visitor) { visitor.visit(this); }

PRJTransientSubFunction* PRJTransientSubFunction::clone() const { return duplicate(); }

// The copy constructor carries the serial over, so the copy would compare equal to its source
// under operator== until renewSerial runs. This version builds the base class, so a derived kind
// has to override it to keep its own class; clone then follows, as it only forwards here.
PRJTransientSubFunction* PRJTransientSubFunction::duplicate() const {
    auto* copy = new PRJTransientSubFunction(*this);
    copy->renewSerial();
    return copy;
}

// The flags and precision stay set on the caller's stream after a dump, since nothing here
// restores them.
void PRJTransientSubFunction::setDumpFormat(std::ostream& out) { out << std::scientific << std::setprecision(6); }

std::ostream& PRJTransientSubFunction::dumpRule(std::ostream& out) { return printRule(out); }

void PRJTransientSubFunction::dumpValueAndUnit(std::ostream& out, const char* label, float value, std::int32_t unit) {
    printValue(out, 3, label, value, unit);
}

void PRJTransientSubFunction::dumpValue(std::ostream& out, const char* label, float value) {
    // Two more indents before the base's one.
    out << "        ";
    printLabelled(out, label, value);
}

std::ostream& PRJTransientSubFunction::dump(std::ostream& out) const {
    setDumpFormat(out);
    dumpRule(out);
    dumpValueAndUnit(out, "TStart", tStart_, tStartUnit_);
    dumpValueAndUnit(out, "TEnd", tEnd_, tEndUnit_);
    dumpValueAndUnit(out, "ZeroTime", zeroTime_, zeroTimeUnit_);
    dumpValue(out, "BaseLine", baseLine_);
    return dumpRule(out);
}

// The base ignores the time and yields 0; it still passes through clampValue, as the family's
// contract asks of each value.
float PRJTransientSubFunction::getValue(float) const { return clampValue(0.0f); }

// The fourteen words from offset 56 to the end are all assigned, so nothing the buffer held there
// before survives. A word added to the layout has to be written here and read in readFields.
PRJTransientSubFunction::Record& PRJTransientSubFunction::getRecord(Record& record) const {
    writeFrame(record);
    record.setUInt32(typeOffset, type_);
    record.setFloat(tStartOffset, tStart_);
    record.setInt32(tStartUnitOffset, tStartUnit_);
    record.setFloat(tEndOffset, tEnd_);
    record.setInt32(tEndUnitOffset, tEndUnit_);
    record.setFloat(baseLineOffset, baseLine_);
    // Offsets 80, 84, 88 and 92, like 104 and 108 below, hold no field of the base and are written
    // as zero rather than left to the buffer's old contents.
    for (std::size_t at = 80; at < 96; at += 4) record.setUInt32(at, 0);
    record.setFloat(zeroTimeOffset, zeroTime_);
    record.setInt32(zeroTimeUnitOffset, zeroTimeUnit_);
    record.setUInt32(104, 0);
    record.setUInt32(108, 0);
    return record;
}

void PRJTransientSubFunction::setFromRecord(const Record& record) {
    // One character more than the name field, leaving room for a terminator when a name fills the
    // field completely.
    char name[ReferenceIdentity::nameSize + 1];
    transientrecord::readName(record, name);
    setName(name);
    readFields(record);
}

void PRJTransientSubFunction::readFields(const Record& record) {
    tStart_ = record.getFloat(tStartOffset);
    tStartUnit_ = record.getInt32(tStartUnitOffset);
    tEnd_ = record.getFloat(tEndOffset);
    tEndUnit_ = record.getInt32(tEndUnitOffset);
    baseLine_ = record.getFloat(baseLineOffset);
    zeroTime_ = record.getFloat(zeroTimeOffset);
    zeroTimeUnit_ = record.getInt32(zeroTimeUnitOffset);
    // The code is kept as read, without a range check, so an unknown kind such as 9 returns
    // unchanged through getRecord; only initialiseType narrows it for display.
    type_ = record.getUInt32(typeOffset);
}

void PRJTransientSubFunction::fillDataSet(qardata::DataSet& section) const {
    timefunctionsection::initialiseType(section, type_);
    timefunctionsection::initialiseNumber(section, "baselineValue", baseLine_);
    timefunctionsection::initialiseNumber(section, "baselineTime", zeroTime_);
}

// Only the two baseline values can change here. An edited kind is not taken over, because type_ is
// set from a record alone, and the window is left as it is.
void PRJTransientSubFunction::applyDataSet(qardata::DataSet& newSection, qardata::DataSet& oldSection) {
    timefunctionsection::applyNumber(newSection, oldSection, "baselineValue", baseLine_);
    timefunctionsection::applyNumber(newSection, oldSection, "baselineTime", zeroTime_);
}

void PRJTransientSubFunction::storeInDataSet(qardata::DataSet& section) const {
    timefunctionsection::storeNumber(section, "baselineValue", baseLine_);
    timefunctionsection::storeNumber(section, "baselineTime", zeroTime_);
}

void PRJTransientSubFunction::getAttributeRecord(AttributeRecord& record) const {
    Record own;
    // getRecord is virtual, so a derived kind's own coefficients reach the attribute record
    // without overriding this method.
    getRecord(own);
    record.put(getType(), static_cast<std::uint32_t>(getStatus()), own);
}

// With a window from 10 to 20 the function is active for t above 10.0001 and up to 20.0002. Since
// both ends use the same factor, a function ending at 10 and the next one starting at 10 hand over
// at one point: at 10.00005 the first is still active and the second is not. A start of 0 gets no
// margin, so t = 0 is outside.
bool PRJTransientSubFunction::isActive(float t) const {
    const double time = t;
    return time > static_cast<double>(tStart_) * 1.00001 && time <= static_cast<double>(tEnd_) * 1.00001;
}

bool PRJTransientSubFunction::equals(const PRJTransientSubFunction& other) const {
    if (type_ != other.type_) return false;
    if (!nearlyEqual(tStart_, other.tStart_) || !nearlyEqual(tEnd_, other.tEnd_) ||
        !nearlyEqual(baseLine_, other.baseLine_) || !nearlyEqual(zeroTime_, other.zeroTime_))
        return false;
    return hasSameSerial(other);
}

bool PRJTransientSubFunction::operator==(const PRJTransientSubFunction& other) const { return hasSameSerial(other); }

bool PRJTransientSubFunction::operator!=(const PRJTransientSubFunction& other) const { return !hasSameSerial(other); }

float PRJTransientSubFunction::clampValue(float v) {
    // The test is written so that NaN fails it, and also fails v > 0 below, which leads it to the
    // negative limit. Turning the comparison round would let NaN out.
    if (std::fabs(v) < valueLimit) return v;
    return v > 0.0f ? valueLimit : -valueLimit;
}

bool PRJTransientSubFunction::readRecord(Record& record, const unsigned char* bytes, std::size_t length) {
    return transientrecord::readBytes(record, bytes, length);
}
