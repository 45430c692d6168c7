#ifndef QARCORE_CORE_CGPLANE_H
#define QARCORE_CORE_CGPLANE_H

#include <cstdint>
#include <vector>

#include "core/CGVector.h"

// A plane given by three points P0, P1, P2, with the unit normal
// (P1 - P0) x (P2 - P1) and the area of the triangle of the points. Faces
// of solids and of cut boxes use it to cross lines and segments with a face
// and to measure it; a face of a cut box keeps its four corners in the
// point list. The tag is a small code that users of the plane may keep with
// it (an axis code for faces of cut boxes); a copy does not carry it.
class CGPlane {
public:
    // Three zero points, area 0 and the zero normal.
    CGPlane();
    CGPlane(const CGVector& p0, const CGVector& p1, const CGVector& p2);
    // Copies the points, the normal and the area; the tag starts at 0 and
    // the normal is computed afresh when asked for.
    CGPlane(const CGPlane& other);
    CGPlane& operator=(const CGPlane& other);
    virtual ~CGPlane();

    void set(const CGVector& p0, const CGVector& p1, const CGVector& p2);
    // The plane of a quadrilateral: its four corners as the points, the
    // normal of the first three and the polygon's area.
    void setQuad(const CGVector& c0, const CGVector& c1, const CGVector& c2, const CGVector& c3);
    // True with the coordinate when the first three points are finite and
    // share their coordinate along axis index 0, 1 or 2: the plane then
    // stands across that axis, and its normal has no other component.
    bool acrossAxisAt(int axisIndex, double& coordinate) const;
    CGVector getNormal();
    double getArea() const { return area; }
    const std::vector<CGVector>& getPoints() const { return points; }

    // The point where the line through p and q meets the plane; false and
    // the zero vector when the line runs parallel to it.
    bool intersectLine(CGVector& out, const CGVector& p, const CGVector& q) const;
    // The parameter of that point along the line (0 and false when
    // parallel).
    bool lineParameter(double& t, const CGVector& p, const CGVector& q) const;
    // True only for a proper crossing of the segment a-b: a segment that
    // starts or ends on the plane, or runs along it, does not cross it.
    bool intersectSegment(CGVector& out, const CGVector& a, const CGVector& b) const;
    // The point (its coordinates of axis indices i and j, 0 to 2) lies in
    // the triangle projected onto those axes; the edges count as inside.
    bool containsPoint2D(const double point[3], int i, int j) const;
    // The coordinate along axis 1, 2 or 3 at which the line through p
    // parallel to that axis meets the plane; -1e10 when it never does.
    double axisIntersection(const CGVector& p, double delta, int axis) const;

    // The 4x4 determinant with the first row (a, b, c, d) over the columns
    // p0, p1, p2 and q; terms with a nearly zero coefficient are left out.
    static double determinant4(double a, double b, double c, double d, const CGVector& p0, const CGVector& p1,
                               const CGVector& p2, const CGVector& q);
    // The triple product det[A; B; C].
    static double determinant3(const CGVector& a, const CGVector& b, const CGVector& c);
    // A[i] B[j] - A[j] B[i] for axis indices i and j (0 to 2).
    static double cross2D(const CGVector& a, const CGVector& b, int i, int j);

    std::uint32_t getAxisCode() const { return tag; }
    void setAxisCode(std::uint32_t code) { tag = code; }

protected:
    std::vector<CGVector> points;
    double area = 0.0;
    CGVector normal;
    bool normalCached = false;
    std::uint32_t tag = 0;

private:
    // The denominator of the line crossing, or 0 inside the epsilon band.
    double crossingDenominator(const CGVector& p, const CGVector& q) const;
};

// The signed area of a planar polygon of n points against the normal: 0
// for fewer than three points; negative when the points run clockwise
// about the normal.
double planarPolygonArea(const CGVector& normal, const CGVector* points, int n);
// The unit normal of the first three points of a polygon; the zero vector
// for fewer than three points.
void polygonNormal(CGVector& out, const CGVector* points, int n);

#endif
