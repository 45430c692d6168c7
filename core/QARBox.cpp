/*
 * Builds, flattens, unites, intersects and compares axis-aligned boxes, for double coordinates and
 * for inclusive grid-cell indices. Constructors with explicit bounds and changes of collapse go
 * through storeBounds, which zeroes unusable axes and reports success; callers turn that report
 * into the valid flag, so bad input yields an invalid box rather than an error. The double
 * relations that fill an out box first copy both inputs into an Axes, then write bounds, collapse
 * flags and validity. Cell boxes return new boxes instead and also carry collapsedTo, the side of
 * the cell on which a flat box lies.
 */
#include "core/QARBox.h"

#include "core/CGTransform.h"
#include "core/NearlyEqual.h"
#include "core/NumberText.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <type_traits>

namespace {

// Marks an axis on which two boxes are apart in a relation's result.
constexpr double kApart = 1e30;

double midPlane(double lo, double hi) { return (lo + hi) * 0.5; }
// Cell indices take the mid-plane truncated towards zero.
int midPlane(int lo, int hi) { return static_cast<int>((static_cast<double>(lo) + hi) * 0.5); }

using qarbox_detail::clampToInt;
using qarbox_detail::wide;

// The bounds of one axis of both boxes, read before anything is written so
// that out may be one of the two boxes.
struct Axes {
    double a0[3], a1[3], b0[3], b1[3];
    std::uint32_t aCollapsed, aDirection, bCollapsed, bDirection;
    // Index i means x, y, z for 0, 1, 2 in each array, matching setBounds and a collapse direction
    // of i + 1.
    Axes(const QARBox<double>& a, const QARBox<double>& b)
        : a0{a.xmin, a.ymin, a.zmin}, a1{a.xmax, a.ymax, a.zmax}, b0{b.xmin, b.ymin, b.zmin},
          b1{b.xmax, b.ymax, b.zmax}, aCollapsed(a.collapsed), aDirection(a.collapseDirection),
          bCollapsed(b.collapsed), bDirection(b.collapseDirection)
    {
    }
};

// The order of the arguments matters, because only the second interval may be flat on an end of
// the first: [0, 1] against [1, 1] overlaps, while [1, 1] against [0, 1] is apart.
inline bool apart(double a0, double a1, double b0, double b1) { return QARBox<double>::apartAlong(a0, a1, b0, b1); }

// The result is collapsed like the other box if it is, else like this box.
void takeCollapse(QARBox<double>& out, const Axes& f)
{
    // With neither box collapsed the direction is left alone; callers store 1 there beforehand,
    // after Axes has saved the inputs.
    out.collapsed = 0;
    if (f.bCollapsed != 0) {
        out.collapsed = 1;
        out.collapseDirection = f.bDirection;
    } else if (f.aCollapsed != 0) {
        out.collapsed = 1;
        out.collapseDirection = f.aDirection;
    }
}

// The base's setAxis is protected, so the free helpers here write the public bounds instead. An
// index other than 0 or 1 lands on z.
void setBounds(QARBox<double>& out, int i, double lo, double hi)
{
    switch (i) {
    case 0:
        out.xmin = lo;
        out.xmax = hi;
        break;
    case 1:
        out.ymin = lo;
        out.ymax = hi;
        break;
    default:
        out.zmin = lo;
        out.zmax = hi;
        break;
    }
}

// Writes the overlap or the apart interval of every axis into out and
// notes which axes are apart.
void overlapAllAxes(QARBox<double>& out, const Axes& x, bool (&gap)[3])
{
    for (int i = 0; i < 3; ++i) {
        gap[i] = apart(x.a0[i], x.a1[i], x.b0[i], x.b1[i]);
        if (gap[i])
            setBounds(out, i, kApart, kApart);
        else
            setBounds(out, i, std::max(x.a0[i], x.b0[i]), std::min(x.a1[i], x.b1[i]));
    }
}

// Walks x, y, z writing the overlap of each axis into out and stops at the
// first axis that is apart, which gets the apart interval; later axes of out
// stay as they were. Returns whether all three overlap.
bool overlapUntilGap(QARBox<double>& out, const Axes& x)
{
    for (int i = 0; i < 3; ++i) {
        if (apart(x.a0[i], x.a1[i], x.b0[i], x.b1[i])) {
            setBounds(out, i, kApart, kApart);
            // The collapsed flag is not touched on this path, so after a gap it still holds
            // whatever out had before the call.
            out.valid = 0;
            return false;
        }
        setBounds(out, i, std::max(x.a0[i], x.b0[i]), std::min(x.a1[i], x.b1[i]));
    }
    return true;
}

// Compares against the saved bounds rather than the boxes, since out may have overwritten one of
// them. An overlap equal to one input means that input lies within the other.
bool sameBounds(const QARBox<double>& out, const Axes& x, bool useA)
{
    const double* lo = useA ? x.a0 : x.b0;
    const double* hi = useA ? x.a1 : x.b1;
    return nearlyEqual(out.xmin, lo[0]) && nearlyEqual(out.xmax, hi[0]) && nearlyEqual(out.ymin, lo[1]) &&
           nearlyEqual(out.ymax, hi[1]) && nearlyEqual(out.zmin, lo[2]) && nearlyEqual(out.zmax, hi[2]);
}

} // namespace

// ---- shared code -------------------------------------------------------

template <typename T>
QARBoxBase<T>::~QARBoxBase() = default;

template <typename T>
bool QARBoxBase<T>::storeBounds(const T (&lo)[3], const T (&hi)[3], bool collapsedFlag, int direction)
{
    collapsed = collapsedFlag ? 1 : 0;
    // A negative direction turns into a large unsigned value here; the range test below therefore
    // uses the signed argument.
    collapseDirection = static_cast<std::uint32_t>(direction);
    bool ok = true;
    for (int i = 0; i < 3; ++i) {
        // Any comparison with NaN is false, so a NaN bound takes the same branch as a reversed
        // axis.
        if (hi[i] >= lo[i]) {
            setAxis(i, lo[i], hi[i]);
        } else {
            setAxis(i, T{}, T{});
            ok = false;
        }
    }
    // Flattening comes after the axes are stored, so it works on checked bounds: [2, 5] with
    // direction 1 becomes [2, 2] on x. A bad direction leaves the extents as they are, with
    // collapsed still 1, and only the returned false tells of it.
    if (collapsedFlag) {
        if (direction >= 1 && direction <= 3)
            setAxis(direction - 1, low(direction - 1), low(direction - 1));
        else
            ok = false;
    }
    return ok;
}

template <typename T>
QARBox<T> QARBoxBase<T>::collapse(int mode, int axis) const
{
    QARBox<T> r;
    T lo[3] = {xmin, ymin, zmin};
    T hi[3] = {xmax, ymax, zmax};
    // Opening a collapsed box clears the flag and sets direction 3, but the bounds stay flat
    // because the former extent is not stored anywhere.
    if (collapsed != 0 && mode == 0) {
        r.valid = r.storeBounds(lo, hi, false, 3) ? 1 : 0;
    } else if (collapsed == 0 && mode != 0) {
        // With an axis outside 1..3 nothing is moved, and storeBounds then returns false, which
        // makes the result invalid.
        if (axis >= 1 && axis <= 3) {
            const int d = axis - 1;
            // For cells [2, 5], mode 1 gives [2, 2], mode 2 gives [3, 3] from 3.5 truncated, and
            // mode 3 gives [5, 5]. Mode 3 has to raise the minimum, because storeBounds flattens
            // onto it.
            if (mode == 1)
                hi[d] = lo[d];
            else if (mode == 2)
                lo[d] = hi[d] = midPlane(lo[d], hi[d]);
            else if (mode == 3)
                lo[d] = hi[d];
        }
        // Any other mode ends on the low face: storeBounds flattens onto
        // the minimum.
        r.valid = r.storeBounds(lo, hi, true, axis) ? 1 : 0;
    } else {
        // Nothing to change: the box is already open for mode 0 or already collapsed for another
        // mode. Bounds are copied unchecked and valid is carried over, not worked out again.
        for (int i = 0; i < 3; ++i)
            r.setAxis(i, lo[i], hi[i]);
        r.collapsed = collapsed;
        r.collapseDirection = collapseDirection;
        r.valid = valid;
    }
    r.tolerance = T{};
    return r;
}

// The value is relative: absoluteTolerances multiplies it by the larger bound magnitude of each
// axis, so 0.001 on [-50, 200] allows 0.2.
template <typename T>
void QARBoxBase<T>::setTolerance(const T& value)
{
    tolerance = value;
}

template <typename T>
T QARBoxBase<T>::getTolerance() const
{
    return tolerance;
}

template <typename T>
std::vector<T> QARBoxBase<T>::getAbsoluteTolerances() const
{
    const std::array<T, 3> a = absoluteTolerances();
    return std::vector<T>(a.begin(), a.end());
}

template <typename T>
bool QARBoxBase<T>::containsWithinTolerance(const QARBox<T>& other) const
{
    return containsWithinTolerance(other, absoluteTolerances());
}

// The header declares both instantiations extern, so the template members defined in this file
// reach other translation units only through these two lines.
template class QARBoxBase<double>;
template class QARBoxBase<int>;

// ---- double boxes ------------------------------------------------------

double QARBox<double>::faceArea(int axis) const
{
    switch (axis) {
    case 1:
        return faceAreaX();
    case 2:
        return faceAreaY();
    case 3:
        return faceAreaZ();
    default:
        return 0.0;
    }
}

CGVector QARBox<double>::getCentre() const { return CGVector::add(getMin(), CGVector::scaled(0.5, getSize())); }

// Fills in valid and tolerance, the two fields storeBounds leaves to its caller.
void QARBox<double>::applyBoundsRule(const double (&lo)[3], const double (&hi)[3], int collapsedFlag, int direction)
{
    valid = storeBounds(lo, hi, collapsedFlag != 0, direction) ? 1 : 0;
    tolerance = QARDoubleBox::kDefaultTolerance;
}

QARDoubleBox QARBox<double>::transformed(const CGTransform& transform) const
{
    // A mapped minimum corner need not stay the minimum. A quarter turn taking (x, y) to (-y, x)
    // sends x [1, 2], y [3, 4] to the corners (-3, 1) and (-4, 2), which the loop below reorders
    // to x [-4, -3], y [1, 2].
    const CGVector c0 = transform.applyToPoint({xmin, ymin, zmin});
    const CGVector c1 = transform.applyToPoint({xmax, ymax, zmax});
    const double p[3] = {c0.x, c0.y, c0.z};
    const double q[3] = {c1.x, c1.y, c1.z};
    double lo[3], hi[3];
    for (int i = 0; i < 3; ++i) {
        // std::min and std::max can return the ordinary number when the other argument is NaN,
        // which would hide the bad corner; hence the explicit test.
        if (std::isnan(p[i]) || std::isnan(q[i])) {
            // Let the bounds rule refuse the axis.
            lo[i] = hi[i] = std::nan("");
        } else {
            lo[i] = std::min(p[i], q[i]);
            hi[i] = std::max(p[i], q[i]);
        }
    }
    // A stored direction above 3 is not handed to mapAxis; it becomes 0, which the bounds rule
    // refuses if the box is collapsed.
    const int dir = collapseDirection <= 3 ? transform.mapAxis(static_cast<int>(collapseDirection)) : 0;
    QARDoubleBox r;
    r.applyBoundsRule(lo, hi, static_cast<int>(collapsed != 0), dir);
    return QARDoubleBox(r, QARDoubleBox::KeepTolerance{});
}

int QARBox<double>::intersection(QARBox<double>& out, const QARBox<double>& other) const
{
    const Axes x(*this, other);
    out.collapseDirection = 1;
    bool gap[3];
    overlapAllAxes(out, x, gap);
    takeCollapse(out, x);
    out.valid = (gap[0] || gap[1] || gap[2]) ? 0 : 1;
    return static_cast<int>(out.valid);
}

int QARBox<double>::quickIntersection(QARBox<double>& out, const QARBox<double>& other) const
{
    const Axes x(*this, other);
    out.collapseDirection = 1;
    if (!overlapUntilGap(out, x))
        return 0;
    takeCollapse(out, x);
    out.valid = 1;
    return 1;
}

int QARBox<double>::intersectionWithGapAxis(QARBox<double>& out, const QARBox<double>& other) const
{
    const Axes x(*this, other);
    out.collapseDirection = 1;
    bool gap[3];
    overlapAllAxes(out, x, gap);
    if (!gap[0] && !gap[1] && !gap[2]) {
        // On success the flags of collapsed inputs are not carried over, because this method uses
        // collapsed and collapseDirection to report a gap.
        out.collapsed = 0;
        out.collapseDirection = 1;
        out.valid = 1;
        return 1;
    }
    out.collapsed = 1;
    out.collapseDirection = gap[2] ? 3 : (gap[1] ? 2 : 1);
    out.valid = 0;
    return 0;
}

int QARBox<double>::overlapsPartially(QARBox<double>& out, const QARBox<double>& other) const
{
    const Axes x(*this, other);
    out.collapseDirection = 1;
    if (!overlapUntilGap(out, x))
        return 0;
    takeCollapse(out, x);
    // A flat input gives a flat overlap too: a plate at [1, 1] crossing a box over [0, 2] ends
    // here and does not count as a partial overlap.
    if (out.isFlat()) {
        // Touching only.
        out.valid = 0;
        out.collapsed = 1;
        return 0;
    }
    out.valid = 1;
    // If one box spans [0, 10] and the other [2, 3] on every axis, the overlap equals the second
    // box, so the result is 0 while valid stays 1.
    if (sameBounds(out, x, true) || sameBounds(out, x, false))
        return 0; // one box holds the other
    return 1;
}

int QARBox<double>::touchesFace(QARBox<double>& out, const QARBox<double>& other) const
{
    const Axes x(*this, other);
    out.collapseDirection = 1;
    bool separated = false, contact = false;
    bool marked[3] = {false, false, false}; // in contact or apart
    for (int i = 0; i < 3; ++i) {
        const double a0 = x.a0[i], a1 = x.a1[i], b0 = x.b0[i], b1 = x.b1[i];
        if (!apart(a0, a1, b0, b1)) {
            setBounds(out, i, std::max(a0, b0), std::min(a1, b1));
            continue;
        }
        marked[i] = true;
        // Contact needs the other box to have extent on this axis. With this box at [0, 1] and the
        // other at [1, 2], the second test below matches and the patch is [1, 1], taken from this
        // box's own bound.
        if (nearlyEqual(a0, b1) && !nearlyEqual(b1, b0)) {
            setBounds(out, i, a0, a0);
            contact = true;
        } else if (nearlyEqual(a1, b0) && !nearlyEqual(b0, b1)) {
            setBounds(out, i, a1, a1);
            contact = true;
        } else {
            setBounds(out, i, kApart, kApart);
            separated = true;
        }
    }
    // A return of 0 with valid 1 means the boxes overlap on all three axes without contact; valid
    // 0 means a real gap.
    out.valid = separated ? 0 : 1;
    out.collapsed = (!separated && contact) ? 1 : 0;
    // The highest marked axis wins: boxes meeting along an edge, in contact on both x and y,
    // report direction 2.
    out.collapseDirection = marked[2] ? 3 : (marked[1] ? 2 : 1);
    return static_cast<int>(out.collapsed);
}

int QARBox<double>::intersectTouching(QARBox<double>& out, const QARBox<double>& other) const
{
    const Axes x(*this, other);
    double lo[3], hi[3];
    bool meet = true;
    for (int i = 0; i < 3; ++i) {
        lo[i] = std::max(x.a0[i], x.b0[i]);
        hi[i] = std::min(x.a1[i], x.b1[i]);
        // Lowering lo to hi closes a gap of rounding size, which would otherwise fail the test
        // that follows.
        if (nearlyEqual(lo[i], hi[i]))
            lo[i] = std::min(lo[i], hi[i]);
        if (!(hi[i] >= lo[i]))
            meet = false;
    }
    if (!meet) {
        // The whole box is assigned, so unlike in the other relations out's tolerance is replaced:
        // by 0 here, and by 2^-23 when the boxes meet.
        out = QARDoubleBox();
        return 0;
    }
    out = QARDoubleBox(lo[0], hi[0], lo[1], hi[1], lo[2], hi[2]);
    return 1;
}

// Neither input's valid flag is consulted. A default box has all bounds 0, so uniting it with [3,
// 5] gives [0, 5].
QARDoubleBox QARBox<double>::unite(const QARBox<double>& other) const
{
    QARDoubleBox r;
    bool ok = true;
    for (int i = 0; i < 3; ++i) {
        const double lo = std::min(low(i), other.low(i));
        const double hi = std::max(high(i), other.high(i));
        if (hi >= lo) {
            r.setAxis(i, lo, hi);
        } else {
            r.setAxis(i, 0.0, 0.0);
            ok = false;
        }
    }
    const std::uint32_t d = collapseDirection;
    // Two plates of direction 3 at z = 2 stay one plate; at z = 2 and z = 5 they span an open box
    // with z [2, 5].
    if (collapsed != 0 && other.collapsed != 0 && d == other.collapseDirection && d >= 1 && d <= 3 &&
        nearlyEqual(low(static_cast<int>(d) - 1), other.low(static_cast<int>(d) - 1))) {
        r.collapsed = 1;
        r.collapseDirection = d;
    } else {
        r.collapsed = 0;
        r.collapseDirection = 3;
    }
    r.valid = ok ? 1 : 0;
    r.tolerance = std::max(tolerance, other.tolerance);
    // An ordinary copy would reset the tolerance to 2^-23 and lose the maximum just computed.
    return QARDoubleBox(r, QARDoubleBox::KeepTolerance{});
}

void QARBox<double>::uniteInPlace(const QARBox<double>& other)
{
    // The union is finished before this box is written, so other may be this box itself.
    const QARDoubleBox r = unite(other);
    static_cast<QARBoxBase<double>&>(*this) = r;
}

// Judges the bounds alone; the collapsed flag plays no part.
bool QARBox<double>::isFlat() const
{
    return nearlyEqual(xmin, xmax) || nearlyEqual(ymin, ymax) || nearlyEqual(zmin, zmax);
}

// Points on a face count as inside through nearlyEqual; the box's own tolerance field is not used.
bool QARBox<double>::containsPoint(const CGVector& p) const
{
    const double c[3] = {p.x, p.y, p.z};
    for (int i = 0; i < 3; ++i) {
        if (!(c[i] > low(i) || nearlyEqual(low(i), c[i])))
            return false;
        if (!(high(i) > c[i] || nearlyEqual(high(i), c[i])))
            return false;
    }
    return true;
}

void QARBox<double>::print(std::ostream& os) const
{
    // Each maximum is written as min + extent, the form in which dumps have
    // always shown it.
    os << '[' << toString(xmin) << ',' << toString(xmin + (xmax - xmin)) << " ; " << toString(ymin) << ','
       << toString(ymin + (ymax - ymin)) << " ; " << toString(zmin) << ',' << toString(zmin + (zmax - zmin))
       << ']';
}

QARDoubleBox::QARDoubleBox(double x0, double x1, double y0, double y1, double z0, double z1, int collapsedFlag,
                           int direction)
{
    const double lo[3] = {x0, y0, z0};
    const double hi[3] = {x1, y1, z1};
    applyBoundsRule(lo, hi, collapsedFlag, direction);
}

QARDoubleBox::QARDoubleBox(const CGVector& min, const CGVector& max, int collapsedFlag, int direction)
    : QARDoubleBox(min.x, max.x, min.y, max.y, min.z, max.z, collapsedFlag, direction)
{
}

// A negative size puts the maximum below the minimum: origin 5 with size -2 gives 5 to 3, so that
// axis is stored as 0, 0 and the box is invalid.
QARDoubleBox QARDoubleBox::fromOriginAndSize(const CGVector& origin, const CGVector& size, int collapsedFlag,
                                             int direction)
{
    return QARDoubleBox(origin, CGVector::add(origin, size), collapsedFlag, direction);
}

QARDoubleBox::QARDoubleBox(const QARBox<double>& other) : QARBox<double>(other)
{
    tolerance = kDefaultTolerance;
}

// Needed beside the converting constructor above, since a compiler-generated copy constructor
// would keep the source's tolerance. Assignment is defaulted and does keep it.
QARDoubleBox::QARDoubleBox(const QARDoubleBox& other) : QARBox<double>(other)
{
    tolerance = kDefaultTolerance;
}

QARDoubleBox::QARDoubleBox(const QARBox<double>& other, KeepTolerance) : QARBox<double>(other) {}

QARDoubleBox::~QARDoubleBox() = default;

// ---- cell boxes --------------------------------------------------------

QARIntBox::QARIntBox(int x0, int x1, int y0, int y1, int z0, int z1, int side, int direction)
{
    const int lo[3] = {x0, y0, z0};
    const int hi[3] = {x1, y1, z1};
    // The box sits at its minimum index whichever side it names.
    bool ok = storeBounds(lo, hi, side == 1 || side == 3, direction);
    tolerance = 0;
    // An unknown side is stored as 0, and as the collapse test above did not match it either, the
    // box is left open and invalid.
    if (side != 0 && side != 1 && side != 3) {
        collapsedTo = 0;
        ok = false;
    } else {
        collapsedTo = side;
        // Tests the indices as passed in. A negative range such as [-1, 3] keeps its bounds but
        // makes the box invalid.
        for (int i = 0; i < 3; ++i)
            if (lo[i] < 0 || hi[i] < 0)
                ok = false;
    }
    valid = ok ? 1 : 0;
}

QARIntBox::QARIntBox(const QARIntBox& other) : QARBox<int>(other), collapsedTo(other.collapsedTo)
{
    tolerance = 0;
}

// The side is stored as given, without a check against 0, 1 and 3 or against the collapsed flag of
// other.
QARIntBox::QARIntBox(const QARBox<int>& other, int side) : QARBox<int>(other), collapsedTo(side)
{
    tolerance = 0;
}

QARIntBox::~QARIntBox() = default;

std::int64_t QARIntBox::cellCount() const
{
    // Each extent fits in 64 bits, but the product of three full-range ones
    // does not: a count that cannot be held saturates instead of wrapping
    // into a small or negative number.
    const std::int64_t extents[3] = {wide(xmax) - xmin + 1, wide(ymax) - ymin + 1, wide(zmax) - zmin + 1};
    // Index ranges are inclusive, so [2, 5] counts 4 cells and a default box counts 1.
    std::int64_t count = 1;
    for (std::int64_t e : extents) {
        std::int64_t next = 0;
        // A full-range extent is 2^32, so two of them already pass the 64-bit limit and the count
        // becomes INT64_MAX. The signs of the factors choose which limit is returned.
        if (__builtin_mul_overflow(count, e, &next))
            return (count < 0) != (e < 0) ? INT64_MIN : INT64_MAX;
        count = next;
    }
    return count;
}

// Moves to the opposite face of the same cell; the index stays, unlike in switchToNeighbourCell.
void QARIntBox::flipCollapsedSide()
{
    if (collapsedTo == 1)
        collapsedTo = 3;
    else if (collapsedTo == 3)
        collapsedTo = 1;
}

void QARIntBox::switchToNeighbourCell()
{
    if ((collapsedTo != 1 && collapsedTo != 3) || collapseDirection < 1 || collapseDirection > 3)
        return;
    const int d = static_cast<int>(collapseDirection) - 1;
    const int i = low(d);
    // The low face of cell 5 is the high face of cell 4, so index and side must change together to
    // name the same plane. At the limits of int there is no neighbour index and the box stays as
    // it is.
    if (collapsedTo == 1) {
        if (i == INT_MIN)
            return;
        setAxis(d, i - 1, i - 1);
        collapsedTo = 3;
    } else {
        if (i == INT_MAX)
            return;
        setAxis(d, i + 1, i + 1);
        collapsedTo = 1;
    }
}

void QARIntBox::extendLow(int axis)
{
    if (collapsed != 0 || axis < 1 || axis > 3)
        return;
    const int i = axis - 1;
    // Growth stops at index 1: [2, 6] becomes [1, 6], while a minimum of 1 or less is left alone.
    if (low(i) > 1)
        setAxis(i, low(i) - 1, high(i));
}

QARIntBox QARIntBox::unite(const QARIntBox& other) const
{
    QARIntBox r;
    bool ok = true;
    for (int i = 0; i < 3; ++i) {
        const int lo = std::min(low(i), other.low(i));
        const int hi = std::max(high(i), other.high(i));
        if (hi >= lo)
            r.setAxis(i, lo, hi);
        else
            ok = false;
    }
    const std::uint32_t d = collapseDirection;
    // Indices are compared exactly, where the double version uses nearlyEqual for the plane.
    if (collapsed == 1 && other.collapsed == 1 && d == other.collapseDirection && d >= 1 && d <= 3 &&
        low(static_cast<int>(d) - 1) == other.low(static_cast<int>(d) - 1)) {
        r.collapsed = 1;
        r.collapseDirection = d;
    } else {
        r.collapsed = 0;
        r.collapseDirection = 3;
    }
    r.valid = ok ? 1 : 0;
    r.tolerance = 0;
    // A side on which both boxes agree is kept; differing sides give 0.
    r.collapsedTo = collapsedTo == other.collapsedTo ? collapsedTo : 0;
    return r;
}

QARIntBox QARIntBox::intersection(const QARIntBox& other) const
{
    QARIntBox r;
    r.collapseDirection = 3;
    int lo[3], hi[3];
    const std::array<int, 3> ta = absoluteTolerances();
    const std::array<int, 3> tb = other.absoluteTolerances();
    for (int i = 0; i < 3; ++i) {
        // Inclusive ranges overlap in a shared cell: [0, 3] and [3, 5] give [3, 3], whereas [0, 3]
        // and [4, 5] are apart at tolerance 0.
        lo[i] = std::max(low(i), other.low(i));
        hi[i] = std::min(high(i), other.high(i));
        if (wide(hi[i]) + std::max(ta[i], tb[i]) < lo[i])
            return r; // apart by more than the tolerance
    }
    if (collapsed == 1 && other.collapsed == 1) {
        // Plates facing different directions have no common plate, so the default, invalid box is
        // returned.
        if (collapseDirection != other.collapseDirection)
            return r;
        r.collapsed = 1;
        r.collapseDirection = collapseDirection;
    } else if (collapsed == 1 || other.collapsed == 1) {
        r.collapsed = 1;
        r.collapseDirection = collapsed == 1 ? collapseDirection : other.collapseDirection;
    }
    bool ok = true;
    for (int i = 0; i < 3; ++i) {
        // An axis whose gap was within the tolerance still has lo above hi here; it keeps 0, 0 and
        // makes the result invalid.
        if (lo[i] <= hi[i])
            r.setAxis(i, lo[i], hi[i]);
        else
            ok = false;
    }
    if (r.collapsed == 1) {
        const std::uint32_t d = r.collapseDirection;
        if (d >= 1 && d <= 3)
            r.setAxis(static_cast<int>(d) - 1, r.low(static_cast<int>(d) - 1), r.low(static_cast<int>(d) - 1));
        else
            ok = false;
    }
    r.valid = ok ? 1 : 0;
    r.tolerance = 0;
    r.collapsedTo = 0;
    // Side 0 counts as unspecified, so the other box's side is taken. Sides 1 and 3 contradict
    // each other and leave 0, though the box stays valid.
    if (r.valid == 1 && r.collapsed == 1) {
        if (other.collapsedTo == 0)
            r.collapsedTo = collapsedTo;
        else if (collapsedTo == 0)
            r.collapsedTo = other.collapsedTo;
        else if (collapsedTo == other.collapsedTo)
            r.collapsedTo = collapsedTo;
    }
    return r;
}

// Returns a copy, so a further call chained onto the result does not change this box.
QARIntBox QARIntBox::uniteInPlace(const QARIntBox& other)
{
    *this = unite(other);
    return *this;
}

// If the boxes are further apart than their tolerance, this box is overwritten with an invalid one
// whose bounds are all 0.
QARIntBox QARIntBox::intersectInPlace(const QARIntBox& other)
{
    *this = intersection(other);
    return *this;
}

bool QARIntBox::operator==(const QARIntBox& other) const
{
    const std::array<int, 3> ta = absoluteTolerances();
    const std::array<int, 3> tb = other.absoluteTolerances();
    for (int i = 0; i < 3; ++i) {
        // The larger tolerance of the two boxes applies on each axis; at 0 the bounds must match
        // exactly. Differences are taken in 64 bits because INT_MAX - INT_MIN does not fit an int.
        const std::int64_t t = std::max(ta[i], tb[i]);
        if (std::llabs(wide(low(i)) - other.low(i)) > t || std::llabs(wide(high(i)) - other.high(i)) > t)
            return false;
    }
    // The side must match exactly, but collapsed, collapseDirection and valid are not compared.
    return collapsedTo == other.collapsedTo;
}
