/*
 * Keeps the state of an attribute whose multiplier varies over time: its settings, the time
 * functions it owns and a cached span of start, end and period. A fixed-size record carries the
 * settings in and out but neither functions nor curves, so functions arrive afterwards, one record
 * at a time. Adding or removing a function refreshes the span, while replacing the list or
 * changing a function in place leaves that to the caller. The time queries answer from this span
 * or from the ends of the profile, as the time type decides.
 */
#include "model/attributes/PRJTransientP.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>

#include "model/attributes/PRJTimeFunction.h"
#include "model/attributes/TransientRecordWords.h"
#include "model/entity/ProductFeature.h"
#include "model/entity/QARVisitor.h"

PRJTransientP::PRJTransientP(const Record& record) : PRJProperty(record.data()) {
    takeRecordSettings(record);
    // A record without a serial describes a new attribute, which requires
    // what the running product offers; otherwise the record says.
    setStatus(record.getUInt32(0) == 0 ? static_cast<std::int32_t>(getProductFeatureMasks().analysis)
                                       : record.getInt32(statusOffset));
}

PRJTransientP::PRJTransientP(const PRJTransientP& other) : PRJProperty(other) {
    // The settings bring the source's span along, so the duplicated functions need no recompute
    // here.
    copySettings(other);
    copyTimeFunctions(other.functions_);
    monitorPoint_ = other.monitorPoint_;
}

PRJTransientP& PRJTransientP::operator=(const PRJTransientP& other) {
    // Without this test a self-assignment would swap every function for a duplicate with a new
    // serial and drop the selection.
    if (this == &other) return *this;
    setName(other.getName());
    copySettings(other);
    copyTimeFunctions(other.functions_);
    monitorPoint_ = other.monitorPoint_;
    return *this;
}

PRJTransientP::~PRJTransientP() { deleteFunctions(); }

// Copies the cached span as well as the plain settings. The functions and the monitor point are
// left to the callers, which must copy both to get a full copy.
void PRJTransientP::copySettings(const PRJTransientP& other) {
    periodic_ = other.periodic_;
    overlap_ = other.overlap_;
    tStart_ = other.tStart_;
    tEnd_ = other.tEnd_;
    period_ = other.period_;
    timeType_ = other.timeType_;
    profile_ = other.profile_;
    increasing_ = other.increasing_;
    decreasing_ = other.decreasing_;
    hysteresis_ = other.hysteresis_;
    activation_ = other.activation_;
    temperatureUnit_ = other.temperatureUnit_;
    timeUnit_ = other.timeUnit_;
    // The selection refers to the former state of this attribute, so it is reset rather than
    // copied.
    selectedTF_ = -1;
}

void PRJTransientP::takeRecordSettings(const Record& record) {
    overlap_ = record.getInt32(overlapOffset);
    periodic_ = record.getInt32(periodicOffset);
    timeType_ = record.getInt32(timeTypeOffset);
    // The span restarts at zero because no function has been read yet; it stays so until
    // recomputeTimeRange finds one.
    tStart_ = 0.0f;
    tEnd_ = 0.0f;
    period_ = defaultPeriod;
    activation_ = record.getInt32(activationOffset);
    // The monitor point's words stand as the serial holds them.
    monitorPoint_ = qarserial(record.getUInt32(monitorPointOffset + 12), record.getUInt32(monitorPointOffset + 8),
                              record.getUInt32(monitorPointOffset + 4), record.getUInt32(monitorPointOffset));
    temperatureUnit_ = record.getInt32(temperatureUnitOffset);
    timeUnit_ = record.getInt32(timeUnitOffset);
    // Any nonzero byte counts as true; getRecord writes it back as 1.
    hysteresis_ = record.data()[hysteresisOffset] != 0;
}

// The list holds owning raw pointers. It is emptied after the deletes so that no later call, the
// destructor included, meets a freed function.
void PRJTransientP::deleteFunctions() {
    for (PRJTransientSubFunction* f : functions_) delete f;
    functions_.clear();
}

std::uint32_t PRJTransientP::getType() const { return typeCode; }

void PRJTransientP::accept(QARVisitor& visitor) {
    visitor.visit(this);
    // The visitor must not add or remove functions of this attribute during the walk, since that
    // would invalidate the deque's iterators.
    for (PRJTransientSubFunction* f : functions_) f->accept(visitor);
    visitor.endVisit(this);
}

PRJTransientP* PRJTransientP::clone() const { return new PRJTransientP(*this); }

PRJTransientP* PRJTransientP::duplicate() const { return clone(); }

PRJTransientP::Record& PRJTransientP::getRecord(Record& record) const {
    writeFrame(record);
    record.setInt32(overlapOffset, overlap_);
    record.setInt32(periodicOffset, periodic_);
    record.setInt32(timeTypeOffset, timeType_);
    // Clears bytes 68 to 84.
    std::memset(record.data() + 68, 0, 17);
    record.setInt32(activationOffset, activation_);
    record.setUInt32(monitorPointOffset, monitorPoint_.machineId());
    record.setUInt32(monitorPointOffset + 4, monitorPoint_.userId());
    record.setUInt32(monitorPointOffset + 8, monitorPoint_.seconds());
    record.setUInt32(monitorPointOffset + 12, monitorPoint_.index());
    record.setInt32(temperatureUnitOffset, temperatureUnit_);
    record.setInt32(timeUnitOffset, timeUnit_);
    record.data()[hysteresisOffset] = hysteresis_ ? 1 : 0;
    return record;
}

// Unlike the constructor, this takes the status word even when the record has no serial. The
// functions go before the settings are read, so the zero span set there matches the empty list.
void PRJTransientP::setFromRecord(const Record& record) {
    setStatus(record.getInt32(statusOffset));
    deleteFunctions();
    increasing_.clear();
    decreasing_.clear();
    takeRecordSettings(record);
}

void PRJTransientP::getAttributeRecord(AttributeRecord& record) const {
    // Every byte the plain record leaves alone goes out as 0.
    Record own;
    getRecord(own);
    record.put(getType(), static_cast<std::uint32_t>(getStatus()), own);
}

bool PRJTransientP::readRecord(Record& record, const unsigned char* bytes, std::size_t length) {
    return transientrecord::readBytes(record, bytes, length);
}

bool PRJTransientP::equals(const PRJTransientP& other) const {
    if (this == &other) return true;
    return periodic_ == other.periodic_ && overlap_ == other.overlap_ && timeType_ == other.timeType_ &&
           hasName(other.getName()) && activation_ == other.activation_;
}

std::ostream& PRJTransientP::dump(std::ostream& out) const {
    qarserial s;
    getSerial(s);
    char text[33];
    s.reversed().toChars(text);
    out << "PRJProperty={\"" << getName() << "\"," << text << "}\n";
    out << "fPeriodic=" << (periodic_ != 0 ? "True" : "False") << '\n';
    // Converting the number to text first keeps it decimal, whatever number base or digit grouping
    // the stream is set to.
    out << "fOverlap=" << std::to_string(overlap_) << '\n';
    out << "fTFList[" << std::to_string(functions_.size()) << "]\n";
    out << "fTransPList[" << std::to_string(profile_.size()) << "]={";
    std::size_t i = 0;
    for (const PRJTransCurvePoint& p : profile_) {
        out << " [" << std::to_string(i++) << "]={";
        p.print(out);
        out << '}';
    }
    out << "}\n";
    return out;
}

// The attribute owns the new function from the push on. The serial is written back last, so the
// caller can later name this function to removeTimeFunction.
bool PRJTransientP::addTimeFunction(PRJTransientSubFunction::Record& record) {
    PRJTransientSubFunction* f = makeTimeFunction(record);
    if (f == nullptr) return false;
    functions_.push_back(f);
    recomputeTimeRange();
    qarserial s;
    f->getSerial(s);
    transientrecord::writeSerial(record, s);
    return true;
}

bool PRJTransientP::removeTimeFunction(const qarserial& serial) {
    bool removed = false;
    for (auto it = functions_.begin(); it != functions_.end();) {
        if ((*it)->hasSerial(serial)) {
            delete *it;
            // Erasing invalidates the deque's iterators, so the walk goes on from the one erase
            // returns. It does not stop at the first match.
            it = functions_.erase(it);
            removed = true;
        } else {
            ++it;
        }
    }
    recomputeTimeRange();
    return removed;
}

bool PRJTransientP::hasTimeFunction(const PRJTransientSubFunction::Record& record) const {
    const std::uint32_t kind = record.getUInt32(PRJTransientSubFunction::typeOffset);
    // Built at most once, and only when a function of the same kind exists to compare with; the
    // pointer frees it on every return.
    std::unique_ptr<PRJTransientSubFunction> candidate;
    for (const PRJTransientSubFunction* f : functions_) {
        if (f->getSubFunctionType() != kind) continue;
        if (!candidate) candidate.reset(makeTimeFunction(record));
        if (!candidate) return false;
        if (sameTimeFunction(*f, *candidate)) return true;
    }
    return false;
}

bool PRJTransientP::getTimeFunctionRecord(PRJTransientSubFunction::Record& record, int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= functions_.size()) return false;
    functions_[static_cast<std::size_t>(index)]->getRecord(record);
    return true;
}

PRJTransientSubFunction* PRJTransientP::getTimeFunction(std::size_t index) const {
    return index < functions_.size() ? functions_[index] : nullptr;
}

void PRJTransientP::copyTimeFunctions(const FunctionList& functions) {
    // Duplicate first: the list given may be this attribute's own.
    FunctionList copies;
    for (const PRJTransientSubFunction* f : functions)
        if (f != nullptr) copies.push_back(f->duplicate());
    // After this the member list is empty, so the swap leaves nothing in the local list that would
    // need deleting. Null entries of the source have been dropped.
    deleteFunctions();
    functions_.swap(copies);
}

// Windows 0 to 2 and 4 to 5 give the span 0 to 5; the gap between them counts as inside. A
// periodic attribute then gets period 5, while one that is not periodic keeps the period it had.
bool PRJTransientP::recomputeTimeRange() {
    float lo = 1e10f;
    float hi = -1e10f;
    bool found = false;
    for (const PRJTransientSubFunction* f : functions_) {
        lo = std::min(lo, f->getTStart());
        hi = std::max(hi, f->getTEnd());
        found = true;
    }
    // With no functions this difference of the two starting limits is meaningless, but the empty
    // case below overwrites it with the default period.
    if (periodic_ != 0) period_ = hi - lo;
    if (found) {
        tStart_ = lo;
        tEnd_ = hi;
        return true;
    }
    tStart_ = 0.0f;
    tEnd_ = 0.0f;
    period_ = defaultPeriod;
    return false;
}

// The profile branch here and in the two methods below relies on the points being in ascending
// time order. Points at 2, 5 and 9 give start 2, end 9 and period 7; a single point gives period
// 0.
float PRJTransientP::getStartTime() const {
    if (timeType_ == 0) return tStart_;
    return profile_.empty() ? 0.0f : profile_.front().x;
}

float PRJTransientP::getEndTime() const {
    if (timeType_ == 0) return tEnd_;
    return profile_.empty() ? 0.0f : profile_.back().x;
}

float PRJTransientP::getPeriod() const {
    if (timeType_ == 0) return period_;
    return profile_.empty() ? 0.0f : profile_.back().x - profile_.front().x;
}

float PRJTransientP::getLowerTimeBound() const { return periodic_ != 0 ? -valueLimit : getStartTime(); }

float PRJTransientP::getUpperTimeBound() const { return periodic_ != 0 ? valueLimit : getEndTime(); }

bool PRJTransientP::isTimeRangeWithin(const float range[3]) const {
    if (range == nullptr) return false;
    if (getLowerTimeBound() > range[0]) return false;
    return !(range[2] > getUpperTimeBound());
}

// Only the serial is kept, not the pointer, so the attribute neither owns the entity nor depends
// on its lifetime. A null entity leaves the former monitor point in place.
void PRJTransientP::setMonitorPoint(Interface::IEntity* entity) {
    if (entity == nullptr) return;
    ReferenceIdentity identity;
    entity->getIdentity(identity);
    monitorPoint_ = identity.serial;
}

bool PRJTransientP::releaseMonitorPoint(Interface::IEntity* entity) {
    if (entity == nullptr) return false;
    qarserial s;
    entity->getSerial(s);
    if (s != monitorPoint_) return false;
    monitorPoint_ = qarserial(0, 0, 0, 0);
    return true;
}

// Activation mode 0 hides the serial without erasing it: getRecord still writes it, and choosing
// another mode brings it back.
qarserial PRJTransientP::getMonitorPoint() const {
    return activation_ != 0 ? monitorPoint_ : qarserial(0, 0, 0, 0);
}
