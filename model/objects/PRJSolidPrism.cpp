/*
 * Supplies the solid prism with its face level names, its copy and its property sheet handling,
 * leaving the attachment work to the FacedSolid base, which gets the names through faceLevels.
 * Sheets have their face fields adjusted to the prism's shape first and are then passed on to
 * PRJPrism.
 */
#include "model/objects/PRJSolidPrism.h"

#include "datasets/attribute/AttachmentDataSet.h"
#include "datasets/object/LocationDataSet.h"
#include "model/entity/QARVisitor.h"

namespace {
// The position in the table is the face index. Both slope entries hold the same name, so they lead
// to one level; takesFaceKindsAt refuses 1 and accepts 7 for the per-face kinds.
const char* const prismFaceLevels[8] = {"AllFaces", "SlopeFace", "XLow", "Null", "YLow", "ZHigh", "ZLow", "SlopeFace"};
} // namespace

PRJSolidPrism::PRJSolidPrism() { declareKinds(); }

PRJSolidPrism::PRJSolidPrism(const qarserial& serial) : FacedSolid(serial) { declareKinds(); }

PRJSolidPrism::PRJSolidPrism(const PRJTransfObjRecord& record) : FacedSolid(record) { declareKinds(); }

PRJSolidPrism::PRJSolidPrism(const qarserial& serial, const CGVector& position, const CGVector& size)
    : FacedSolid(serial, position, size)
{
    declareKinds();
}

PRJSolidPrism::PRJSolidPrism(const PRJSolidPrism& other) : FacedSolid(other) { declareKinds(); }

PRJSolidPrism::~PRJSolidPrism() = default;

void PRJSolidPrism::declareKinds() { SolidFaceAttachments::declareKinds(*this); }

SolidFaceAttachments::FaceLevels PRJSolidPrism::faceLevels() const { return prismFaceLevels; }

// An index outside 0 to 7, such as -1 or 8, gives an empty string, not a null pointer.
const char* PRJSolidPrism::faceLevelName(int face) { return face >= 0 && face < 8 ? prismFaceLevels[face] : ""; }

void PRJSolidPrism::accept(QARVisitor& visitor) { visitor.visit(this); }

PRJTransfObj* PRJSolidPrism::clone() const
{
    auto* copy = new PRJSolidPrism(*this);
    copy->renewSerial();
    return copy;
}

PRJProperty* PRJSolidPrism::getAttributeForGlobalFace(int code, int globalFace) const
{
    // The face is converted for each kind of attribute, where the solid cuboid converts it for the
    // per-face kinds only.
    return getAttribute(code, localFaceOf(globalFace));
}

void PRJSolidPrism::getData(qardata::DataSet* dataSet)
{
    adjustFaceSheet(dataSet, &qardata::AttachmentDataSet::setPrismFaceAttachmentValidity, true);
    PRJPrism::getData(dataSet);
}

void PRJSolidPrism::setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record)
{
    // Both sheets must be location sheets before either is adjusted, so the base receives a pair
    // with matching face validity.
    if (dynamic_cast<qardata::LocationDataSet*>(newSet) && dynamic_cast<qardata::LocationDataSet*>(oldSet)) {
        adjustFaceSheet(newSet, &qardata::AttachmentDataSet::setPrismFaceAttachmentValidity, false);
        adjustFaceSheet(oldSet, &qardata::AttachmentDataSet::setPrismFaceAttachmentValidity, false);
    }
    PRJPrism::setData(newSet, oldSet, record);
}

void PRJSolidPrism::visitGridConstraint(KeyListable* receiver, TransientTimeCollector* times)
{
    reportThermalTimes(times);
    PRJPrism::visitGridConstraint(receiver, times);
}
