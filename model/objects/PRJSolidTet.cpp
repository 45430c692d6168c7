/*
 * Implements the two tetrahedral solids on one shared base, which holds the stored values, the
 * material cache and the sheet handling. The concrete classes add only what depends on the shape:
 * the type code, the table of face levels and the face validity of the sheet. The base reaches
 * that validity through the virtual shapeFaceSheet, so getData and setData are written once for
 * both shapes.
 */
#include "model/objects/PRJSolidTet.h"

#include "datasets/object/LocationDataSet.h"
#include "model/attributes/PRJProperty.h"
#include "model/entity/AttachmentTable.h"
#include "model/entity/QARVisitor.h"

namespace {
// In both tables the position is the face index: odd entries up to 5 are the high faces, even ones
// from 2 the low faces, and 7 is the slope.
const char* const tetFaceLevels[8] = {"AllFaces", "Null", "XLow", "Null", "YLow", "Null", "ZLow", "SlopeFace"};
const char* const invertedTetFaceLevels[8] = {"AllFaces", "XHigh", "XLow", "YHigh",
                                              "YLow",     "ZHigh", "ZLow", "SlopeFace"};

// Taking the array by reference with its length lets the compiler reject a table that does not
// have exactly eight entries, which the range check relies on.
const char* levelOf(const char* const (&levels)[8], int face) { return face >= 0 && face < 8 ? levels[face] : ""; }
} // namespace

// ---------------------------------------------------------------------------
// What both solids share

PRJSolidTetrahedron::PRJSolidTetrahedron(int type)
{
    // This base constructor is given no type, so the code is set here, before the kinds are
    // declared.
    objectType = type;
    declareKinds();
}

PRJSolidTetrahedron::PRJSolidTetrahedron(int type, const qarserial& serial) : FacedSolid(serial)
{
    objectType = type;
    declareKinds();
}

PRJSolidTetrahedron::PRJSolidTetrahedron(int type, const PRJTransfObjRecord& record) : FacedSolid(record)
{
    objectType = type;
    declareKinds();
}

// Here the type travels to the base together with position and size, so the body has no need to
// set it.
PRJSolidTetrahedron::PRJSolidTetrahedron(int type, const qarserial& serial, const CGVector& position,
                                         const CGVector& size)
    : FacedSolid(serial, position, size, type)
{
    declareKinds();
}

// The material cache is not copied. It starts as null, and the copy looks up its material in its
// own attachment table on first use.
PRJSolidTetrahedron::PRJSolidTetrahedron(const PRJSolidTetrahedron& other)
    : FacedSolid(other), firstValue(other.firstValue), secondValue(other.secondValue)
{
    declareKinds();
}

PRJSolidTetrahedron& PRJSolidTetrahedron::operator=(const PRJSolidTetrahedron& other)
{
    // On self-assignment only the base step is skipped; the lines after it then copy the values
    // onto themselves and drop the cache, which costs one new look-up.
    if (this != &other)
        FacedSolid::operator=(other);
    firstValue = other.firstValue;
    secondValue = other.secondValue;
    // The cached pointer describes the attachments held before the assignment, so it must not
    // survive it.
    materialCache = nullptr;
    return *this;
}

PRJSolidTetrahedron::~PRJSolidTetrahedron() = default;

void PRJSolidTetrahedron::declareKinds() { SolidFaceAttachments::declareKinds(*this); }

void PRJSolidTetrahedron::resetCachedBox()
{
    FacedSolid::resetCachedBox();
    materialCache = nullptr;
}

std::ostream& PRJSolidTetrahedron::dump(std::ostream& out) const { return PRJTransfObj::dump(out); }

void PRJSolidTetrahedron::adjustSheet(qardata::DataSet* dataSet) const
{
    if (auto* sheet = dynamic_cast<qardata::LocationDataSet*>(dataSet))
        shapeFaceSheet(sheet->getAttachments());
}

void PRJSolidTetrahedron::getData(qardata::DataSet* dataSet)
{
    if (auto* sheet = dynamic_cast<qardata::LocationDataSet*>(dataSet)) {
        // The shape's face validity and the removal of the collapse choice are settled before the
        // base fills the sheet.
        shapeFaceSheet(sheet->getAttachments());
        sheet->collapse.setValid(false);
    }
    FacedSolid::getData(dataSet);
}

void PRJSolidTetrahedron::setData(qardata::DataSet* newSet, qardata::DataSet* oldSet,
                                  qardata::DataChangeRecord& record)
{
    // The old and the new sheet are shaped alike or not at all. Sheets of other types go to the
    // base unchanged.
    if (dynamic_cast<qardata::LocationDataSet*>(newSet) && dynamic_cast<qardata::LocationDataSet*>(oldSet)) {
        adjustSheet(newSet);
        adjustSheet(oldSet);
    }
    FacedSolid::setData(newSet, oldSet, record);
}

void PRJSolidTetrahedron::visitGridConstraint(KeyListable* receiver, TransientTimeCollector* times)
{
    reportThermalTimes(times);
    FacedSolid::visitGridConstraint(receiver, times);
}

PRJProperty* PRJSolidTetrahedron::getMaterial() const
{
    // Only a material that was found is remembered; with none attached, each call searches the
    // table again. The pointer is borrowed, so any change to the object's material must clear it
    // through materialChanged or resetCachedBox, or this method would keep returning the former
    // one.
    if (!materialCache)
        materialCache = dynamic_cast<PRJProperty*>(attachmentTable().find("material", "object"));
    return materialCache;
}

// ---------------------------------------------------------------------------
// The solid tetrahedron

PRJSolidTet::PRJSolidTet() : PRJSolidTetrahedron(typeCode) {}

PRJSolidTet::PRJSolidTet(const qarserial& serial) : PRJSolidTetrahedron(typeCode, serial) {}

PRJSolidTet::PRJSolidTet(const PRJTransfObjRecord& record) : PRJSolidTetrahedron(typeCode, record) {}

PRJSolidTet::PRJSolidTet(const qarserial& serial, const CGVector& position, const CGVector& size)
    : PRJSolidTetrahedron(typeCode, serial, position, size)
{
}

PRJSolidTet& PRJSolidTet::operator=(const PRJSolidTet& other)
{
    PRJSolidTetrahedron::operator=(other);
    // Setting the type after the base assignment keeps the object a solid tetrahedron whatever
    // code the base copied.
    objectType = typeCode;
    return *this;
}

PRJSolidTet::~PRJSolidTet() = default;

void PRJSolidTet::accept(QARVisitor& visitor) { visitor.visit(this); }

PRJTransfObj* PRJSolidTet::clone() const
{
    auto* copy = new PRJSolidTet(*this);
    copy->renewSerial();
    return copy;
}

SolidFaceAttachments::FaceLevels PRJSolidTet::faceLevels() const { return tetFaceLevels; }

const char* PRJSolidTet::faceLevelName(int face) { return levelOf(tetFaceLevels, face); }

void PRJSolidTet::shapeFaceSheet(qardata::AttachmentDataSet& sheet) const { sheet.setTetFaceAttachmentValidity(); }

// ---------------------------------------------------------------------------
// The inverted tetrahedron

PRJSolidInvertedTet::PRJSolidInvertedTet() : PRJSolidTetrahedron(typeCode) {}

PRJSolidInvertedTet::PRJSolidInvertedTet(const qarserial& serial) : PRJSolidTetrahedron(typeCode, serial) {}

PRJSolidInvertedTet::PRJSolidInvertedTet(const PRJTransfObjRecord& record) : PRJSolidTetrahedron(typeCode, record)
{
}

PRJSolidInvertedTet::PRJSolidInvertedTet(const qarserial& serial, const CGVector& position, const CGVector& size)
    : PRJSolidTetrahedron(typeCode, serial, position, size)
{
}

PRJSolidInvertedTet& PRJSolidInvertedTet::operator=(const PRJSolidInvertedTet& other)
{
    PRJSolidTetrahedron::operator=(other);
    // As with the solid tetrahedron, the type is set last so that it does not depend on what the
    // base assignment copies.
    objectType = typeCode;
    return *this;
}

PRJSolidInvertedTet::~PRJSolidInvertedTet() = default;

void PRJSolidInvertedTet::accept(QARVisitor& visitor) { visitor.visit(this); }

PRJTransfObj* PRJSolidInvertedTet::clone() const
{
    auto* copy = new PRJSolidInvertedTet(*this);
    copy->renewSerial();
    return copy;
}

SolidFaceAttachments::FaceLevels PRJSolidInvertedTet::faceLevels() const { return invertedTetFaceLevels; }

const char* PRJSolidInvertedTet::faceLevelName(int face) { return levelOf(invertedTetFaceLevels, face); }

void PRJSolidInvertedTet::shapeFaceSheet(qardata::AttachmentDataSet& sheet) const
{
    // Only the slope needs validating here, since this shape keeps all six box faces.
    sheet.validateSlopeFaceAttachments();
}
