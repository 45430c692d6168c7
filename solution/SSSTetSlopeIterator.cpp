/*
 * Measures how a general sloping plane divides each cell of a box walk. next() steps the walk and
 * calls computeCell, which tests the cell's edges against the plane, settles cells wholly on one
 * side at once, and samples the rest along parallel lines to get the open fractions of faces and
 * volume. Slope iterators also trace the polygon in which the plane cuts the cell, for its area.
 * The edge states, cut points and fractions are members rewritten for every cell, so the results
 * hold only until the next one is computed.
 */
#include "solution/SSSTetSlopeIterator.h"

#include "core/CGPlane.h"
#include "grid/PRJGrid.h"
#include "core/QARBox.h"
#include "model/objects/PRJTet.h"
#include "solution/SSSPrismSlopeIterator.h"

#include <algorithm>
#include <cmath>

namespace {

// An edge is named by the two faces that meet in it; face / 2 is the axis index of a face and face
// % 2 is 1 for the high one.
struct CellEdge {
    int f;
    int g;
    int axisIndex;  // the axis the edge runs along
};

// The position in this table is the edge number that testEdge returns and that indexes `edges`.
// Faces 0 and 4 are the low x and low z faces, so their edge runs along y, index 1.
constexpr CellEdge kEdges[12] = {
    {0, 4, 1}, {0, 3, 2}, {0, 5, 1}, {0, 2, 2}, {1, 4, 1}, {1, 3, 2},
    {1, 5, 1}, {1, 2, 2}, {2, 4, 0}, {3, 4, 0}, {3, 5, 0}, {2, 5, 0},
};

constexpr int kSampleLines = 10;
// A plane cuts a box in at most six edges, so six steps are enough to go round the polygon.
constexpr int kTraceSteps = 6;
// Open fractions this small are none at all.
constexpr double kNoFraction = 1e-10;
// A cell this nearly closed is inside, this nearly open is outside.
constexpr double kInsideOpen = 0.001;
constexpr double kOutsideOpen = 0.999;

int extrusionAxis(const PRJTet* solid) { return solid ? solid->getGlobalAxis(3) : 3; }

double& at(CGVector& v, int index) { return index == 0 ? v.x : (index == 1 ? v.y : v.z); }

} // namespace

int edgeOfFaces(int f, int g)
{
    for (int k = 0; k < 12; ++k)
        if ((kEdges[k].f == f && kEdges[k].g == g) || (kEdges[k].f == g && kEdges[k].g == f))
            return k;
    return -1;
}

SSSAbstTetSlopeIterator::SSSAbstTetSlopeIterator(const QARIntBox& b, PRJGrid* g, const PRJTet* s)
    : SSSBoxCellIterator(b, slopeIteratorCellCount(g, 1), slopeIteratorCellCount(g, 2)), axis0_(extrusionAxis(s)),
      axis1_(cycleAxis(axis0_, 1)), axis2_(cycleAxis(axis0_, 2)), index1(axisIndexOfCode(axis1_)),
      index2(axisIndexOfCode(axis2_)), index0(axisIndexOfCode(axis0_)), grid(g), solid(s)
{
    if (s) {
        const CGVector n = s->getSlopeNormal();
        normal[0] = n.x;
        normal[1] = n.y;
        normal[2] = n.z;
    }
}

SSSAbstTetSlopeIterator::SSSAbstTetSlopeIterator(const SSSAbstTetSlopeIterator& other) = default;

SSSAbstTetSlopeIterator::~SSSAbstTetSlopeIterator() = default;

// Both pointers are needed: computeCell reads the grid, and the edge tests and sampling read the
// solid's plane.
bool SSSAbstTetSlopeIterator::walks() const { return grid && solid; }

const SSSCellIndex* SSSAbstTetSlopeIterator::next()
{
    if (!walks())
        return nullptr;
    const SSSCellIndex* c = SSSBoxCellIterator::next();
    if (c)
        computeCell();
    return c;
}

const SSSCellIndex* SSSAbstTetSlopeIterator::nextCell()
{
    for (const SSSCellIndex* c = next(); c; c = next())
        if (isCut())
            return c;
    return nullptr;
}

bool SSSAbstTetSlopeIterator::isCut() const { return !isInside() && !isOutside(); }

void SSSAbstTetSlopeIterator::highFaceFractions(double (&out)[3]) const { std::copy(highFractions, highFractions + 3, out); }

void SSSAbstTetSlopeIterator::lowFaceFractions(double (&out)[3]) const { std::copy(lowFractions, lowFractions + 3, out); }

bool SSSAbstTetSlopeIterator::crossesHighFace(int) const { return false; }

bool SSSAbstTetSlopeIterator::crossesLowFace(int) const { return false; }

void SSSAbstTetSlopeIterator::setAllFractions(double value)
{
    std::fill(highFractions, highFractions + 3, value);
    std::fill(lowFractions, lowFractions + 3, value);
    openFraction = value;
}

// Starts from the low end of the edge and compares where the plane meets its line with the edge's
// extent. A hit appends its point to cutPoints, so testing a hit edge again would add the point
// twice; a missed edge is remembered and answers -3 at once.
int SSSAbstTetSlopeIterator::testEdge(int f, int g)
{
    const int k = edgeOfFaces(f, g);
    if (k < 0 || edges[k] == EdgeState::Missed)
        return -3;
    const int e = kEdges[k].axisIndex;
    CGVector p;
    for (int face : {f, g})
        at(p, face / 2) = lo[face / 2] + (face % 2 ? size[face / 2] : 0.0);
    at(p, e) = lo[e];
    const double t = solid->slopePlane().axisIntersection(p, size[e], e + 1);
    int result = k;
    if (t < lo[e]) {
        result = -1;
    } else if (t > lo[e] + size[e]) {
        result = -2;
    } else {
        at(p, e) = t;
        if (cutPointCount < 8)
            cutPoints[cutPointCount++] = p;
    }
    edges[k] = result >= 0 ? EdgeState::Hit : EdgeState::Missed;
    // Below the crossing is the open side when the normal points down the
    // edge.
    if (normal[e] < 0.0 && result < 0)
        result = result == -1 ? -2 : -1;
    return result;
}

// Follows the cut from edge to edge. The plane enters face b through the current edge and must
// leave it through another edge of b; the face across that edge comes next, until the first face
// is reached again. Starting on edge (0,4) of a cut-off corner, it hits (4,2), then (2,0), and
// stops with three points in walking order.
void SSSAbstTetSlopeIterator::traceCutPolygon(int startEdge)
{
    int a = kEdges[startEdge].f;
    int b = kEdges[startEdge].g;
    const int first = a;
    int edge = startEdge;
    for (int step = 0; step < kTraceSteps; ++step) {
        const int axis = kEdges[edge].axisIndex;
        // These are the faces that meet b, apart from a itself: the one opposite a, and the two at
        // the ends of the current edge.
        const int tries[3] = {a ^ 1, 2 * axis, 2 * axis + 1};
        int c = -1;
        for (int face : tries)
            if (testEdge(b, face) >= 0) {
                c = face;
                break;
            }
        if (c < 0) {
            // With no exit from b, the trace tries the other face of the same edge. This uses up a
            // step too, so the loop stays bounded.
            std::swap(a, b);
            continue;
        }
        if (c == first)
            break;
        a = b;
        b = c;
        edge = edgeOfFaces(c, a);
    }
}

double SSSAbstTetSlopeIterator::blockedArea(int fixedIndex, double fixedValue, int m, int across, double step) const
{
    const CGPlane& plane = solid->slopePlane();
    const double length = size[m];
    auto sample = [&](int j, int& cls) {
        CGVector p;
        at(p, fixedIndex) = fixedValue;
        at(p, m) = lo[m];
        // Lines sit in the middle of their strips, at 0.5, 1.5 and so on up to 9.5 steps.
        at(p, across) = lo[across] + (j + 0.5) * step;
        const double t = plane.axisIntersection(p, length, m + 1);
        const double start = at(p, m);
        cls = t <= start ? -1 : (t > start + length ? 1 : 0);
        if (normal[m] < 0.0)
            cls = -cls;
        if (cls == 1)
            return length;
        if (cls == -1)
            return 0.0;
        // The blocked side lies opposite to the normal: below the crossing if the normal points up
        // the line, above it otherwise.
        return normal[m] >= 0.0 ? t - start : start + length - t;
    };
    // The plane cuts the lines in order, so once a line lies wholly on one
    // side and the last line of the range does too, so do all between.
    double sum = 0.0;
    int count = kSampleLines;
    for (int j = 0; j < count; ++j) {
        int cls = 0;
        const double blocked = sample(j, cls);
        if (cls == 0) {
            sum += blocked;
            continue;
        }
        int lastCls = 0;
        const double lastBlocked = sample(count - 1, lastCls);
        if (lastCls == cls) {
            if (cls == 1)
                sum += length * (count - j);
            break;
        }
        sum += lastBlocked + blocked;
        --count;
    }
    return sum * step;
}

void SSSAbstTetSlopeIterator::computeCell()
{
    setAllFractions(0.0);
    cutArea = 0.0;
    // Without this reset, edges missed in the previous cell would answer -3 for this one.
    std::fill(std::begin(edges), std::end(edges), EdgeState::Untested);
    cutPointCount = 0;
    if (!walks())
        return;

    bool usable = index0 >= 0 && std::isfinite(normal[0]) && std::isfinite(normal[1]) && std::isfinite(normal[2]) &&
                  (normal[0] != 0.0 || normal[1] != 0.0 || normal[2] != 0.0);
    for (int axis = 1; axis <= 3; ++axis) {
        const int c = cell.component(axis);
        const double low = grid->positionBefore(c, axis);
        lo[axis - 1] = low;
        size[axis - 1] = double(grid->position(c, axis)) - low;
        usable = usable && std::isfinite(low) && size[axis - 1] > 0.0 && std::isfinite(size[axis - 1]);
    }
    // A solid without a usable face, or a cell without volume (one past the
    // grid's lines), holds nothing of the solid: wholly open.
    if (!usable) {
        setAllFractions(1.0);
        return;
    }

    // The corner lines along axis0, in turn round the cell; the first hit
    // starts the trace, and where the plane passes between two neighbouring
    // corner lines the edge joining them on the low end face does.
    const int corners[4][2] = {
        {2 * index1, 2 * index2}, {2 * index1 + 1, 2 * index2}, {2 * index1 + 1, 2 * index2 + 1}, {2 * index1, 2 * index2 + 1}};
    const int between[3][2] = {{2 * index2, 2 * index0}, {2 * index1 + 1, 2 * index0}, {2 * index2 + 1, 2 * index0}};
    int results[4] = {0, 0, 0, 0};
    int startEdge = -1;
    bool decided = false;
    for (int q = 0; q < 4 && !decided; ++q) {
        results[q] = testEdge(corners[q][0], corners[q][1]);
        if (results[q] >= 0) {
            // A hit on a corner line decides at once that the cell is cut, and the remaining
            // corner lines need no test.
            startEdge = results[q];
            decided = true;
        } else if (q > 0 && results[q] != results[q - 1]) {
            startEdge = testEdge(between[q - 1][0], between[q - 1][1]);
            decided = true;
        }
    }
    // All four corner lines lie on the same side, and so does the whole cell between them. Result
    // -1 makes it fully open; for -2 the zeros set at the start already say fully closed.
    if (!decided) {
        if (results[0] == -1)
            setAllFractions(1.0);
        return;
    }

    // Cell iterators need only the open fraction, so they skip the trace and their cutArea stays
    // 0. Fewer than three points enclose no area.
    if (tracesSlope == 1 && startEdge >= 0) {
        traceCutPolygon(startEdge);
        CGVector n(normal[0], normal[1], normal[2]);
        cutArea = cutPointCount > 2 ? std::fabs(planarPolygonArea(n, cutPoints, cutPointCount)) : 0.0;
    }

    const double s0 = size[index0], s1 = size[index1], s2 = size[index2];
    const double step1 = s1 / kSampleLines;
    const double step2 = s2 / kSampleLines;
    // For each face the lines run along one of its axes and are spaced along the other. The step
    // must belong to the spacing axis and the divisor must be the full face area, or the result is
    // no share.
    highFractions[index0] = 1.0 - blockedArea(index0, lo[index0] + s0, index2, index1, step1) / (s1 * s2);
    lowFractions[index0] = 1.0 - blockedArea(index0, lo[index0], index2, index1, step1) / (s1 * s2);
    highFractions[index1] = 1.0 - blockedArea(index1, lo[index1] + s1, index0, index2, step2) / (s2 * s0);
    lowFractions[index1] = 1.0 - blockedArea(index1, lo[index1], index0, index2, step2) / (s2 * s0);
    highFractions[index2] = 1.0 - blockedArea(index2, lo[index2] + s2, index0, index1, step1) / (s0 * s1);
    lowFractions[index2] = 1.0 - blockedArea(index2, lo[index2], index0, index1, step1) / (s0 * s1);
    double volume = 0.0;
    // Ten slices across index2, each taken at its middle with ten lines, make 100 samples for the
    // volume.
    for (int slice = 0; slice < kSampleLines; ++slice)
        volume += blockedArea(index2, lo[index2] + (slice + 0.5) * step2, index0, index1, step1) * step2;
    openFraction = 1.0 - volume / (s0 * s1 * s2);
    // This also lifts small negative values, which rounding can leave when a face is wholly
    // blocked, to exactly 0.
    for (double* v : {&highFractions[0], &highFractions[1], &highFractions[2], &lowFractions[0], &lowFractions[1],
                      &lowFractions[2], &openFraction})
        if (*v < kNoFraction)
            *v = 0.0;
}

SSSTetSlopeIterator::SSSTetSlopeIterator(const QARIntBox& b, PRJGrid* g, const PRJTet* s)
    : SSSAbstTetSlopeIterator(b, g, s)
{
    tracesSlope = 1;
}

SSSTetSlopeIterator::SSSTetSlopeIterator(const SSSTetSlopeIterator& other) = default;

// `tracesSlope` comes over with the copy before computeCell runs, so a copy made from a cell
// iterator does not trace either. The following next() hands out the given cell again.
SSSTetSlopeIterator::SSSTetSlopeIterator(const SSSTetSlopeIterator& other, const SSSCellIndex& c)
    : SSSTetSlopeIterator(other)
{
    current = c;
    cell = c;
    computeCell();
}

SSSTetSlopeIterator::~SSSTetSlopeIterator() = default;

// The margins absorb sampling and rounding errors: an open fraction of 0.0005 counts as inside,
// 0.5 as cut and 0.9995 as outside.
bool SSSTetSlopeIterator::isInside() const { return openFraction < kInsideOpen; }

bool SSSTetSlopeIterator::isOutside() const { return openFraction > kOutsideOpen; }

float SSSTetSlopeIterator::slopeArea() const { return static_cast<float>(cutArea); }

float SSSTetSlopeIterator::volumeFraction() const { return static_cast<float>(openFraction); }

SSSTetCellIterator::SSSTetCellIterator(const QARIntBox& b, PRJGrid* g, const PRJTet* s) : SSSTetSlopeIterator(b, g, s)
{
    // Must follow the base constructor, which sets it to 1; no cell has been computed by then.
    tracesSlope = 0;
}

SSSTetCellIterator::SSSTetCellIterator(const SSSTetCellIterator& other) = default;

SSSTetCellIterator::SSSTetCellIterator(const SSSTetCellIterator& other, const SSSCellIndex& c)
    : SSSTetSlopeIterator(other, c)
{
}

SSSTetCellIterator::~SSSTetCellIterator() = default;

// Passes over cut and outside cells. next() has already computed each cell's open fraction when
// isInside reads it.
const SSSCellIndex* SSSTetCellIterator::nextCell()
{
    for (const SSSCellIndex* c = next(); c; c = next())
        if (isInside())
            return c;
    return nullptr;
}
