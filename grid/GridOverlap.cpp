#include "grid/GridOverlap.h"

#include <cmath>

#include "core/NearlyEqual.h"
#include "core/QARBox.h"

namespace {

bool same(float x, float y) { return nearlyEqual(static_cast<double>(x), static_cast<double>(y)); }

}  // namespace

void singleBounds(const QARBox<double>& box, float out[6]) {
    const CGVector min = box.getMin();
    const CGVector size = box.getSize();
    out[0] = static_cast<float>(min.x);
    out[1] = static_cast<float>(min.x + size.x);
    out[2] = static_cast<float>(min.y);
    out[3] = static_cast<float>(min.y + size.y);
    out[4] = static_cast<float>(min.z);
    out[5] = static_cast<float>(min.z + size.z);
}

bool clearlyApartAlongX(const float a[6], const float b[6]) {
    const double a0 = a[0], a1 = a[1], b0 = b[0], b1 = b[1];
    if (!std::isfinite(a0) || !std::isfinite(a1) || !std::isfinite(b0) || !std::isfinite(b1)) return false;
    if (!(a0 <= a1) || !(b0 <= b1)) return false;
    // The closest ends decide: no other pair of ends is nearer in relative
    // terms. Eight times the tolerance of nearlyEqual leaves rounding no say.
    const auto apartBy = [](double low, double high) {
        return high - low > 0x1p-20 * (std::fabs(low) + std::fabs(high)) + 0x1p-40;
    };
    return apartBy(a1, b0) || apartBy(b1, a0);
}

namespace {

// Clearly more than the tolerance apart (eight times it, so that rounding
// has no say): nearlyEqual is then false. False for bounds that are no
// finite numbers.
bool clearlyApart(double x, double y) { return std::fabs(x - y) > 0x1p-20 * (std::fabs(x) + std::fabs(y)) + 0x1p-40; }

}  // namespace

int classifyIntervalOverlap(float a0, float a1, float b0, float b1) {
    using namespace gridoverlap;
    const double A0 = a0, A1 = a1, B0 = b0, B1 = b1;
    // When no two ends that the tolerant tests compare are near each other,
    // those tests are all false and the plain comparisons decide, in the
    // same order as below; this spares the divisions of nearlyEqual for
    // most pairs of boxes.
    if (clearlyApart(B0, A0) && clearlyApart(B1, A1) && clearlyApart(A1, B0) && clearlyApart(A0, B1)) {
        if (B0 >= A0 && A1 >= B1) return contains;
        if (A0 >= B0 && B1 >= A1) return inside;
        if (B0 > A1) return below;
        if (A0 > B1) return above;
        if (A1 > B0 && B1 > A1) return reachesBelow;
        if (B1 > A0 && B0 < A0) return reachesAbove;
        return none;
    }
    if (same(b0, a0) && same(b1, a1)) return equal;
    if ((B0 >= A0 || same(b0, a0)) && (A1 >= B1 || same(b1, a1))) return contains;
    if ((A0 >= B0 || same(a0, b0)) && (B1 >= A1 || same(b1, a1))) return inside;
    if (same(a1, b0)) return highOnLow;
    if (same(a0, b1)) return lowOnHigh;
    if (B0 > A1) return below;
    if (A0 > B1) return above;
    if (A1 > B0 && B1 > A1) return reachesBelow;
    if (B1 > A0 && B0 < A0) return reachesAbove;
    return none;
}

int mapIntervalRelation(int relation) {
    switch (relation) {
    case 9:
    case 10: return 5;
    case 7:
    case 8: return 1;
    case 11:
    case 12: return 6;
    default: return relation;
    }
}

int classifyBoundsOverlap(const float a[6], const float b[6], int relations[3], bool distinguishEqual) {
    int reduced[3];
    for (int i = 0; i < 3; ++i) {
        const int r = classifyIntervalOverlap(a[2 * i], a[2 * i + 1], b[2 * i], b[2 * i + 1]);
        if (relations) relations[i] = r;
        reduced[i] = mapIntervalRelation(r);
    }
    for (int i = 0; i < 3; ++i) {
        if (reduced[i] != 6) continue;
        const int o1 = reduced[(i + 1) % 3], o2 = reduced[(i + 2) % 3];
        if (o1 >= 2 && o1 <= 5 && o2 >= 2 && o2 <= 5) return 6;
    }
    for (int& r : reduced)
        if (r == 6) r = 1;
    for (int r : reduced)
        if (r == 1) return 1;
    auto all = [&](int x, int y) {
        for (int r : reduced)
            if (r != x && r != y) return false;
        return true;
    };
    if (distinguishEqual && all(3, 3)) return 3;
    if (all(2, 3)) return 2;
    if (all(3, 4)) return 4;
    return 5;
}

int classifyBoxOverlap(const QARBox<double>& a, const QARBox<double>& b, int relations[3], bool distinguishEqual) {
    float fa[6], fb[6];
    singleBounds(a, fa);
    singleBounds(b, fb);
    return classifyBoundsOverlap(fa, fb, relations, distinguishEqual);
}

int boxesTouchAlongAxis(const QARBox<double>& a, int axisIndex, int side, const QARBox<double>& b) {
    int relations[3];
    if (classifyBoxOverlap(a, b, relations, true) != 6) return 0;
    if (axisIndex < 0 || axisIndex > 2) return 0;
    const int r = relations[axisIndex];
    if (side == 0) return r == 11 ? 1 : 0;
    if (side == 1) return r == 12 ? 1 : 0;
    return 1;
}
