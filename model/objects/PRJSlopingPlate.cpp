/*
 * Describes a sloping plate as a unit cube placed by its transforms, with the slope running
 * diagonally through the cube. Both size requests go through one helper and differ only in the
 * frame they name, and the faces take their attachment levels from one shared table. The slope
 * normal is worked out in the parent's frame first and then carried through the parent's
 * transform.
 */
#include "model/objects/PRJSlopingPlate.h"

#include "model/entity/QARVisitor.h"
#include "model/objects/AnchoredResize.h"

namespace {
const char* const plateFaceLevels[8] = {"AllFaces", "", "", "", "", "ZHigh", "ZLow", ""};

void resizePlate(PRJSlopingPlate& plate, double sx, double sy, double sz, int mode, bool global)
{
    AnchoredResize resize;
    resize.zeroRequest = AnchoredResize::flatten;
    resize.apply(plate, sx, sy, sz, mode, global);
}
} // namespace

PRJSlopingPlate::PRJSlopingPlate() { declareKinds(); }

PRJSlopingPlate::PRJSlopingPlate(const qarserial& serial) : FacedSolid(serial) { declareKinds(); }

PRJSlopingPlate::PRJSlopingPlate(const PRJTransfObjRecord& record) : FacedSolid(record) { declareKinds(); }

PRJSlopingPlate::PRJSlopingPlate(const qarserial& serial, const CGVector& position, const CGVector& size)
    : FacedSolid(serial)
{
    declareKinds();
    // The unit cube is scaled before it is moved: with position 2 and size 3 in x, its far side
    // goes from 1 to 3 to 5, where moving first would give 9.
    transform(CGTransform::compose(CGTransform::makeAxisScaling(size), CGTransform::makeTranslation(position)));
}

PRJSlopingPlate::PRJSlopingPlate(const PRJSlopingPlate& other) : FacedSolid(other), thickness(other.thickness)
{
    declareKinds();
}

PRJSlopingPlate& PRJSlopingPlate::operator=(const PRJSlopingPlate& other)
{
    if (this == &other)
        return *this;
    FacedSolid::operator=(other);
    thickness = other.thickness;
    return *this;
}

PRJSlopingPlate::~PRJSlopingPlate() = default;

void PRJSlopingPlate::declareKinds() { SolidFaceAttachments::declareKinds(*this); }

SolidFaceAttachments::FaceLevels PRJSlopingPlate::faceLevels() const { return plateFaceLevels; }

// The range check keeps the index within the table's 8 entries, so a face of -1 or 8 never reads
// it.
const char* PRJSlopingPlate::faceLevelName(int face) { return face >= 0 && face < 8 ? plateFaceLevels[face] : ""; }

void PRJSlopingPlate::accept(QARVisitor& visitor) { visitor.visit(this); }

PRJTransfObj* PRJSlopingPlate::clone() const
{
    auto* copy = new PRJSlopingPlate(*this);
    copy->renewSerial();
    return copy;
}

void PRJSlopingPlate::setSize(double sx, double sy, double sz, int mode)
{
    resizePlate(*this, sx, sy, sz, mode, false);
}

void PRJSlopingPlate::setSizeInGlobal(double sx, double sy, double sz, int mode)
{
    resizePlate(*this, sx, sy, sz, mode, true);
}

QARDoubleBox PRJSlopingPlate::getLocalBox() const { return QARDoubleBox(0.0, 1.0, 0.0, 1.0, 0.0, 1.0, 0, 3); }

std::ostream& PRJSlopingPlate::dump(std::ostream& out) const { return PRJTransfObj::dump(out); }

CGVector PRJSlopingPlate::getSlopeNormalInParent() const
{
    // These three corners lie in the plane y = z of the unit cube, which contains the x direction.
    // The relative transform brings in the real proportions: with sizes 4 in y and 3 in z, the
    // slope rises 3 over a run of 4.
    return slopeNormalOf(getRelativeTransform(), CGVector(0.0, 0.0, 0.0), CGVector(1.0, 1.0, 1.0),
                         CGVector(0.0, 1.0, 1.0), false);
}

CGVector PRJSlopingPlate::getSlopeNormal() const
{
    return getParentTransform().applyToVector(getSlopeNormalInParent());
}
