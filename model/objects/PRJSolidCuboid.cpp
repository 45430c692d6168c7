/*
 * Gives the plain solid block its attachment behaviour. Attach, detach, look-up, material and
 * block correction calls are each forwarded to a short-lived SolidFaceAttachments, built over the
 * cuboid and a table that turns a face index into a level name. The constructors declare the
 * attachment kinds on the new object. Because the helper is rebuilt for each call, all lasting
 * state stays in the cuboid itself.
 */
#include "model/objects/PRJSolidCuboid.h"

#include "datasets/object/HoledCuboidDataSet.h"
#include "model/attributes/PRJGridConstraintP.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJRadiationP.h"
#include "model/attributes/PRJSurfExchP.h"
#include "model/attributes/PRJThermalP.h"
#include "model/entity/PRJNotes.h"
#include "model/entity/ProductFeature.h"
#include "model/entity/QARVisitor.h"
#include "model/objects/SolidFaceAttachments.h"


namespace {
// Index 7 is a second name for all faces: a cuboid has no sloping face.
const char* const cuboidFaceLevels[8] = {"AllFaces", "XHigh", "XLow", "YHigh", "YLow", "ZHigh", "ZLow", "AllFaces"};

// The helper wants a mutable cuboid even for look-ups, so const is cast away here. The const
// methods below must therefore call only its reading operations: get, origin, blockCorrection and
// solidTypeCode.
SolidFaceAttachments faces(const PRJSolidCuboid& cuboid)
{
    return SolidFaceAttachments(const_cast<PRJSolidCuboid&>(cuboid), cuboidFaceLevels);
}

// These kinds can differ from face to face, so the face index has to be checked and turned with
// the cuboid. Material and thermal attributes are left out.
bool isFaceCode(int code)
{
    return code == SolidFaceAttachments::surface || code == SolidFaceAttachments::radiation ||
           code == SolidFaceAttachments::surfaceExchange;
}
} // namespace

PRJSolidCuboid::PRJSolidCuboid() { declareKinds(); }

PRJSolidCuboid::PRJSolidCuboid(const qarserial& serial) : PRJCuboid(serial) { declareKinds(); }

PRJSolidCuboid::PRJSolidCuboid(const PRJTransfObjRecord& record) : PRJCuboid(record) { declareKinds(); }

PRJSolidCuboid::PRJSolidCuboid(const qarserial& serial, const CGVector& position, const CGVector& size)
    : PRJCuboid(serial, position, size)
{
    declareKinds();
}

PRJSolidCuboid::PRJSolidCuboid(const ReferenceIdentity& identity) : PRJCuboid(identity) { declareKinds(); }

PRJSolidCuboid::PRJSolidCuboid(const PRJSolidCuboid& other) : PRJCuboid(other), networkNodeCode(other.networkNodeCode)
{
    declareKinds();
}

PRJSolidCuboid::~PRJSolidCuboid() = default;

void PRJSolidCuboid::declareKinds() { SolidFaceAttachments::declareKinds(*this); }

const char* PRJSolidCuboid::faceLevelName(int face) { return face >= 0 && face < 8 ? cuboidFaceLevels[face] : ""; }

void PRJSolidCuboid::accept(QARVisitor& visitor) { visitor.visit(this); }

PRJTransfObj* PRJSolidCuboid::clone() const
{
    auto* copy = new PRJSolidCuboid(*this);
    copy->renewSerial();
    return copy;
}

bool PRJSolidCuboid::acceptsAttachmentKind(int code, int face) const
{
    if (code == SolidFaceAttachments::material || code == SolidFaceAttachments::thermal)
        return true;
    // Radiation at face 0 is accepted and at face 7 refused, while material, answered above, is
    // accepted at both.
    return isFaceCode(code) && face != 7;
}

bool PRJSolidCuboid::attachAttribute(PRJProperty* attribute, int face) { return faces(*this).attach(attribute, face); }

bool PRJSolidCuboid::detachAttribute(int code, int face) { return faces(*this).detach(code, face); }

PRJProperty* PRJSolidCuboid::getAttribute(int code, int face) const { return faces(*this).get(code, face); }

int PRJSolidCuboid::getAttributeState(int code, int face) const { return faces(*this).origin(code, face); }

PRJProperty* PRJSolidCuboid::getAttributeForGlobalFace(int code, int globalFace) const
{
    // Only the per-face kinds depend on how the cuboid is turned; for the others the index passes
    // through unconverted.
    return getAttribute(code, isFaceCode(code) ? getLocalFace(globalFace) : globalFace);
}

void PRJSolidCuboid::attachBlockCorrection(Interface::IEntity* group) { faces(*this).attachBlockCorrection(group); }

void PRJSolidCuboid::detachBlockCorrection() { faces(*this).attachBlockCorrection(nullptr); }

PRJEntity* PRJSolidCuboid::getBlockCorrection() const { return faces(*this).blockCorrection(); }

void PRJSolidCuboid::getData(qardata::DataSet* dataSet)
{
    // The sheet's properties are invalidated before the base fills it. Sheets of other types skip
    // this step and go straight to the base.
    if (auto* holed = dynamic_cast<qardata::HoledCuboidDataSet*>(dataSet))
        holed->invalidateAllProperties();
    PRJTransfObj::getData(dataSet);
}

void PRJSolidCuboid::setMaterial(PRJProperty* material) { faces(*this).inheritMaterial(material); }

int PRJSolidCuboid::getSolidTypeCode() const { return faces(*this).solidTypeCode(); }
