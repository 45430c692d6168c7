#ifndef QARCORE_CORE_QARBOX_H
#define QARCORE_CORE_QARBOX_H

#include "core/CGVector.h"

#include <array>
#include <cstdint>
#include <iosfwd>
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
