// Localisation of grid constraints in a line set: the new lines are picked
// among the lines of a reference set (the single grid lines of the base
// grid space), so that localized lines coincide with lines elsewhere.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <list>
#include <vector>

#include "grid/GridLineSet.h"
#include "grid/GridTextFailure.h"
#include "grid/PRJBasePoint.h"
#include "core/NearlyEqual.h"

namespace {

bool nearly(float a, float b) { return nearlyEqual(static_cast<double>(a), static_cast<double>(b)); }

float pos(GridLineSet::const_iterator line) { return line->second->position(); }

// A plain conversion goes to the nearest float, which may lie above x. The double 0.1, for
// example, becomes 0.1000000015, so the next lower float, about 0.099999994, is returned.
float roundDown(double x) {
    float f = static_cast<float>(x);
    if (static_cast<double>(f) > x) f = std::nextafter(f, -std::numeric_limits<float>::infinity());
    return f;
}

float roundUp(double x) {
    float f = static_cast<float>(x);
    if (static_cast<double>(f) < x) f = std::nextafter(f, std::numeric_limits<float>::infinity());
    return f;
}

// The interval [q - e, r + e] of the tolerance check, rounded outward; false
// when it is empty or not a number.
bool toleranceInterval(float centre, float d, float bound, float& lo, float& hi) {
    // The margin e grows with the numbers compared. For centre 1, d = 0.1 and bound 1 the interval
    // is about 0.9 to 1.1, widened at the lower end by roughly 2.3e-7. A d that is clearly
    // negative swaps the ends, and the final comparison then fails.
    const float q = centre - d, r = centre + d;
    auto e = [](double x, double b) { return (std::fabs(x) + 0x1p-23 + std::fabs(b)) * 0x1p-23; };
    lo = roundDown(q - e(q, bound));
    hi = roundUp(r + e(r, bound));
    return lo <= hi;
}

const char* const toleranceText =
    "Grid Constraint on object within localized grid space <> could not be applied due to internal gridding "
    "tolerances.";

}  // namespace

// gaps_ holds iterators into lines_, and gapIndex_ iterators into gaps_, so the three are emptied
// together. Points in ownPoints_ stay allocated.
void GridLineSet::clearLines() {
    gaps_.clear();
    gapIndex_.clear();
    lines_.clear();
}

// Lays evenly spaced targets over the existing lines and gives each existing line a target number;
// the numbers between two neighbours say how many lines their cell needs. Cells where the
// reference has too few lines pass the shortage to cells with lines to spare, and
// distributeSingleLines then picks the actual lines. The failures are thrown before the first
// merge, which is what leaves the set unchanged.
void GridLineSet::localizeMinNum(const GridLineSet& reference, int count, float minDistance) {
    if (count < 2 || upper_ <= lower_ || lines_.size() < 2) return;
    std::vector<float> p;
    p.reserve(lines_.size());
    for (const auto& line : lines_) p.push_back(line.second->position());
    const std::size_t N = p.size();
    const float d = minDistance;

    float lo0, hi0, lo1, hi1;
    if (std::isnan(d) || !toleranceInterval(p[0], d, lower_, lo0, hi0) ||
        !toleranceInterval(p[N - 1], d, upper_, lo1, hi1))
        // A minimum distance that is negative or no number leaves no
        // tolerance band to test against.
        throw GridTextFailure(
            "Localizing MinNum constraint: the minimum distance is not a usable length - the grid will be "
            "invalidated.");
    const bool lowerIn = lower_ >= lo0 && lower_ <= hi0;
    const bool upperIn = upper_ >= lo1 && upper_ <= hi1;
    // One end line within minDistance of its range bound is enough.
    if (!lowerIn && !upperIn) throw GridTextFailure(toleranceText);

    if (p[0] > upper_ || nearly(p[0], upper_) || p[N - 1] < lower_ || nearly(p[N - 1], lower_)) return;

    const float covered = std::min(upper_, p[N - 1]) - std::max(lower_, p[0]);
    // Scales count to the part of the range that the lines cover: 10 cells over 0 to 10 with lines
    // from 0 to 5 give 5.0005, truncated to 5. The factor keeps rounding from losing a whole cell.
    const double mReal =
        std::trunc(static_cast<double>(static_cast<float>(count) * covered) * 1.0001 /
                   static_cast<double>(upper_ - lower_));
    // The existing cells already suffice. Past this point M is at least N, so the inner lines can
    // have distinct numbers between 1 and M - 1.
    if (!(mReal > static_cast<double>(N - 1))) return;
    // The targets are computed where they are needed, never stored, so the
    // work stays bounded by the lines however many cells are asked for.
    const double mCap = static_cast<double>(std::numeric_limits<std::int64_t>::max() / 4);
    const std::int64_t M = static_cast<std::int64_t>(std::min(mReal, mCap));
    const float span = p[N - 1] - p[0];
    const float mf = static_cast<float>(M);
    auto u = [&](std::int64_t j) { return static_cast<float>(j) * span / mf + p[0]; };

    std::vector<std::int64_t> idx(N);
    idx[0] = 0;
    idx[N - 1] = M;
    for (std::size_t i = 1; i + 1 < N; ++i) {
        const std::int64_t start = i == 1 ? 1 : idx[i - 1];
        // The first j in [start, M) with u(j) > p(i); u rises with j.
        std::int64_t a = start, b = M;
        while (a < b) {
            const std::int64_t mid = a + (b - a) / 2;
            if (u(mid) - p[i] > 0.0f)
                b = mid;
            else
                a = mid + 1;
        }
        if (a >= M) {
            idx[i] = M - 1;
            continue;
        }
        const float diff = u(a) - p[i];
        const float previous = a - 1 >= start ? u(a - 1) - p[i] : -1e10f;
        // Takes the nearer of the targets on both sides, the upper one on a tie. With targets 0,
        // 2, 4, 6 and 8, a line at 2.5 gets number 1 and a line at 3 gets number 2.
        idx[i] = diff > std::fabs(previous) ? a - 1 : a;
    }
    // Makes the numbers strictly rising, since two lines may have got the same target. The first
    // pass pushes numbers down from M, the second pushes them up from 0, until neither changes
    // anything. For M = 5 the numbers 0, 4, 4, 5 become 0, 3, 4, 5.
    for (bool changed = true; changed;) {
        changed = false;
        std::int64_t c = M;
        for (std::size_t i = N - 1; i-- > 1;) {
            if (idx[i] >= c) {
                const std::int64_t v = c <= 1 ? 1 : c - 1;
                if (v != idx[i]) changed = true;
                idx[i] = v;
            }
            c = std::min(c, idx[i]);
        }
        c = 0;
        for (std::size_t i = 1; i + 1 < N; ++i) {
            if (idx[i] <= c) {
                const std::int64_t v = c >= M - 1 ? M - 1 : c + 1;
                if (v != idx[i]) changed = true;
                idx[i] = v;
            }
            c = std::max(c, idx[i]);
        }
    }

    const std::size_t cells = N - 1;
    std::vector<std::int64_t> available(cells), need(cells), deficit(cells), take(cells, 0);
    for (std::size_t i = 0; i < cells; ++i) {
        available[i] = reference.countLinesBetween(p[i], p[i + 1]);
        need[i] = std::max<std::int64_t>(0, idx[i + 1] - idx[i] - 1);
        // Positive where the reference has too few lines, negative where it has lines to spare:
        // numbers 0 and 4 need 3 lines, and with 5 available the deficit is -2.
        deficit[i] = need[i] - available[i];
        if (deficit[i] >= 0) take[i] = available[i];
    }
    std::int64_t shortage = 0, surplus = 0;
    float spare = 0.0f;
    for (std::size_t i = 0; i < cells; ++i) {
        if (deficit[i] >= 0)
            shortage += deficit[i];
        else {
            surplus -= deficit[i];
            spare += p[i + 1] - p[i];
        }
    }
    std::int64_t toPlace = std::min(shortage, surplus);
    if (toPlace > 0) {
        // Offers the missing lines to the cells with a surplus by width. A cell whose share
        // reaches its surplus gives everything and drops out, which raises the shares of the
        // others, hence the repetition. To place 6 lines in two equally wide cells with surpluses
        // 2 and 9, the first gives 2, and the second is then offered 4.
        for (bool changed = true; changed;) {
            changed = false;
            const float L = spare;
            const auto T = static_cast<float>(toPlace);
            for (std::size_t i = 0; i < cells; ++i) {
                if (deficit[i] >= 0) continue;
                const float share = std::trunc(((p[i + 1] - p[i]) / L) * T);
                if (share != 0.0f && share >= static_cast<float>(-deficit[i])) {
                    take[i] = available[i];
                    toPlace += deficit[i];
                    deficit[i] = 0;
                    spare -= p[i + 1] - p[i];
                    changed = true;
                }
            }
        }
    }
    std::vector<std::pair<float, std::size_t>> fractions;
    {
        const float L = spare;
        const auto T = static_cast<float>(toPlace);
        // Runs even when nothing is left to place, because it is here that the remaining surplus
        // cells get the lines they need themselves.
        for (std::size_t i = 0; i < cells; ++i) {
            if (deficit[i] >= 0) continue;
            const float fraction = (p[i + 1] - p[i]) / L;
            const auto s = static_cast<std::int64_t>(std::trunc(T * fraction));
            if (s >= -deficit[i])
                throw GridTextFailure(
                    "Localizing MinNum constraint: insufficient single grid lines - the grid will be invalidated.");
            toPlace -= s;
            if (toPlace < 0)
                throw GridTextFailure(
                    "Localizing MinNum constraint: a (totalPositiveDeficit<0) checksum error has happened - the "
                    "grid will be invalidated.");
            take[i] = need[i] + s;
            fractions.emplace_back(fraction, i);
        }
    }
    // Lines lost to truncation go one by one to the widest cells, the higher index first among
    // equals. Four lines over three equal cells give 1 each, and the last cell gets the fourth.
    std::sort(fractions.begin(), fractions.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second > b.second;
    });
    for (const auto& f : fractions) {
        if (toPlace <= 0) break;
        ++take[f.second];
        --toPlace;
    }
    if (toPlace > 0)
        throw GridTextFailure(
            "Localizing MinNum constraint: a (totalPositiveDeficit>0) checksum error has happened - the grid will be "
            "invalidated.");

    // p holds copies of the original positions, so the merges do not shift the cells still to be
    // filled. The merged points remain the reference's.
    for (std::size_t i = 0; i < cells; ++i) {
        GridLineSet cell;
        cell.setRange(p[i], p[i + 1]);
        const auto n = static_cast<int>(std::min<std::int64_t>(take[i], std::numeric_limits<int>::max()));
        distributeSingleLines(reference, cell, n, p[i], p[i + 1], d);
        merge(cell);
    }
}

// Picks lines near n evenly spaced targets, then tries to make up for each target it had to skip
// by dividing the widest gaps of the target set. The chosen points are shared, not copied.
void GridLineSet::distributeSingleLines(const GridLineSet& reference, GridLineSet& target, int n, float low,
                                        float high, float minDistance) {
    if (n <= 0) return;
    GridLineSet K;
    K.setRange(low, high);
    K.merge(reference);
    if (K.lines_.empty()) return;
    const float d = minDistance;
    const int m = n + 1;
    const_iterator prev = K.lines_.begin();
    int skipped = 0;
    for (int k = 1; k <= m - 1; ++k) {
        const float target_ = (static_cast<float>(k) / static_cast<float>(m)) * (high - low) + low;
        const const_iterator c = K.findNearestLine(target_, prev, low, high, 0, 0);
        if (c == K.lines_.end()) return;
        if (pos(c) - pos(prev) < d || high - pos(c) < d || c == prev) {
            ++skipped;
            continue;
        }
        target.insertLine(c->second, 0.0f);
        prev = c;
    }
    for (int s = 0; s < skipped; ++s) {
        bool placed = false;
        // Tries the widest gap first. Inserting replaces the gap that g stands on, so the loop
        // ends there and the next round starts again from the new widest gap.
        for (auto g = target.gaps_.rbegin(); g != target.gaps_.rend(); ++g) {
            const auto left = g->second;
            const auto right = std::next(left);
            if (right == target.lines_.end()) continue;
            const float a = left->first, b = right->first;
            const const_iterator c = K.findNearestLine((a + b) * 0.5f, K.lines_.begin(), a, b, 0, 0);
            if (c != K.lines_.end() && pos(c) - a >= d && b - pos(c) >= d) {
                target.insertLine(c->second, 0.0f);
                placed = true;
                break;
            }
        }
        if (!placed) return;
    }
}

void GridLineSet::applyMaxSize(const GridLineSet& reference, float maxSize, float minDistance) {
    if (lines_.size() < 2) return;
    const auto m = static_cast<float>(static_cast<double>(maxSize) * 1.0001);
    // A limit that is no positive number asks for nothing that can be met.
    if (!(m > 0.0f)) return;
    auto line = lines_.begin();
    while (line != lines_.end() && line != std::prev(lines_.end())) {
        // Taken before the cell is filled, so the walk passes over the lines just added; inserting
        // into a map leaves its iterators valid.
        const auto next = std::next(line);
        if (pos(next) - pos(line) > m) fillGap(reference, line, maxSize, minDistance);
        line = next;
    }
}

// Plans the new lines in a list and touches the set when the list is complete. The reference must
// hold a line keyed exactly at the lower end of the cell, as the search starts from it. The lines
// are entered without insertLine's range and tolerance tests.
int GridLineSet::fillGap(const GridLineSet& reference, const_iterator leftLine, float maxSize, float minDistance) {
    if (leftLine == lines_.end()) return 0;
    const auto nextLine = std::next(leftLine);
    if (nextLine == lines_.end()) return 0;
    const auto m = static_cast<float>(static_cast<double>(maxSize) * 1.0001);
    if (!(m > 0.0f)) return 0;
    const float a = pos(leftLine), b = pos(nextLine);
    const double nReal = std::ceil((static_cast<double>(b) - static_cast<double>(a)) / static_cast<double>(m));
    if (!(nReal >= 2.0)) return 0;
    const auto refA = reference.lines_.find(a);
    if (refA == reference.lines_.end()) return 0;
    const float d = minDistance;

    std::list<PRJBasePoint*> points{leftLine->second};
    const_iterator prev = refA;
    const double step = (static_cast<double>(b) - static_cast<double>(a)) / static_cast<double>(static_cast<float>(nReal));
    const double last = nReal - 1.0;
    for (double k = 1.0; k <= last; k += 1.0) {
        const auto t = static_cast<float>(a + k * step);
        const const_iterator c = reference.findNearestLine(t, prev, a, b, 0, 0);
        if (c == reference.lines_.end()) break;
        if (c != prev && pos(c) - pos(prev) >= d) {
            points.push_back(c->second);
            prev = c;
        }
        // Targets short of the midpoint to the next reference line would
        // find the same line again: step past them, so that a tiny limit
        // costs no more than the reference's lines.
        const const_iterator after = std::next(c);
        if (after == reference.lines_.end() || after->first >= b) break;
        // With a = 0, step 0.1, this line at 1 and the next at 3, the midpoint 2 is target 20. k
        // becomes 18 and the loop goes on with 19, just short of the midpoint.
        const double skipTo = std::floor(((static_cast<double>(pos(c)) + pos(after)) * 0.5 - a) / step) - 1.0;
        if (skipTo - 1.0 > k) k = skipTo - 1.0;
    }
    points.push_back(nextLine->second);

    prev = refA;
    for (auto x = points.begin(); std::next(x) != points.end();) {
        const auto y = std::next(x);
        const float px = (*x)->position(), py = (*y)->position();
        if (py - px > m) {
            const const_iterator c = reference.findNearestLine((px + py) * 0.5f, prev, px, py, 0, 0);
            if (c != reference.lines_.end() && pos(c) - px >= d && py - pos(c) >= d) {
                points.insert(y, c->second);
                prev = c;
                continue;
            }
        }
        x = y;
    }

    const auto left = lines_.find(a);
    // The cell's old gap goes first, because the walk below enters a gap for the left line again.
    // If no reference line fitted, that restores the same width.
    const auto old = gapIndex_.find(left->second);
    if (old != gapIndex_.end()) {
        gaps_.erase(old->second);
        gapIndex_.erase(old);
    }
    Lines::iterator current = left;
    for (auto x = points.begin(); std::next(x) != points.end(); ++x) {
        const auto y = std::next(x);
        if (x != points.begin()) current = lines_.emplace((*x)->position(), *x).first;
        const auto gap = gaps_.emplace((*y)->position() - (*x)->position(), current);
        gapIndex_[*x] = gap;
    }
    return 1;
}

void GridLineSet::enterHalo(std::unique_ptr<PRJBasePoint>& slot, float position, const char* name) {
    // The old halo line must leave the map before reset frees its point. The check on the pointer
    // spares a line that another point has since taken over.
    if (slot) {
        const auto at = lines_.find(slot->position());
        if (at != lines_.end() && at->second == slot.get()) lines_.erase(at);
    }
    slot.reset(PRJBasePoint::createGridPoint(position, name));
    lines_[position] = slot.get();
}

bool GridLineSet::addHalos(const GridLineSet& lowSide, const GridLineSet& highSide, const GridLineSet& reference) {
    lowHalo_ = 0;
    highHalo_ = 0;
    if (lines_.size() < 2 || reference.lines_.empty()) return true;
    bool result = true;
    // Read before the halos are entered, as these become the new first and last lines.
    const float f = pos(lines_.begin());
    const float s = pos(std::next(lines_.begin()));
    const float l = pos(std::prev(lines_.end()));
    const float k = pos(std::prev(lines_.end(), 2));
    const float refFirst = pos(reference.lines_.begin());
    const float refLast = pos(std::prev(reference.lines_.end()));

    if (refFirst < f) {
        lowHalo_ = 1;
        float inner, outer;
        const auto at = lowSide.lines_.find(f);
        // Two lines below: checked by stepping, not by counting from the first.
        if (at != lowSide.lines_.end() && at != lowSide.lines_.begin() && std::prev(at) != lowSide.lines_.begin()) {
            inner = pos(std::prev(at));
            outer = pos(std::prev(at, 2));
        } else {
            float h = s - f;
            const float first = lowSide.lines_.empty() ? f : pos(lowSide.lines_.begin());
            // Without two lines to copy, the first cell's width is used twice, or halved room if
            // the low side ends sooner. For f = 10, s = 12 and a first line at 7, h is 1.5 and the
            // halos lie at 8.5 and 7. With no room at all both fall on f and the result is false.
            if (static_cast<double>(f - first) < 2.0 * h) h = (f - first) * 0.5f;
            inner = f - h;
            outer = static_cast<float>(static_cast<double>(f) - 2.0 * h);
        }
        enterHalo(innerLowHalo_, inner, "INNERLOWHALO");
        enterHalo(outerLowHalo_, outer, "OUTERLOWHALO");
        if (outer < lower_) lower_ = outer;
        lowNeighbour_ = const_cast<GridLineSet*>(&lowSide);
        result = !nearly(inner, outer);
    } else if (refFirst == f) {
        lowNeighbour_ = nullptr;
    }

    if (refLast > l) {
        highHalo_ = 1;
        float inner, outer;
        const auto at = highSide.lines_.find(l);
        // The mirror image of the low side: two existing lines above the last one are needed to
        // copy their positions.
        if (at != highSide.lines_.end() && std::next(at) != highSide.lines_.end() &&
            std::next(at, 2) != highSide.lines_.end()) {
            inner = pos(std::next(at));
            outer = pos(std::next(at, 2));
        } else {
            float h = l - k;
            const float last = highSide.lines_.empty() ? l : pos(std::prev(highSide.lines_.end()));
            if (static_cast<double>(last - l) < 2.0 * h) h = (last - l) * 0.5f;
            inner = l + h;
            outer = static_cast<float>(static_cast<double>(l) + 2.0 * h);
        }
        enterHalo(innerHighHalo_, inner, "INNERHIGHHALO");
        enterHalo(outerHighHalo_, outer, "OUTERHIGHHALO");
        if (outer > upper_) upper_ = outer;
        highNeighbour_ = const_cast<GridLineSet*>(&highSide);
        // A failure on the low side is carried over.
        result = result && !nearly(inner, outer);
    } else if (refLast == l) {
        highNeighbour_ = nullptr;
    }
    return result;
}
