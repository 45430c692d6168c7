/*
 * Turns a via given in inches into metric geometry: its two layers in order, its wall, the areas
 * of outer circle and hole, and boxes around them. Boxes and outlines replace the round via with a
 * square of equal area. The layers need their offsets before the constructor runs, because it
 * orders them by offset. computeBox must run before getBox or getBox2D, which only copy its stored
 * result, while the other box and height queries read the layers afresh.
 */
#include "pcbpowermap/Net.h"

#include "pcbpowermap/ClassicStream.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <ostream>

namespace zr {

namespace {

// sqrt(pi)/4: a square of side diameter x sqrt(pi)/2 has the area of the
// circle of that diameter.
constexpr float kHalfSideFactor = 0.44311348f;
constexpr double kQuarterPi = 0.7853981633974483;
// Far below the relative spacing of floats (about 1e-7), so in effect only equal values pass.
constexpr float kFilledTolerance = 1e-15f;
// A filled via keeps a hole about 2e-9 m wide so that its area never
// vanishes: 1e-9 m taken off the wall, the same length in inches.
constexpr double kFilledWallMetres = 1e-9;
constexpr double kFilledWallInches = 3.9370079215952516e-8;

// The ratio of two non-negative floats that saturates instead of
// overflowing or underflowing, as a strong closeness test forms it.
float safeRatio(float f1, float f2)
{
    // A zero f2 with a positive f1 ends here, before any division; f2 < 1 also keeps the product
    // from overflowing.
    if (f2 < 1.0f && f1 > f2 * FLT_MAX)
        return FLT_MAX;
    // Also catches 0 / 0, so two zeros compare as close.
    if (f1 == 0.0f || (f2 > 1.0f && f1 < f2 * FLT_MIN))
        return 0.0f;
    return f1 / f2;
}

// Both relative differences within the tolerance (equal values, zeros
// included, always pass).
bool closeStrong(float a, float b, float tolerance)
{
    const float diff = std::fabs(a - b);
    return safeRatio(diff, std::fabs(b)) <= tolerance && safeRatio(diff, std::fabs(a)) <= tolerance;
}

}  // namespace

via::via(net* n) : owner(n) {}

via::via(net* n, std::int64_t startIndex, std::int64_t endIndex, float x, float y, float d, float p, float t)
    : owner(n)
{
    layer* s = n->layerAt(static_cast<std::uint64_t>(startIndex));
    layer* e = n->layerAt(static_cast<std::uint64_t>(endIndex));
    // The lower offset becomes the start layer whichever way the indices came: offsets 5 and 1
    // give a start at 1. Equal offsets or a missing layer take the else branch, which may leave
    // either pointer null.
    if (s && e && e->getOffset() > s->getOffset()) {
        startLayer = s;
        endLayer = e;
    } else {
        startLayer = e;
        endLayer = s;
    }
    centreX = x * kInch;
    centreY = y * kInch;
    diameter = d * kInch;
    power = p;
    // Filled means the wall reaches the axis: d = 0.02 with t = 0.01 passes, and inner then
    // becomes about 7.9e-8 inch instead of 0.
    filled = closeStrong(d, 2.0f * t, kFilledTolerance);
    wallThickness = static_cast<double>(t * kInch);
    float inner = d - 2.0f * t;
    if (filled) {
        wallThickness -= kFilledWallMetres;
        inner = d - 2.0f * static_cast<float>(static_cast<double>(t) - kFilledWallInches);
    }
    outerArea = static_cast<double>(d * d) * kQuarterPi * static_cast<double>(kSquareInch);
    holeArea = static_cast<double>(inner * inner) * kQuarterPi * static_cast<double>(kSquareInch);
}

// A diameter of 1 gives 0.443, so a square of side 0.886 and area 0.785.
float via::halfSide() const
{
    return diameter * kHalfSideFactor;
}

// A power layer is covered through its full thickness, any other only to its middle. With
// thickness 2 on both, a plain start layer at 0 gives zB = 1 and a power end layer at 10 gives zA
// = 12. A missing layer counts as height 0, so zA can fall below zB.
void via::boxZ(double& zA, double& zB) const
{
    zA = zB = 0.0;
    if (endLayer)
        zA = endLayer->hasPower() ? endLayer->getOffset() + endLayer->getThickness()
                                  : endLayer->getOffset() + 0.5f * endLayer->getThickness();
    if (startLayer)
        zB = startLayer->hasPower() ? startLayer->getOffset()
                                    : startLayer->getOffset() + 0.5f * startLayer->getThickness();
}

void via::squareBox(float h, double (&min)[3], double (&max)[3]) const
{
    double zA = 0.0;
    double zB = 0.0;
    boxZ(zA, zB);
    min[0] = centreX - h;
    min[1] = centreY - h;
    min[2] = std::min(zB, zA);
    max[0] = centreX + h;
    max[1] = centreY + h;
    max[2] = std::max(zA, zB);
}

void via::computeBox()
{
    squareBox(halfSide(), boxMin, boxMax);
}

void via::holeBox(double (&min)[3], double (&max)[3]) const
{
    double dh = 0.0;
    // Without a wall, or with one that leaves no opening, the hole box shrinks to the via's axis.
    if (wallThickness > 0.0 && diameter > 2.0 * wallThickness)
        dh = static_cast<double>(diameter) - 2.0 * wallThickness;
    squareBox(static_cast<float>(dh) * kHalfSideFactor, min, max);
}

void via::zRange(double& low, double& high) const
{
    boxZ(low, high);
    // The end layer's height arrives in low and is usually the upper one, so this swap is the
    // common case.
    if (low > high)
        std::swap(low, high);
}

float via::startLayerEnd() const
{
    return startLayer ? startLayer->getOffset() + startLayer->getThickness() : 0.0f;
}

float via::endLayerStart() const
{
    return endLayer ? endLayer->getOffset() : 0.0f;
}

void via::getBox2D(double (&min)[2], double (&max)[2]) const
{
    min[0] = boxMin[0];
    min[1] = boxMin[1];
    max[0] = boxMax[0];
    max[1] = boxMax[1];
}

void via::getBox(double (&min)[3], double (&max)[3]) const
{
    std::copy(boxMin, boxMin + 3, min);
    std::copy(boxMax, boxMax + 3, max);
}

std::ostream& via::print(std::ostream& out) const
{
    ClassicStream classic(out);
    static const std::string none;
    out << "Via : startLayer=" << (startLayer ? startLayer->getName() : none) << "(" << startLayerEnd() << ")"
        << " endLayer=" << (endLayer ? endLayer->getName() : none) << "(" << endLayerStart() << ")"
        << " centreX=" << centreX << " centreY=" << centreY << " diameter=" << diameter << " power=" << power;
    return out;
}

// Counter-clockwise from the lower left corner, which is repeated to close the ring.
void via_shape::buildSquare(const via& v)
{
    const float h = v.halfSide();
    const float x = v.getCentreX();
    const float y = v.getCentreY();
    square.push_back({x - h, y - h});
    square.push_back({x + h, y - h});
    square.push_back({x + h, y + h});
    square.push_back({x - h, y + h});
    square.push_back({x - h, y - h});
}

// Spans only the gap between the facing surfaces of the two layers, unlike the box. The 16 points
// make 15 segments: twelve edges, three of them drawn twice.
void via_shape::buildWireframe(const via& v)
{
    const float h = v.halfSide();
    const float xl = v.getCentreX() - h;
    const float xh = v.getCentreX() + h;
    const float yl = v.getCentreY() - h;
    const float yh = v.getCentreY() + h;
    const float zT = v.startLayerEnd();
    const float zE = v.endLayerStart();
    // One polyline over all twelve edges: the two rings, then the four
    // uprights joined along the rings.
    const point3f points[] = {
        {xl, yl, zT}, {xh, yl, zT}, {xh, yh, zT}, {xl, yh, zT}, {xl, yl, zT}, {xl, yl, zE},
        {xh, yl, zE}, {xh, yh, zE}, {xl, yh, zE}, {xl, yl, zE}, {xh, yl, zE}, {xh, yl, zT},
        {xh, yh, zT}, {xh, yh, zE}, {xl, yh, zE}, {xl, yh, zT},
    };
    wireframe.insert(wireframe.end(), std::begin(points), std::end(points));
}

// Each outline is built only while empty, so a second call adds no duplicate points but also keeps
// the old ones if the via has changed.
bool via_shape::build(const via& v)
{
    if (square.empty())
        buildSquare(v);
    if (wireframe.empty())
        buildWireframe(v);
    return true;
}

}  // namespace zr
