/*
 * Crosses a plane with lines and segments, tests points against its triangle and measures its
 * area. set and setQuad store the points, then derive the normal and from it the area, which is a
 * projection onto that normal. The line queries work from the points through determinants, while
 * intersectSegment uses the stored normal. Crossings and containment read just the first three
 * points; a fourth corner counts in the area.
 */
#include "core/CGPlane.h"

#include <cmath>

#include "core/NearlyEqual.h"

namespace {

constexpr double machineEpsilon = 2.220446049250313e-16;

double component(const CGVector& v, int index) { return index == 0 ? v.x : index == 1 ? v.y : v.z; }

bool nearlyZero(double x) { return nearlyEqual(x, 0.0); }

bool withinEpsilonBand(double x) { return x > -machineEpsilon && x < machineEpsilon; }

CGVector triangleNormal(const CGVector& p0, const CGVector& p1, const CGVector& p2)
{
    return CGVector::cross(CGVector::subtract(p1, p0), CGVector::subtract(p2, p1)).normalised();
}

} // namespace

CGPlane::CGPlane() : points(3) {}

CGPlane::CGPlane(const CGVector& p0, const CGVector& p1, const CGVector& p2) { set(p0, p1, p2); }

CGPlane::CGPlane(const CGPlane& other) : points(other.points), area(other.area), normal(other.normal) {}

// The target keeps its own tag, whereas a copy-constructed plane starts with tag 0.
CGPlane& CGPlane::operator=(const CGPlane& other)
{
    if (this != &other) {
        points = other.points;
        area = other.area;
        normal = other.normal;
        normalCached = false;
    }
    return *this;
}

CGPlane::~CGPlane() = default;

void CGPlane::set(const CGVector& p0, const CGVector& p1, const CGVector& p2)
{
    points.assign({p0, p1, p2});
    normalCached = false;
    normal = triangleNormal(p0, p1, p2);
    // Twice the area as a vector: for (0,0,0), (1,0,0), (0,1,0) it is (0,0,1), which gives area
    // 0.5.
    const CGVector twice(
        (p1.z - p2.z) * p0.y + (p2.z - p0.z) * p1.y + (p0.z - p1.z) * p2.y,
        (p1.x - p2.x) * p0.z + (p2.x - p0.x) * p1.z + (p0.x - p1.x) * p2.z,
        (p1.y - p2.y) * p0.x + (p2.y - p0.y) * p1.x + (p0.y - p1.y) * p2.x);
    area = 0.5 * CGVector::dot(normal, twice);
}

void CGPlane::setQuad(const CGVector& c0, const CGVector& c1, const CGVector& c2, const CGVector& c3)
{
    points.assign({c0, c1, c2, c3});
    polygonNormal(normal, points.data(), 4);
    area = planarPolygonArea(normal, points.data(), 4);
}

bool CGPlane::acrossAxisAt(int axisIndex, double& coordinate) const
{
    if (points.size() < 3 || axisIndex < 0 || axisIndex > 2)
        return false;
    // Equal infinities would pass the comparison below, yet their difference is NaN and would
    // spoil the normal.
    for (int k = 0; k < 3; ++k)
        if (!std::isfinite(points[k].x) || !std::isfinite(points[k].y) || !std::isfinite(points[k].z))
            return false;
    const double v = component(points[0], axisIndex);
    if (component(points[1], axisIndex) != v || component(points[2], axisIndex) != v)
        return false;
    coordinate = v;
    return true;
}

CGVector CGPlane::getNormal()
{
    if (!normalCached && points.size() >= 3) {
        normal = triangleNormal(points[0], points[1], points[2]);
        normalCached = true;
    }
    return normal;
}

double CGPlane::determinant3(const CGVector& a, const CGVector& b, const CGVector& c)
{
    return CGVector::dot(a, CGVector::cross(b, c));
}

double CGPlane::cross2D(const CGVector& a, const CGVector& b, int i, int j)
{
    return component(a, i) * component(b, j) - component(a, j) * component(b, i);
}

double CGPlane::determinant4(double a, double b, double c, double d, const CGVector& p0, const CGVector& p1,
                             const CGVector& p2, const CGVector& q)
{
    // Cofactor expansion along the first row, hence the alternating signs.
    double result = 0.0;
    if (!nearlyZero(a))
        result += a * determinant3(p1, p2, q);
    if (!nearlyZero(b))
        result -= b * determinant3(p0, p2, q);
    if (!nearlyZero(c))
        result += c * determinant3(p0, p1, q);
    if (!nearlyZero(d))
        result -= d * determinant3(p0, p1, p2);
    return result;
}

double CGPlane::crossingDenominator(const CGVector& p, const CGVector& q) const
{
    // Equals the unnormalised normal dotted with q - p. The band returns an exact 0.0 so that
    // lineParameter can test with ==.
    const double den = determinant4(1, 1, 1, 0, points[0], points[1], points[2], CGVector::subtract(q, p));
    return withinEpsilonBand(den) ? 0.0 : den;
}

bool CGPlane::lineParameter(double& t, const CGVector& p, const CGVector& q) const
{
    const double den = crossingDenominator(p, q);
    if (den == 0.0) {
        t = 0.0;
        return false;
    }
    // The sign runs backwards: p is at t = 0 and q at t = -1, which is why intersectLine scales p
    // - q. With the plane z = 0 of the points above, p = (0,0,1) and q = (0,0,-1), this is 1 / -2
    // = -0.5 and the crossing is the origin.
    t = determinant4(1, 1, 1, 1, points[0], points[1], points[2], p) / den;
    return true;
}

bool CGPlane::intersectLine(CGVector& out, const CGVector& p, const CGVector& q) const
{
    double t = 0.0;
    if (!lineParameter(t, p, q)) {
        out = CGVector();
        return false;
    }
    out = CGVector::add(p, CGVector::scaled(t, CGVector::subtract(p, q)));
    return true;
}

double CGPlane::axisIntersection(const CGVector& p, double delta, int axis) const
{
    // delta only sets the direction, not the result. A zero delta or an axis outside 1 to 3 leaves
    // q equal to p, which counts as parallel, so component is not reached with a bad index.
    CGVector q = p;
    if (axis == 1)
        q.x += delta;
    else if (axis == 2)
        q.y += delta;
    else if (axis == 3)
        q.z += delta;
    CGVector at;
    if (!intersectLine(at, p, q))
        return -1e10;
    return component(at, axis - 1);
}

bool CGPlane::intersectSegment(CGVector& out, const CGVector& a, const CGVector& b) const
{
    out = CGVector();
    const CGVector d = CGVector::subtract(b, a);
    const double nd = CGVector::dot(normal, d);
    if (nearlyZero(nd))
        return false;
    const double nw = CGVector::dot(normal, CGVector::subtract(points[0], a));
    if (nearlyZero(nw))
        return false;
    // Here t runs from 0 at a to 1 at b, unlike in lineParameter.
    const double t = nw / nd;
    if (t <= 0.0 || t >= 1.0)
        return false;
    out = CGVector::add(a, CGVector::scaled(t, d));
    // Rounding can land on an end even with t inside the range; out then holds that end although
    // the result is false.
    return !(out == a || out == b);
}

bool CGPlane::containsPoint2D(const double point[3], int i, int j) const
{
    if (!point || i < 0 || i > 2 || j < 0 || j > 2)
        return false;
    const CGVector w0(point[0], point[1], point[2]);
    // Each vertex with the two edges that leave it, in the order P1, P2, P0.
    const int order[3] = {1, 2, 0};
    // At each vertex, w = s e1 + t e2, and both must be non-negative. One vertex is not enough:
    // for (0,0), (1,0), (0,1) the point (1,1) passes at P0 with s = t = 1 but fails at P1 with t =
    // -1. Dividing by det makes the test independent of the winding.
    for (int k : order) {
        const CGVector& v = points[k];
        const CGVector e1 = CGVector::subtract(points[(k + 1) % 3], v);
        const CGVector e2 = CGVector::subtract(points[(k + 2) % 3], v);
        const CGVector w = CGVector::subtract(w0, v);
        double det = cross2D(e1, e2, i, j);
        if (nearlyZero(det))
            det = 1e-15;
        const double s = cross2D(w, e2, i, j) / det;
        const double t = cross2D(e1, w, i, j) / det;
        if (s < 0.0 || t < 0.0)
            return false;
    }
    return true;
}

double planarPolygonArea(const CGVector& normal, const CGVector* points, int n)
{
    if (!points || n < 3)
        return 0.0;
    CGVector sum;
    for (int i = 0; i < n; ++i) {
        const CGVector& v = points[i];
        const CGVector& next = points[(i + 1) % n];
        // Adding n keeps the index non-negative at i = 0. A unit square running anticlockwise
        // about +z sums to 2 in z, so its area is 1.
        const CGVector& prev = points[(i + n - 1) % n];
        sum.x += v.y * (next.z - prev.z);
        sum.y += v.z * (next.x - prev.x);
        sum.z += v.x * (next.y - prev.y);
    }
    return 0.5 * CGVector::dot(normal, sum);
}

void polygonNormal(CGVector& out, const CGVector* points, int n)
{
    if (!points || n < 3) {
        out = CGVector();
        return;
    }
    // A reflex corner at the second point turns this normal round, and the area measured against
    // it becomes negative.
    out = triangleNormal(points[0], points[1], points[2]);
}
