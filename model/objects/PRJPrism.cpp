/*
 * Implements a right triangular prism as a unit shape whose size and place come wholly from its
 * transform. Resizing is handed to AnchoredResize, which changes the object, and normals and area
 * are worked out afresh from the current transforms. Nothing is cached, so no refresh is needed
 * after a move.
 */
#include "model/objects/PRJPrism.h"

#include "model/entity/QARVisitor.h"
#include "model/objects/AnchoredResize.h"

#include <cmath>

// The edges from the first corner are (-1, 1, 0) and (0, 0, 1), and their cross product is (1, 1,
// 0), pointing outward. Swapping two corners would reverse it.
const CGVector PRJPrism::slopeCorners[3] = {CGVector(1.0, 0.0, 0.0), CGVector(0.0, 1.0, 0.0),
                                            CGVector(1.0, 0.0, 1.0)};

PRJPrism::PRJPrism() = default;

PRJPrism::PRJPrism(const qarserial& serial) : PRJTransfObj(serial) {}

PRJPrism::PRJPrism(const PRJTransfObjRecord& record) : PRJTransfObj(record) {}

PRJPrism::PRJPrism(const qarserial& serial, const CGVector& position, const CGVector& size) : PRJTransfObj(serial)
{
    // Scaling has to come first: with size 2 and position 3 the origin corner lands at 3, while
    // the other order would put it at 6.
    transform(CGTransform::compose(CGTransform::makeAxisScaling(size), CGTransform::makeTranslation(position)));
}

PRJPrism::PRJPrism(const PRJPrism& other) = default;

PRJPrism& PRJPrism::operator=(const PRJPrism& other)
{
    if (this != &other)
        PRJTransfObj::operator=(other);
    return *this;
}

PRJPrism::~PRJPrism() = default;

void PRJPrism::accept(QARVisitor& visitor) { visitor.visit(this); }

void PRJPrism::setSize(double sx, double sy, double sz, int mode)
{
    AnchoredResize().apply(*this, sx, sy, sz, mode, false);
}

void PRJPrism::setSizeInGlobal(double sx, double sy, double sz, int mode)
{
    AnchoredResize().apply(*this, sx, sy, sz, mode, true);
}

// The box bounds the whole unit cube, although the prism fills only half of it.
QARDoubleBox PRJPrism::getLocalBox() const { return QARDoubleBox(0.0, 1.0, 0.0, 1.0, 0.0, 1.0, 0, 3); }

std::ostream& PRJPrism::dump(std::ostream& out) const { return PRJTransfObj::dump(out); }

CGVector PRJPrism::getSlopeNormalInParent() const
{
    return slopeNormalOf(getRelativeTransform(), slopeCorners[0], slopeCorners[1], slopeCorners[2], true);
}

CGVector PRJPrism::getSlopeNormal() const
{
    return slopeNormalOf(getCumulativeTransform(), slopeCorners[0], slopeCorners[1], slopeCorners[2], true);
}

CGVector PRJPrism::getScaledSlopeNormal() const
{
    const CGVector s = getCumulativeTransform().getAxisScales();
    // Normals scale inversely, and (1/s.x, 1/s.y) is parallel to (s.y, s.x), which needs no
    // division. Scales 3 and 4 give (0.8, 0.6, 0).
    return CGVector(s.y, s.x, 0.0).normalised();
}

double PRJPrism::getSurfaceArea() const
{
    const CGVector d = getGlobalBox().getSize();
    // The two triangular ends together make one full rectangle. For 3 by 4 by 10 along z this is
    // 12 + 40 + 30 = 82, and the slope adds 5 * 10, giving 132.
    const double sides = d.x * d.y + d.y * d.z + d.x * d.z;
    const CGVector n = getSlopeNormalInParent();
    constexpr double flat = 1e-14;
    // The slope normal is perpendicular to the extrusion, so its vanishing component names the
    // extrusion axis.
    if (std::fabs(n.x) < flat)
        return std::sqrt(d.y * d.y + d.z * d.z) * d.x + sides;
    if (std::fabs(n.y) < flat)
        return std::sqrt(d.z * d.z + d.x * d.x) * d.y + sides;
    if (std::fabs(n.z) < flat)
        return std::sqrt(d.x * d.x + d.y * d.y) * d.z + sides;
    // Turned off every axis: the box no longer measures the faces, so take
    // them from the prism's own extents, the lengths of its placed edges.
    const CGTransform t = getCumulativeTransform();
    const double a = t.applyToVector(CGVector(1.0, 0.0, 0.0)).length();
    const double b = t.applyToVector(CGVector(0.0, 1.0, 0.0)).length();
    const double h = t.applyToVector(CGVector(0.0, 0.0, 1.0)).length();
    return std::sqrt(a * a + b * b) * h + a * h + b * h + a * b;
}
