#include "grid/FaceContactIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>

int FaceContactIndex::add(const float bounds[6]) {
    const int n = static_cast<int>(count_++);
    bool finite = true;
    for (int k = 0; k < 6; ++k) finite = finite && std::isfinite(bounds[k]);
    if (!finite) {
        // Infinite bounds equal only themselves and NaN equals nothing: such
        // boxes are rare enough to be offered to every query.
        unbounded_.push_back(n);
        return n;
    }
    for (int i = 0; i < 3; ++i) {
        low_[i].emplace(bounds[2 * i], n);
        high_[i].emplace(bounds[2 * i + 1], n);
    }
    return n;
}

void FaceContactIndex::collect(const Bounds& bounds, float value, std::vector<int>& out) {
    if (!std::isfinite(value)) return;
    // Nearly equal values differ by at most 2^-22 of their mean magnitude
    // (2^-46 next to zero); twice that, rounded outward, misses none.
    const double v = value;
    const double slack = std::fabs(v) * 0x1p-21 + 0x1p-40;
    const float from = std::nextafter(static_cast<float>(v - slack), -std::numeric_limits<float>::infinity());
    const float to = std::nextafter(static_cast<float>(v + slack), std::numeric_limits<float>::infinity());
    for (auto it = bounds.lower_bound(from); it != bounds.end() && !(it->first > to); ++it) out.push_back(it->second);
}

void FaceContactIndex::candidates(const float query[6], int axisIndex, int side, std::vector<int>& out) const {
    out.clear();
    const bool oneFace = axisIndex >= 0 && axisIndex <= 2 && (side == 0 || side == 1);
    for (int i = 0; i < 3; ++i) {
        if (oneFace && i != axisIndex) continue;
        // The query's low face meets the entries' high faces, and the other
        // way round.
        if (!oneFace || side == 0) collect(high_[i], query[2 * i], out);
        if (!oneFace || side == 1) collect(low_[i], query[2 * i + 1], out);
    }
    out.insert(out.end(), unbounded_.begin(), unbounded_.end());
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}
