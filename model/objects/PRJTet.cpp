/*
 * Gives the tetrahedral solids their placement, type and slope plane. A change of placement that
 * reaches onTransformChanged recomputes the plane from three corners of the unit cube, and
 * getSurfaceArea then reads the area from that plane, so the plane has to match the current
 * placement when the area is asked for. Resizing is left to AnchoredResize, and the value and
 * material virtuals are empty defaults for derived solids.
 */
#include "model/objects/PRJTet.h"

#include "core/CGPlane.h"
#include "model/entity/QARVisitor.h"
#include "core/PRJTransfObjRecord.h"

#include <cstdint>
#include <limits>

PRJTet::PRJTet() : slopePlane_(new CGPlane()) {}

PRJTet::PRJTet(const qarserial& serial) : PRJTransfObj(serial), slopePlane_(new CGPlane()) {}

PRJTet::PRJTet(const PRJTransfObjRecord& record)
    : PRJTransfObj(record), objectType(record.getInt32(PRJTransfObjRecord::ObjectType)), slopePlane_(new CGPlane())
{
}

PRJTet::PRJTet(const qarserial& serial, const CGVector& position, const CGVector& size, int type)
    : PRJTransfObj(serial), objectType(type), slopePlane_(new CGPlane())
{
    // slopePlane_ has to exist by now, because transform ends in onTransformChanged, which writes
    // the plane. During construction that call stops at PRJTet's own version, even when a derived
    // solid is being built.
    transform(CGTransform::compose(CGTransform::makeAxisScaling(size), CGTransform::makeTranslation(position)));
}

PRJTet::PRJTet(const PRJTet& other)
    : PRJTransfObj(other), objectType(other.objectType), slopePlane_(new CGPlane(*other.slopePlane_))
{
}

PRJTet& PRJTet::operator=(const PRJTet& other)
{
    if (this == &other)
        return *this;
    objectType = other.objectType;
    PRJTransfObj::operator=(other);
    return *this;
}

PRJTet::~PRJTet() = default;

void PRJTet::accept(QARVisitor& visitor) { visitor.visit(this); }

PRJTransfObj* PRJTet::clone() const { return nullptr; }

void PRJTet::setSize(double sx, double sy, double sz, int mode) { AnchoredResize().apply(*this, sx, sy, sz, mode, false); }

void PRJTet::setSizeInGlobal(double sx, double sy, double sz, int mode)
{
    AnchoredResize().apply(*this, sx, sy, sz, mode, true);
}

PRJProperty* PRJTet::getAttributeForGlobalFace(int code, int globalFace) const
{
    switch (code) {
    case 2:
    case 5:
        return getAttribute(code, 0);
    case 3:
    case 8:
    case 10:
        // A face outside 1 to 6 has no local counterpart and is passed on unchanged.
        return getAttribute(code, globalFace >= 1 && globalFace <= 6 ? getLocalFace(globalFace) : globalFace);
    default:
        return nullptr;
    }
}

QARDoubleBox PRJTet::getLocalBox() const { return QARDoubleBox(0.0, 1.0, 0.0, 1.0, 0.0, 1.0, 0, 3); }

void PRJTet::onTransformChanged() { updateSlopePlane(); }

void PRJTet::setFirstValue(float) {}
float PRJTet::getFirstValue() const { return 0.0f; }
void PRJTet::setSecondValue(float) {}
float PRJTet::getSecondValue() const { return 0.0f; }
PRJProperty* PRJTet::getMaterial() const { return nullptr; }

void PRJTet::updateSlopePlane()
{
    CGVector corners[3];
    slopeCorners(getObjectType(), corners);
    const CGTransform t = getCumulativeTransform();
    slopePlane_->set(t.applyToPoint(corners[0]), t.applyToPoint(corners[1]), t.applyToPoint(corners[2]));
}

double PRJTet::getSurfaceArea() const
{
    // The right-angled faces lie on the three low faces of the solid's own
    // box; their areas come from the placed edges, which for a solid turned
    // off the axes are not the extents of its global box.
    const CGTransform t = getCumulativeTransform();
    const CGVector a = t.applyToVector(CGVector(1.0, 0.0, 0.0));
    const CGVector b = t.applyToVector(CGVector(0.0, 1.0, 0.0));
    const CGVector c = t.applyToVector(CGVector(0.0, 0.0, 1.0));
    const double sides = CGVector::cross(a, b).length() + CGVector::cross(b, c).length() +
                         CGVector::cross(a, c).length();
    // The solid tetrahedron has half of each low face. The inverted one has the three low faces in
    // full and half of each high face, hence 1.5. Edges of 2, 3 and 4 give sides = 6 + 12 + 8 =
    // 26, so 13 for the solid type and 39 for the inverted one, before the slope face is added.
    const double factor = getObjectType() == invertedTetType ? 1.5 : 0.5;
    return slopePlane_->getArea() + factor * sides;
}
