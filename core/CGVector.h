#ifndef QARCORE_CORE_CGVECTOR_H
#define QARCORE_CORE_CGVECTOR_H

#include "core/NearlyEqual.h"

#include <cmath>
#include <iosfwd>

// A point, direction or size of the model: three doubles, x, y, z.
class CGVector {
public:
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    constexpr CGVector() = default;
    constexpr CGVector(double px, double py, double pz) : x(px), y(py), z(pz) {}

    static CGVector add(const CGVector& a, const CGVector& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    static CGVector subtract(const CGVector& a, const CGVector& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    static CGVector scaled(double k, const CGVector& v) { return {k * v.x, k * v.y, k * v.z}; }
    // Division by a (nearly) zero factor gives the zero vector rather than
    // infinities that would poison every box built from the result.
    static CGVector divided(const CGVector& v, double k)
    {
        if (nearlyEqual(k, 0.0))
            return {};
        return {v.x / k, v.y / k, v.z / k};
    }
    static double dot(const CGVector& a, const CGVector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static CGVector cross(const CGVector& a, const CGVector& b)
    {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static CGVector crossNegatedFirst(const CGVector& a, const CGVector& b) { return cross(-a, b); }

    CGVector& operator+=(const CGVector& b)
    {
        x += b.x;
        y += b.y;
        z += b.z;
        return *this;
    }
    CGVector& operator-=(const CGVector& b)
    {
        x -= b.x;
        y -= b.y;
        z -= b.z;
        return *this;
    }
    CGVector& operator*=(double k)
    {
        x *= k;
        y *= k;
        z *= k;
        return *this;
    }
    CGVector& operator/=(double k) { return *this = divided(*this, k); }
    CGVector operator*(double k) const { return scaled(k, *this); }
    CGVector operator-() const { return {-x, -y, -z}; }

    double length() const { return std::sqrt(x * x + y * y + z * z); }
    // A direction of (nearly) zero length has no direction: zero vector.
    CGVector normalised() const
    {
        const double l = length();
        if (nearlyEqual(l, 0.0))
            return {};
        return {x / l, y / l, z / l};
    }

    bool operator==(const CGVector& b) const
    {
        return nearlyEqual(x, b.x) && nearlyEqual(y, b.y) && nearlyEqual(z, b.z);
    }

    // "[ x, y, z ]" with a line end; printInline leaves the line open.
    void print(std::ostream& os) const;
    void printInline(std::ostream& os) const;
};

#endif
