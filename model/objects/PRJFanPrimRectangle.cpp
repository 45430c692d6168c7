/*
 * Gives the flat fan rectangle its fan attribute and its boxes. The attribute is reached through a
 * short-lived link, whose kind the constructors declare. For a tilted fan getGlobalBox moves the
 * flattened corners into place and takes their bounds, while an untilted one is left to
 * PRJRectangle. getHaloBox starts from that result and shifts the flagged sides.
 */
#include "model/objects/PRJFanPrimRectangle.h"

#include "model/attributes/PRJFanP.h"
#include "model/entity/QARVisitor.h"
#include "core/NearlyEqual.h"
#include "model/objects/AttributeLink.h"

#include <algorithm>
#include <cmath>

namespace {
// Built anew on each call; the kind name stands here alone, so declaring, attaching, detaching and
// reading agree on it.
AttributeLink<PRJFanP> fanLink(const PRJFanPrimRectangle& rectangle) { return {rectangle, "fan"}; }
} // namespace

PRJFanPrimRectangle::PRJFanPrimRectangle() { declareKinds(); }

PRJFanPrimRectangle::PRJFanPrimRectangle(const ReferenceIdentity& identity) : PRJRectangle(identity)
{
    declareKinds();
}

PRJFanPrimRectangle::PRJFanPrimRectangle(const PRJTransfObjRecord& record) : PRJRectangle(record) { declareKinds(); }

PRJFanPrimRectangle::PRJFanPrimRectangle(const ReferenceIdentity& identity, const CGVector& position,
                                         const double size[2])
    : PRJRectangle(identity, position, size)
{
    declareKinds();
}

PRJFanPrimRectangle::PRJFanPrimRectangle(const PRJFanPrimRectangle& other) : PRJRectangle(other) { declareKinds(); }

PRJFanPrimRectangle::~PRJFanPrimRectangle() = default;

void PRJFanPrimRectangle::declareKinds() { fanLink(*this).declare(); }

void PRJFanPrimRectangle::accept(QARVisitor& visitor) { visitor.visit(this); }

PRJTransfObj* PRJFanPrimRectangle::clone() const
{
    auto* copy = new PRJFanPrimRectangle(*this);
    copy->renewSerial();
    return copy;
}

QARDoubleBox PRJFanPrimRectangle::getGlobalBox() const
{
    // An axis that is none of x, y and z, or an angle that is not a number,
    // tilts nothing: the rotation transform is then no turn either.
    const int axis = getRotationAxis();
    const double angle = getRotationAngle();
    if (axis < 1 || axis > 3 || !std::isfinite(angle) || nearlyEqual(angle, 0.0))
        return PRJRectangle::getGlobalBox();
    const CGVector s = getRelativeTransform().getAxisScales();
    // The box runs from the origin to the axis scales: scales of 2, 1 and 0 give (0, 0, 0) to (2,
    // 1, 0).
    double lo[3] = {0.0, 0.0, 0.0};
    double hi[3] = {s.x, s.y, s.z};
    // collDirn counts axes from 1; a value outside 1 to 3 fails the test below and flattens
    // nothing.
    const int d = collDirn - 1;
    if (d >= 0 && d < 3) {
        // 1 flattens onto the low side, 3 onto the high side and 2 onto the middle: an extent from
        // 0 to 0.2 becomes 0.1 at both ends.
        if (collapsedTo == 1)
            hi[d] = lo[d];
        else if (collapsedTo == 3)
            lo[d] = hi[d];
        else if (collapsedTo == 2)
            lo[d] = hi[d] = (lo[d] + hi[d]) / 2.0;
    }
    const CGTransform place = CGTransform::compose(
        CGTransform::compose(getRotationTransform(), decomposeRelativeTransform()), decomposeParentTransform());
    double mn[3] = {0.0, 0.0, 0.0};
    double mx[3] = {0.0, 0.0, 0.0};
    // The three low bits of corner pick the high end in x, y and z: corner 5 takes high x, low y
    // and high z.
    for (int corner = 0; corner < 8; ++corner) {
        const CGVector p = place.applyToPoint(CGVector((corner & 1) ? hi[0] : lo[0], (corner & 2) ? hi[1] : lo[1],
                                                       (corner & 4) ? hi[2] : lo[2]));
        const double c[3] = {p.x, p.y, p.z};
        for (int i = 0; i < 3; ++i) {
            // The first corner seeds both bounds; starting from the zeros would stretch the box to
            // the origin.
            mn[i] = corner == 0 ? c[i] : std::min(mn[i], c[i]);
            mx[i] = corner == 0 ? c[i] : std::max(mx[i], c[i]);
        }
    }
    return QARDoubleBox(mn[0], mx[0], mn[1], mx[1], mn[2], mx[2], 0, 3);
}

std::ostream& PRJFanPrimRectangle::dump(std::ostream& out) const { return PRJRectangle::dump(out); }

QARDoubleBox PRJFanPrimRectangle::getHaloBox() const
{
    const QARDoubleBox box = getGlobalBox();
    double lo[3] = {box.xmin, box.ymin, box.zmin};
    double hi[3] = {box.xmax, box.ymax, box.zmax};
    for (int side = 0; side < 6; ++side) {
        if (singleBoxFlags[side] == 0)
            continue;
        // Sides run low then high for each axis: side 3 gives axis 2 and high 1, so it shifts
        // ymax.
        const int axis = side / 2 + 1;
        const int high = side % 2;
        // The box passed in is the one before growth, so one side's inflation does not feed into
        // the next.
        const double v = getGridConstraintValue(high, axis, box);
        if (high)
            hi[axis - 1] += v;
        else
            lo[axis - 1] -= v;
    }
    return QARDoubleBox(lo[0], hi[0], lo[1], hi[1], lo[2], hi[2], 0, 3);
}

void PRJFanPrimRectangle::attachFan(PRJFanP* fan) { fanLink(*this).attach(fan); }

void PRJFanPrimRectangle::detachFan() { fanLink(*this).detach(); }

PRJFanP* PRJFanPrimRectangle::getFan() const { return fanLink(*this).get(); }
