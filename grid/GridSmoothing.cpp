// Grid smoothing: the lines a grid calculation adds so that the grid has
// no abrupt changes of cell size, and the level tables that say how abrupt
// a change may be.

#include "grid/GridSmoothing.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "grid/GridLineSet.h"
#include "grid/GridSpace.h"
#include "grid/PRJGrid.h"
#include "grid/PRJGridList.h"
#include "model/setup/PRJGridSmooth.h"

namespace {

// Level 0 allows the coarsest grid, level 50 the finest. The tables agree
// up to level 13; the newer one keeps larger minimum sizes from level 14,
// larger neighbour ratios from 38 and larger aspect ratios from 45.
constexpr SmoothingLimits versionTwo[qarcore::smoothing::levelCount] = {
    {50, 1000, 0.2}, {20, 300, 0.15}, {10, 200, 0.13}, {9.4, 150, 0.1},
    {9.2, 100, 0.05}, {9, 92, 0.01}, {8.9, 90, 0.01}, {8.8, 88, 0.01},
    {8.6, 86, 0.01}, {8.4, 84, 0.01}, {8.2, 82, 0.01}, {8, 80, 0.008},
    {7.6, 78, 0.008}, {7.4, 76, 0.008}, {7, 74, 0.005}, {6.8, 72, 0.005},
    {6.6, 70, 0.005}, {6.3, 68, 0.003}, {6, 66, 0.003}, {5.8, 64, 0.003},
    {5.6, 62, 0.003}, {5.4, 60, 0.003}, {5.2, 58, 0.003}, {5, 56, 0.001},
    {4.8, 54, 0.001}, {4.5, 52, 0.001}, {4.3, 50, 0.001}, {4, 48, 0.001},
    {3.9, 46, 0.001}, {3.8, 44, 0.001}, {3.7, 42, 0.0005}, {3.6, 40, 0.0005},
    {3.5, 38, 0.0005}, {3.4, 36, 0.0005}, {3.2, 34, 0.0005}, {3.1, 32, 0.0005},
    {3, 30, 0.0005}, {2.9, 28, 0.0005}, {2.8, 26, 0.0005}, {2.7, 24, 0.0004},
    {2.6, 22, 0.0004}, {2.5, 20, 0.0004}, {2.45, 18, 0.0004}, {2.4, 16, 0.0004},
    {2.35, 14, 0.0004}, {2.3, 12, 0.0004}, {2.25, 10, 0.0004}, {2.2, 8, 0.0003},
    {2.15, 7, 0.0003}, {2.1, 6, 0.0003}, {2.1, 5, 0.0003},
};

constexpr SmoothingLimits versionThree[qarcore::smoothing::levelCount] = {
    {50, 1000, 0.2}, {20, 300, 0.15}, {10, 200, 0.13}, {9.4, 150, 0.1},
    {9.2, 100, 0.05}, {9, 92, 0.01}, {8.9, 90, 0.01}, {8.8, 88, 0.01},
    {8.6, 86, 0.01}, {8.4, 84, 0.01}, {8.2, 82, 0.01}, {8, 80, 0.008},
    {7.6, 78, 0.008}, {7.4, 76, 0.008}, {7, 74, 0.007}, {6.8, 72, 0.007},
    {6.6, 70, 0.007}, {6.3, 68, 0.0065}, {6, 66, 0.0065}, {5.8, 64, 0.0065},
    {5.6, 62, 0.0065}, {5.4, 60, 0.006}, {5.2, 58, 0.006}, {5, 56, 0.006},
    {4.8, 54, 0.0055}, {4.5, 52, 0.0055}, {4.3, 50, 0.0055}, {4, 48, 0.0055},
    {3.9, 46, 0.0055}, {3.8, 44, 0.0055}, {3.7, 42, 0.005}, {3.6, 40, 0.005},
    {3.5, 38, 0.005}, {3.4, 36, 0.005}, {3.2, 34, 0.005}, {3.1, 32, 0.005},
    {3, 30, 0.005}, {2.9, 28, 0.005}, {2.9, 26, 0.005}, {2.8, 24, 0.005},
    {2.8, 22, 0.005}, {2.7, 20, 0.005}, {2.7, 18, 0.005}, {2.7, 16, 0.005},
    {2.6, 14, 0.005}, {2.6, 13, 0.005}, {2.6, 12, 0.005}, {2.6, 11, 0.005},
    {2.5, 10, 0.005}, {2.5, 9, 0.005}, {2.5, 8, 0.005},
};

// A difference of two positions as the grid stores them, widened.
double gap(float high, float low) { return static_cast<double>(high - low); }

// Cells of no width (or of no number) have no ratio to keep: the walks pass
// over them rather than divide by them.
bool bothCells(double d1, double d2) { return d1 > 0.0 && d2 > 0.0; }

// Whether a cell is more than `aspect` times the other axis's smallest
// cell; with no smallest cell (an axis of fewer than two lines) every cell
// is.
bool tooLong(double d, double smallest, double aspect) {
    if (!(d > 0.0)) return false;
    if (smallest == 0.0) return true;
    return d / smallest > aspect;
}

}  // namespace

const SmoothingLimits& qarcore::smoothing::levelRow(bool version3, std::uint32_t level) {
    const std::uint32_t row = std::min(level, levelCount - 1);
    return version3 ? versionThree[row] : versionTwo[row];
}

bool PRJGridSmooth::setAxisLimits(int axis) {
    if (axis < 1 || axis > 3) return false;
    const double extent = extents_[axis - 1];
    if (!std::isfinite(extent) || !(extent > 0.0)) return false;
    const SmoothingLimits& row = qarcore::smoothing::levelRow(isVersion3(), getLevel(axis));
    maximumRatio_ = row.ratio;
    maximumAspect_ = row.aspect;
    minimumSize_ = row.minimum * extent;
    return true;
}

bool PRJGridSmooth::getMaximumRatios(double ratios[3]) const {
    if (!isSmoothingOn() || !ratios) return false;
    for (int axis = 1; axis <= 3; ++axis)
        ratios[axis - 1] = qarcore::smoothing::levelRow(isVersion3(), getLevel(axis)).ratio;
    return true;
}

int PRJGridSmooth::smoothListRatios(PRJGridList* list) {
    if (!list) return 1;
    std::uint32_t n = list->numEntries();
    if (n < 3) return 1;
    std::uint32_t last = n - 1;
    std::uint32_t i = 1;
    while (i < last) {
        const float before = list->position(i - 1);
        const float here = list->position(i);
        const float after = list->position(i + 1);
        const double d1 = gap(here, before);
        const double d2 = gap(after, here);
        if (bothCells(d1, d2)) {
            const double r = d1 / d2;
            if (r > maximumRatio_ && d1 > minimumSize_) {
                list->insertGridPoint(static_cast<float>(static_cast<double>(here) - d1 * 0.5));
                if (list->numEntries() == n + 1) {
                    ++n;
                    ++last;
                    // The new line may make the cell below too large now.
                    i = std::max<std::uint32_t>(i - 1, 1);
                    continue;
                }
            } else if (1.0 / r > maximumRatio_ && d2 > minimumSize_) {
                list->insertGridPoint(static_cast<float>(static_cast<double>(here) + d2 * 0.5));
                if (list->numEntries() == n + 1) {
                    ++n;
                    ++last;
                    continue;
                }
            }
        }
        ++i;
    }
    return 1;
}

int PRJGridSmooth::smoothListAspect(PRJGridList* list, const PRJGridList* other) {
    if (!list || !other) return 1;
    float low = 0.0f;
    const double smallest = static_cast<double>(other->smallestCell(low));
    std::uint32_t n = list->numEntries();
    if (n <= 1) return 1;
    std::uint32_t last = n - 1;
    std::uint32_t i = 0;
    while (i < last) {
        const float here = list->position(i);
        const double d = gap(list->position(i + 1), here);
        if (tooLong(d, smallest, maximumAspect_) && d > minimumSize_) {
            list->insertGridPoint(static_cast<float>(static_cast<double>(here) + d * 0.5));
            if (list->numEntries() == n + 1) {
                // The lower half is examined next.
                ++n;
                ++last;
                continue;
            }
        }
        ++i;
    }
    return 1;
}

int PRJGridSmooth::smoothLineSetRatios(GridLineSet& target, const GridLineSet& candidate) {
    if (target.numLines() < 3) return 1;
    auto prev = target.begin();
    auto cur = std::next(prev);
    while (cur != target.end() && std::next(cur) != target.end()) {
        const auto next = std::next(cur);
        const float p = cur->second->position();
        const float low = prev->second->position();
        const float high = next->second->position();
        const double d1 = gap(p, low);
        const double d2 = gap(high, p);
        if (bothCells(d1, d2)) {
            const double r = d1 / d2;
            if (r > maximumRatio_ && d1 > minimumSize_) {
                const auto line = candidate.findNearestLine(static_cast<float>(p - d1 * 0.5), candidate.firstAbove(low),
                                                            low, p, 0, 0);
                if (line != candidate.end() && target.insertLine(line->second, 0.0f) == 1) {
                    // Step back: the cell below the current line changed.
                    cur = prev == target.begin() ? std::next(prev) : prev;
                    prev = std::prev(cur);
                    continue;
                }
            } else if (1.0 / r > maximumRatio_ && d2 > minimumSize_) {
                const auto line = candidate.findNearestLine(static_cast<float>(p + d2 * 0.5), candidate.firstAbove(p),
                                                            p, high, 0, 0);
                if (line != candidate.end() && target.insertLine(line->second, 0.0f) == 1) continue;
            }
        }
        prev = cur;
        cur = next;
    }
    return 1;
}

int PRJGridSmooth::smoothLineSetAspect(GridLineSet& target, const GridLineSet& other, const GridLineSet& candidate) {
    GridLineSet::const_iterator left;
    const double smallest = static_cast<double>(other.smallestGap(left));
    if (target.numLines() < 2) return 1;
    auto prev = target.begin();
    auto cur = std::next(prev);
    while (cur != target.end()) {
        const float p = cur->second->position();
        const float low = prev->second->position();
        const double d = gap(p, low);
        if (tooLong(d, smallest, maximumAspect_) && d > minimumSize_) {
            const auto line = candidate.findNearestLine(static_cast<float>(p - d * 0.5), candidate.firstAbove(low),
                                                        low, p, 0, 0);
            if (line != candidate.end() && target.insertLine(line->second, 0.0f) == 1) {
                // The lower half of the split cell is examined next.
                cur = std::next(prev);
                continue;
            }
        }
        prev = cur;
        ++cur;
    }
    return 1;
}

namespace {

// The order of the aspect pairs: each axis against the others, the z axis
// only in three dimensions.
struct AspectPair {
    int axis;
    int other;
};
constexpr AspectPair aspectPairs[] = {{1, 2}, {1, 3}, {2, 1}, {2, 3}, {3, 1}, {3, 2}};

// Both forms of smoothing run the same passes: the neighbour ratios of each
// axis, then the aspect pairs, each axis's limits set before its passes.
template <class Ratios, class Aspect>
void runPasses(PRJGridSmooth& smooth, int axes, Ratios ratios, Aspect aspect) {
    for (int axis = 1; axis <= axes; ++axis)
        if (smooth.setAxisLimits(axis)) ratios(axis);
    int limitsOf = 0;
    bool usable = false;
    for (const AspectPair& pair : aspectPairs) {
        if (pair.axis > axes || pair.other > axes) continue;
        if (pair.axis != limitsOf) {
            limitsOf = pair.axis;
            usable = smooth.setAxisLimits(pair.axis);
        }
        if (usable) aspect(pair.axis, pair.other);
    }
}

}  // namespace

int PRJGridSmooth::smoothGrid(PRJGrid* grid) {
    if (!grid || !isSmoothingOn()) return 1;
    runPasses(
        *this, isThreeDimensional() ? 3 : 2, [&](int axis) { smoothListRatios(grid->axisList(axis)); },
        [&](int axis, int other) { smoothListAspect(grid->axisList(axis), grid->axisList(other)); });
    return 1;
}

int PRJGridSmooth::smoothGridSpace(GridSpace* target, GridSpace* candidate) {
    if (!target || !candidate || !isSmoothingOn()) return 1;
    runPasses(
        *this, isThreeDimensional() ? 3 : 2,
        [&](int axis) { smoothLineSetRatios(target->lineSet(axis), candidate->lineSet(axis)); },
        [&](int axis, int other) {
            smoothLineSetAspect(target->lineSet(axis), target->lineSet(other), candidate->lineSet(axis));
        });
    return 1;
}
