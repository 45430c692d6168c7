/*
 * Implements a wire point as a point with twelve plain values and at most one transient attribute.
 * The values travel through takeFields, getRecord and copyFields, which must stay in step whenever
 * a field is added, while the attribute lives in the attachment table under one name at object
 * level. Each constructor declares that kind before anything is attached under it. getDelay is
 * where a value is computed rather than passed on.
 */
#include "smartparts/PRJWirePoint.h"

#include <cstring>

#include "model/attributes/PRJProperty.h"
#include "model/entity/QARVisitor.h"
#include "model/objects/IdentityBytes.h"
#include "model/project/ProjectAttributeKinds.h"

namespace wp = wirepointrecord;

namespace {
// Wire points take part in the electric analysis.
constexpr std::int32_t wirePointStatus = 2;
using projectattributes::transientKind;
const char* const transientName = "transient";
const char* const objectLevel = "object";
} // namespace

void PRJWirePoint::declareKinds() { attachmentTable().addKind(transientName); }

PRJWirePoint::PRJWirePoint() {
    declareKinds();
    setStatus(wirePointStatus);
}

PRJWirePoint::PRJWirePoint(const qarserial& serial) : PRJPoint(serial) {
    declareKinds();
    setStatus(wirePointStatus);
}

PRJWirePoint::PRJWirePoint(const PRJTransfObjRecord& geometry) : PRJPoint(geometry) {
    declareKinds();
    setStatus(wirePointStatus);
}

PRJWirePoint::PRJWirePoint(const PRJTransfObjRecord& geometry, const WirePointRecord& record,
                           PRJProperty* transient)
    : PRJPoint(geometry) {
    // The record's serial, name and transient identity are not read here: the base is built from
    // geometry, and the attribute comes from the pointer.
    declareKinds();
    if (transient) attachmentTable().attach(transient, transientName, objectLevel);
    setStatus(wirePointStatus);
    takeFields(record);
}

PRJWirePoint::PRJWirePoint(const PRJWirePoint& other) : PRJPoint(other) {
    declareKinds();
    copyFields(other);
}

PRJWirePoint& PRJWirePoint::operator=(const PRJWirePoint& other) {
    if (this == &other) return *this;
    PRJPoint::operator=(other);
    copyFields(other);
    return *this;
}

PRJWirePoint::~PRJWirePoint() = default;

void PRJWirePoint::copyFields(const PRJWirePoint& other) {
    value1 = other.value1;
    value2 = other.value2;
    delay = other.delay;
    delayAngle = other.delayAngle;
    delayRate = other.delayRate;
    setting1 = other.setting1;
    word1 = other.word1;
    word2 = other.word2;
    word3 = other.word3;
    delayMode = other.delayMode;
    setting2 = other.setting2;
    setting3 = other.setting3;
}

void PRJWirePoint::accept(QARVisitor& visitor) { visitor.visit(this); }

PRJTransfObj* PRJWirePoint::clone() const {
    auto* copy = new PRJWirePoint(*this);
    // The copy gets a serial of its own, but word3 is copied, so the clone bears the source's
    // number until setNumber is called.
    copy->renewSerial();
    return copy;
}

bool PRJWirePoint::acceptsAttachmentKind(int kind, int) const { return kind == transientKind; }

bool PRJWirePoint::attachAttribute(PRJProperty* attribute, int) {
    if (!attribute || attribute->getType() != transientKind) return false;
    // Detaching first keeps at most one transient; a null or a wrong kind has already been
    // refused, leaving the present one in place.
    attachmentTable().detach(transientName, objectLevel);
    attachmentTable().attach(attribute, transientName, objectLevel);
    return true;
}

// True means that the kind is the transient one, not that an attribute was there to detach.
bool PRJWirePoint::detachAttribute(int kind, int) {
    if (kind != transientKind) return false;
    attachmentTable().detach(transientName, objectLevel);
    return true;
}

PRJProperty* PRJWirePoint::getAttribute(int kind, int) const {
    if (kind != transientKind) return nullptr;
    return dynamic_cast<PRJProperty*>(attachmentTable().find(transientName, objectLevel));
}

void PRJWirePoint::takeFields(const WirePointRecord& r) {
    value1 = r.getFloat(wp::Value1);
    value2 = r.getFloat(wp::Value2);
    setting1 = r.getInt32(wp::Setting1);
    delayMode = r.getInt32(wp::DelayMode);
    delay = r.getFloat(wp::Delay);
    setting2 = r.getInt32(wp::Setting2);
    delayAngle = r.getFloat(wp::DelayAngle);
    delayRate = r.getFloat(wp::DelayRate);
    setting3 = r.getInt32(wp::Setting3);
    word1 = r.getUInt32(wp::Word1);
    word2 = r.getUInt32(wp::Word2);
    word3 = r.getUInt32(wp::Word3);
}

void PRJWirePoint::getRecord(WirePointRecord& out) const {
    qarserial serial;
    getSerial(serial);
    std::memcpy(out.data(), &serial, sizeof serial);
    out.setText(wp::Name, wp::nameField, getName());
    out.setFloat(wp::Value1, value1);
    out.setFloat(wp::Value2, value2);
    out.setInt32(wp::Setting1, setting1);
    out.setInt32(wp::DelayMode, delayMode);
    out.setFloat(wp::Delay, delay);
    out.setInt32(wp::Setting2, setting2);
    out.setFloat(wp::DelayAngle, delayAngle);
    out.setFloat(wp::DelayRate, delayRate);
    out.setInt32(wp::Setting3, setting3);
    out.setUInt32(wp::Word1, word1);
    out.setUInt32(wp::Word2, word2);
    out.setUInt32(wp::Word3, word3);
    const PRJProperty* transient = getAttribute(transientKind, 0);
    // Without a transient the default identity is still written, so a reused record keeps no
    // earlier one.
    ReferenceIdentity identity;
    if (transient) transient->getIdentity(identity);
    std::memcpy(out.data() + wp::TransientSerial, &identity.serial, sizeof identity.serial);
    out.setText(wp::TransientName, wp::nameField, identity.name);
}

int PRJWirePoint::setFromRecord(const WirePointRecord& record, PRJProperty* transient) {
    // The old transient goes first, so null leaves none, and so does an attribute whose kind
    // attachAttribute refuses; the result is 1 even then.
    attachmentTable().detach(transientName, objectLevel);
    if (transient) attachAttribute(transient, 0);
    // A record without a serial names no point: the point keeps its own.
    const qarserial exchange = identitybytes::read(record.data()).serial;
    // The point stores the reversed form of the serial read from the record. The record's name is
    // not taken over.
    if (!exchange.reversed().isNull()) serial() = exchange.reversed();
    takeFields(record);
    return 1;
}

// With a nonzero mode, an angle of 90 and a rate of 50 give 90 / (50 * 360) = 0.005; the default
// rate of 1 gives 0.25.
float PRJWirePoint::getDelay() const {
    if (delayMode == 0) return delay;
    const double turn = static_cast<double>(delayRate) * 360.0;
    // A point that does not advance has no delay to derive.
    if (turn == 0.0) return 0.0f;
    return static_cast<float>(static_cast<double>(delayAngle) / turn);
}
