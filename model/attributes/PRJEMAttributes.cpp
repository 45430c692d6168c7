/*
 * Loads, saves, copies and compares the electromagnetic attributes, each against a record with
 * fixed byte offsets. Kinds with a field table use it for reading, writing and comparing alike;
 * the others spell out their offsets. Sources and circuit elements also carry an optional
 * transient, kept as an attachment and not as a member, so its kind goes into the attachment table
 * during construction before a transient is attached. A circuit owns its elements, which arrive
 * one at a time and not through the circuit's own record. Questions about a source's external data
 * go to one process-wide provider.
 */
#include "model/attributes/PRJEMAttributes.h"

#include <algorithm>
#include <cstring>
#include <ostream>

#include "model/attributes/PRJThermalP.h"
#include "model/attributes/PRJTransientP.h"
#include "core/ReferenceIdentity.h"
#include "model/entity/QARVisitor.h"
#include "core/NearlyEqual.h"

using attributefields::Compare;
using attributefields::Field;
using attributefields::Width;

namespace {
// The kinds of the analysis carry its feature bit whatever a record says.
constexpr std::uint32_t electromagneticStatus = 2;

// Returns a reference to the pointer itself, so setProvider can assign through it and the queries
// read the same variable. It starts as null.
EMSourceDataProvider*& provider() {
    static EMSourceDataProvider* installed = nullptr;
    return installed;
}

// Different transient objects decide only when both sides carry one.
bool sameTransients(const PRJTransientP* a, const PRJTransientP* b) {
    // A missing transient matches whatever the other side has, so a source with a transient equals
    // an otherwise identical one without. PRJCircuitP::hasElement relies on this.
    if (a == b || !a || !b) return true;
    return a->equals(*b);
}

}  // namespace

// ---------------------------------------------------------------------------
// PRJEMSourceP

PRJEMSourceP::PRJEMSourceP(const Record& record, PRJTransientP* transient) : PRJRecordAttribute(record) {
    // The kind goes in before readRecord, which ends by attaching the transient.
    attachmentTable().addKind(transientlink::kind);
    readRecord(record, transient);
    setStatus(electromagneticStatus);
}

PRJEMSourceP::PRJEMSourceP(const PRJEMSourceP& other)
    : PRJRecordAttribute(other),
      sourceValue(other.sourceValue),
      sourceUnit(other.sourceUnit),
      thirdWord(other.thirdWord),
      sourceType(other.sourceType),
      text(other.text) {
    // The copy gets the kind in its table too, so that setTransient works on it as on a source
    // built from a record.
    attachmentTable().addKind(transientlink::kind);
    setStatus(electromagneticStatus);
}

PRJEMSourceP::~PRJEMSourceP() = default;

// Shared by the constructor and setFromRecord. The name and the status word are not taken here, so
// a later setFromRecord leaves both as they were.
void PRJEMSourceP::readRecord(const Record& record, PRJTransientP* transient) {
    sourceValue = record.getFloat(60);
    sourceUnit = record.getUInt32(64);
    thirdWord = record.getUInt32(68);
    sourceType = record.getUInt32(72);
    // The field need not be terminated: at most 255 characters are taken,
    // so the text always fits back with its terminator.
    const char* field = reinterpret_cast<const char*>(record.data() + textOffset);
    // The search covers 255 of the 256 bytes. With no null among them it stops at the end and the
    // length is 255; a null in the first byte gives an empty text.
    const std::size_t length = std::find(field, field + textField - 1, '\0') - field;
    text.assign(field, length);
    setTransient(transient);
}

// The transient is replaced along with the values, so passing null drops the one attached before.
void PRJEMSourceP::setFromRecord(const Record& record, PRJTransientP* transient) { readRecord(record, transient); }

PRJEMSourceP::Record& PRJEMSourceP::getRecord(Record& record) const {
    writeFrame(record);
    record.setFloat(60, sourceValue);
    record.setUInt32(64, sourceUnit);
    record.setUInt32(68, thirdWord);
    record.setUInt32(72, sourceType);
    // The text field covers bytes 76 to 331, and the transient's identity follows directly at 332,
    // so a change to either size or offset moves the other.
    record.setText(textOffset, textField, text.c_str());
    transientlink::writeIdentity(record.data(), recordSize, transientOffset, getTransient());
    return record;
}

// The value is compared with a tolerance, the words and the text exactly. The unit word takes no
// part, so two sources differing only in their unit are equal.
bool PRJEMSourceP::equals(const PRJEMSourceP& other) const {
    if (this == &other) return true;
    return thirdWord == other.thirdWord && nearlyEqual(sourceValue, other.sourceValue) &&
           sourceType == other.sourceType && text == other.text &&
           sameTransients(getTransient(), other.getTransient());
}

PRJTransientP* PRJEMSourceP::getTransient() const { return transientlink::find(*this, transientlink::propertyLevel); }

void PRJEMSourceP::setTransient(PRJTransientP* transient) {
    transientlink::set(*this, transientlink::propertyLevel, transient);
}

// The first two questions are passed on for every source type, while the third and fourth need
// type 1. An answer of 0 may come from the provider or mean that none is installed.
std::int64_t PRJEMSourceP::askProvider1() const { return provider() ? provider()->first(text) : 0; }
std::int64_t PRJEMSourceP::askProvider2() const { return provider() ? provider()->second(text) : 0; }

std::int64_t PRJEMSourceP::askProvider3(std::int64_t& a, std::int64_t& b, std::int64_t& c) const {
    // The outputs are cleared before the checks, so the caller reads zeros and not old values when
    // the question is not passed on.
    a = b = c = 0;
    if (sourceType != 1 || !provider()) return 0;
    return provider()->third(text, a, b, c);
}

std::int64_t PRJEMSourceP::askProvider4() const {
    if (sourceType != 1 || !provider()) return 0;
    return provider()->fourth(text);
}

// The pointer is stored without taking ownership and the one before it is not deleted. The
// provider must outlive its use here, or be replaced by null first.
void PRJEMSourceP::setProvider(EMSourceDataProvider* p) { provider() = p; }

// ---------------------------------------------------------------------------
// PRJFieldComponentP

const Field<PRJFieldComponentP> PRJFieldComponentP::fields[] = {
    {60, Width::U32, Compare::Exact, QAR_FIELD(PRJFieldComponentP, words[0])},
    {64, Width::U32, Compare::Exact, QAR_FIELD(PRJFieldComponentP, words[1])},
    {68, Width::U32, Compare::Exact, QAR_FIELD(PRJFieldComponentP, words[2])},
    {72, Width::U32, Compare::Exact, QAR_FIELD(PRJFieldComponentP, words[3])},
    {76, Width::U32, Compare::Exact, QAR_FIELD(PRJFieldComponentP, words[4])},
    {80, Width::U32, Compare::Exact, QAR_FIELD(PRJFieldComponentP, words[5])},
};

// The six words fill bytes 60 to 83, up to the record size of 84, and replace the initial 1, 1, 1,
// 0, 0, 0.
PRJFieldComponentP::PRJFieldComponentP(const Record& record) : PRJRecordAttribute(record) {
    attributefields::readFields(*this, fields, record);
    setStatus(electromagneticStatus);
}

PRJFieldComponentP::PRJFieldComponentP(const PRJFieldComponentP& other)
    : PRJRecordAttribute(other), words(other.words) {
    setStatus(electromagneticStatus);
}

PRJFieldComponentP::~PRJFieldComponentP() = default;

void PRJFieldComponentP::setFromRecord(const Record& record) { attributefields::readFields(*this, fields, record); }

PRJFieldComponentP::Record& PRJFieldComponentP::getRecord(Record& record) const {
    // writeFrame stores a status word at this offset, so the caller's word is saved before that
    // call and put back after it.
    const std::uint32_t kept = record.getUInt32(statusOffset);
    writeFrame(record);
    record.setUInt32(statusOffset, kept);
    attributefields::writeFields(*this, fields, record);
    return record;
}

bool PRJFieldComponentP::equals(const PRJFieldComponentP& other) const {
    return this == &other || attributefields::equalFields(*this, other, fields);
}

// ---------------------------------------------------------------------------
// PRJEMOutputP

// The words outside the record still take part in the comparison.
const Field<PRJEMOutputP> PRJEMOutputP::fields[] = {
    {60, Width::U32, Compare::Exact, QAR_FIELD(PRJEMOutputP, words[0])},
    {64, Width::U32, Compare::Exact, QAR_FIELD(PRJEMOutputP, words[2])},
    {68, Width::U32, Compare::Exact, QAR_FIELD(PRJEMOutputP, words[3])},
    {72, Width::U32, Compare::Exact, QAR_FIELD(PRJEMOutputP, words[5])},
    {76, Width::U32, Compare::Exact, QAR_FIELD(PRJEMOutputP, words[6])},
    {80, Width::U32, Compare::Exact, QAR_FIELD(PRJEMOutputP, words[7])},
    {84, Width::U32, Compare::Exact, QAR_FIELD(PRJEMOutputP, words[8])},
    {88, Width::U32, Compare::Exact, QAR_FIELD(PRJEMOutputP, words[10])},
    {92, Width::U32, Compare::Exact, QAR_FIELD(PRJEMOutputP, words[11])},
};

// Words 1, 4, 9 and 12 have no place in the record, so after loading they still hold their initial
// values 3, 1, 0 and 1.
PRJEMOutputP::PRJEMOutputP(const Record& record) : PRJRecordAttribute(record) {
    attributefields::readFields(*this, fields, record);
    setStatus(electromagneticStatus);
}

PRJEMOutputP::PRJEMOutputP(const PRJEMOutputP& other) : PRJRecordAttribute(other), words(other.words) {
    setStatus(electromagneticStatus);
}

PRJEMOutputP::~PRJEMOutputP() = default;

void PRJEMOutputP::setFromRecord(const Record& record) { attributefields::readFields(*this, fields, record); }

PRJEMOutputP::Record& PRJEMOutputP::getRecord(Record& record) const {
    writeFrame(record);
    attributefields::writeFields(*this, fields, record);
    return record;
}

// The table covers the nine recorded words. Words 4 and 12 lie outside it and are compared by
// hand; words 1 and 9 take no part.
bool PRJEMOutputP::equals(const PRJEMOutputP& other) const {
    if (this == &other) return true;
    return attributefields::equalFields(*this, other, fields) && words[4] == other.words[4] &&
           words[12] == other.words[12];
}

// ---------------------------------------------------------------------------
// PRJCircuitElementP

const Field<PRJCircuitElementP> PRJCircuitElementP::fields[] = {
    {56, Width::U32, Compare::Exact, QAR_FIELD(PRJCircuitElementP, firstNode)},
    {60, Width::U32, Compare::Exact, QAR_FIELD(PRJCircuitElementP, secondNode)},
    {64, Width::U32, Compare::Exact, QAR_FIELD(PRJCircuitElementP, elementWord)},
    {68, Width::F32, Compare::Exact, QAR_FIELD(PRJCircuitElementP, values[0])},
    {72, Width::F32, Compare::Exact, QAR_FIELD(PRJCircuitElementP, values[1])},
    {76, Width::F32, Compare::Exact, QAR_FIELD(PRJCircuitElementP, values[2])},
    {80, Width::F32, Compare::Exact, QAR_FIELD(PRJCircuitElementP, values[3])},
    {84, Width::Bytes, Compare::None, QAR_FIELD(PRJCircuitElementP, units), 16},
    {100, Width::U32, Compare::Exact, QAR_FIELD(PRJCircuitElementP, secondElementWord)},
};

PRJCircuitElementP::PRJCircuitElementP(const Record& record, PRJTransientP* transient)
    : PRJRecordAttribute(record) {
    attachmentTable().addKind(transientlink::kind);
    setFromRecord(record, transient);
    // Byte 56 of this record is the first node, so the status has to come from the constant and
    // not from the record.
    setStatus(electromagneticStatus);
}

PRJCircuitElementP::PRJCircuitElementP(const PRJCircuitElementP& other)
    : PRJRecordAttribute(other),
      firstNode(other.firstNode),
      secondNode(other.secondNode),
      elementWord(other.elementWord),
      values(other.values),
      units(other.units),
      secondElementWord(other.secondElementWord) {
    attachmentTable().addKind(transientlink::kind);
    setStatus(electromagneticStatus);
}

PRJCircuitElementP::~PRJCircuitElementP() = default;

// Replaces the transient together with the values; the constructor uses it too, once the kind is
// in the table.
void PRJCircuitElementP::setFromRecord(const Record& record, PRJTransientP* transient) {
    attributefields::readFields(*this, fields, record);
    transientlink::set(*this, transientlink::propertyLevel, transient);
}

PRJCircuitElementP::Record& PRJCircuitElementP::getRecord(Record& record) const {
    // The frame must come before the table, whose first entry puts the first node at byte 56 over
    // the status word. The table ends at byte 104, where the transient's identity begins.
    writeFrame(record);
    attributefields::writeFields(*this, fields, record);
    transientlink::writeIdentity(record.data(), recordSize, 104, getTransient());
    return record;
}

// The four units are carried in the record but not compared, so elements with equal values in
// different units are equal.
bool PRJCircuitElementP::equals(const PRJCircuitElementP& other) const {
    if (this == &other) return true;
    return attributefields::equalFields(*this, other, fields) && sameTransients(getTransient(), other.getTransient());
}

PRJTransientP* PRJCircuitElementP::getTransient() const {
    return transientlink::find(*this, transientlink::propertyLevel);
}

// ---------------------------------------------------------------------------
// PRJCircuitP

PRJCircuitP::PRJCircuitP(const Record& record)
    : PRJRecordAttribute(record), firstWord(record.getUInt32(60)), secondWord(record.getUInt32(64)) {
    // The circuit starts without elements, since its record holds only the two words; addElement
    // supplies them.
    setStatus(electromagneticStatus);
}

PRJCircuitP::PRJCircuitP(const PRJCircuitP& other)
    : PRJRecordAttribute(other), firstWord(other.firstWord), secondWord(other.secondWord) {
    // Each element is duplicated, so the two circuits share none. As the duplicates have new
    // serials, an element's serial from the original does not find its counterpart in the copy.
    for (const auto& element : other.elements) elements.emplace_back(element->duplicate());
    setStatus(electromagneticStatus);
}

PRJCircuitP::~PRJCircuitP() = default;

void PRJCircuitP::accept(QARVisitor& visitor) {
    visitor.visit(this);
    // The mode is read after visit, so a visitor may still change it there. Modes 0 and 1 skip the
    // elements, but endVisit is called in every mode.
    const int mode = visitor.getTraversalMode();
    if (mode != 0 && mode != 1)
        for (const auto& element : elements) element->accept(visitor);
    visitor.endVisit(static_cast<PRJEntity*>(this));
}

// Only the two words change; the elements stay.
void PRJCircuitP::setFromRecord(const Record& record) {
    firstWord = record.getUInt32(60);
    secondWord = record.getUInt32(64);
}

PRJCircuitP::Record& PRJCircuitP::getRecord(Record& record) const {
    writeFrame(record);
    record.setUInt32(60, firstWord);
    record.setUInt32(64, secondWord);
    return record;
}

bool PRJCircuitP::equals(const PRJCircuitP& other) const {
    return this == &other || (firstWord == other.firstWord && secondWord == other.secondWord);
}

// The circuit keeps ownership. The pointer stays valid while other elements are added, because the
// vector holds pointers and not the elements themselves, and ends when its own element is removed.
PRJCircuitElementP* PRJCircuitP::getElement(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= elements.size()) return nullptr;
    return elements[static_cast<std::size_t>(index)].get();
}

bool PRJCircuitP::getElementRecord(PRJCircuitElementP::Record& record, int index) const {
    const PRJCircuitElementP* element = getElement(index);
    if (!element) return false;
    element->getRecord(record);
    return true;
}

bool PRJCircuitP::hasElement(const PRJCircuitElementP::Record& record) const {
    // The record is turned into a temporary element so that equals can do the comparison. It has
    // no transient, so transients do not decide the match, and neither do serials or units.
    const PRJCircuitElementP probe(record, nullptr);
    for (const auto& element : elements)
        if (element->equals(probe)) return true;
    return false;
}

// The serial is written back so that the caller can pass it to removeElement later. The returned
// element belongs to the circuit.
PRJCircuitElementP* PRJCircuitP::addElement(PRJCircuitElementP::Record& record, PRJTransientP* transient) {
    elements.push_back(std::make_unique<PRJCircuitElementP>(record, transient));
    PRJCircuitElementP* added = elements.back().get();
    qarserial serial;
    added->getSerial(serial);
    std::memcpy(record.data(), &serial, sizeof serial);
    return added;
}

bool PRJCircuitP::removeElement(const qarserial& serial) {
    for (auto at = elements.begin(); at != elements.end(); ++at) {
        qarserial own;
        if ((*at)->getSerial(own) == serial) {
            // Erasing destroys the element and moves later ones down one index. The loop must end
            // here, as the iterator is no longer valid.
            elements.erase(at);
            return true;
        }
    }
    return false;
}

// Elements between nodes 1-2, 2-3 and 3-1 give 1, 2, 2, 3, 3, 1, sorted to 1, 1, 2, 2, 3, 3 and
// reduced to 1, 2, 3, so the result is 3. The array from the call before is freed first, even when
// out is null.
int PRJCircuitP::getNodeNumbers(const std::uint32_t** out) {
    nodeNumbers.reset();
    std::vector<std::int32_t> nodes;
    nodes.reserve(2 * elements.size());
    for (const auto& element : elements) {
        nodes.push_back(element->getFirstNode());
        nodes.push_back(element->getSecondNode());
    }
    // Sorting puts equal numbers side by side, which unique needs. It compares signed values, so a
    // negative node comes first although it is stored as a large unsigned number.
    std::sort(nodes.begin(), nodes.end());
    nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
    // Without elements this is an array of length zero: out gets a pointer that is not null but
    // must not be read, and the count is 0.
    nodeNumbers = std::make_unique<std::uint32_t[]>(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) nodeNumbers[i] = static_cast<std::uint32_t>(nodes[i]);
    if (out) *out = nodeNumbers.get();
    return static_cast<int>(nodes.size());
}

// ---------------------------------------------------------------------------
// PRJEMVentP

PRJEMVentP::PRJEMVentP(const Record& record) : PRJRecordAttribute(record) { setFromRecord(record); }

// Unlike the other kinds here, neither constructor of the vent sets the electromagnetic status.
PRJEMVentP::PRJEMVentP(const PRJEMVentP& other) : PRJRecordAttribute(other), words(other.words) {}

PRJEMVentP::~PRJEMVentP() = default;

// The copy gets a serial of its own, so it is not taken for the original. The caller owns the
// result; clone comes through here too.
PRJEMVentP* PRJEMVentP::duplicate() const {
    auto* copy = new PRJEMVentP(*this);
    copy->renewSerial();
    return copy;
}

std::ostream& PRJEMVentP::dump(std::ostream& out) { return printHeader(out); }

void PRJEMVentP::setFromRecord(const Record& record) {
    // The nine words sit at bytes 60, 64 and so on to 92, ending at the record size of 96.
    for (std::size_t i = 0; i < words.size(); ++i) words[i] = record.getUInt32(60 + 4 * i);
}

// Serial and name are written one by one because writeFrame would also store a status word, which
// this record leaves to the caller.
PRJEMVentP::Record& PRJEMVentP::getRecord(Record& record) const {
    qarserial serial;
    getSerial(serial);
    std::memcpy(record.data(), &serial, sizeof serial);
    record.setText(nameOffset, ReferenceIdentity::nameSize, getName());
    for (std::size_t i = 0; i < words.size(); ++i) record.setUInt32(60 + 4 * i, words[i]);
    return record;
}
