#ifndef QARCORE_CORE_QARBOX_H
#define QARCORE_CORE_QARBOX_H

#include "core/CGVector.h"
#include "core/NearlyEqual.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iosfwd>
#include <type_traits>
#include <vector>

class CGTransform;
template <typename T>
class QARBox;
class QARDoubleBox;
class QARIntBox;

// What double and cell-index boxes share: six bounds in the order xmin,
// xmax, ymin, ymax, zmin, zmax, three flags and a relative tolerance, and
// the six virtual operations that grid spaces build on. A collapsed box has
// no extent along collapseDirection (1 x, 2 y, 3 z) and stands for a flat
// patch of a plane (a face, a plate, a fan). Boxes own nothing; they are
// made and copied in very large numbers, so nothing on their paths
// allocates except getAbsoluteTolerances, whose vector result belongs to
// the virtual interface.
template <typename T>
class QARBoxBase {
public:
    T xmin{}, xmax{}, ymin{}, ymax{}, zmin{}, zmax{};
    std::uint32_t collapsed = 0;
    std::uint32_t collapseDirection = 1;
    std::uint32_t valid = 0;
    T tolerance{};

    QARBoxBase() = default;
    QARBoxBase(const QARBoxBase&) = default;
    QARBoxBase& operator=(const QARBoxBase&) = default;
    virtual ~QARBoxBase();

    // mode 0 un-collapses a collapsed box; 1 low face, 2 mid-plane, 3 high
    // face collapse an open box onto axis (1..3). The result has tolerance 0.
    virtual QARBox<T> collapse(int mode, int axis) const;
    virtual void setTolerance(const T& value);
    virtual T getTolerance() const;
    virtual std::vector<T> getAbsoluteTolerances() const;
    // Whether other lies inside this box grown by the larger of the two
    // boxes' absolute tolerances on each axis.
    virtual bool containsWithinTolerance(const QARBox<T>& other) const;
    // The same with this box's absolute tolerances given, for a box asked
    // about many others.
    bool containsWithinTolerance(const QARBox<T>& other, const std::array<T, 3>& ownTolerances) const;

    // The same values as getAbsoluteTolerances, without allocating.
    std::array<T, 3> absoluteTolerances() const;

    // Bounds along an axis code; 0 for a code outside 1..3.
    T getMinAlong(int axis) const { return axis >= 1 && axis <= 3 ? low(axis - 1) : T{}; }
    T getMaxAlong(int axis) const { return axis >= 1 && axis <= 3 ? high(axis - 1) : T{}; }

protected:
    // Axis index 0..2; callers check the range.
    T low(int i) const { return this->*kLow[i]; }
    T high(int i) const { return this->*kHigh[i]; }
    void setAxis(int i, T lo, T hi)
    {
        this->*kLow[i] = lo;
        this->*kHigh[i] = hi;
    }
    // Stores each ordered axis (a reversed or NaN one becomes 0, 0) and the
    // collapse flags, and flattens a collapsed box onto its minimum along
    // direction. Returns false when an axis was reversed or a collapsed
    // box's direction is not 1..3; valid and tolerance are left to the caller.
    bool storeBounds(const T (&lo)[3], const T (&hi)[3], bool collapsedFlag, int direction);

private:
    static constexpr T QARBoxBase::*kLow[3] = {&QARBoxBase::xmin, &QARBoxBase::ymin, &QARBoxBase::zmin};
    static constexpr T QARBoxBase::*kHigh[3] = {&QARBoxBase::xmax, &QARBoxBase::ymax, &QARBoxBase::zmax};
};

// The box of the model in double coordinates.
template <>
class QARBox<double> : public QARBoxBase<double> {
public:
    QARBox() = default;

    double volume() const { return (xmax - xmin) * (ymax - ymin) * (zmax - zmin); }
    double faceAreaX() const { return (ymax - ymin) * (zmax - zmin); }
    double faceAreaY() const { return (zmax - zmin) * (xmax - xmin); }
    double faceAreaZ() const { return (xmax - xmin) * (ymax - ymin); }
    // The area of the face normal to an axis code; 0 for other codes.
    double faceArea(int axis) const;
    CGVector getMin() const { return {xmin, ymin, zmin}; }
    CGVector getSize() const { return {xmax - xmin, ymax - ymin, zmax - zmin}; }
    CGVector getCentre() const;

    // The box spanned by the two mapped corners. Only the corners are
    // mapped, so the result is the true image only for transforms that map
    // axes onto axes (quarter turns, mirrors, axis scalings).
    QARDoubleBox transformed(const CGTransform& transform) const;

    // The relations write their result into out (whose tolerance they leave
    // alone) and mark every axis on which the boxes are apart with the
    // interval [1e30, 1e30]. On each axis the separation tests are exact and
    // only their exceptions tolerant: boxes sharing a face are apart, while a
    // flat other box lying on a face of this box overlaps it.
    int intersection(QARBox<double>& out, const QARBox<double>& other) const;
    // As intersection, but stops at the first axis that is apart.
    int quickIntersection(QARBox<double>& out, const QARBox<double>& other) const;
    // As intersection; on failure out says which axis is apart (z before y
    // before x) through collapsed/collapseDirection.
    int intersectionWithGapAxis(QARBox<double>& out, const QARBox<double>& other) const;
    // 1 only for a partial overlap; 0 with out.valid 1 when one box holds
    // the other; out.valid 0 when apart or only touching.
    int overlapsPartially(QARBox<double>& out, const QARBox<double>& other) const;
    // 1 when the boxes meet face to face (or along an edge) without being
    // apart on any axis; out is then the contact patch.
    int touchesFace(QARBox<double>& out, const QARBox<double>& other) const;
    // touchesFace's answer without the contact patch; direction (may be
    // null) receives the collapse direction the patch would have. Cut pieces
    // ask it of every neighbour at every cut, and most pairs are settled by
    // the first axis on which they lie apart without touching.
    bool meetsFace(const QARBox<double>& other, std::uint32_t* direction = nullptr) const
    {
        const double a0[3] = {xmin, ymin, zmin}, a1[3] = {xmax, ymax, zmax};
        const double b0[3] = {other.xmin, other.ymin, other.zmin}, b1[3] = {other.xmax, other.ymax, other.zmax};
        bool separated = false, contact = false;
        std::uint32_t marked = 0; // the last axis code in contact or apart
        for (int i = 0; i < 3; ++i) {
            const int c = contactAlong(a0[i], a1[i], b0[i], b1[i]);
            if (c == 0)
                continue;
            marked = static_cast<std::uint32_t>(i + 1);
            if (c == 1) {
                contact = true;
            } else {
                separated = true;
                if (!direction)
                    return false;
            }
        }
        if (direction)
            *direction = marked != 0 ? marked : 1;
        return !separated && contact;
    }
    // How [a0, a1] lies to [b0, b1] along one axis for touchesFace: 0 not
    // apart, 1 apart with an end of one on the other end of the other (and
    // that one not flat), 2 apart without contact.
    static int contactAlong(double a0, double a1, double b0, double b1)
    {
        if (!apartAlong(a0, a1, b0, b1))
            return 0;
        if ((nearlyEqualSoon(a0, b1) && !nearlyEqualSoon(b1, b0)) ||
            (nearlyEqualSoon(a1, b0) && !nearlyEqualSoon(b0, b1)))
            return 1;
        return 2;
    }
    // Exact separation of [a0, a1] from [b0, b1] with tolerant exceptions:
    // a flat other interval lying on this interval's low or high end still
    // overlaps it.
    static bool apartAlong(double a0, double a1, double b0, double b1)
    {
        if (b1 <= a0 && !(nearlyEqualSoon(a0, b1) && nearlyEqualSoon(b1, b0)))
            return true;
        if (a1 <= b0 && !(nearlyEqualSoon(a1, b0) && nearlyEqualSoon(b0, b1)))
            return true;
        return false;
    }
    // nearlyEqual's answer, with the many plainly different pairs told
    // without its division: values whose difference is more than four
    // times the relative tolerance of the larger one (moderate finite
    // magnitudes only, so that no sum overflows) are never nearly equal.
    static bool nearlyEqualSoon(double a, double b)
    {
        const double m = std::fabs(a) > std::fabs(b) ? std::fabs(a) : std::fabs(b);
        if (m < 1e300 && std::fabs(a - b) > 9.5367431640625e-07 * (m + 1.1920928955078125e-07)) // 2^-20, 2^-23
            return false;
        return nearlyEqual(a, b);
    }
    // Intersection in which touching counts: 1 with out the common box, or
    // 0 with out the default box.
    int intersectTouching(QARBox<double>& out, const QARBox<double>& other) const;

    // Per axis the smaller minimum and the larger maximum; flat only when
    // both are flat along the same axis in the same plane.
    QARDoubleBox unite(const QARBox<double>& other) const;
    void uniteInPlace(const QARBox<double>& other);

    bool isFlat() const;
    // The six bounds pairwise nearlyEqual; flags and tolerance ignored.
    bool operator==(const QARBox<double>& other) const;
    bool containsPoint(const CGVector& p) const;
    // "[xmin,xmax ; ymin,ymax ; zmin,zmax]" without a line end.
    void print(std::ostream& os) const;

protected:
    // Stores ordered axes, zeroes and invalidates reversed or NaN ones, and
    // flattens a collapsed box onto its minimum; tolerance 2^-23.
    void applyBoundsRule(const double (&lo)[3], const double (&hi)[3], int collapsedFlag, int direction);
};

// The box over grid-cell indices: inclusive index ranges.
template <>
class QARBox<int> : public QARBoxBase<int> {
public:
    QARBox() = default;
};

namespace qarbox_detail {
// Integer tolerances are summed and compared in 64 bits: bounds near the
// limits of int must not overflow.
inline std::int64_t wide(int v) { return v; }
inline double wide(double v) { return v; }

inline int clampToInt(std::int64_t v) { return static_cast<int>(std::min<std::int64_t>(std::max<std::int64_t>(v, INT_MIN), INT_MAX)); }
} // namespace qarbox_detail

// Inline: a box is tested against many others in the inner loops of the
// decomposition.
template <typename T>
inline std::array<T, 3> QARBoxBase<T>::absoluteTolerances() const
{
    using qarbox_detail::wide;
    const T rel = getTolerance();
    std::array<T, 3> r{};
    for (int i = 0; i < 3; ++i) {
        if constexpr (std::is_floating_point<T>::value) {
            r[i] = std::max(std::fabs(low(i)), std::fabs(high(i))) * rel;
        } else {
            const std::int64_t mag = std::max(std::llabs(wide(low(i))), std::llabs(wide(high(i))));
            r[i] = qarbox_detail::clampToInt(mag * wide(rel));
        }
    }
    if constexpr (std::is_floating_point<T>::value) {
        // An axis at exactly zero has no magnitude of its own; it borrows the
        // larger tolerance of the other two, as they stand at that moment.
        for (int i = 0; i < 3; ++i)
            if (low(i) == 0.0 && high(i) == 0.0)
                r[i] = std::max(r[(i + 1) % 3], r[(i + 2) % 3]);
    }
    return r;
}

template <typename T>
inline bool QARBoxBase<T>::containsWithinTolerance(const QARBox<T>& other, const std::array<T, 3>& ta) const
{
    using qarbox_detail::wide;
    const QARBoxBase<T>& b = other;
    const std::array<T, 3> tb = b.absoluteTolerances();
    for (int i = 0; i < 3; ++i) {
        const auto t = wide(std::max(ta[i], tb[i]));
        // Written as the failing test so that a NaN bound lets its
        // comparison pass.
        if (wide(low(i)) > wide(b.low(i)) + t || wide(b.high(i)) - t > wide(high(i)))
            return false;
    }
    return true;
}

inline bool QARBox<double>::operator==(const QARBox<double>& b) const
{
    return nearlyEqualSoon(xmin, b.xmin) && nearlyEqualSoon(xmax, b.xmax) && nearlyEqualSoon(ymin, b.ymin) &&
           nearlyEqualSoon(ymax, b.ymax) && nearlyEqualSoon(zmin, b.zmin) && nearlyEqualSoon(zmax, b.zmax);
}

extern template class QARBoxBase<double>;
extern template class QARBoxBase<int>;

class QARDoubleBox : public QARBox<double> {
public:
    static constexpr double kDefaultTolerance = 1.1920928955078125e-07; // 2^-23

    QARDoubleBox() = default;
    QARDoubleBox(double xmin, double xmax, double ymin, double ymax, double zmin, double zmax, int collapsed = 0,
                 int collapseDirection = 1);
    QARDoubleBox(const CGVector& min, const CGVector& max, int collapsed = 0, int collapseDirection = 1);
    static QARDoubleBox fromOriginAndSize(const CGVector& origin, const CGVector& size, int collapsed = 0,
                                          int collapseDirection = 1);
    // Copies take the standard tolerance rather than the source's.
    QARDoubleBox(const QARBox<double>& other);
    QARDoubleBox(const QARDoubleBox& other);
    QARDoubleBox& operator=(const QARDoubleBox&) = default;
    ~QARDoubleBox() override;

private:
    friend class QARBox<double>;
    struct KeepTolerance {};
    // A copy that keeps the source's tolerance, for results whose tolerance
    // is computed.
    QARDoubleBox(const QARBox<double>& other, KeepTolerance);
};

// A box of cells. collapsedTo tells on which side of its cell a collapsed
// box lies: 0 none, 1 low face, 3 high face.
class QARIntBox : public QARBox<int> {
public:
    std::int32_t collapsedTo = 0;

    QARIntBox() = default;
    QARIntBox(int xmin, int xmax, int ymin, int ymax, int zmin, int zmax, int side = 0,
              int collapseDirection = 1);
    QARIntBox(const QARIntBox& other);
    QARIntBox(const QARBox<int>& other, int side);
    QARIntBox& operator=(const QARIntBox& other) = default;
    ~QARIntBox() override;

    // The number of cells; 64-bit so that large index ranges cannot overflow.
    std::int64_t cellCount() const;
    int getCollapsedTo() const { return collapsedTo; }
    void flipCollapsedSide();
    // A face box seen from the cell on its other side.
    void switchToNeighbourCell();
    void extendLow(int axis);

    QARIntBox unite(const QARIntBox& other) const;
    QARIntBox intersection(const QARIntBox& other) const;
    QARIntBox uniteInPlace(const QARIntBox& other);
    QARIntBox intersectInPlace(const QARIntBox& other);

    bool operator==(const QARIntBox& other) const;
    bool operator!=(const QARIntBox& other) const { return !(*this == other); }
};

#endif
