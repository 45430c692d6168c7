#include "core/TransformMatrix.h"

#include "core/CGTransform.h"

#include <cmath>
#include <ostream>

namespace {

void identity(double m[4][4])
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            m[r][c] = r == c ? 1.0 : 0.0;
}

void fromTransform(double m[4][4], const CGTransform& t)
{
    const double tv[3] = {t.t.x, t.t.y, t.t.z};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            m[r][c] = t.m[r][c] * t.s;
        m[r][3] = 0.0;
    }
    for (int c = 0; c < 3; ++c)
        m[3][c] = tv[c];
    m[3][3] = 1.0;
}

bool inRange(int row, int column) { return row >= 0 && row < 4 && column >= 0 && column < 4; }

} // namespace

TransformMatrix::TransformMatrix() { identity(m_); }

TransformMatrix::TransformMatrix(const CGTransform& t) { fromTransform(m_, t); }

TransformMatrix::TransformMatrix(const TransformMatrix& a, const TransformMatrix& b)
{
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k)
                sum += a.m_[i][k] * b.m_[k][j];
            m_[i][j] = sum;
        }
}

TransformMatrix::TransformMatrix(const TransformMatrix& a, const CGTransform& t)
{
    // The known zeros and the one of M(t) are not multiplied out.
    const double tv[3] = {t.t.x, t.t.y, t.t.z};
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 3; ++j)
            m_[i][j] = a.m_[i][0] * t.m[0][j] * t.s + a.m_[i][1] * t.m[1][j] * t.s + a.m_[i][2] * t.m[2][j] * t.s +
                       a.m_[i][3] * tv[j];
        m_[i][3] = a.m_[i][3];
    }
}

TransformMatrix::TransformMatrix(const CGTransform& t, const TransformMatrix& b)
{
    const double tv[3] = {t.t.x, t.t.y, t.t.z};
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 3; ++i)
            m_[i][j] = t.m[i][0] * t.s * b.m_[0][j] + t.m[i][1] * t.s * b.m_[1][j] + t.m[i][2] * t.s * b.m_[2][j];
        m_[3][j] = tv[0] * b.m_[0][j] + tv[1] * b.m_[1][j] + tv[2] * b.m_[2][j] + b.m_[3][j];
    }
}

TransformMatrix& TransformMatrix::operator=(const CGTransform& t)
{
    fromTransform(m_, t);
    cachedDeterminant_ = 0.0;
    determinantValid_ = 0;
    return *this;
}

void TransformMatrix::setIdentity()
{
    identity(m_);
    determinantValid_ = 0;
}

double TransformMatrix::at(int row, int column) const { return inRange(row, column) ? m_[row][column] : 0.0; }

void TransformMatrix::set(int row, int column, double value)
{
    if (!inRange(row, column))
        return;
    m_[row][column] = value;
    determinantValid_ = 0;
}

double TransformMatrix::determinant()
{
    if (determinantValid_)
        return cachedDeterminant_;
    const double(&m)[4][4] = m_;
    cachedDeterminant_ = m[0][0] * m[1][1] * m[2][2] - m[0][0] * m[1][2] * m[2][1] + m[0][1] * m[1][2] * m[2][0] -
                         m[0][1] * m[1][0] * m[2][2] + m[0][2] * m[1][0] * m[2][1] - m[0][2] * m[1][1] * m[2][0];
    determinantValid_ = 1;
    return cachedDeterminant_;
}

int TransformMatrix::luDecompose(double a[4][4], int pivots[4], double& parity)
{
    constexpr double tiny = 1e-20;
    double scale[4];
    parity = 1.0;
    for (int i = 0; i < 4; ++i) {
        double big = 0.0;
        for (int j = 0; j < 4; ++j)
            if (std::fabs(a[i][j]) > big)
                big = std::fabs(a[i][j]);
        if (big == 0.0)
            return -1;
        scale[i] = 1.0 / big;
    }
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < j; ++i) {
            double sum = a[i][j];
            for (int k = 0; k < i; ++k)
                sum -= a[i][k] * a[k][j];
            a[i][j] = sum;
        }
        double best = 0.0;
        int pivot = j;
        for (int i = j; i < 4; ++i) {
            double sum = a[i][j];
            for (int k = 0; k < j; ++k)
                sum -= a[i][k] * a[k][j];
            a[i][j] = sum;
            const double figure = scale[i] * std::fabs(sum);
            // On equal figures the later row wins.
            if (figure >= best) {
                best = figure;
                pivot = i;
            }
        }
        if (pivot != j) {
            for (int k = 0; k < 4; ++k) {
                const double swap = a[pivot][k];
                a[pivot][k] = a[j][k];
                a[j][k] = swap;
            }
            parity = -parity;
            scale[pivot] = scale[j];
        }
        pivots[j] = pivot;
        if (a[j][j] == 0.0)
            a[j][j] = tiny;
        if (j < 3) {
            const double inverse = 1.0 / a[j][j];
            for (int i = j + 1; i < 4; ++i)
                a[i][j] *= inverse;
        }
    }
    return 0;
}

void TransformMatrix::luBackSubstitute(const double a[4][4], const int pivots[4], double b[4])
{
    int first = -1;
    for (int i = 0; i < 4; ++i) {
        const int p = pivots[i];
        double sum = b[p];
        b[p] = b[i];
        if (first >= 0) {
            for (int k = first; k < i; ++k)
                sum -= a[i][k] * b[k];
        } else if (sum != 0.0) {
            // Leading zeros of the right-hand side are skipped.
            first = i;
        }
        b[i] = sum;
    }
    for (int i = 3; i >= 0; --i) {
        double sum = b[i];
        for (int k = i + 1; k < 4; ++k)
            sum -= a[i][k] * b[k];
        b[i] = sum / a[i][i];
    }
}

bool TransformMatrix::inverse(TransformMatrix& out) const
{
    double a[4][4];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            a[r][c] = m_[r][c];
    int pivots[4] = {0, 1, 2, 3};
    double parity = 1.0;
    if (luDecompose(a, pivots, parity) != 0)
        return false;
    double result[4][4];
    for (int c = 0; c < 4; ++c) {
        double x[4] = {0.0, 0.0, 0.0, 0.0};
        x[c] = 1.0;
        luBackSubstitute(a, pivots, x);
        for (int r = 0; r < 4; ++r) {
            // Entries that are not numbers (from infinite or NaN input)
            // make no inverse at all.
            if (!std::isfinite(x[r]))
                return false;
            result[r][c] = x[r];
        }
    }
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            out.m_[r][c] = result[r][c];
    out.determinantValid_ = 0;
    return true;
}

CGVector TransformMatrix::transformPoint(const CGVector& p) const
{
    const double(&m)[4][4] = m_;
    const double w = p.x * m[0][3] + p.y * m[1][3] + p.z * m[2][3] + m[3][3];
    if (std::fabs(w) < 1e-6)
        return CGVector(0.0, 0.0, 0.0);
    const double k = 1.0 / w;
    return CGVector((p.x * m[0][0] + p.y * m[1][0] + p.z * m[2][0] + m[3][0]) * k,
                    (p.x * m[0][1] + p.y * m[1][1] + p.z * m[2][1] + m[3][1]) * k,
                    (p.x * m[0][2] + p.y * m[1][2] + p.z * m[2][2] + m[3][2]) * k);
}

bool TransformMatrix::operator==(const TransformMatrix& other) const
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (!(m_[r][c] == other.m_[r][c]))
                return false;
    return true;
}

CGVector operator*(const CGVector& p, const TransformMatrix& m) { return m.transformPoint(p); }

std::ostream& operator<<(std::ostream& out, const TransformMatrix& m)
{
    out << "[" << std::endl;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c)
            out << m.at(r, c) << " ";
        out << std::endl;
    }
    out << "]" << std::endl;
    return out;
}
