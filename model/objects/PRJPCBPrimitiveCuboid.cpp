/*
 * Models a circuit board as a cuboid with one primitive attribute and two side flags. The
 * attribute lives in the object's attachment table under a single kind and level, so attach,
 * detach and lookup all meet there and no separate pointer to it is kept. A grid visit combines
 * the flags, the attribute's heights and the global placement, and hands the receiver one extra
 * point for each flagged side with a height. Each constructor declares the kind, so it is in the
 * table before any attach.
 */
#include "model/objects/PRJPCBPrimitiveCuboid.h"

#include "model/objects/KeyListable.h"
#include "model/attributes/PRJPCBPrimitiveP.h"
#include "model/entity/QARVisitor.h"

#include <cmath>

namespace {

const char* const primitiveKind = "pcbprimitive";
const char* const objectLevel = "object";

// Counts a height as zero up to about 1.4e-14: for small h the quotient is close to |h| * 2^24,
// which reaches 2^-22 at |h| = 2^-46. The 2^-24 term also keeps h = 0 from dividing zero by zero.
bool nearlyZero(double h)
{
    return std::fabs(h) / (std::fabs(h) * 0.5 + std::ldexp(1.0, -24)) <= std::ldexp(1.0, -22);
}

double& at(CGVector& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }
double get(const CGVector& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

// The point a component height away from the face that `direction` leaves:
// along the direction, the box bound on the side it points to, so that a
// turned board still reports outside itself; across it, the given corner.
CGVector outside(const CGVector& lo, const CGVector& hi, const CGVector& corner, const CGVector& direction,
                 double height)
{
    CGVector p;
    for (int i = 0; i < 3; ++i) {
        double d = get(direction, i);
        // With direction (0, 0.6, 0.8) and height 0.01 this gives (corner.x, hi.y + 0.006, hi.z +
        // 0.008).
        at(p, i) = (d < 0.0 ? get(lo, i) : (d > 0.0 ? get(hi, i) : get(corner, i))) + d * height;
    }
    return p;
}

} // namespace

PRJPCBPrimitiveCuboid::PRJPCBPrimitiveCuboid() { declareKinds(); }

PRJPCBPrimitiveCuboid::PRJPCBPrimitiveCuboid(const ReferenceIdentity& identity) : PRJCuboid(identity)
{
    declareKinds();
}

PRJPCBPrimitiveCuboid::PRJPCBPrimitiveCuboid(const PRJTransfObjRecord& record) : PRJCuboid(record) { declareKinds(); }

PRJPCBPrimitiveCuboid::PRJPCBPrimitiveCuboid(const ReferenceIdentity& identity, const CGVector& position,
                                             const CGVector& size)
    : PRJCuboid(identity, position, size)
{
    declareKinds();
}

// Only the region's address is copied, so both boards then refer to the same region.
PRJPCBPrimitiveCuboid::PRJPCBPrimitiveCuboid(const PRJPCBPrimitiveCuboid& other)
    : PRJCuboid(other), regionLink(other.regionLink)
{
    sideFlags[0] = other.sideFlags[0];
    sideFlags[1] = other.sideFlags[1];
    declareKinds();
}

PRJPCBPrimitiveCuboid& PRJPCBPrimitiveCuboid::operator=(const PRJPCBPrimitiveCuboid& other)
{
    if (this == &other)
        return *this;
    PRJCuboid::operator=(other);
    sideFlags[0] = other.sideFlags[0];
    sideFlags[1] = other.sideFlags[1];
    regionLink = other.regionLink;
    return *this;
}

PRJPCBPrimitiveCuboid::~PRJPCBPrimitiveCuboid() = default;

void PRJPCBPrimitiveCuboid::declareKinds() { attachmentTable().addKind(primitiveKind); }

void PRJPCBPrimitiveCuboid::accept(QARVisitor& visitor) { visitor.visit(this); }

PRJTransfObj* PRJPCBPrimitiveCuboid::clone() const
{
    auto* copy = new PRJPCBPrimitiveCuboid(*this);
    copy->renewSerial();
    return copy;
}

void PRJPCBPrimitiveCuboid::attachPCBPrimitive(PRJPCBPrimitiveP* attribute)
{
    // The old attribute goes first, so the object level holds one at a time and passing null
    // simply detaches.
    attachmentTable().detach(primitiveKind, objectLevel);
    if (attribute)
        attachmentTable().attach(attribute, primitiveKind, objectLevel);
}

void PRJPCBPrimitiveCuboid::detachPCBPrimitive() { attachmentTable().detach(primitiveKind, objectLevel); }

PRJPCBPrimitiveP* PRJPCBPrimitiveCuboid::getPCBPrimitive() const
{
    return dynamic_cast<PRJPCBPrimitiveP*>(attachmentTable().find(primitiveKind, objectLevel));
}

std::ostream& PRJPCBPrimitiveCuboid::dump(std::ostream& out) const
{
    PRJCuboid::dump(out);
    if (PRJPCBPrimitiveP* attribute = getPCBPrimitive()) {
        out << "Attached PRJPCBPrimitiveP - " << '\n';
        attribute->printOn(out);
    } else {
        out << "No Attached PRJPCBPrimitiveP" << '\n';
    }
    return out;
}

void PRJPCBPrimitiveCuboid::visitGridConstraint(KeyListable* receiver, TransientTimeCollector* times)
{
    PRJTransfObj::visitGridConstraint(receiver, times);
    PRJPCBPrimitiveP* attribute = getPCBPrimitive();
    // Without a receiver, an attribute or a flagged side there is nothing to add to what the base
    // has reported.
    if (!receiver || !attribute || (!sideFlags[0] && !sideFlags[1]))
        return;
    QARDoubleBox box = PRJTransfObj::getGlobalBox();
    CGVector lo = box.getMin();
    CGVector hi = lo;
    hi += box.getSize();
    const double heights[2] = {attribute->getComponentHeight(0), attribute->getComponentHeight(1)};
    const CGVector local[2] = {CGVector(0.0, 0.0, 1.0), CGVector(0.0, 0.0, -1.0)};
    const CGTransform placement = getCumulativeTransform();
    for (int side = 0; side < 2; ++side) {
        if (sideFlags[side] != 1 || nearlyZero(heights[side]))
            continue;
        // Normalising strips the placement's scale, so the height counts in global units: a z
        // scale of 0.002 would otherwise shrink a height of 0.01 to 0.00002.
        CGVector direction = placement.applyToVector(local[side]).normalised();
        // The top starts from the high corner and the bottom from the low one; this matters only
        // on axes the direction does not move along.
        CGVector p = outside(lo, hi, side == 0 ? hi : lo, direction, heights[side]);
        const float point[3] = {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)};
        receiver->addKeyPoints(point);
    }
}
