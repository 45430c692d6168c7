/*
 * Keeps a box as the unit cube plus a transform: extents and positions are not stored but read
 * back from the transformed cube, and changed by further translations and scalings. The parent and
 * global forms of sizing share one routine that differs only in the frame it measures and
 * transforms in. The collapse is separate state that leaves the transform alone and shows only in
 * the local box.
 */
#include "model/objects/PRJCuboid.h"

#include "model/entity/QARVisitor.h"
#include "core/PRJTransfObjRecord.h"

#include <cmath>
#include <cstring>

namespace {

// 2^-22 and 2^-24: the relative tolerance of sizes and its guard near zero.
constexpr double relativeTolerance = 1.0 / 4194304.0;
constexpr double zeroGuard = 1.0 / 16777216.0;

// For small s the quotient is about |s| * 2^24, so the limit works as an absolute threshold near
// 2^-46, about 1.4e-14. For large s the quotient approaches 2 and the test fails.
bool nearlyZero(double s) { return std::fabs(s) / (std::fabs(s) / 2.0 + zeroGuard) <= relativeTolerance; }

// A requested size that is too small against the other two to be applied
// keeps the axis as it is.
bool degenerate(double s, double t, double u, bool global)
{
    if (nearlyZero(s))
        return true;
    // With s = 1e-9 and t = u = 1 the bound is about 1.4e-8, so s counts as tiny although it is
    // not nearly zero.
    bool tiny = std::fabs(s) < 1e-8 * std::sqrt(t * t + u * u);
    if (!global)
        return tiny;
    // In global axes a tiny ratio is still applied when another size reaches 1e9: s = 1, t = 1e9,
    // u = 1 is refused in the parent frame but accepted here.
    return tiny && std::fabs(t) < 1e9 && std::fabs(u) < 1e9;
}

double& at(double v[3], int i) { return v[i]; }

// An axis is left alone when the request is not a number or infinite, or
// when the object has no extent along it to scale from: either would turn
// the transform into NaNs.
bool keepsAxis(double wanted, double current) { return !std::isfinite(wanted) || nearlyZero(current); }

} // namespace

PRJCuboid::PRJCuboid() = default;

PRJCuboid::PRJCuboid(const qarserial& serial) : PRJTransfObj(serial) {}

// The collapse values are taken from the record unchecked; getLocalBox deals with a direction that
// names no axis.
PRJCuboid::PRJCuboid(const PRJTransfObjRecord& record)
    : PRJTransfObj(record), collapsedTo(record.getInt32(PRJTransfObjRecord::CollapsedTo)),
      collDirn(record.getInt32(PRJTransfObjRecord::CollapseDirection))
{
}

PRJCuboid::PRJCuboid(const qarserial& serial, const CGVector& position, const CGVector& size)
    : PRJTransfObj(serial)
{
    // The scaling comes before the translation so that the size does not multiply the position:
    // size 2 at position 5 spans 5 to 7.
    transform(CGTransform::compose(CGTransform::makeAxisScaling(size.x, size.y, size.z),
                                   CGTransform::makeTranslation(position.x, position.y, position.z)));
}

PRJCuboid::PRJCuboid(const ReferenceIdentity& identity) : PRJTransfObj(identity.serial.reversed())
{
    takeName(identity);
}

PRJCuboid::PRJCuboid(const ReferenceIdentity& identity, const CGVector& position, const CGVector& size)
    : PRJCuboid(identity.serial.reversed(), position, size)
{
    takeName(identity);
}

void PRJCuboid::takeName(const ReferenceIdentity& identity)
{
    // The extra zeroed byte terminates a name that fills its whole field.
    char name[ReferenceIdentity::nameSize + 1] = {};
    std::memcpy(name, identity.name, ReferenceIdentity::nameSize);
    setName(name);
}

PRJCuboid::PRJCuboid(const PRJCuboid& other)
    : PRJTransfObj(other), collapsedTo(other.collapsedTo), collDirn(other.collDirn)
{
}

PRJCuboid& PRJCuboid::operator=(const PRJCuboid& other)
{
    if (this == &other)
        return *this;
    PRJTransfObj::operator=(other);
    collapsedTo = other.collapsedTo;
    collDirn = other.collDirn;
    return *this;
}

PRJCuboid::~PRJCuboid() = default;

void PRJCuboid::accept(QARVisitor& visitor) { visitor.visit(this); }

void PRJCuboid::moveTo(double x, double y, double z)
{
    CGVector d = moveDistance(getParentBox(), x, y, z);
    doTranslate(d.x, d.y, d.z);
}

void PRJCuboid::moveToInGlobal(double x, double y, double z)
{
    CGVector d = moveDistance(getGlobalBox(), x, y, z);
    translateInGlobal(d.x, d.y, d.z);
}

bool PRJCuboid::canResize() const { return true; }

void PRJCuboid::resize(double sx, double sy, double sz, int mode, bool global)
{
    QARDoubleBox box = global ? getGlobalBox() : getParentBox();
    CGVector c = box.getSize();
    double current[3] = {c.x, c.y, c.z};
    double wanted[3] = {sx, sy, sz};
    CGVector origin(0.0, 0.0, 0.0);
    // Mode 1 holds the image of the object's own origin fixed, any other mode the low corner of
    // the box. The two can differ once the object is rotated or mirrored. Box and pivot are both
    // taken before the transform changes.
    CGVector pivot = mode != 1 ? box.getMin()
                               : (global ? getCumulativeTransform() : getRelativeTransform()).applyToPoint(origin);
    for (int i = 0; i < 3; ++i)
        if (keepsAxis(wanted[i], current[i])
            || degenerate(wanted[i], wanted[(i + 1) % 3], wanted[(i + 2) % 3], global)) {
            // Setting both values to 1 makes the two scalings neutral on this axis and keeps a
            // zero extent out of the divisions below.
            at(wanted, i) = 1.0;
            at(current, i) = 1.0;
        }
    // Scale about the pivot: move it to the origin, undo the current extents,
    // apply the wanted ones and move back.
    if (global) {
        translateInGlobal(-pivot.x, -pivot.y, -pivot.z);
        scaleInGlobal(1.0 / current[0], 1.0 / current[1], 1.0 / current[2]);
        scaleInGlobal(wanted[0], wanted[1], wanted[2]);
        translateInGlobal(pivot.x, pivot.y, pivot.z);
    } else {
        // For a box from 2 to 6 with a wanted size of 8 and the low corner as pivot, the steps
        // give 0 to 4, 0 to 1, 0 to 8 and finally 2 to 10.
        doTranslate(-pivot.x, -pivot.y, -pivot.z);
        doScale(1.0 / current[0], 1.0 / current[1], 1.0 / current[2]);
        doScale(wanted[0], wanted[1], wanted[2]);
        doTranslate(pivot.x, pivot.y, pivot.z);
    }
}

void PRJCuboid::setSize(double sx, double sy, double sz, int mode) { resize(sx, sy, sz, mode, false); }

void PRJCuboid::setSizeInGlobal(double sx, double sy, double sz, int mode) { resize(sx, sy, sz, mode, true); }

bool PRJCuboid::acceptsChildType(int type) const { return type == 50; }

QARDoubleBox PRJCuboid::unitCube() { return QARDoubleBox(0.0, 1.0, 0.0, 1.0, 0.0, 1.0, 0, 3); }

QARDoubleBox PRJCuboid::getLocalBox() const
{
    // A 0 in either value means no collapse, so a new cuboid, with target 0 and direction 1,
    // yields the full cube.
    if (collapsedTo != 0 && collDirn != 0) {
        if (collDirn < 1 || collDirn > 3) {
            // No axis to collapse along: an invalid box rather than a guess.
            QARDoubleBox box = unitCube();
            box.valid = 0;
            return box;
        }
        return QARDoubleBox(unitCube().collapse(collapsedTo, collDirn));
    }
    return unitCube();
}

// Starts from the full unit cube, not from getLocalBox, so a collapsed cuboid keeps its
// uncollapsed extents here and in the global box.
QARDoubleBox PRJCuboid::getParentBox() const { return unitCube().transformed(getRelativeTransform()); }

QARDoubleBox PRJCuboid::getGlobalBox() const { return unitCube().transformed(getCumulativeTransform()); }

bool PRJCuboid::canCollapse() const { return true; }

// Neither value is checked here. With a nonzero target, a direction other than 0 to 3 makes
// getLocalBox return an invalid box.
void PRJCuboid::setCollapse(int to, int direction)
{
    collapsedTo = to;
    collDirn = direction;
    resetCachedBox();
}

void PRJCuboid::clearCollapse()
{
    // A zero target is enough to end the collapse; the direction stays and is still reported by
    // its getter.
    collapsedTo = 0;
    resetCachedBox();
}

int PRJCuboid::getCollapsedTo() const { return collapsedTo; }
int PRJCuboid::getCollapseDirection() const { return collDirn; }
int PRJCuboid::getGlobalCollapseDirection() const { return getCumulativeTransform().mapAxis(collDirn); }

std::ostream& PRJCuboid::dump(std::ostream& out) const
{
    PRJTransfObj::dump(out);
    out << "CollapsedTo - " << collapsedTo << '\n';
    out << "CollDirn - " << collDirn << '\n';
    return out;
}

// Multiplies the value by the full surface when all extents are nonzero: 2 by 3 by 4 gives 12 + 16
// + 24 = 52. Otherwise zero extents count as 1, so a 2 by 3 plate gives 6, one side only, and a
// box without extent leaves the value unchanged.
bool PRJCuboid::scaleByArea(double& value) const
{
    CGVector s = getLocalBoxSizeInGlobal();
    double x = s.x, y = s.y, z = s.z;
    double factor;
    if (x != 0.0 && y != 0.0 && z != 0.0)
        factor = 2.0 * x * y + 2.0 * x * z + 2.0 * y * z;
    else
        factor = (x == 0.0 ? 1.0 : x) * (y == 0.0 ? 1.0 : y) * (z == 0.0 ? 1.0 : z);
    value *= factor;
    return true;
}
