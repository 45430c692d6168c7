#include "model/entity/PRJEntity.h"

#include <cstring>
#include <functional>
#include <ostream>

#include "core/SerialWriteCount.h"
#include "model/entity/PRJNotes.h"
#include "model/entity/QARVisitor.h"

namespace {

qarserial freshUnlessGiven(const qarserial& stored) {
    qarserial result = stored;
    if (result.isNull()) result.generate();
    return result;
}

std::unique_ptr<PRJNotes> cloneNotes(const PRJNotes* notes) {
    return std::unique_ptr<PRJNotes>(notes ? notes->clone() : nullptr);
}

}  // namespace

PRJEntity::PRJEntity() { serial_.generate(); }

PRJEntity::PRJEntity(const ReferenceIdentity& identity) : serial_(freshUnlessGiven(identity.serial.reversed())) {
    // The record's name field comes from outside and need not be terminated:
    // read no further than the field.
    setNameBounded(identity.name, ReferenceIdentity::nameSize);
}

PRJEntity::PRJEntity(const qarserial& storedSerial) : serial_(freshUnlessGiven(storedSerial)) {}

PRJEntity::PRJEntity(const PRJEntity& other)
    : serial_(other.serial_),
      status_(other.status_),
      attachments_(other.attachments_),
      useCount_(0),
      notes_(cloneNotes(other.getNotes())) {
    std::memcpy(name_, other.name_, sizeof name_);
}

PRJEntity& PRJEntity::operator=(const PRJEntity& other) {
    if (this == &other) return *this;
    notes_.reset();
    noteSerialWrite();
    serial_ = other.serial_;
    char previous[sizeof name_];
    std::memcpy(previous, name_, sizeof name_);
    std::memcpy(name_, other.name_, sizeof name_);
    status_ = other.status_;
    attachments_ = other.attachments_;
    notes_ = cloneNotes(other.getNotes());
    noteNameChange(previous);
    return *this;
}

PRJEntity::~PRJEntity() = default;

void PRJEntity::onNameChanged(const char*) {}

void PRJEntity::noteNameChange(const char* previous) {
    if (std::memcmp(previous, name_, sizeof name_) != 0) onNameChanged(previous);
}

void PRJEntity::setNameBounded(const char* name, std::size_t limit) {
    char previous[sizeof name_];
    std::memcpy(previous, name_, sizeof name_);
    // The entity's own name given back (or a part of it) is read from the
    // copy: the field is cleared first.
    const std::less<const char*> before;
    if (name && !before(name, name_) && before(name, name_ + sizeof name_)) name = previous + (name - name_);
    std::memset(name_, 0, sizeof name_);
    if (name) {
        std::size_t length = 0;
        while (length < limit && length < sizeof name_ && name[length] != '\0') ++length;
        std::memcpy(name_, name, length);
    }
    name_[maxNameLength] = '\0';
    // A name is one line wherever it is shown.
    for (char& c : name_)
        if (c == '\n') c = ' ';
    noteNameChange(previous);
}

void PRJEntity::setName(const char* name) { setNameBounded(name, sizeof name_); }

void PRJEntity::appendNameSuffix(std::int32_t n) {
    char previous[sizeof name_];
    std::memcpy(previous, name_, sizeof name_);
    std::size_t p = std::strlen(name_);
    if (p > 30) p = 30;
    // A negative n still picks a letter rather than a character before 'a'.
    const int letter = ((n % 26) + 26) % 26;
    name_[p] = '_';
    name_[p + 1] = static_cast<char>('a' + letter);
    name_[p + 2] = '\0';
    noteNameChange(previous);
}

ReferenceIdentity& PRJEntity::getIdentity(ReferenceIdentity& identity) const {
    identity.serial = serial_.reversed();
    std::memset(identity.name, 0, sizeof identity.name);
    std::memcpy(identity.name, name_, std::strlen(name_));
    return identity;
}

const char* PRJEntity::getName() const { return name_; }

qarserial& PRJEntity::getSerial(qarserial& out) const {
    out = serial_.reversed();
    return out;
}

// Whoever takes the writable reference may give the entity a new identity
// through it: those who trust what they saw of the serial look again.
qarserial& PRJEntity::serial() {
    noteSerialWrite();
    return serial_;
}

bool PRJEntity::hasName(const char* name) const {
    if (!name) return false;
    return std::strncmp(name_, name, sizeof name_) == 0;
}

bool PRJEntity::hasSerial(const qarserial& exchangeOrder) const { return exchangeOrder.reversed() == serial_; }

std::int32_t PRJEntity::getUseCount() const { return useCount_; }

void PRJEntity::accept(QARVisitor& visitor) { visitor.visit(this); }

std::int32_t PRJEntity::getStatus() const { return status_; }

void PRJEntity::renewSerial() {
    noteSerialWrite();
    serial_.generate();
}

PRJNotes* PRJEntity::getNotes() const { return notes_.get(); }

void PRJEntity::setNotes(PRJNotes* notes) {
    // Handing back the notes already held must not delete them.
    if (notes == notes_.get()) return;
    notes_.reset(notes);
}

void PRJEntity::setStatus(std::int32_t status) { status_ = status; }

qarserial& PRJEntity::getReferenceSerial(qarserial& out) const {
    out = serial_;
    return out;
}

void PRJEntity::collectReferencedSerials(std::map<qarserial, bool>&) const {}

void PRJEntity::addRef() { ++useCount_; }

std::int32_t PRJEntity::release() {
    // Owners delete entities; the count only ever goes down to 0.
    if (useCount_ >= 1) --useCount_;
    return useCount_;
}

bool PRJEntity::hasSameSerial(const PRJEntity& other) const {
    qarserial exchange;
    return hasSerial(other.getSerial(exchange));
}

bool PRJEntity::hasDifferentSerial(const PRJEntity& other) const { return !hasSameSerial(other); }

std::ostream& PRJEntity::printOn(std::ostream& out) const {
    out << "Serial - ";
    serial_.dump(out);
    out << '\n';
    out << "Name - " << name_ << '\n';
    out << "Use Count - " << useCount_ << '\n';
    return out;
}

std::ostream& PRJEntity::dump(std::ostream& out, const PRJEntity& entity) { return entity.printOn(out); }

std::ostream& operator<<(std::ostream& out, const PRJEntity& entity) { return entity.printOn(out); }
