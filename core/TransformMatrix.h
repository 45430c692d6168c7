#ifndef QARCORE_CORE_TRANSFORMMATRIX_H
#define QARCORE_CORE_TRANSFORMMATRIX_H

#include "core/CGVector.h"

#include <cstdint>
#include <iosfwd>

class CGTransform;

// A 4x4 matrix of doubles acting on points as row vectors from the left:
// [x y z 1] times the matrix, divided by the fourth component. Rows 0 to 2,
// columns 0 to 2 hold the linear part, row 3 the translation, column 3 the
// homogeneous part. Built from a placement transform it says in one number
// (the determinant of its linear part) whether that placement mirrors.
//
// The determinant is computed on first demand and cached until the entries
// change; the cache travels with copies.
class TransformMatrix {
public:
    // The identity.
    TransformMatrix();
    // The 4x4 form of the transform: linear part R times s, translation t.
    explicit TransformMatrix(const CGTransform& t);
    // The products a * b (a applied first), a * M(t) and M(t) * b.
    TransformMatrix(const TransformMatrix& a, const TransformMatrix& b);
    TransformMatrix(const TransformMatrix& a, const CGTransform& t);
    TransformMatrix(const CGTransform& t, const TransformMatrix& b);
    TransformMatrix(const TransformMatrix&) = default;
    TransformMatrix& operator=(const TransformMatrix&) = default;
    TransformMatrix& operator=(const CGTransform& t);

    void setIdentity();

    // Entry (row, column), both 0 to 3; an index outside that range reads
    // 0.0 and writes nothing.
    double at(int row, int column) const;
    void set(int row, int column, double value);

    // The determinant of the upper-left 3x3 block; cached.
    double determinant();
    // Writes the inverse into out and returns true; false, with out left as
    // it was, when the matrix has no finite inverse.
    bool inverse(TransformMatrix& out) const;
    // The image of a point, with the homogeneous divide; a weight below
    // 1e-6 in magnitude gives the origin.
    CGVector transformPoint(const CGVector& p) const;

    // All sixteen entries equal as doubles; the cache takes no part.
    bool operator==(const TransformMatrix& other) const;
    bool operator!=(const TransformMatrix& other) const { return !(*this == other); }

    // The two steps of the inverse: Crout's decomposition with row-scaled
    // partial pivoting, in place, recording the pivot row of each column
    // and the parity of the exchanges; and the substitution of one right-
    // hand side. luDecompose answers 0, or -1 for a row of exact zeros (the
    // work matrix is then left part-way).
    static int luDecompose(double a[4][4], int pivots[4], double& parity);
    static void luBackSubstitute(const double a[4][4], const int pivots[4], double b[4]);

private:
    double m_[4][4];
    double cachedDeterminant_ = 0.0;
    std::int32_t determinantValid_ = 0;
};

CGVector operator*(const CGVector& p, const TransformMatrix& m);
// "[", the four rows of four entries each followed by a blank, "]", each on
// its own line, in the stream's current number format.
std::ostream& operator<<(std::ostream& out, const TransformMatrix& m);

#endif
