/*
 * Keeps one source entry per variable code in an ordered map, and beside it a power curve held in
 * ascending temperature. Entries come in from 200-byte records or as copies, are looked up by code
 * through findVariable, and go out through getRecord. Comparing two attributes uses the same
 * layout: one side is written to a record and the other is matched against it. Each entry holds a
 * counted use of its transient, which setTransient alone takes and gives up, so construction,
 * copying and destruction go through it.
 */
#include "model/attributes/PRJSourceP.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ostream>
#include <stdexcept>

#include "model/attributes/PRJThermalP.h"
#include "model/attributes/PRJTransientP.h"
#include "model/entity/QARVisitor.h"
#include "core/NearlyEqual.h"

namespace {
constexpr std::uint32_t thermalStatus = 1;
constexpr std::size_t transientOffset = 148;
// The six values in record order, with their offsets.
constexpr std::size_t valueOffsets[] = {68, 80, 92, 104, 116, 128};

// The order here must agree with valueOffsets, since both are indexed by the same i. The index is
// not checked and must be below 6.
SourceValue* valuesOf(SourceVariable& v, std::size_t i) {
    SourceValue* all[] = {&v.sourcePerVolume, &v.sourcePerArea, &v.totalSource,
                          &v.fixedValue,      &v.linearCoeff,   &v.linearValue};
    return all[i];
}
const SourceValue* valuesOf(const SourceVariable& v, std::size_t i) {
    return valuesOf(const_cast<SourceVariable&>(v), i);
}
// Neighbouring floats near 300 lie about 3e-5 apart, so there only equal temperatures are close;
// the tolerance matters only near zero.
bool closeTemperatures(float a, float b) { return std::fabs(a - b) < 1e-9f; }
}  // namespace

// ---------------------------------------------------------------------------
// SourceVariable

SourceVariable::SourceVariable(std::int32_t code) : variable(code) { sourcePerVolume.unit = 2; }

SourceVariable::SourceVariable(const SourceVariable& other)
    : variable(other.variable),
      option(other.option),
      sourcePerVolume(other.sourcePerVolume),
      sourcePerArea(other.sourcePerArea),
      totalSource(other.totalSource),
      fixedValue(other.fixedValue),
      linearCoeff(other.linearCoeff),
      linearValue(other.linearValue),
      applyTransToCoeff(other.applyTransToCoeff),
      active(other.active) {
    // The pointer is left out of the initialiser list so that it starts null and the copy takes a
    // use of its own, which its destructor later releases.
    setTransient(other.transient);
}

SourceVariable::SourceVariable(const RecordBuffer<200>& record, PRJTransientP* t) {
    variable = record.getInt32(60);
    option = record.getUInt32(64);
    for (std::size_t i = 0; i < 6; ++i) {
        // Each value fills 12 bytes: the first has its number at 68, unit class at 72 and unit at
        // 76, and the next starts at 80.
        SourceValue* v = valuesOf(*this, i);
        v->value = record.getFloat(valueOffsets[i]);
        v->unitClass = record.getUInt32(valueOffsets[i] + 4);
        v->unit = record.getUInt32(valueOffsets[i] + 8);
    }
    applyTransToCoeff = record.getUInt32(140);
    active = record.getUInt32(144);
    setTransient(t);
}

SourceVariable::~SourceVariable() { setTransient(nullptr); }

void SourceVariable::setTransient(PRJTransientP* t) {
    if (t == transient) return;
    // Taking the new use before releasing the old one keeps the new transient alive even if the
    // old one held the last other use of it.
    if (t) t->addRef();
    if (transient) transient->release();
    transient = t;
}

// The transient's identity from byte 148 on is not written here; getRecord adds it afterwards.
void SourceVariable::write(RecordBuffer<200>& record) const {
    record.setInt32(60, variable);
    record.setUInt32(64, option);
    for (std::size_t i = 0; i < 6; ++i) {
        const SourceValue* v = valuesOf(*this, i);
        record.setFloat(valueOffsets[i], v->value);
        record.setUInt32(valueOffsets[i] + 4, v->unitClass);
        record.setUInt32(valueOffsets[i] + 8, v->unit);
    }
    record.setUInt32(140, applyTransToCoeff);
    record.setUInt32(144, active);
}

bool SourceVariable::matches(const RecordBuffer<200>& record) const {
    if (static_cast<std::uint32_t>(variable) != record.getUInt32(60) || option != record.getUInt32(64) ||
        active != record.getUInt32(144) || applyTransToCoeff != record.getUInt32(140))
        return false;
    for (std::size_t i = 0; i < 6; ++i)
        if (!nearlyEqual(valuesOf(*this, i)->value, record.getFloat(valueOffsets[i]))) return false;
    // Without a transient only the first four identity bytes are tested, and they must be zero.
    if (!transient) return record.getUInt32(transientOffset) == 0;
    qarserial serial;
    transient->getSerial(serial);
    unsigned char words[16];
    std::memcpy(words, &serial, sizeof words);
    return std::memcmp(words, record.data() + transientOffset, sizeof words) == 0;
}

float SourceVariable::valueOfOption() const {
    switch (option) {
        case 0: return sourcePerArea.value;
        case 1: return sourcePerVolume.value;
        case 2: return totalSource.value;
        case 3: return fixedValue.value;
        // Both the linear form and the curve form report linearValue; the curve itself is read
        // only by getPowerAtTemperature.
        case 4:
        case 5: return linearValue.value;
        default: return 0.0f;
    }
}

// ---------------------------------------------------------------------------
// PRJSourceP

PRJSourceP::PRJSourceP(const Record& record) : PRJRecordAttribute(record) { setStatus(thermalStatus); }

// Entries are cloned, so the two attributes share transients but no entries. The remembered sheet
// variable is not copied and starts at 0.
PRJSourceP::PRJSourceP(const PRJSourceP& other) : PRJRecordAttribute(other), curve(other.curve) {
    for (const auto& entry : other.variables)
        variables.emplace(entry.first, std::make_unique<SourceVariable>(*entry.second));
    setStatus(thermalStatus);
}

PRJSourceP::~PRJSourceP() = default;

void PRJSourceP::accept(QARVisitor& visitor) {
    visitor.visit(this);
    visitor.endVisit(this);
}

std::ostream& PRJSourceP::dump(std::ostream& out) {
    printHeader(out);
    return out << '\n';
}

// The map keeps ownership. The pointer may be written through, and it dangles once the entry is
// replaced, removed or cleared.
SourceVariable* PRJSourceP::findVariable(std::int32_t code) const {
    auto found = variables.find(code);
    return found == variables.end() ? nullptr : found->second.get();
}

std::uint32_t PRJSourceP::getOption(std::int32_t code) const {
    const SourceVariable* v = findVariable(code);
    // An absent entry reads as option 1, per volume, although a newly made entry starts with
    // option 2.
    return v ? v->option : 1u;
}

float PRJSourceP::getVariableValue(std::int32_t code) const {
    const SourceVariable* v = findVariable(code);
    return v ? v->valueOfOption() : 0.0f;
}

float PRJSourceP::getLinearCoefficient(std::int32_t code) const {
    const SourceVariable* v = findVariable(code);
    // Option 5 also yields 0 here, even if a coefficient is stored.
    return v && v->option == 4 ? v->linearCoeff.value : 0.0f;
}

std::uint32_t PRJSourceP::isActive(std::int32_t code) const {
    const SourceVariable* v = findVariable(code);
    return v ? v->active : 0u;
}

std::uint32_t PRJSourceP::getApplyTransToCoeff(std::int32_t code) const {
    const SourceVariable* v = findVariable(code);
    return v ? v->applyTransToCoeff : 0u;
}

bool PRJSourceP::activate(std::int32_t code) {
    SourceVariable* v = findVariable(code);
    if (v) v->active = 1;
    return v != nullptr;
}

bool PRJSourceP::deactivate(std::int32_t code) {
    SourceVariable* v = findVariable(code);
    if (v) v->active = 0;
    return v != nullptr;
}

PRJTransientP* PRJSourceP::getTransient(std::int32_t code) const {
    const SourceVariable* v = findVariable(code);
    return v ? v->getTransient() : nullptr;
}

// Appends to out without clearing it, in ascending code order because the map is sorted. Code 0 is
// skipped.
void PRJSourceP::getVariableCodes(std::vector<std::int32_t>& out, bool activeOnly) const {
    for (const auto& entry : variables) {
        if (entry.first == 0 || (activeOnly && entry.second->active == 0)) continue;
        out.push_back(entry.first);
    }
}

// The pointers are borrowed, with no use taken for the caller. A transient shared by two entries
// appears twice, and inactive entries count too.
void PRJSourceP::collectTransients(std::vector<PRJTransientP*>& out) const {
    for (const auto& entry : variables)
        if (entry.first != 0 && entry.second->getTransient()) out.push_back(entry.second->getTransient());
}

bool PRJSourceP::getTotalPower(double& power) const {
    const SourceVariable* t = findVariable(temperatureCode);
    // On false, power keeps the caller's value. The active flag must be exactly 1 here, while
    // getVariableCodes accepts any nonzero flag.
    if (!t || t->active != 1 || t->option != 2) return false;
    power = t->totalSource.value;
    return true;
}

void PRJSourceP::setVariable(const SourceVariable& variable) {
    // The copy is complete before the old entry is destroyed, so the stored entry itself may be
    // passed in.
    variables[variable.variable] = std::make_unique<SourceVariable>(variable);
}

// Passing null means the replaced entry loses its transient, even if the record carries an
// identity for one.
void PRJSourceP::setFromRecord(const Record& record) { setFromRecord(record, nullptr); }

void PRJSourceP::setFromRecord(const Record& record, PRJTransientP* transient) {
    const SourceVariable entry(record, transient);
    setVariable(entry);
}

bool PRJSourceP::removeVariable(std::int32_t code) { return variables.erase(code) != 0; }

void PRJSourceP::clearVariables() { variables.clear(); }

PRJSourceP::Record& PRJSourceP::getRecord(Record& record, std::int32_t code) const {
    writeFrame(record);
    const SourceVariable* v = findVariable(code);
    if (v) {
        v->write(record);
    } else {
        // This clears the code field at byte 60 as well, so an absent variable reads back as code
        // 0.
        std::memset(record.data() + SourceVariable::firstOffset, 0,
                    SourceVariable::endOffset - SourceVariable::firstOffset);
    }
    transientlink::writeIdentity(record.data(), recordSize, transientOffset, v ? v->getTransient() : nullptr);
    return record;
}

// The code is read from the record before the other overload overwrites that field.
PRJSourceP::Record& PRJSourceP::getRecord(Record& record) const { return getRecord(record, record.getInt32(60)); }

bool PRJSourceP::matchesRecord(const Record& record) const {
    const SourceVariable* v = findVariable(record.getInt32(60));
    return v && v->matches(record);
}

bool PRJSourceP::isEqual(const PRJSourceP& other) const {
    if (this == &other) return true;
    if (variables.size() != other.variables.size()) return false;
    for (const auto& entry : variables) {
        if (entry.first == 0) continue;
        if (!other.findVariable(entry.first)) return false;
        Record theirs;
        // Going through the record makes transients compare by serial rather than by pointer, and
        // leaves units out.
        other.getRecord(theirs, entry.first);
        if (!entry.second->matches(theirs)) return false;
    }
    return true;
}

PRJSourceP::CurvePoint PRJSourceP::getCurvePoint(std::size_t index) const {
    return index < curve.size() ? curve[index] : CurvePoint(0.0f, 0.0f);
}

namespace {
// The first point whose temperature is not below t.
std::deque<PRJSourceP::CurvePoint>::const_iterator lowerBound(const std::deque<PRJSourceP::CurvePoint>& curve,
                                                              float t) {
    // Needs the curve in ascending order. With temperatures 10, 20, 20, 30 and t = 20 the result
    // is index 1, the first of the equal points.
    return std::lower_bound(curve.begin(), curve.end(), t,
                            [](const PRJSourceP::CurvePoint& q, float value) { return value > q.first; });
}
}  // namespace

// Picks a segment and evaluates its line. For points (100, 10) and (200, 30) the slope is 0.2 and
// the intercept -10, so 150 gives 20. At 250 the index 2 is pulled back to 1 and the same line
// gives 40; at 50 the index 0 is raised to 1 and it gives 0.
float PRJSourceP::getPowerAtTemperature(float t) const {
    if (curve.empty()) return 0.0f;
    if (curve.size() == 1) return curve.front().second;
    std::size_t k = static_cast<std::size_t>(lowerBound(curve, t) - curve.begin());
    if (k == curve.size())
        k = curve.size() - 1;
    else if (k == 0)
        k = 1;
    // Inside the curve a.first < t <= b.first holds, so equal temperatures can meet here only
    // after the index was moved at either end.
    const CurvePoint& a = curve[k - 1];
    const CurvePoint& b = curve[k];
    // Two points at one temperature make a step, not a slope: beyond the
    // step the later power holds, before it the earlier.
    if (b.first == a.first) return t > b.first ? b.second : a.second;
    const float slope = (b.second - a.second) / (b.first - a.first);
    return slope * t + (a.second - a.first * slope);
}

bool PRJSourceP::insertCurvePoint(const CurvePoint& point) {
    if (std::isnan(point.first)) return false;
    curve.insert(lowerBound(curve, point.first), point);
    return true;
}

// A NaN temperature is close to nothing, passes the loop and is then refused by insertCurvePoint,
// so false covers both refusals.
bool PRJSourceP::addCurvePoint(const CurvePoint& point) {
    for (const CurvePoint& q : curve)
        if (closeTemperatures(q.first, point.first)) return false;
    return insertCurvePoint(point);
}

void PRJSourceP::removeCurvePoints(float temperature) {
    // The curve is ordered, so the points at the temperature stand
    // together: find the first by halving, then take the run.
    const auto first = std::partition_point(curve.begin(), curve.end(), [temperature](const CurvePoint& q) {
        // The closeness test stops the search early enough to include points lying just below the
        // temperature but within the tolerance.
        return q.first < temperature && !closeTemperatures(q.first, temperature);
    });
    auto last = first;
    while (last != curve.end() && closeTemperatures(last->first, temperature)) ++last;
    // Without a match first equals last and nothing is erased.
    curve.erase(first, last);
}

void PRJSourceP::removeCurvePointAt(std::size_t index) {
    if (index >= curve.size()) throw std::range_error("removeAt invalid index");
    curve.erase(curve.begin() + static_cast<std::ptrdiff_t>(index));
}
