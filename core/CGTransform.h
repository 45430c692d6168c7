#ifndef QARCORE_CORE_CGTRANSFORM_H
#define QARCORE_CORE_CGTRANSFORM_H

#include "core/CGVector.h"

#include <iosfwd>

// The placement transform: a 3x3 matrix (row i is the image of the unit
// vector of axis i+1 before scaling), a translation and a uniform scale.
// Points are row vectors multiplied from the left: p -> s*(p*M) + t.
// Axis codes are 1 x, 2 y, 3 z; face-direction codes 1 +x, 2 -x, 3 +y,
// 4 -y, 5 +z, 6 -z (0 none); side codes 1 low, 2 middle, 3 high (0 none).
class CGTransform {
public:
    double m[3][3] = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}};
    CGVector t;
    double s = 1.0;

    CGTransform() = default;
    CGTransform(const double (&matrix)[9], const CGVector& translation, double scale);

    void setIdentity() { *this = CGTransform(); }

    static CGTransform makeTranslation(double x, double y, double z);
    static CGTransform makeTranslation(const CGVector& v) { return makeTranslation(v.x, v.y, v.z); }
    static CGTransform makeAxisScaling(double sx, double sy, double sz);
    static CGTransform makeAxisScaling(const CGVector& v) { return makeAxisScaling(v.x, v.y, v.z); }
    static CGTransform makeUniformScaling(double k);
    // Right-handed turn about a coordinate axis; an unknown axis gives the
    // identity.
    static CGTransform makeRotation(int axis, double degrees);
    static CGTransform makeRotation(char axis, double degrees);
    // Turn about the line through point with the given direction; a zero
    // direction gives the identity. Cosine and sine are snapped to 0 and +-1
    // so that quarter turns map axes exactly.
    static CGTransform makeRotationAboutLine(const CGVector& direction, const CGVector& point, double degrees);
    // Mirror in the plane through point with the given normal; a zero normal
    // gives the identity.
    static CGTransform makeReflection(const CGVector& normal, const CGVector& point);
    // Turns the positive x-y quadrant onto the quadrant of p2 - p1 and then
    // carries z onto planeAxis with the sense of the remaining component.
    static CGTransform makeOrientation(int planeAxis, const CGVector& p1, const CGVector& p2);

    CGVector applyToPoint(const CGVector& p) const
    {
        return {s * (p.x * m[0][0] + p.y * m[1][0] + p.z * m[2][0]) + t.x,
                s * (p.x * m[0][1] + p.y * m[1][1] + p.z * m[2][1]) + t.y,
                s * (p.x * m[0][2] + p.y * m[1][2] + p.z * m[2][2]) + t.z};
    }
    CGVector applyToVector(const CGVector& v) const
    {
        return {s * (v.x * m[0][0] + v.y * m[1][0] + v.z * m[2][0]),
                s * (v.x * m[0][1] + v.y * m[1][1] + v.z * m[2][1]),
                s * (v.x * m[0][2] + v.y * m[1][2] + v.z * m[2][2])};
    }
    // As above with every matrix row normalised: the placement without its
    // per-axis scaling.
    CGVector applyRotationToPoint(const CGVector& p) const;
    CGVector applyRotationToVector(const CGVector& v) const;

    // a first, then b.
    static CGTransform compose(const CGTransform& a, const CGTransform& b);
    void composeWith(const CGTransform& b) { *this = compose(*this, b); }
    // Inverse of an orthogonal transform. A zero or non-finite scale has no
    // inverse; the identity is returned then, rather than infinities.
    CGTransform inverse() const;
    CGTransform decompose() const;
    CGTransform rotationPart() const;
    CGVector getAxisScales() const;
    CGVector getNonZeroAxisScales() const;

    int mapAxis(int axis) const;
    int mapAxisWithSense(int axis, int& sense) const;
    int mapAxisIndex(int index) const;
    int mapFaceDirection(int face) const;
    int mapSide(int side, int axis) const;

    void negateRow(int axis);
    void negateColumn(int axis);
    void negateTranslation(int axis);

    // The solver's order: matrix rows, then scale, then translation.
    void toSolverLayout(double (&out)[13]) const;

    bool operator==(const CGTransform& b) const;
    bool operator!=(const CGTransform& b) const { return !(*this == b); }

    void print(std::ostream& os) const;

private:
    CGVector row(int i) const { return {m[i][0], m[i][1], m[i][2]}; }
    void normaliseRows();
    // Index 0..2 of the strictly largest |component| of row i times s, or -1
    // on a tie.
    int dominantColumn(int i, bool& negative) const;
};

#endif
