/*
 * Builds, chains and queries placements made of a matrix, a uniform scale and a translation. The
 * factories start from the identity and fill in the fields they need, and compose joins two
 * placements into one. Per-axis scaling lives in the lengths of the matrix rows, apart from s, so
 * decompose strips it where bare directions are wanted. The mapping queries read a row times s to
 * tell where an axis, face or side ends up, and hand their argument back when it is out of range
 * or the row settles on no axis.
 */
#include "core/CGTransform.h"

#include "core/NumberText.h"

#include <cctype>
#include <cmath>
#include <ostream>

namespace {

double radians(double degrees) { return degrees * 3.141592653589793 / 180.0; }

// Below this a component of a unit normal counts as zero when faces are
// matched; the relative rule would be far too strict against zero.
constexpr double kZeroComponent = 1e-8;

} // namespace

CGTransform::CGTransform(const double (&matrix)[9], const CGVector& translation, double scale)
    : t(translation), s(scale)
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            m[i][j] = matrix[3 * i + j];
}

CGTransform CGTransform::makeTranslation(double x, double y, double z)
{
    CGTransform r;
    r.t = {x, y, z};
    return r;
}

CGTransform CGTransform::makeAxisScaling(double sx, double sy, double sz)
{
    CGTransform r;
    r.m[0][0] = sx;
    r.m[1][1] = sy;
    r.m[2][2] = sz;
    return r;
}

CGTransform CGTransform::makeUniformScaling(double k)
{
    CGTransform r;
    r.s = k;
    return r;
}

// With axis 3 and 90 degrees the x row is about (0, 1, 0), so x goes to +y. Nothing is snapped
// here: a rounding rest near 6e-17 stays where makeRotationAboutLine has an exact 0.
CGTransform CGTransform::makeRotation(int axis, double degrees)
{
    CGTransform r;
    const double a = radians(degrees);
    const double c = std::cos(a);
    const double sn = std::sin(a);
    switch (axis) {
    case 1:
        r.m[1][1] = c;
        r.m[1][2] = sn;
        r.m[2][1] = -sn;
        r.m[2][2] = c;
        break;
    case 2:
        r.m[0][0] = c;
        r.m[0][2] = -sn;
        r.m[2][0] = sn;
        r.m[2][2] = c;
        break;
    case 3:
        r.m[0][0] = c;
        r.m[0][1] = sn;
        r.m[1][0] = -sn;
        r.m[1][1] = c;
        break;
    default:
        break;
    }
    return r;
}

CGTransform CGTransform::makeRotation(char axis, double degrees)
{
    // tolower is undefined for negative values other than EOF, and a plain char can be negative,
    // hence the cast.
    switch (std::tolower(static_cast<unsigned char>(axis))) {
    case 'x':
        return makeRotation(1, degrees);
    case 'y':
        return makeRotation(2, degrees);
    case 'z':
        return makeRotation(3, degrees);
    default:
        return CGTransform();
    }
}

CGTransform CGTransform::makeRotationAboutLine(const CGVector& direction, const CGVector& point, double degrees)
{
    CGTransform r;
    if (nearlyEqual(direction.length(), 0.0))
        return r;
    const double a = radians(degrees);
    auto snap = [](double v) {
        if (nearlyEqual(v, 0.0))
            return 0.0;
        if (nearlyEqual(v, 1.0))
            return 1.0;
        if (nearlyEqual(v, -1.0))
            return -1.0;
        return v;
    };
    const double c = snap(std::cos(a));
    const double sn = snap(std::sin(a));
    const CGVector u = direction.normalised();
    const double x = u.x, y = u.y, z = u.z, k = 1.0 - c;
    // Laid out for row vectors, the transpose of the usual column form; flipping the signs of the
    // sn terms would reverse the turn.
    r.m[0][0] = c + x * x * k;
    r.m[0][1] = x * y * k + z * sn;
    r.m[0][2] = x * z * k - y * sn;
    r.m[1][0] = x * y * k - z * sn;
    r.m[1][1] = c + y * y * k;
    r.m[1][2] = y * z * k + x * sn;
    r.m[2][0] = x * z * k + y * sn;
    r.m[2][1] = y * z * k - x * sn;
    r.m[2][2] = c + z * z * k;
    // Keep the point on the line fixed.
    r.t = CGVector::subtract(point, r.applyToVector(point));
    return r;
}

CGTransform CGTransform::makeReflection(const CGVector& normal, const CGVector& point)
{
    CGTransform r;
    const CGVector n = normal.normalised();
    if (nearlyEqual(n.x, 0.0) && nearlyEqual(n.y, 0.0) && nearlyEqual(n.z, 0.0))
        return r;
    const double c[3] = {n.x, n.y, n.z};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = (i == j ? 1.0 : 0.0) - 2.0 * c[i] * c[j];
    // For normal (0, 0, 2) and point (0, 0, 5), n is (0, 0, 1) and t is (0, 0, 10), so z = 3 goes
    // to 10 - 3 = 7.
    r.t = CGVector::scaled(2.0 * CGVector::dot(point, n), n);
    return r;
}

CGTransform CGTransform::makeOrientation(int planeAxis, const CGVector& p1, const CGVector& p2)
{
    CGTransform result;
    if (planeAxis < 1 || planeAxis > 3)
        return result;
    const CGVector d = CGVector::subtract(p2, p1);
    const CGVector mid = CGVector::add(p1, CGVector::divided(d, 2.0));
    double u = d.x, v = d.y;
    // u and v are the components of d that x and y lie along after the last step, which carries y
    // to z for plane axis 2 and x to z for plane axis 1.
    if (planeAxis == 2) {
        u = d.x;
        v = d.z;
    } else if (planeAxis == 1) {
        u = d.z;
        v = d.y;
    }
    // With plane axis 3 and d = (-2, 4, 0) the turn is 90 degrees: +x goes to +y and +y to -x,
    // which is the quadrant of d. A zero component counts as positive.
    double turn = 0.0;
    if (u < 0.0 && v >= 0.0)
        turn = 90.0;
    else if (u < 0.0 && v < 0.0)
        turn = 180.0;
    else if (u >= 0.0 && v < 0.0)
        turn = 270.0;
    if (turn != 0.0)
        result = makeRotationAboutLine({0.0, 0.0, 1.0}, mid, turn);

    const CGVector origin;
    switch (planeAxis) {
    case 3:
        if (d.z < 0.0)
            result = compose(result, makeReflection({0.0, 0.0, 1.0}, origin));
        break;
    case 2:
        // The mirror in the plane y = z swaps both axes, taking z to +y; the turn also takes y to
        // z, but z to -y. The default branch does the same with x.
        result = compose(result, d.y > 0.0 ? makeReflection({0.0, -1.0, 1.0}, origin) : makeRotation('x', 90.0));
        break;
    default:
        result = compose(result, d.x > 0.0 ? makeReflection({-1.0, 0.0, 1.0}, origin) : makeRotation('y', -90.0));
        break;
    }
    return result;
}

void CGTransform::normaliseRows()
{
    for (auto& r : m) {
        double l = std::sqrt(r[0] * r[0] + r[1] * r[1] + r[2] * r[2]);
        if (nearlyEqual(l, 0.0))
            l = 1.0;
        for (double& e : r)
            e /= l;
    }
}

CGVector CGTransform::applyRotationToPoint(const CGVector& p) const { return decompose().applyToPoint(p); }

CGVector CGTransform::applyRotationToVector(const CGVector& v) const { return decompose().applyToVector(v); }

CGTransform CGTransform::compose(const CGTransform& a, const CGTransform& b)
{
    CGTransform r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
    // b also acts on the translation of a: a shift by (1, 0, 0) followed by a scaling by 2 gives t
    // = (2, 0, 0), while the other order gives (1, 0, 0).
    r.t = b.applyToPoint(a.t);
    r.s = a.s * b.s;
    return r;
}

CGTransform CGTransform::inverse() const
{
    if (s == 0.0 || !std::isfinite(s))
        return CGTransform();
    CGTransform r;
    // The transpose undoes the matrix only while its rows are perpendicular unit vectors; an axis
    // scaling of 2 would stay 2 here, not become 0.5.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = m[j][i];
    r.s = 1.0 / s;
    const CGVector u = -t;
    r.t = {(u.x * r.m[0][0] + u.y * r.m[1][0] + u.z * r.m[2][0]) * r.s,
           (u.x * r.m[0][1] + u.y * r.m[1][1] + u.z * r.m[2][1]) * r.s,
           (u.x * r.m[0][2] + u.y * r.m[1][2] + u.z * r.m[2][2]) * r.s};
    return r;
}

CGTransform CGTransform::decompose() const
{
    CGTransform r = *this;
    r.normaliseRows();
    return r;
}

// A mirror held in the matrix survives, since normalising changes lengths and not signs, but the
// sign of a negative s is lost.
CGTransform CGTransform::rotationPart() const
{
    CGTransform r = decompose();
    r.t = {};
    r.s = 1.0;
    return r;
}

CGVector CGTransform::getAxisScales() const { return {row(0).length(), row(1).length(), row(2).length()}; }

CGVector CGTransform::getNonZeroAxisScales() const
{
    CGVector v = getAxisScales();
    for (double* e : {&v.x, &v.y, &v.z})
        if (nearlyEqual(*e, 0.0))
            *e = 1.0;
    return v;
}

// The comparison is strict and exact, so a row such as (1, 1, 0), a zero row or one holding a NaN
// has no dominant column; negative is then left unwritten.
int CGTransform::dominantColumn(int i, bool& negative) const
{
    const double c[3] = {s * m[i][0], s * m[i][1], s * m[i][2]};
    const double a[3] = {std::fabs(c[0]), std::fabs(c[1]), std::fabs(c[2])};
    for (int j = 0; j < 3; ++j) {
        if (a[j] > a[(j + 1) % 3] && a[j] > a[(j + 2) % 3]) {
            negative = c[j] < 0.0;
            return j;
        }
    }
    return -1;
}

int CGTransform::mapAxisIndex(int index) const
{
    if (index < 0 || index > 2)
        return index;
    bool negative = false;
    const int j = dominantColumn(index, negative);
    return j < 0 ? index : j;
}

int CGTransform::mapAxis(int axis) const
{
    if (axis < 1 || axis > 3)
        return axis;
    return mapAxisIndex(axis - 1) + 1;
}

// sense becomes 1 when the axis ends up pointing the negative way, else 0. It stays unwritten for
// an unknown axis or a tie, so callers must set it beforehand.
int CGTransform::mapAxisWithSense(int axis, int& sense) const
{
    if (axis < 1 || axis > 3)
        return axis;
    bool negative = false;
    const int j = dominantColumn(axis - 1, negative);
    if (j < 0)
        return axis;
    sense = negative ? 1 : 0;
    return j + 1;
}

int CGTransform::mapFaceDirection(int face) const
{
    if (face < 1 || face > 6)
        return face;
    // Odd faces look up their axis, even ones down it. Face 4 takes row 1 with sign -1; after a
    // quarter turn about z that row is (-1, 0, 0), so w is (1, 0, 0) and the answer is 1.
    const double sign = (face % 2 == 1) ? 1.0 : -1.0;
    const CGVector w = CGVector::scaled(sign * s, row((face - 1) / 2)).normalised();
    auto zero = [](double v) { return std::fabs(v) < kZeroComponent; };
    if (zero(w.y) && zero(w.z)) {
        if (nearlyEqual(w.x, 1.0))
            return 1;
        if (nearlyEqual(w.x, -1.0))
            return 2;
    }
    if (!zero(w.x))
        return face;
    if (zero(w.z)) {
        if (nearlyEqual(w.y, 1.0))
            return 3;
        if (nearlyEqual(w.y, -1.0))
            return 4;
    }
    if (zero(w.y)) {
        if (nearlyEqual(w.z, 1.0))
            return 5;
        if (nearlyEqual(w.z, -1.0))
            return 6;
    }
    return face;
}

int CGTransform::mapSide(int side, int axis) const
{
    if ((side != 1 && side != 3) || axis < 1 || axis > 3)
        return side;
    // The low side looks down its axis, the high side up it. After a quarter turn about z the high
    // y side looks along -x and so becomes side 1.
    const double sign = side == 1 ? -1.0 : 1.0;
    const CGVector w = CGVector::scaled(sign * s, row(axis - 1)).normalised();
    if (nearlyEqual(w.x, 1.0) || nearlyEqual(w.y, 1.0) || nearlyEqual(w.z, 1.0))
        return 3;
    if (nearlyEqual(w.x, -1.0) || nearlyEqual(w.y, -1.0) || nearlyEqual(w.z, -1.0))
        return 1;
    return side;
}

void CGTransform::negateRow(int axis)
{
    if (axis < 1 || axis > 3)
        return;
    for (double& e : m[axis - 1])
        e = -e;
}

// Mirrors one coordinate of the result, where negateRow flips the image of one input axis. t is
// untouched, so mirroring the whole placement also needs negateTranslation with the same axis.
void CGTransform::negateColumn(int axis)
{
    if (axis < 1 || axis > 3)
        return;
    for (auto& r : m)
        r[axis - 1] = -r[axis - 1];
}

void CGTransform::negateTranslation(int axis)
{
    switch (axis) {
    case 1:
        t.x = -t.x;
        break;
    case 2:
        t.y = -t.y;
        break;
    case 3:
        t.z = -t.z;
        break;
    default:
        break;
    }
}

void CGTransform::toSolverLayout(double (&out)[13]) const
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            out[3 * i + j] = m[i][j];
    out[9] = s;
    out[10] = t.x;
    out[11] = t.y;
    out[12] = t.z;
}

bool CGTransform::operator==(const CGTransform& b) const
{
    // Scale and matrix are compared as their product: a scale moved into the
    // matrix is the same placement.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (!nearlyEqual(m[i][j] * s, b.m[i][j] * b.s))
                return false;
    return t == b.t;
}

void CGTransform::print(std::ostream& os) const
{
    os << "[\n";
    for (const auto& r : m) {
        for (double e : r) {
            writeNumber(os, e);
            os << ' ';
        }
        os << '\n';
    }
    os << "]\n";
    t.print(os);
    os << '\n';
    writeNumber(os, s);
    os << '\n';
}
