#include "grid/GridLineSet.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "grid/GridEnvironment.h"
#include "grid/PRJBasePoint.h"
#include "model/geometry/NearlyEqual.h"
#include "model/geometry/QARBox.h"

namespace {

constexpr float noNeighbour = 1e30f;

bool nearly(float a, float b) { return nearlyEqual(static_cast<double>(a), static_cast<double>(b)); }

float positionOf(GridLineSet::const_iterator line) { return line->second->position(); }

}  // namespace

namespace {
// Tiny models need lines closer together than the usual tolerance allows.
float lineTolerance() { return GridEnvironment::instance()->tinyModel() ? 1e-9f : 1e-7f; }
} // namespace

GridLineSet::GridLineSet() : tolerance_(lineTolerance()) {}

GridLineSet::GridLineSet(const QARBox<double>& box, int axisIndex) : tolerance_(lineTolerance()) {
    if (axisIndex < 0 || axisIndex > 2) {
        lower_ = upper_ = 0.0f;
        return;
    }
    const CGVector min = box.getMin();
    const CGVector size = box.getSize();
    const double m[3] = {min.x, min.y, min.z};
    const double s[3] = {size.x, size.y, size.z};
    lower_ = static_cast<float>(m[axisIndex]);
    upper_ = static_cast<float>(static_cast<double>(lower_) + s[axisIndex]);
}

GridLineSet::~GridLineSet() = default;

int GridLineSet::setRange(float lower, float upper) {
    if (!lines_.empty()) return 0;
    lower_ = lower;
    upper_ = upper;
    return 1;
}

GridLineSet::const_iterator GridLineSet::findNearestLine(float position, const_iterator start, float low, float high,
                                                         int lowInclusive, int highInclusive) const {
    const bool aboveLow = lowInclusive ? (position >= low || nearly(position, low)) : (position > low && !nearly(position, low));
    const bool belowHigh =
        highInclusive ? (position <= high || nearly(position, high)) : (position < high && !nearly(position, high));
    if (!aboveLow || !belowHigh) return lines_.end();
    const_iterator below = lines_.end();
    bool met = false;
    for (const_iterator line = start; line != lines_.end(); ++line) {
        if (line->first <= low) continue;
        if (line->first >= high) {
            if (line == lines_.begin()) return lines_.end();
            const const_iterator before = std::prev(line);
            return before->first <= low ? lines_.end() : before;
        }
        met = true;
        const float p = positionOf(line);
        if (p > position) {
            if (below != lines_.end() && p - position >= position - positionOf(below)) return below;
            return line;
        }
        below = line;
    }
    return met ? std::prev(lines_.end()) : lines_.end();
}

float GridLineSet::smallestGap(const_iterator& leftLine) const {
    if (gaps_.empty()) {
        leftLine = lines_.end();
        return 0.0f;
    }
    leftLine = gaps_.begin()->second;
    return gaps_.begin()->first;
}

void GridLineSet::addGap(Lines::iterator left, Lines::iterator right) {
    const auto gap = gaps_.emplace(right->first - left->first, left);
    gapIndex_[left->second] = gap;
}

int GridLineSet::insertLine(PRJBasePoint* point, float minDistance) {
    if (!point) return 0;
    const float p = point->position();
    // A position that is no number has no place in the order.
    if (!std::isfinite(p)) return 0;
    if ((p <= lower_ && !nearly(p, lower_)) || (p >= upper_ && !nearly(p, upper_))) return 0;
    const auto close = lines_.lower_bound(p - tolerance_);
    if (close != lines_.end() && close->first <= p + tolerance_) return 0;

    const auto right = lines_.lower_bound(p);
    const bool hasRight = right != lines_.end();
    const bool hasLeft = right != lines_.begin();
    const Lines::iterator left = hasLeft ? std::prev(right) : lines_.end();
    const float toLeft = hasLeft ? p - left->first : noNeighbour;
    const float toRight = hasRight ? right->first - p : noNeighbour;
    const float d = std::min(toLeft, toRight);
    if (d < minDistance && !nearly(d, minDistance)) return 0;

    const Lines::iterator line = lines_.emplace_hint(right, p, point);
    if (hasRight) {
        if (hasLeft) {
            const auto old = gapIndex_.find(left->second);
            if (old != gapIndex_.end()) {
                gaps_.erase(old->second);
                gapIndex_.erase(old);
            }
        }
        addGap(line, right);
    }
    if (hasLeft) addGap(left, line);
    return 1;
}
