#include "smartparts/GOTEC.h"
#include "smartparts/ProblemList.h"

#include <cmath>
#include <cstring>
#include <new>

#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJProperty.h"
#include "model/attributes/PRJThermalP.h"
#include "model/entity/QARVisitor.h"
#include "core/NearlyEqual.h"
#include "model/objects/IdentityBytes.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/setup/RecordInitialisers.h"
#include "properties/UnitConversion.h"
#include "model/project/ProjectAttributeKinds.h"

namespace tec = tecrecord;

namespace {

using projectattributes::materialKind;
using projectattributes::thermalKind;
constexpr int conductivityClass = 18;
const char* const materialName = "material";
const char* const objectLevel = "object";

} // namespace

TECRecord GOTEC::defaultRecord() {
    TECRecord r;
    const double size[3] = {0.04, 0.04, 0.0047};
    initTECRecord(r, "", nullptr, size);
    return r;
}

void GOTEC::declareKinds() {
    for (const char* kind : {"material", "surfacefinish", "radiation"}) attachmentTable().addKind(kind);
}

GOTEC::GOTEC() : record_(defaultRecord()) { declareKinds(); }

GOTEC::GOTEC(const qarserial& serial) : GOGenericObject(serial), record_(defaultRecord()) { declareKinds(); }

GOTEC::GOTEC(const PRJTransfObjRecord& geometry) : GOGenericObject(geometry), record_(defaultRecord()) {
    declareKinds();
}

GOTEC::GOTEC(const TECRecord& record, PRJProperty* ceramic) : GOTEC() { setFromRecord(record, ceramic); }

GOTEC::GOTEC(const GOTEC& other) : GOGenericObject(other) {
    declareKinds();
    renewSerial();
    TECRecord source = other.record_;
    source.setText(tec::Name, tec::nameField, other.getName());
    setFromRecord(source, other.getCeramicMaterial());
}

GOTEC& GOTEC::operator=(const GOTEC& other) {
    if (this == &other) return *this;
    GOGenericObject::operator=(other);
    renewSerial();
    TECRecord source = other.record_;
    source.setText(tec::Name, tec::nameField, other.getName());
    setFromRecord(source, other.getCeramicMaterial());
    return *this;
}

GOTEC::~GOTEC() {
    GOGenericObject::clearPrimitives();
    attachmentTable().detach(materialName, objectLevel);
}

void GOTEC::resetToDefaults() { record_ = defaultRecord(); }

PRJTransfObj* GOTEC::clone() const { return new (std::nothrow) GOTEC(*this); }

void GOTEC::accept(QARVisitor& visitor) { visitor.visit(this); }

// ---- record exchange ---------------------------------------------------------

int GOTEC::setFromRecord(const TECRecord& record, PRJProperty* ceramic) {
    record_ = record;
    // The name field comes from outside and need not be terminated.
    const ReferenceIdentity named = identitybytes::read(record_.data());
    setName(named.name);
    record_.setText(tec::Name, tec::nameField, getName());
    if (ceramic) {
        ReferenceIdentity identity;
        ceramic->getIdentity(identity);
        std::memcpy(record_.data() + tec::CeramicSerial, &identity.serial, sizeof identity.serial);
        record_.setText(tec::CeramicName, tec::nameField, ceramic->getName());
        attachmentTable().detach(materialName, objectLevel);
        attachmentTable().attach(ceramic, materialName, objectLevel);
    } else {
        // A name that fills its field is kept terminated.
        record_.data()[tec::CeramicName + tec::nameField - 1] = 0;
    }
    setExpanded(0);
    return revalidate();
}

int GOTEC::setFromRecord(const KindRecord& record, PRJProperty* ceramic) {
    TECRecord own;
    own.assign(record.data());
    return setFromRecord(own, ceramic);
}

const TECRecord* GOTEC::getRecord() {
    // The record carries the part's own identity, whatever identity the
    // record it was last given bore (none, for a part that never took one).
    qarserial own;
    getSerial(own);
    std::memcpy(record_.data() + tec::Serial, &own, sizeof own);
    record_.setText(tec::Name, tec::nameField, getName());
    return &record_;
}

KindRecord& GOTEC::getRecord(KindRecord& out) {
    out.clear();
    std::memcpy(out.data(), getRecord()->data(), tec::size);
    return out;
}

PRJProperty* GOTEC::getCeramicMaterial() const {
    return dynamic_cast<PRJProperty*>(attachmentTable().find(materialName, objectLevel));
}

int GOTEC::revalidate() {
    setValid(0);
    if (check(nullptr) == 0) setValid(1);
    return static_cast<int>(isValid());
}

// ---- checks and sizes --------------------------------------------------------------

int GOTEC::checkData(std::vector<std::uint32_t>& problems) { return check(&problems); }

int GOTEC::check(std::vector<std::uint32_t>* problems) const {
    if (isValid()) return 0;
    ProblemList list(problems);
    auto add = [&list](std::uint32_t code) { list.add(code); };
    const TECRecord& r = record_;
    const double h = 0.5 * r.getDouble(tec::SizeZ);
    const double t = r.getDouble(tec::CeramicThickness);
    if (t > h || nearlyEqual(t, h)) add(1);
    if (r.getDouble(tec::HotSideTemperature1) > r.getDouble(tec::HotSideTemperature2)) add(2);
    ReferenceIdentity ceramic = identitybytes::read(r.data() + tec::CeramicSerial);
    if (ceramic.serial.reversed().isNull()) add(3);
    // Sizes that are no positive numbers and values that are no numbers at
    // all give a block that cannot be built nor its ceramics derived.
    bool buildable = true;
    for (std::size_t at : {tec::SizeX, tec::SizeY, tec::SizeZ})
        if (!(r.getDouble(at) > 0.0) || !std::isfinite(r.getDouble(at))) buildable = false;
    for (std::size_t at = tec::OperationalCurrent; at <= tec::VoltageMax2; at += 8)
        if (!std::isfinite(r.getDouble(at))) buildable = false;
    if (!(t >= 0.0) || !std::isfinite(t)) buildable = false;
    if (!buildable) add(4);
    return list.count();
}

void GOTEC::applySize(const CGVector& extents) {
    const double old[3] = {record_.getDouble(tec::SizeX), record_.getDouble(tec::SizeY),
                           record_.getDouble(tec::SizeZ)};
    record_.setDouble(tec::SizeX, std::fabs(extents.x));
    record_.setDouble(tec::SizeY, std::fabs(extents.y));
    record_.setDouble(tec::SizeZ, std::fabs(extents.z));
    if (revalidate() == 1) {
        setExpanded(0);
        return;
    }
    record_.setDouble(tec::SizeX, old[0]);
    record_.setDouble(tec::SizeY, old[1]);
    record_.setDouble(tec::SizeZ, old[2]);
    revalidate();
}

void GOTEC::setGlobalSize(double sx, double sy, double sz, int mode) {
    const double half = 0.5 * std::fabs(sz);
    const double t = record_.getDouble(tec::CeramicThickness);
    if (t > half || nearlyEqual(t, half)) record_.setDouble(tec::CeramicThickness, 0.25 * std::fabs(sz));
    GOGenericObject::setSizeInGlobal(sx, sy, sz, mode);
}

bool GOTEC::acceptsAttachmentKind(int kind, int face) const {
    if (kind == materialKind || kind == 11) return true;
    if (kind == 3 || kind == 8) return face == 0 || face == 5 || face == 6;
    return false;
}

// ---- geometry -------------------------------------------------------------------------

std::uint32_t GOTEC::getPumpingAxis() const {
    const CGTransform t = getCumulativeTransform();
    if (nearlyEqual(t.s, 0.0)) return 0;
    CGVector d(t.m[2][0], t.m[2][1], t.m[2][2]);
    const double length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (nearlyEqual(length, 0.0)) return 0;
    d = CGVector(d.x / length, d.y / length, d.z / length);
    if (std::fabs(d.x) > 0.5) return 1;
    if (std::fabs(d.y) > 0.5) return 2;
    if (std::fabs(d.z) > 0.5) return 3;
    return 0;
}

CGVector GOTEC::getColdSidePoint() const {
    const CGVector w = transformDirectionToLocal(getGlobalBox().getSize());
    return transformPointToGlobal(CGVector(std::fabs(w.x) * 0.5, std::fabs(w.y) * 0.5, 1e-5));
}

CGVector GOTEC::getHotSidePoint() const {
    const CGVector w = transformDirectionToLocal(getGlobalBox().getSize());
    return transformPointToGlobal(CGVector(std::fabs(w.x) * 0.5, std::fabs(w.y) * 0.5, std::fabs(w.z) - 1e-5));
}

// ---- expansion ---------------------------------------------------------------------------

std::unique_ptr<PRJTECThermalP> GOTEC::makeSideThermal(std::uint32_t model, std::size_t first) const {
    PRJTECThermalP::SideRecord side;
    qarserial fresh;
    fresh.generate();
    const qarserial exchange = fresh.reversed();
    std::memcpy(side.data(), &exchange, sizeof exchange);
    side.setText(16, 36, "TECThermProp");
    side.setUInt32(52, model);
    side.setDouble(56, record_.getDouble(tec::OperationalCurrent));
    // The block's temperature, power, temperature difference, current and
    // voltage, in the record's order.
    const std::size_t values[5] = {first == 1 ? tec::HotSideTemperature1 : tec::HotSideTemperature2,
                                   first == 1 ? tec::PowerMax1 : tec::PowerMax2,
                                   first == 1 ? tec::DeltaTempMax1 : tec::DeltaTempMax2,
                                   first == 1 ? tec::CurrentMax1 : tec::CurrentMax2,
                                   first == 1 ? tec::VoltageMax1 : tec::VoltageMax2};
    for (std::size_t i = 0; i < 5; ++i) side.setDouble(64 + 8 * i, record_.getDouble(values[i]));
    return std::unique_ptr<PRJTECThermalP>(new (std::nothrow) PRJTECThermalP(side));
}

void GOTEC::makeHotSideThermal() { hotThermal = makeSideThermal(5, 2); }

void GOTEC::makeColdSideThermal() { coldThermal = makeSideThermal(6, 1); }

void GOTEC::makeCeramicCopy() {
    auto* ceramic = dynamic_cast<PRJMaterialP*>(getCeramicMaterial());
    if (!ceramic) return;
    std::unique_ptr<PRJMaterialP> copy(new (std::nothrow) PRJMaterialP(*ceramic));
    if (!copy) return;
    PRJMaterialP::Record r;
    copy->getRecord(r);
    r.setUInt32(128, 2);
    const double inPlane = static_cast<double>(r.getFloat(132)) * 2.0 * record_.getDouble(tec::CeramicThickness) /
                           record_.getDouble(tec::SizeZ);
    r.setFloat(144, static_cast<float>(inPlane));
    r.setFloat(148, static_cast<float>(inPlane));
    double across = 1000.0;
    qardata::convertUnitValue(conductivityClass, 0, r.getInt32(160), 1000.0, &across);
    r.setFloat(152, static_cast<float>(across));
    copy->setFromRecord(r, copy->getSurfaceFinish());
    ceramicCopy = std::move(copy);
}

void GOTEC::makePlateThermal() {
    PRJThermalP::Record r;
    initThermalRecord(r, "", nullptr);
    std::memset(r.data(), 0, 16);
    r.setUInt32(60, 3);
    plateThermal.reset(new (std::nothrow) PRJThermalP(r));
}

int GOTEC::expand() {
    if (!isValid()) return static_cast<int>(isExpanded());
    if (isExpanded()) return 1;
    clearPrimitives();
    ReferenceIdentity identity;
    getIdentity(identity);
    std::unique_ptr<PRJSolidCuboid> hot(new (std::nothrow) PRJSolidCuboid(identity));
    std::unique_ptr<PRJSolidCuboid> cold(new (std::nothrow) PRJSolidCuboid(identity));
    std::unique_ptr<PRJSolidCuboid> plate(new (std::nothrow) PRJSolidCuboid(identity));
    if (!hot || !cold || !plate) return static_cast<int>(isExpanded());
    const double sx = record_.getDouble(tec::SizeX);
    const double sy = record_.getDouble(tec::SizeY);
    const double sz = record_.getDouble(tec::SizeZ);

    hot->setName("HotSide");
    hot->resetTransform();
    hot->scale(sx, sy, 0.5 * sz);
    hot->translate(0.0, 0.0, 0.5 * sz);
    makeHotSideThermal();

    cold->setName("ColdSide");
    cold->resetTransform();
    cold->scale(sx, sy, 0.5 * sz);
    cold->translate(0.0, 0.0, 0.0);
    makeColdSideThermal();

    plate->resetTransform();
    plate->scale(sx, sy, sz);
    plate->setCollapse(1, 3);
    plate->translate(0.0, 0.0, 0.5 * sz);

    makeCeramicCopy();
    makePlateThermal();
    addChild(hot.release());
    addChild(cold.release());
    addChild(plate.release());
    setExpanded(1);
    // The halves take the cooler's own attributes only once the part's
    // attachments have been handed down to them.
    attachTECAttributes();
    return static_cast<int>(isExpanded());
}

void GOTEC::attachTECAttributes() {
    for (PRJTransfObj* child : children()) {
        if (child->getObjectType() != PRJSolidCuboid::typeCode) continue;
        child->detachAttribute(materialKind, 0);
        child->detachAttribute(thermalKind, 0);
        if (child->getCollapsedTo() != 0)
            child->attachAttribute(plateThermal.get(), 0);
        else
            child->attachAttribute(ceramicCopy.get(), 0);
        if (std::strcmp(child->getName(), "HotSide") == 0) child->attachAttribute(hotThermal.get(), 0);
        if (std::strcmp(child->getName(), "ColdSide") == 0) child->attachAttribute(coldThermal.get(), 0);
    }
}
