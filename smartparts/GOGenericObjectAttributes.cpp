/*
 * Keeps a smart part's attributes in its attachment table and passes them down to the primitives
 * it is built from. Surface finish, radiation and surface exchange are stored per face, with the
 * AllFaces entry as fallback; thermal and block correction sit at object level, and material is
 * stored by PRJComposite. For the face kinds and thermal, the table changes first, then an apply
 * method reads it back and updates the children. Block correction needs a separate call to
 * applyBlockCorrection. Thermals the part made itself are tracked in madeThermals and deleted once
 * their use count is zero.
 */
#include "smartparts/GOGenericObject.h"

#include <algorithm>

#include "model/attributes/PRJAmbientP.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJSurfaceP.h"
#include "model/attributes/PRJThermalP.h"
#include "smartparts/GODie.h"
#include "smartparts/GOTEC.h"

namespace {

// These codes are compared with an attribute's getType() and are also passed to the primitives'
// own getAttribute and detachAttribute, so both sides must agree on the numbers.
enum AttributeType : int {
    materialType = 2,
    surfaceType = 3,
    thermalType = 5,
    radiationType = 8,
    ambientType = 9,
    surfaceExchangeType = 10
};

const char* const surfaceFinishKind = "surfacefinish";
const char* const radiationKind = "radiation";
const char* const surfaceExchangeKind = "surfaceexchange";
const char* const thermalKind = "thermal";
const char* const blockCorrectionKind = "blockcorrection";
const char* const objectLevel = "object";

// The index is the face number used throughout, so the order is fixed: 0 is the fallback for all
// faces and 3 is YHigh. The first seven entries are also the numbers handed to the primitives.
constexpr const char* faceLevels[] = {"AllFaces", "XHigh", "XLow", "YHigh", "YLow", "ZHigh", "ZLow", "SlopeFace"};
// The faces whose entries reach the primitives; "SlopeFace" stays the part's.
constexpr std::uint32_t appliedFaces = 7;

constexpr int componentType = 40;
constexpr int networkType = 32;
constexpr int blockWithHolesType = 27;

// In parts of these types applyMaterial leaves alone a primitive that already has a material.
bool keepsOwnMaterials(int type) { return type == networkType || type == componentType || type == blockWithHolesType; }

// Gives the table kind for the three types stored per face. Material, thermal and ambient yield
// null, so a caller has to deal with them before using the result as a kind.
const char* faceKindOf(int type) {
    switch (type) {
    case surfaceType: return surfaceFinishKind;
    case radiationType: return radiationKind;
    case surfaceExchangeType: return surfaceExchangeKind;
    default: return nullptr;
    }
}

// Attribute types outside 2..10 and the unused 4, 6 and 7 are not handled.
bool isHandledType(int type) {
    return type == materialType || type == surfaceType || type == thermalType || type == radiationType ||
           type == ambientType || type == surfaceExchangeType;
}

} // namespace

// Callers cast a signed face to unsigned, so -1 becomes a huge number and the single comparison
// covers both ends of the range. Faces 0 to 7 have names.
const char* GOGenericObject::faceLevelName(std::uint32_t face) {
    return face < sizeof faceLevels / sizeof faceLevels[0] ? faceLevels[face] : "";
}

// ---- Per-face entries ----

void GOGenericObject::attachFaceKind(const char* kind, PRJProperty* attribute, std::uint32_t face) {
    attachmentTable().attach(attribute, kind, faceLevelName(face));
}

void GOGenericObject::detachFaceKind(const char* kind, std::uint32_t face) {
    attachmentTable().detach(kind, faceLevelName(face));
}

// An entry on the face itself wins over the AllFaces entry. With only AllFaces set, a query for
// face 3 finds nothing under YHigh and returns the AllFaces attribute.
PRJProperty* GOGenericObject::findFaceKind(const char* kind, std::uint32_t face) const {
    if (auto* own = dynamic_cast<PRJProperty*>(attachmentTable().find(kind, faceLevelName(face)))) return own;
    return dynamic_cast<PRJProperty*>(attachmentTable().find(kind, faceLevels[0]));
}

// Returns 1 for an entry on the face itself, 2 for one inherited from AllFaces and 0 for none.
// Asking about face 0 gives 1 rather than 2, because AllFaces is then the face's own level.
int GOGenericObject::faceKindOrigin(const char* kind, std::uint32_t face) const {
    if (attachmentTable().find(kind, faceLevelName(face))) return 1;
    if (attachmentTable().find(kind, faceLevels[0])) return 2;
    return 0;
}

void GOGenericObject::attachSurfaceFinish(PRJProperty* attribute, std::uint32_t face) {
    // The table must change before the apply call, which takes its entries from the table and not
    // from the argument.
    attachFaceKind(surfaceFinishKind, attribute, face);
    applySurfaceFinish();
}

void GOGenericObject::attachRadiation(PRJProperty* attribute, std::uint32_t face) {
    attachFaceKind(radiationKind, attribute, face);
    applyRadiation();
}

void GOGenericObject::attachSurfaceExchange(PRJProperty* attribute, std::uint32_t face) {
    attachFaceKind(surfaceExchangeKind, attribute, face);
    applySurfaceExchange();
}

void GOGenericObject::detachSurfaceFinish(std::uint32_t face) {
    // After the entry is gone, the apply call finds nothing for this face and detaches it from the
    // primitives too.
    detachFaceKind(surfaceFinishKind, face);
    applySurfaceFinish();
}

void GOGenericObject::detachRadiation(std::uint32_t face) {
    detachFaceKind(radiationKind, face);
    applyRadiation();
}

void GOGenericObject::detachSurfaceExchange(std::uint32_t face) {
    detachFaceKind(surfaceExchangeKind, face);
    applySurfaceExchange();
}

PRJProperty* GOGenericObject::getSurfaceFinish(std::uint32_t face) const {
    if (PRJProperty* own = findFaceKind(surfaceFinishKind, face)) return own;
    // With neither a face entry nor an AllFaces entry, the finish carried by the part's material
    // applies.
    if (const auto* material = dynamic_cast<const PRJMaterialP*>(getMaterial())) return material->getSurfaceFinish();
    return nullptr;
}

PRJProperty* GOGenericObject::getRadiation(std::uint32_t face) const { return findFaceKind(radiationKind, face); }

PRJProperty* GOGenericObject::getSurfaceExchange(std::uint32_t face) const {
    return findFaceKind(surfaceExchangeKind, face);
}

int GOGenericObject::getSurfaceFinishOrigin(std::uint32_t face) const {
    // Follows the lookup order of getSurfaceFinish: when no face entry exists, the finish comes
    // from the material, so the material's origin is reported.
    if (const int origin = faceKindOrigin(surfaceFinishKind, face)) return origin;
    return getMaterial() ? getMaterialOrigin() : 0;
}

int GOGenericObject::getRadiationOrigin(std::uint32_t face) const { return faceKindOrigin(radiationKind, face); }

int GOGenericObject::getSurfaceExchangeOrigin(std::uint32_t face) const {
    return faceKindOrigin(surfaceExchangeKind, face);
}

// ---- Thermal ----

PRJThermalP* GOGenericObject::getThermal() const {
    return dynamic_cast<PRJThermalP*>(attachmentTable().find(thermalKind, objectLevel));
}

void GOGenericObject::attachThermal(PRJThermalP* thermal) {
    // Null is ignored here and does not detach, unlike in attachBlockCorrection.
    if (!thermal) return;
    attachmentTable().attach(thermal, thermalKind, objectLevel);
    applyThermal();
}

void GOGenericObject::detachThermal() {
    attachmentTable().detach(thermalKind, objectLevel);
    applyThermal();
}

int GOGenericObject::getThermalOrigin() const {
    // The result is 3 for a LocalOrigin; 0 covers both a missing entry and an origin of another
    // type.
    return dynamic_cast<const LocalOrigin*>(attachmentTable().findOrigin(thermalKind, objectLevel)) ? 3 : 0;
}

// ---- The four attribute slots ----

bool GOGenericObject::attachAttribute(PRJProperty* attribute, int face) {
    // A null attribute or an unhandled type is refused before the table or a primitive is touched.
    if (!attribute) return false;
    const int type = static_cast<int>(attribute->getType());
    if (!isHandledType(type)) return false;
    const auto code = static_cast<std::uint32_t>(face);
    switch (type) {
    case materialType: {
        // A die or a cooler keeps its material in its record: the record
        // path takes it and makes the part check and rebuild itself.
        auto* material = dynamic_cast<PRJMaterialP*>(attribute);
        const int own = getObjectType();
        if (own == GODie::typeCode) {
            if (auto* die = dynamic_cast<GODie*>(this); die && material) {
                // The part's current record is read and set again together with the new material,
                // so the record's other values carry over.
                KindRecord record;
                die->setFromRecord(die->getRecord(record), material);
            }
        } else if (own == GOTEC::typeCode) {
            if (auto* cooler = dynamic_cast<GOTEC*>(this); cooler && material) {
                KindRecord record;
                cooler->setFromRecord(cooler->getRecord(record), material);
            }
        } else {
            attachMaterial(attribute);
        }
        return true;
    }
    case thermalType:
        attachmentTable().attach(attribute, thermalKind, objectLevel);
        applyThermal();
        return true;
    case ambientType:
        attachAmbient(dynamic_cast<PRJAmbientP*>(attribute));
        return true;
    default:
        break;
    }
    // Only surface finish, radiation and surface exchange get this far, so faceKindOf cannot
    // return null here.
    attachFaceKind(faceKindOf(type), attribute, code);
    if (type == surfaceType)
        applySurfaceFinish();
    else if (type == radiationType)
        applyRadiation();
    else
        applySurfaceExchange();
    return true;
}

bool GOGenericObject::detachAttribute(int kind, int face) {
    // The result tells whether the kind is handled, not whether something was attached: detaching
    // an absent attribute still gives true.
    if (!isHandledType(kind)) return false;
    const auto code = static_cast<std::uint32_t>(face);
    switch (kind) {
    case materialType: detachMaterial(); return true;
    case thermalType: detachThermal(); return true;
    case ambientType: detachAmbient(); return true;
    case surfaceType: detachSurfaceFinish(code); return true;
    case radiationType: detachRadiation(code); return true;
    // After the isHandledType test, surface exchange is the one type left for the default.
    default: detachSurfaceExchange(code); return true;
    }
}

PRJProperty* GOGenericObject::getAttribute(int kind, int face) const {
    // The face matters only to the three per-face kinds; material, thermal and ambient ignore it.
    const auto code = static_cast<std::uint32_t>(face);
    switch (kind) {
    case materialType: return getMaterial();
    case surfaceType: return getSurfaceFinish(code);
    case thermalType: return getThermal();
    case radiationType: return getRadiation(code);
    case ambientType: return getAmbient();
    case surfaceExchangeType: return getSurfaceExchange(code);
    default: return nullptr;
    }
}

int GOGenericObject::getAttributeState(int kind, int face) const {
    const auto code = static_cast<std::uint32_t>(face);
    switch (kind) {
    case materialType: return getMaterialOrigin();
    case surfaceType: return getSurfaceFinishOrigin(code);
    case thermalType: return getThermalOrigin();
    case radiationType: return getRadiationOrigin(code);
    case surfaceExchangeType: return getSurfaceExchangeOrigin(code);
    // Ambient attributes report 0 here, as do unhandled kinds.
    default: return 0;
    }
}

void GOGenericObject::attachMaterial(PRJProperty* material) {
    // The base class must be named, as a plain call would recurse into this method. It runs first
    // so that getMaterial() in applyMaterial sees the new state.
    PRJComposite::attachMaterial(material);
    applyMaterial();
}

void GOGenericObject::detachMaterial() {
    PRJComposite::detachMaterial();
    applyMaterial();
}

// ---- Block correction ----

void GOGenericObject::attachBlockCorrection(Interface::IEntity* group) {
    // A null group means detach. Neither branch touches the primitives, which keep their present
    // link until applyBlockCorrection runs.
    if (group)
        attachmentTable().attach(group, blockCorrectionKind, objectLevel);
    else
        detachBlockCorrection();
}

void GOGenericObject::detachBlockCorrection() { attachmentTable().detach(blockCorrectionKind, objectLevel); }

PRJEntity* GOGenericObject::getBlockCorrection() const {
    return dynamic_cast<PRJEntity*>(attachmentTable().find(blockCorrectionKind, objectLevel));
}

// ---- Re-application to the primitives ----

void GOGenericObject::releasePrimitiveThermals() {
    // All primitives let go before anything is deleted, because one made thermal may be held by
    // several of them and its use count is meaningful only after the last detach.
    for (PRJTransfObj* primitive : children()) {
        auto* held = dynamic_cast<PRJThermalP*>(primitive->getAttribute(thermalType, 0));
        if (!held) continue;
        primitive->detachAttribute(thermalType, 0);
    }
    // Only what the part made is deleted, once nothing holds it any more;
    // an attribute of the project that a primitive held is merely let go,
    // whatever its use count.
    deleteUnheldThermals();
}

// Hands the thermal over to the part, which later calls delete on it. It must come from new and be
// handed over once only: a pointer listed twice would be read again after its deletion.
void GOGenericObject::keepMadeThermal(PRJThermalP* thermal) {
    if (thermal) madeThermals.push_back(thermal);
}

void GOGenericObject::deleteUnheldThermals() {
    // Thermals still in use go into a new list and stay tracked, so a later pass can delete them
    // when their last holder has let go.
    std::vector<PRJThermalP*> stillHeld;
    for (PRJThermalP* made : madeThermals) {
        if (made->getUseCount() == 0)
            delete made;
        else
            stillHeld.push_back(made);
    }
    madeThermals.swap(stillHeld);
}

void GOGenericObject::applyMaterial() {
    const bool keepOwn = keepsOwnMaterials(getObjectType());
    PRJProperty* material = getMaterial();
    for (PRJTransfObj* primitive : children()) {
        // This skip also covers the case where the part has no material, so removing the part's
        // material does not strip such a primitive.
        if (keepOwn && primitive->getAttribute(materialType, 0)) continue;
        if (material)
            primitive->attachAttribute(material, 0);
        else
            primitive->detachAttribute(materialType, 0);
    }
}

void GOGenericObject::applyBlockCorrection() {
    PRJEntity* correction = getBlockCorrection();
    for (PRJTransfObj* primitive : children()) {
        // Primitives that cannot link a correction, and components, are passed over for both
        // attaching and detaching.
        if (!primitive->canLinkBlockCorrection() || primitive->getObjectType() == componentType) continue;
        if (correction)
            primitive->attachBlockCorrection(correction);
        else
            primitive->detachBlockCorrection();
    }
}

// Makes the primitives mirror the part's entries face by face. With only XHigh set, each primitive
// gets an attach on face 1 and a detach on faces 0 and 2 to 6. The AllFaces entry is handed on as
// face 0 and is not spread over the other faces.
void GOGenericObject::applyFaceKind(const char* kind, int typeCode) {
    if (children().empty()) return;
    PRJProperty* entries[appliedFaces];
    // The lookup is exact, without the AllFaces fallback of findFaceKind; otherwise an inherited
    // attribute would be written to the primitives as an entry of each single face.
    for (std::uint32_t f = 0; f < appliedFaces; ++f)
        entries[f] = dynamic_cast<PRJProperty*>(attachmentTable().find(kind, faceLevels[f]));
    for (PRJTransfObj* primitive : children())
        for (std::uint32_t f = 0; f < appliedFaces; ++f) {
            if (entries[f])
                primitive->attachAttribute(entries[f], static_cast<int>(f));
            else
                primitive->detachAttribute(typeCode, static_cast<int>(f));
        }
}

void GOGenericObject::applySurfaceFinish() { applyFaceKind(surfaceFinishKind, surfaceType); }

void GOGenericObject::applySurfaceExchange() { applyFaceKind(surfaceExchangeKind, surfaceExchangeType); }

void GOGenericObject::applyRadiation() {
    // A network part keeps its radiation entries in the table without passing them to its
    // primitives.
    if (getObjectType() == networkType) return;
    applyFaceKind(radiationKind, radiationType);
}

void GOGenericObject::applySerial() {
    // A part nested in another uses its owner's serial, so primitives at the lower level carry the
    // outer part's stamp.
    const qarserial stamp = ownerSerial ? *ownerSerial : serial();
    for (PRJTransfObj* primitive : children()) {
        if (isSmartPartType(primitive->getObjectType())) {
            // A nested smart part keeps its own serial and is told the owner's instead; its own
            // applySerial then prefers that one.
            if (auto* part = dynamic_cast<GOGenericObject*>(primitive)) part->setOwnerSerial(stamp);
        } else {
            primitive->serial() = stamp;
        }
    }
}

void GOGenericObject::applyThermal() {
    // Each primitive gets the part's whole thermal, not a share of its power;
    // distributeThermalPower does the splitting. Made thermals displaced here remain in
    // madeThermals until deleteUnheldThermals runs.
    PRJThermalP* thermal = getThermal();
    for (PRJTransfObj* primitive : children()) {
        if (thermal)
            primitive->attachAttribute(thermal, 0);
        else
            primitive->detachAttribute(thermalType, 0);
    }
}
