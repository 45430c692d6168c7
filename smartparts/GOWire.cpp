/*
 * Implements a wire whose course is given by its child points, taken in member order. Length and
 * bounding box are worked out from those points on each call, so nothing has to be refreshed when
 * a point moves. The circuits at the two ends live in the attachment table under one kind and two
 * levels, and the lookups read them from there. The remaining values are plain fields that
 * takeFields reads from a record and getRecord writes back. The circuit kind is declared in
 * construction before a constructor attaches a circuit.
 */
#include "smartparts/GOWire.h"

#include <cmath>
#include <cstring>
#include <new>

#include "model/attributes/PRJProperty.h"
#include "model/entity/QARVisitor.h"
#include "core/NearlyEqual.h"
#include "model/objects/IdentityBytes.h"
#include "smartparts/PRJWirePoint.h"

namespace wr = wirerecord;

namespace {
// Wires take part in the electric analysis.
constexpr std::int32_t wireStatus = 2;
// These strings are the keys of the attachment table; attaching, detaching and finding must use
// the same ones.
const char* const circuitKind = "circuit";
const char* const endOne = "one";
const char* const endTwo = "two";
} // namespace

void GOWire::declareKinds() {
    attachmentTable().addKind(circuitKind);
    setStatus(wireStatus);
    setValid(1);
}

GOWire::GOWire() { declareKinds(); }

GOWire::GOWire(const PRJTransfObjRecord& geometry, const WireRecord& record, PRJProperty* circuitOne,
               PRJProperty* circuitTwo)
    : GOGenericObject(geometry) {
    takeFields(record);
    // takeFields has just read both end settings. They are cleared here and read again below only
    // for an end that has a circuit, so a record setting of 5 with a null circuit ends as 0.
    endOneSetting = 0;
    endTwoSetting = 0;
    declareKinds();
    if (circuitOne) attachmentTable().attach(circuitOne, circuitKind, endOne);
    if (circuitTwo) attachmentTable().attach(circuitTwo, circuitKind, endTwo);
    if (circuitOne) endOneSetting = record.getUInt32(wr::EndOneSetting);
    if (circuitTwo) endTwoSetting = record.getUInt32(wr::EndTwoSetting);
}

namespace {
// Cuts the wire's record out of the front of a kind record, so that the constructor below can
// delegate within its initialiser list.
WireRecord wireFront(const KindRecord& record) {
    WireRecord own;
    own.assign(record.data());
    return own;
}
} // namespace

GOWire::GOWire(const PRJTransfObjRecord& geometry, const KindRecord& record, PRJProperty* circuitOne,
               PRJProperty* circuitTwo)
    : GOWire(geometry, wireFront(record), circuitOne, circuitTwo) {}

GOWire::GOWire(const GOWire& other)
    : GOGenericObject(other), value(other.value), setting1(other.setting1), setting2(other.setting2),
      setting3(other.setting3), setting4(other.setting4), setting5(other.setting5), setting6(other.setting6) {
    // This sets the default status and marks the copy valid, so the source's status has to be
    // restored afterwards.
    declareKinds();
    setStatus(other.getStatus());
    // The lookup searches the copy's own table: an end setting is carried over only if a circuit
    // is attached to the copy at that end.
    endOneSetting = getCircuitOne() ? other.endOneSetting : 0;
    endTwoSetting = getCircuitTwo() ? other.endTwoSetting : 0;
}

GOWire::~GOWire() = default;

// Returns null when the wire's own storage cannot be allocated. The clone gets a new serial, so it
// does not share the source's identity.
PRJTransfObj* GOWire::clone() const {
    auto* copy = new (std::nothrow) GOWire(*this);
    if (copy) copy->renewSerial();
    return copy;
}

// Reads neither serial, name nor circuits; callers deal with those. A field added here needs its
// counterpart in getRecord.
void GOWire::takeFields(const WireRecord& r) {
    setting1 = r.getUInt32(wr::Setting1);
    setting3 = r.getUInt32(wr::Setting3);
    setting4 = r.getUInt32(wr::Setting4);
    value = r.getFloat(wr::Value);
    setting2 = r.getUInt32(wr::Setting2);
    endOneSetting = r.getUInt32(wr::EndOneSetting);
    endTwoSetting = r.getUInt32(wr::EndTwoSetting);
    setting5 = r.getUInt32(wr::Setting5);
    setting6 = r.getUInt32(wr::Setting6);
}

void GOWire::getRecord(WireRecord& out) const {
    qarserial serial;
    getSerial(serial);
    std::memcpy(out.data(), &serial, sizeof serial);
    out.setText(wr::Name, wr::nameField, getName());
    out.setUInt32(wr::Setting1, setting1);
    out.setUInt32(wr::Setting3, setting3);
    out.setUInt32(wr::Setting4, setting4);
    out.setFloat(wr::Value, value);
    out.setUInt32(wr::Setting2, setting2);
    const struct {
        std::size_t at;
        const PRJProperty* circuit;
    } ends[] = {{wr::CircuitOne, getCircuitOne()}, {wr::CircuitTwo, getCircuitTwo()}};
    for (const auto& end : ends) {
        // Without a circuit the default identity is written, so the slot does not keep bytes from
        // an earlier use of the record.
        ReferenceIdentity identity;
        if (end.circuit) end.circuit->getIdentity(identity);
        std::memcpy(out.data() + end.at, &identity.serial, sizeof identity.serial);
        // The circuit's name starts 16 bytes after the start of its serial.
        out.setText(end.at + 16, wr::circuitNameField, identity.name);
    }
    out.setUInt32(wr::EndOneSetting, endOneSetting);
    out.setUInt32(wr::EndTwoSetting, endTwoSetting);
    out.setUInt32(wr::Setting5, setting5);
    out.setUInt32(wr::Setting6, setting6);
}

// Detaching first keeps one circuit at most per end; null just empties the end.
void GOWire::attachCircuit(const char* level, PRJProperty* circuit) {
    attachmentTable().detach(circuitKind, level);
    if (circuit) attachmentTable().attach(circuit, circuitKind, level);
}

int GOWire::setFromRecord(const WireRecord& record, PRJProperty* circuitOne, PRJProperty* circuitTwo) {
    attachCircuit(endOne, circuitOne);
    attachCircuit(endTwo, circuitTwo);
    setOwnerSerial(identitybytes::read(record.data()).serial.reversed());
    takeFields(record);
    return validate();
}

// Null when nothing is attached at this end or the attachment is not a property.
PRJProperty* GOWire::getCircuitOne() const {
    return dynamic_cast<PRJProperty*>(attachmentTable().find(circuitKind, endOne));
}

PRJProperty* GOWire::getCircuitTwo() const {
    return dynamic_cast<PRJProperty*>(attachmentTable().find(circuitKind, endTwo));
}

// A wire has no condition to fail, so this always succeeds.
int GOWire::validate() {
    setValid(1);
    return 1;
}

// Adds up the straight distances between neighbouring points, each placed at the minimum corner of
// its box. Points (0,0,0), (3,4,0) and (3,4,2) give 5 + 2 = 7. With no point or a single one the
// loop does not run and the length is 0.
float GOWire::getLength() const {
    std::vector<PRJTransfObj*> points;
    getMembers(points);
    float length = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const CGVector a = points[i - 1]->getParentBox().getMin();
        const CGVector b = points[i]->getParentBox().getMin();
        const float dx = static_cast<float>(b.x) - static_cast<float>(a.x);
        const float dy = static_cast<float>(b.y) - static_cast<float>(a.y);
        const float dz = static_cast<float>(b.z) - static_cast<float>(a.z);
        length += std::sqrt(dx * dx + dy * dy + dz * dz);
    }
    return length;
}

void GOWire::accept(QARVisitor& visitor) {
    visitor.visit(this);
    const int mode = visitor.getTraversalMode();
    // In modes 0 and 1 the visitor sees the wire without its points; the closing endVisit comes in
    // every mode.
    if (mode != 0 && mode != 1) {
        std::vector<PRJTransfObj*> points;
        getMembers(points);
        for (PRJTransfObj* point : points) point->accept(visitor);
    }
    visitor.endVisit(static_cast<PRJEntity*>(this));
}

bool GOWire::acceptsChildType(int type) const { return type == PRJWirePoint::typeCode; }

// Joins the boxes of all points. An invalid wire or one without points gives the default box.
QARDoubleBox GOWire::getLocalBox() const {
    QARDoubleBox box;
    std::vector<PRJTransfObj*> points;
    getMembers(points);
    if (isValid() != 1 || points.empty()) return box;
    box = points.front()->getParentBox();
    for (std::size_t i = 1; i < points.size(); ++i) {
        const QARDoubleBox next = points[i]->getParentBox();
        // The joined box stays flat only if both boxes are flat in the same direction and at
        // nearly the same position. Flat boxes at 0 and 5 give a box with depth 5 and direction 3,
        // and later points cannot make it flat again.
        const bool sameFlat = box.collapsed && next.collapsed && box.collapseDirection == next.collapseDirection &&
                              nearlyEqual(box.getMinAlong(box.collapseDirection), next.getMinAlong(next.collapseDirection));
        QARDoubleBox joined(std::min(box.xmin, next.xmin), std::max(box.xmax, next.xmax),
                            std::min(box.ymin, next.ymin), std::max(box.ymax, next.ymax),
                            std::min(box.zmin, next.zmin), std::max(box.zmax, next.zmax), sameFlat ? 1 : 0,
                            sameFlat ? box.collapseDirection : 3);
        // The larger tolerance of the two is kept, so joining never tightens it.
        joined.setTolerance(std::max(box.getTolerance(), next.getTolerance()));
        box = joined;
    }
    return box;
}

// A wire keeps at least two points. With three, one can be removed; after that the request is
// refused with null.
PRJTransfObj* GOWire::removeChild(const qarserial& serial) {
    if (getMemberCount() <= 2) return nullptr;
    return GOGenericObject::removeChild(serial);
}

int GOWire::checkData(std::vector<std::uint32_t>&) { return 0; }

// Does nothing, since the extents follow from the points.
void GOWire::applySize(const CGVector&) {}

// Counts one primitive per child, whether or not the wire is valid.
std::uint32_t GOWire::countPrimitives() const { return static_cast<std::uint32_t>(children().size()); }
