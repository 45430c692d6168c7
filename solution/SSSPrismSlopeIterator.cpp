/*
 * Classifies grid cells against a sloping plane that runs parallel to one axis, and measures how
 * much of a cut cell stays open. next() steps the box walk and then stores the signed distances of
 * the four cell corners, taken across the other two axes; a positive distance is on the side the
 * normal points to, the open side. The inside, outside and crossing tests, the fractions and the
 * slope area read these stored distances, so they describe the cell computed last. The prism
 * classes supply the normal and plane point, and nextCell filters the walk for cut or for inside
 * cells.
 */
#include "solution/SSSPrismSlopeIterator.h"

#include "grid/PRJGrid.h"
#include "core/QARBox.h"
#include "model/objects/PRJPrism.h"

#include <cmath>

namespace {

// Corner distances this small against the cell's rise count as on the
// face: ten times the single-precision epsilon.
constexpr double kSnap = 1.1920928955078125e-6;
// A cell is inside when its largest corner distance is at most this.
constexpr double kInsideLimit = 1e-15;

} // namespace

int slopeIteratorCellCount(const PRJGrid* grid, int axis) { return grid ? grid->numCells(axis) : 0; }

// The cross axes follow axis0 in the cycle x, y, z, so axis0 = 2 gives axis1_ = 3 and axis2_ = 1.
// The indices derived from them address `normal` and `planePoint`.
SSSAbstSlopeIterator::SSSAbstSlopeIterator(const QARIntBox& b, PRJGrid* g, int axis)
    : SSSBoxCellIterator(b, slopeIteratorCellCount(g, 1), slopeIteratorCellCount(g, 2)), axis0_(axis),
      axis1_(cycleAxis(axis, 1)), axis2_(cycleAxis(axis, 2)), index1(axisIndexOfCode(axis1_)),
      index2(axisIndexOfCode(axis2_)), index0(axisIndexOfCode(axis)), grid(g)
{
}

SSSAbstSlopeIterator::SSSAbstSlopeIterator(const SSSAbstSlopeIterator& other) = default;

SSSAbstSlopeIterator::~SSSAbstSlopeIterator() = default;

// The index check comes first because an invalid axis must not be used to read `normal`. The
// component along axis0 need only be finite; one of the other two must be nonzero, or every corner
// distance would be 0.
bool SSSAbstSlopeIterator::hasUsableNormal() const
{
    if (index0 < 0)
        return false;
    const double n1 = normal[index1];
    const double n2 = normal[index2];
    return std::isfinite(normal[index0]) && std::isfinite(n1) && std::isfinite(n2) && (n1 != 0.0 || n2 != 0.0);
}

const SSSCellIndex* SSSAbstSlopeIterator::next()
{
    if (!grid)
        return nullptr;
    // The base step fills `cell`, which computeCell reads, so the order of the two calls matters.
    const SSSCellIndex* c = SSSBoxCellIterator::next();
    if (c)
        computeCell();
    return c;
}

const SSSCellIndex* SSSAbstSlopeIterator::nextCell()
{
    if (!hasUsableNormal())
        return nullptr;
    for (const SSSCellIndex* c = next(); c; c = next())
        if (isCut())
            return c;
    return nullptr;
}

void SSSAbstSlopeIterator::cellFaces(int axis, double& lo, double& hi) const
{
    const int c = cell.component(axis);
    lo = grid->positionBefore(c, axis);
    hi = grid->position(c, axis);
    const int count = grid->numCells(axis);
    if (c > count)
        hi = 2.0 * double(grid->position(c, axis)) - double(grid->position(count - 1, axis));
}

// Finds the distance of a corner named by its low or high side on each cross axis. It must mirror
// the assignments in computeCell, where the meaning of A to D changes with antiDiagonal.
double SSSAbstSlopeIterator::corner(bool high1, bool high2) const
{
    if (antiDiagonal) {
        if (high1 == high2)
            return high1 ? distD : distC;
        return high1 ? distB : distA;
    }
    if (high1 == high2)
        return high1 ? distB : distA;
    return high1 ? distD : distC;
}

void SSSAbstSlopeIterator::computeCell()
{
    distA = distB = distRise = distC = distD = 0.0;
    cellUsable = false;
    if (!grid || !hasUsableNormal())
        return;
    double lo1 = 0.0, hi1 = 0.0, lo2 = 0.0, hi2 = 0.0;
    cellFaces(axis1_, lo1, hi1);
    cellFaces(axis2_, lo2, hi2);
    // A cell before the grid's first line has no faces in order; it is
    // neither inside nor cut.
    cellUsable = lo1 <= hi1 && lo2 <= hi2;
    if (!cellUsable)
        return;
    const double n1 = normal[index1];
    const double n2 = normal[index2];
    const double p1 = planePoint[index1];
    const double p2 = planePoint[index2];
    auto distance = [&](double x1, double x2) { return (x1 - p1) * n1 + (x2 - p2) * n2; };
    // A and B are the corners of the smallest and largest distance.
    if (antiDiagonal) {
        distA = distance(lo1, hi2);
        distB = distance(hi1, lo2);
        distRise = (hi1 - lo1) * n1 + (lo2 - hi2) * n2;
        distC = distance(lo1, lo2);
        distD = distance(hi1, hi2);
    } else {
        // With normal (0.6, 0.8) through the origin and a cell from -1 to 1 both ways, A is -1.4,
        // B 1.4, C 0.2 and D -0.2; the rise is B - A = 2.8. With both components negative, A is
        // the largest distance and B the smallest.
        distA = distance(lo1, lo2);
        distB = distance(hi1, hi2);
        distRise = (hi1 - lo1) * n1 + (hi2 - lo2) * n2;
        distC = distance(lo1, hi2);
        distD = distance(hi1, lo2);
    }
    // A corner this close to the face lies on it. The test is written
    // without dividing by the rise, so a rise of 0 snaps nothing.
    const double limit = kSnap * std::fabs(distRise);
    for (double* d : {&distA, &distB, &distC, &distD})
        if (std::fabs(*d) < limit)
            *d = 0.0;
}

bool SSSAbstSlopeIterator::isCut() const { return !isInside() && !isOutside(); }

namespace {

// The open share of the face edge from corner a to its neighbours b (across
// the first axis) and c (across the second).
void faceFractions(double (&out)[3], int index0, int index1, int index2, double a, double b, double c)
{
    out[0] = out[1] = out[2] = 0.0;
    if (index0 < 0 || index1 < 0 || index2 < 0)
        return;
    // The plane runs along index0, so the corner distances give no edge share there; the prism
    // overrides replace this 1 with the open share of the end face.
    out[index0] = 1.0;
    // The signs of the two corners differ wherever a division is made, so no divisor is 0. Corners
    // a = -1 and b = 3 give 3/4 open, a = 1 and b = -3 give 1/4; two corners of at least 0 give 1,
    // two below 0 give 0.
    if (a < 0.0) {
        out[index1] = b >= 0.0 ? -b / (a - b) : 0.0;
        out[index2] = c >= 0.0 ? -c / (a - c) : 0.0;
    } else {
        out[index1] = b < 0.0 ? a / (a - b) : 1.0;
        out[index2] = c < 0.0 ? a / (a - c) : 1.0;
    }
}

} // namespace

void SSSAbstSlopeIterator::highFaceFractions(double (&out)[3]) const
{
    faceFractions(out, index0, index1, index2, corner(true, true), corner(true, false), corner(false, true));
}

void SSSAbstSlopeIterator::lowFaceFractions(double (&out)[3]) const
{
    faceFractions(out, index0, index1, index2, corner(false, false), corner(false, true), corner(true, false));
}

// The high face of an axis is crossed when its two corners lie on different sides of the plane,
// within a tolerance. The tolerance settles a plane that passes exactly through a corner shared by
// two faces.
bool SSSAbstSlopeIterator::crossesHighFace(int axis) const
{
    if (axis != axis1_ && axis != axis2_)
        return false;
    const double s = antiDiagonal ? -kSnap : kSnap;
    if (corner(true, true) >= 0.0)
        return axis == axis1_ ? corner(true, false) < kSnap : corner(false, true) < s;
    return axis == axis1_ ? corner(true, false) >= -kSnap : corner(false, true) >= -s;
}

// Mirrors crossesHighFace with the tolerance turned round, so a corner at distance 0 counts for
// one face only. Without antiDiagonal, a 0 at the high axis1, low axis2 corner makes the high
// axis1 face crossed and leaves the low axis2 face uncrossed.
bool SSSAbstSlopeIterator::crossesLowFace(int axis) const
{
    if (axis != axis1_ && axis != axis2_)
        return false;
    const double s = antiDiagonal ? -kSnap : kSnap;
    if (corner(false, false) >= 0.0)
        return axis == axis1_ ? corner(false, true) < -kSnap : corner(true, false) < -s;
    return axis == axis1_ ? corner(false, true) >= kSnap : corner(true, false) >= s;
}

// Kind 1 cuts across the corner between the two low faces, kind 2 across the one between the two
// high faces, and kind 3 runs between opposite faces of the axis given twice. Kind 0 takes the
// rest, naming first the axis whose high face is crossed.
void SSSAbstSlopeIterator::cutKind(std::uint32_t (&out)[3]) const
{
    const auto a1 = static_cast<std::uint32_t>(axis1_);
    const auto a2 = static_cast<std::uint32_t>(axis2_);
    const bool low1 = crossesLowFace(axis1_);
    const bool low2 = crossesLowFace(axis2_);
    const bool high1 = crossesHighFace(axis1_);
    const bool high2 = crossesHighFace(axis2_);
    if (low1 && low2) {
        out[0] = 1, out[1] = a1, out[2] = a2;
    } else if (high1 && high2) {
        out[0] = 2, out[1] = a1, out[2] = a2;
    } else if (low1 && high1) {
        out[0] = 3, out[1] = a1, out[2] = a1;
    } else if (low2 && high2) {
        out[0] = 3, out[1] = a2, out[2] = a2;
    } else {
        out[0] = 0;
        out[1] = high1 ? a1 : a2;
        out[2] = high1 ? a2 : a1;
    }
}

SSSPrismSlopeIterator::SSSPrismSlopeIterator(const QARIntBox& b, PRJGrid* g, const PRJPrism& prism)
    : SSSAbstSlopeIterator(b, g, prism.getGlobalAxis(3))
{
    const CGVector n = prism.transformDirectionByParent(prism.getSlopeNormalInParent());
    normal[0] = n.x;
    normal[1] = n.y;
    normal[2] = n.z;
    // Needs the global normal set above. Components 0.6 and -0.8 have a negative product, so the
    // extreme distances lie at the low-high and high-low corners instead of low-low and high-high.
    antiDiagonal = index1 >= 0 && index2 >= 0 && normal[index1] * normal[index2] < 0.0 ? 1 : 0;
    const QARDoubleBox box = prism.getGlobalBox();
    // The plane is taken to pass through the centre of the prism's global box. The coordinate
    // along axis0 does not enter the distances and is set to 0.
    const CGVector centre = CGVector::add(box.getMin(), CGVector::scaled(0.5, box.getSize()));
    planePoint[0] = centre.x;
    planePoint[1] = centre.y;
    planePoint[2] = centre.z;
    if (index0 >= 0)
        planePoint[index0] = 0.0;
}

SSSPrismSlopeIterator::SSSPrismSlopeIterator(const SSSPrismSlopeIterator& other) = default;

// Makes a copy standing at the given cell with its distances computed. `cell` must be set before
// computeCell reads it; as `current` is set too, the following next() hands out the same cell
// again.
SSSPrismSlopeIterator::SSSPrismSlopeIterator(const SSSPrismSlopeIterator& other, const SSSCellIndex& at)
    : SSSPrismSlopeIterator(other)
{
    current = at;
    cell = at;
    computeCell();
}

SSSPrismSlopeIterator::~SSSPrismSlopeIterator() = default;

// A and B are the extreme distances, so when neither exceeds the limit, all four corners are
// inside.
bool SSSPrismSlopeIterator::isInside() const
{
    return cellUsable && hasUsableNormal() && distA <= kInsideLimit && distB <= kInsideLimit;
}

// A cell touched only at a corner, say A = 0 and B = 2, is neither outside nor inside and so
// counts as cut. An unusable cell is outside, never cut.
bool SSSPrismSlopeIterator::isOutside() const
{
    return !cellUsable || !hasUsableNormal() || (distA > kInsideLimit && distB > kInsideLimit);
}

void SSSPrismSlopeIterator::highFaceFractions(double (&out)[3]) const
{
    double low[3];
    SSSAbstSlopeIterator::lowFaceFractions(low);
    SSSAbstSlopeIterator::highFaceFractions(out);
    if (index0 >= 0)
        out[index0] = endFaceFraction(low, out);
}

void SSSPrismSlopeIterator::lowFaceFractions(double (&out)[3]) const
{
    double high[3];
    SSSAbstSlopeIterator::highFaceFractions(high);
    SSSAbstSlopeIterator::lowFaceFractions(out);
    if (index0 >= 0)
        out[index0] = endFaceFraction(out, high);
}

// Averages the open shares of opposite faces. Low shares 0.5 and 0.6 with both high shares 1 leave
// a closed triangle of 0.5 * 0.5 * 0.4 = 0.1, so 0.9 is open. Shares 0.2 and 0.6 on one axis, 0
// and 1 on the other, give 0.4 * 1 = 0.4.
double SSSPrismSlopeIterator::endFaceFraction(const double (&l)[3], const double (&h)[3]) const
{
    if (index1 < 0 || index2 < 0)
        return 0.0;
    // Only one corner inside: the cut-off part of the end face is a
    // triangle; otherwise a trapezium.
    if (distC > 0.0 && distD > 0.0)
        return 1.0 - (2.0 - l[index1] - h[index1]) * 0.5 * (2.0 - l[index2] - h[index2]);
    return (l[index1] + h[index1]) * 0.5 * (l[index2] + h[index2]);
}

// The cross-section is the same all along axis0, so the open share of the end face is also that of
// the volume.
double SSSPrismSlopeIterator::volumeFraction() const
{
    double high[3];
    highFaceFractions(high);
    return index0 >= 0 ? high[index0] : 0.0;
}

double SSSPrismSlopeIterator::slopeArea() const
{
    if (!grid || index0 < 0)
        return 0.0;
    auto width = [this](int axis) {
        const int c = cell.component(axis);
        return double(grid->position(c, axis) - grid->positionBefore(c, axis));
    };
    double h[3], l[3];
    highFaceFractions(h);
    lowFaceFractions(l);
    // The difference in open share between opposite faces, times the cell width, is the cut line's
    // extent along one axis. In a unit cell with low shares 0.5 and 0.6 and high shares 1, the
    // extents are 0.4 and 0.5, the line is about 0.64 long, and a depth of 2 gives an area of
    // about 1.28.
    const double a = width(axis1_) * (h[index2] - l[index2]);
    const double b = width(axis2_) * (h[index1] - l[index1]);
    return std::sqrt(a * a + b * b) * width(axis0_);
}

SSSPrismCellIterator::SSSPrismCellIterator(const QARIntBox& b, PRJGrid* g, const PRJPrism& prism)
    : SSSPrismSlopeIterator(b, g, prism)
{
}

SSSPrismCellIterator::SSSPrismCellIterator(const SSSPrismCellIterator& other) = default;

SSSPrismCellIterator::SSSPrismCellIterator(const SSSPrismCellIterator& other, const SSSCellIndex& at)
    : SSSPrismSlopeIterator(other, at)
{
}

SSSPrismCellIterator::~SSSPrismCellIterator() = default;

// Filters the same walk by isInside instead of isCut, so cells the slope cuts are passed over.
const SSSCellIndex* SSSPrismCellIterator::nextCell()
{
    if (!hasUsableNormal())
        return nullptr;
    for (const SSSCellIndex* c = next(); c; c = next())
        if (isInside())
            return c;
    return nullptr;
}
