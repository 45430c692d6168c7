/*
 * Builds, copies and records a fan, and routes what is attached to it. A fan record is split by
 * takeRecord between the fan's own fields and the fan attribute it owns; getRecord joins the two
 * again, the fan's fields written last. Materials and the resistance are held in the attachment
 * table by kind and place, while a transient is handed to the fan attribute. Methods that need
 * that attribute do nothing, or report failure or zero, without it. Taking a record clears the
 * expanded state, and the callers then run validate().
 */
#include "smartparts/GOFan.h"

#include <cmath>
#include <cstring>

#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJResistanceP.h"
#include "model/attributes/PRJSourceP.h"
#include "model/attributes/PRJTransientP.h"
#include "model/entity/QARVisitor.h"
#include "model/objects/IdentityBytes.h"
#include "core/PRJTransfObjRecord.h"
#include "model/project/ProjectAttributeKinds.h"

namespace {

using projectattributes::materialKind;
using projectattributes::resistanceKind;
using projectattributes::thermalKind;
using projectattributes::transientKind;
using projectattributes::radiationKind;

} // namespace

// Every constructor gets here, directly or through the one it delegates to, before it attaches
// materials. The test for an existing kind lets it run on a table that already has some of them.
void GOFan::declareKinds()
{
    for (const char* kind : {"material", "resistance", "radiation"})
        if (!attachmentTable().hasKind(kind))
            attachmentTable().addKind(kind);
}

GOFan::GOFan() { declareKinds(); }

GOFan::GOFan(const qarserial& storedSerial) : GOGenericObject(storedSerial) { declareKinds(); }

GOFan::GOFan(const PRJTransfObjRecord& geometry) : GOGenericObject(geometry)
{
    declareKinds();
    setRotation(geometry.getInt32(PRJTransfObjRecord::RotationAxis),
                geometry.getDouble(PRJTransfObjRecord::RotationAngle));
    // Set after setRotation, so that the recorded state is the one that remains.
    rotationState = geometry.getInt32(PRJTransfObjRecord::RotationState);
}

GOFan::GOFan(const FanRecord& record, PRJMaterialP* base, PRJMaterialP* hub)
{
    declareKinds();
    takeRecord(record, nullptr, false);
    validate();
    attachMaterials(base, hub);
}

GOFan::GOFan(const PRJTransfObjRecord& geometry, const FanRecord& record, PRJMaterialP* base, PRJMaterialP* hub)
    : GOFan(geometry)
{
    takeRecord(record, nullptr, false);
    validate();
    attachMaterials(base, hub);
}

GOFan::GOFan(const PRJTransfObjRecord& geometry, const FanRecord& record, PRJTransientP* transient,
             PRJMaterialP* base, PRJMaterialP* hub)
    : GOFan(geometry)
{
    // The transient is passed on even when null: the flag tells "null was given" from "none is
    // involved", as in the constructors above.
    takeRecord(record, transient, true);
    validate();
    attachMaterials(base, hub);
}

namespace {
// Takes the fan record out of the front of the wider buffer, which is where getRecord(KindRecord&)
// puts it.
FanRecord frontOf(const KindRecord& record)
{
    FanRecord own;
    own.assign(record.data());
    return own;
}
} // namespace

GOFan::GOFan(const PRJTransfObjRecord& geometry, const KindRecord& record, PRJTransientP* transient,
             PRJMaterialP* base, PRJMaterialP* hub)
    : GOFan(geometry, frontOf(record), transient, base, hub)
{
}

// Copies the plain fields only. The fan attribute needs a deep copy and is left to the callers;
// powerSource is not copied, since it belongs to the other fan's expansion.
void GOFan::copyFields(const GOFan& other)
{
    fanModel = other.fanModel;
    hubDiameter = other.hubDiameter;
    outerDiameter = other.outerDiameter;
    fanDepth = other.fanDepth;
    constructionLengthUnit = other.constructionLengthUnit;
    primitiveLocation = other.primitiveLocation;
}

GOFan::GOFan(const GOFan& other) : GOGenericObject(other)
{
    declareKinds();
    copyFields(other);
    setRotation(other.getRotationAxis(), other.getRotationAngle());
    rotationState = other.rotationState;
    // Each fan owns its attribute alone, so it is duplicated; two fans holding one pointer would
    // both delete it.
    if (other.fanAttribute)
        fanAttribute.reset(new PRJFanP(*other.fanAttribute));
    else
        setValid(0);
}

GOFan& GOFan::operator=(const GOFan& other)
{
    if (this == &other)
        return *this;
    GOGenericObject::operator=(other);
    copyFields(other);
    if (!other.fanAttribute) {
        setValid(0);
    } else if (fanAttribute) {
        // An attribute already held is updated in place, so pointers handed out by getFanAttribute
        // stay good. The local record is only the buffer for the transfer.
        PRJFanP::Record record;
        fanAttribute->setFromRecord(other.fanAttribute->getRecord(record), other.fanAttribute->getTransient());
    } else {
        fanAttribute.reset(new PRJFanP(*other.fanAttribute));
    }
    return *this;
}

GOFan::~GOFan()
{
    // Called here because in a base class destructor the virtual call would no longer reach the
    // fan's own version. The attribute is still there while the primitives go.
    clearPrimitives();
    fanAttribute.reset();
}

void GOFan::accept(QARVisitor& visitor) { visitor.visit(this); }

// A copy under a serial of its own, as every clone in the model: two fans
// bearing one serial could not be told apart by the project.
PRJTransfObj* GOFan::clone() const
{
    auto* copy = new GOFan(*this);
    copy->renewSerial();
    return copy;
}

void GOFan::setFanAttribute(PRJFanP* attribute)
{
    // Deletes the attribute held until now, so pointers to it end here, and the one already held
    // must not be passed in again. Validity is not checked; that is left to the caller.
    fanAttribute.reset(attribute);
    setExpanded(0);
}

void GOFan::takeFields(const FanRecord& record)
{
    constructionLengthUnit = record.getUInt32(FanRecord::LengthUnit);
    hubDiameter = record.getDouble(FanRecord::HubDiameter);
    outerDiameter = record.getDouble(FanRecord::OuterDiameter);
    fanDepth = record.getDouble(FanRecord::FanDepth);
    fanModel = record.getUInt32(FanRecord::FanModel);
    primitiveLocation = record.getUInt32(FanRecord::PrimitiveLocation);
}

void GOFan::takeRecord(const FanRecord& record, PRJTransientP* transient, bool withTransient)
{
    takeFields(record);
    if (!fanAttribute) {
        fanAttribute.reset(withTransient ? new PRJFanP(record, transient) : new PRJFanP(record));
    } else {
        // An existing attribute is updated rather than replaced. The transient follows the record
        // because taking a record leaves the attribute without one.
        fanAttribute->setFromRecord(record);
        if (withTransient)
            fanAttribute->attachTransient(transient);
    }
    setExpanded(0);
}

void GOFan::attachMaterials(PRJMaterialP* base, PRJMaterialP* hub)
{
    // A null material leaves the present one in its place, whereas attachMaterial with null clears
    // both places.
    if (base)
        attachmentTable().attach(base, "material", "base");
    if (hub)
        attachmentTable().attach(hub, "material", "hub");
}

int GOFan::setFromRecord(const FanRecord& record, PRJMaterialP* base, PRJMaterialP* hub)
{
    takeRecord(record, nullptr, false);
    attachMaterials(base, hub);
    return static_cast<int>(validate());
}

int GOFan::setFromRecord(const FanRecord& record, PRJTransientP* transient, PRJMaterialP* base, PRJMaterialP* hub)
{
    takeRecord(record, transient, true);
    attachMaterials(base, hub);
    return static_cast<int>(validate());
}

int GOFan::setFromRecord(const KindRecord& record, PRJTransientP* transient, PRJMaterialP* base, PRJMaterialP* hub)
{
    return setFromRecord(frontOf(record), transient, base, hub);
}

FanRecord& GOFan::getRecord(FanRecord& record) const
{
    // The attribute's bytes come first because they fill the whole record; the fan's own fields
    // then overwrite their places. Without an attribute, the bytes the fan does not own keep what
    // the caller's record held.
    if (fanAttribute) {
        PRJFanP::Record complete;
        fanAttribute->getRecord(complete);
        record = FanRecord(complete);
    }
    identitybytes::write(record.data() + FanRecord::Identity, this);
    record.setText(FanRecord::Name, FanRecord::nameSize, getName());
    record.setUInt32(FanRecord::LengthUnit, constructionLengthUnit);
    record.setDouble(FanRecord::HubDiameter, hubDiameter);
    record.setDouble(FanRecord::OuterDiameter, outerDiameter);
    record.setDouble(FanRecord::FanDepth, fanDepth);
    record.setUInt32(FanRecord::FanModel, fanModel);
    record.setUInt32(FanRecord::PrimitiveLocation, primitiveLocation);
    // A missing material leaves a zero serial and an empty name.
    identitybytes::write(record.data() + FanRecord::BaseMaterial, getBaseMaterial());
    identitybytes::write(record.data() + FanRecord::HubMaterial, getHubMaterial());
    return record;
}

KindRecord& GOFan::getRecord(KindRecord& record) const
{
    FanRecord own;
    getRecord(own);
    // The copy covers only the front of the buffer, so the rest must be cleared of earlier
    // content.
    record.clear();
    std::memcpy(record.data(), own.data(), FanRecord::size);
    return record;
}

// This and the other curve methods pass the edit to the attribute; they neither validate the fan
// nor clear its expanded state.
void GOFan::addCurvePoint(float flow, float pressure)
{
    if (fanAttribute)
        fanAttribute->addCurvePoint(flow, pressure);
}

void GOFan::addCurvePoints(const std::vector<PRJFanP::CurvePair>& points)
{
    if (fanAttribute)
        fanAttribute->addCurvePoints(points);
}

void GOFan::removeCurvePoint(float flow)
{
    if (fanAttribute)
        fanAttribute->removeCurvePoints(flow);
}

void GOFan::removeCurvePointAt(std::size_t index)
{
    if (fanAttribute)
        fanAttribute->removeCurvePointAt(index);
}

void GOFan::clearCurve()
{
    if (fanAttribute)
        fanAttribute->clearCurve();
}

PRJMaterialP* GOFan::getBaseMaterial() const
{
    // The cast gives null both for an empty place and for a property of another type.
    return dynamic_cast<PRJMaterialP*>(attachmentTable().find("material", "base"));
}

PRJMaterialP* GOFan::getHubMaterial() const
{
    return dynamic_cast<PRJMaterialP*>(attachmentTable().find("material", "hub"));
}

PRJProperty* GOFan::getResistance() const
{
    return dynamic_cast<PRJProperty*>(attachmentTable().find("resistance", "object"));
}

void GOFan::attachResistance(PRJProperty* resistance)
{
    if (resistance)
        attachmentTable().attach(resistance, "resistance", "object");
    else
        attachmentTable().detach("resistance", "object");
}

void GOFan::detachResistance() { attachmentTable().detach("resistance", "object"); }

void GOFan::setTransient(PRJTransientP* transient)
{
    if (fanAttribute)
        fanAttribute->attachTransient(transient);
    setExpanded(0);
}

void GOFan::clearTransient()
{
    if (fanAttribute)
        fanAttribute->detachTransient();
    setExpanded(0);
}

void GOFan::attachMaterial(PRJProperty* material)
{
    if (!material) {
        detachMaterial();
        return;
    }
    // One material serves both places and takes over from separate base and hub materials.
    attachmentTable().attach(material, "material", "base");
    attachmentTable().attach(material, "material", "hub");
}

void GOFan::detachMaterial()
{
    attachmentTable().detach("material", "base");
    attachmentTable().detach("material", "hub");
}

// Narrower than attachAttribute, which also handles thermal and transient attributes. The face
// plays no part.
bool GOFan::acceptsAttachmentKind(int kind, int) const
{
    return kind == materialKind || kind == resistanceKind || kind == radiationKind;
}

bool GOFan::attachAttribute(PRJProperty* attribute, int)
{
    if (!attribute)
        return false;
    switch (static_cast<int>(attribute->getType())) {
    case materialKind:
        attachMaterial(attribute);
        setExpanded(0);
        return true;
    case resistanceKind:
        attachResistance(attribute);
        setExpanded(0);
        return true;
    case thermalKind:
    case radiationKind:
        // The generic object is given face 0 whatever face the caller named; detachAttribute
        // passes the face through.
        return GOGenericObject::attachAttribute(attribute, 0);
    case transientKind:
        if (!fanAttribute)
            return false;
        fanAttribute->attachTransient(dynamic_cast<PRJTransientP*>(attribute));
        return true;
    default:
        return false;
    }
}

bool GOFan::detachAttribute(int kind, int face)
{
    switch (kind) {
    case materialKind:
        detachMaterial();
        setExpanded(0);
        return true;
    case resistanceKind:
        detachResistance();
        setExpanded(0);
        return true;
    case thermalKind:
    case radiationKind:
        return GOGenericObject::detachAttribute(kind, face);
    case transientKind:
        if (!fanAttribute)
            return false;
        fanAttribute->detachTransient();
        return true;
    default:
        return false;
    }
}

PRJProperty* GOFan::getAttribute(int kind, int face) const
{
    switch (kind) {
    case materialKind:
        // The hub's material answers for the whole fan. Only without one is the generic object
        // asked; the base place is not looked up here.
        if (PRJMaterialP* hub = getHubMaterial())
            return hub;
        return GOGenericObject::getAttribute(kind, face);
    case resistanceKind:
        return getResistance();
    case 3:
    case thermalKind:
    case radiationKind:
        return GOGenericObject::getAttribute(kind, face);
    default:
        return nullptr;
    }
}

// Follows the same choices as getAttribute, so the two must be changed together: 3 is returned
// when the fan's own place holds the property.
int GOFan::getAttributeState(int kind, int face) const
{
    switch (kind) {
    case materialKind:
        return getHubMaterial() ? 3 : GOGenericObject::getAttributeState(kind, face);
    case resistanceKind:
        return getResistance() ? 3 : 0;
    case 3:
    case thermalKind:
    case radiationKind:
        return GOGenericObject::getAttributeState(kind, face);
    default:
        return 0;
    }
}

void GOFan::getFaceAttachmentProperty(int kind, qardata::AttachmentPropertyGroup& property) const
{
    getAttachmentProperty(kind, property);
}

bool GOFan::setFaceAttachmentProperty(int kind, qardata::AttachmentPropertyGroup& newProperty,
                                      qardata::AttachmentPropertyGroup& oldProperty)
{
    return setAttachmentProperty(kind, newProperty, oldProperty);
}

PRJGridConstraintP* GOFan::getGridConstraintOverride(int direction, int analysisMask) const
{
    const PRJTransfObj* space = getOwnGridSpace();
    return space ? space->getGridConstraint(direction, analysisMask) : nullptr;
}

void GOFan::getGeometryRecord(PRJTransfObjRecord& record, bool inGlobal) const
{
    // Must run first: the sizes it writes are then replaced by the fan's own, three doubles 8
    // bytes apart. The inGlobal flag does not affect those.
    PRJTransfObj::getGeometryRecord(record, inGlobal);
    const CGVector size = getSize();
    record.setDouble(PRJTransfObjRecord::Size, size.x);
    record.setDouble(PRJTransfObjRecord::Size + 8, size.y);
    record.setDouble(PRJTransfObjRecord::Size + 16, size.z);
}

bool GOFan::isSimpleFan() const
{
    // The model counts for axial fans only: a rectangular fan of model 3 is simple, an axial one
    // of model 1 is not. Without an attribute the fan is not rectangular, so the model decides.
    if (isRectangular())
        return true;
    return fanModel == Simple2D;
}

bool GOFan::getElectricalPower(float& value) const
{
    // A fan that is off, failed or without an attribute returns false and leaves value unwritten.
    if (!fanAttribute || fanAttribute->getPowerOn() == 0 || fanAttribute->getFailed() != 0)
        return false;
    value = fanAttribute->getDeratedPower();
    return true;
}

bool GOFan::getPowerValue(double& value, std::map<qarserial, std::pair<double, bool>>&)
{
    float electrical = 0.0f;
    if (!getElectricalPower(electrical))
        return false;
    value = electrical;
    return true;
}

float GOFan::powerValue() const
{
    // The same conditions as in getElectricalPower, but answered with 0, and otherwise with the
    // input power instead of the derated one.
    if (!fanAttribute || fanAttribute->getPowerOn() == 0 || fanAttribute->getFailed() != 0)
        return 0.0f;
    return fanAttribute->getInputPower();
}
