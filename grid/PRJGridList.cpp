/*
 * Keeps the sorted points of one grid axis, finds lines and cells by position, and refines
 * stretches of the axis. Lookups by position lean on nearestIndex, whose -1 for a position well
 * outside the list the callers have to handle. limitCellSize, ensureCellCount and applyGridPatch
 * build working lists confined to the stretch, merge the existing entries into them, then split
 * cells or place points. Points added this way pass the insertion rule, which goes by the current
 * spacing, so the spacing has to be set first. The snapping tolerances are one set for the whole
 * process.
 */
#include "grid/PRJGridList.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "grid/PRJGridListStretch.h"
#include "grid/PRJGridPatchList.h"
#include "core/NearlyEqual.h"

namespace {

constexpr float defaultTolerance = 1e-5f;
constexpr float emptyPosition = 1e15f;
constexpr int keyPointKind = 1;

// Snapping tolerances for x, y, z and any other axis.
float tolerances[4] = {defaultTolerance, defaultTolerance, defaultTolerance, defaultTolerance};

// Zero and negative spacings also end up at 1e-9, so the insertion rule has a positive distance to
// work with.
float boundedSpacing(float spacing) { return spacing < 1e-15f ? 1e-9f : spacing; }

// Two positions are one when their single-precision difference is within
// 1e-6: the grid compares stored floats, not their decimal intent.
bool sameSpot(float a, float b) {
    const float d = a - b;
    return std::fabs(d) <= 1e-6f;
}

// NaN fails the first test and infinity the second; zero passes.
bool usableSpacing(float spacing) { return spacing >= 0.0f && std::isfinite(spacing); }

bool nearly(float a, float b) { return nearlyEqual(static_cast<double>(a), static_cast<double>(b)); }

const PRJBasePoint& invalidPoint() {
    // entry hands out a reference, so the point it gives for a bad index has to outlive the call.
    static const PRJBasePoint point(PRJBasePoint::gridPointKind, emptyPosition, qarserial(0, 0, 0, 0),
                                    "INVALID BASE POINT");
    return point;
}

}  // namespace

PRJGridList::PRJGridList(const float& start, const float& end, const float& spacing, unsigned axis)
    : start_(start), end_(end), axis_(axis), clampLow_(start), clampHigh_(end) {
    setSpacings(boundedSpacing(spacing));
    // With end at or below start the list has no entries, yet start_ and end_ keep the given
    // values. Callers therefore test the number of entries, not the range.
    if (end > start) {
        entries_.emplace_back(keyPointKind, start);
        entries_.emplace_back(keyPointKind, end);
    }
}

PRJGridList::PRJGridList(const float* positions, int n, unsigned axis, bool hasFlagsLine, int lowExtended,
                         int highExtended)
    : axis_(axis), lowExtended_(lowExtended), highExtended_(highExtended), hasFlagsLine_(hasFlagsLine ? 1 : 0) {
    setSpacings(1e-6f);
    if (positions && n >= 1) {
        entries_.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) entries_.emplace_back(keyPointKind, positions[i]);
        start_ = positions[0];
        end_ = positions[n - 1];
    }
    resetClampRange();
}

// The clamp range is not carried over: the copy starts with its full start and end, even if the
// source had been given another range by setClampRange.
PRJGridList::PRJGridList(const PRJGridList& other)
    : defaultSpacing_(other.defaultSpacing_),
      currentSpacing_(other.currentSpacing_),
      entries_(other.entries_),
      start_(other.start_),
      end_(other.end_),
      axis_(other.axis_),
      lowExtended_(other.lowExtended_),
      highExtended_(other.highExtended_),
      hasFlagsLine_(other.hasFlagsLine_),
      clampLow_(other.start_),
      clampHigh_(other.end_) {}

// Acts on existing lists too, since tolerance() looks the value up at each call. An extent of 200
// gives a tolerance of 0.002.
void PRJGridList::setTolerances(float extentX, float extentY, float extentZ) {
    tolerances[0] = extentX * 1e-5f;
    tolerances[1] = extentY * 1e-5f;
    tolerances[2] = extentZ * 1e-5f;
    tolerances[3] = defaultTolerance;
}

void qarcore::testing::resetGridTolerances() { std::fill(std::begin(tolerances), std::end(tolerances), defaultTolerance); }

float PRJGridList::tolerance() const { return axis_ >= 1 && axis_ <= 3 ? tolerances[axis_ - 1] : tolerances[3]; }

float PRJGridList::position(const std::uint32_t& i) const {
    if (entries_.empty()) return emptyPosition;
    return i < entries_.size() ? entries_[i].position() : entries_.back().position();
}

float PRJGridList::positionAt(std::uint32_t i) const { return i < entries_.size() ? entries_[i].position() : 0.0f; }

float PRJGridList::smallestCell(float& low) const {
    low = 0.0f;
    const auto n = static_cast<std::uint32_t>(entries_.size());
    const std::uint32_t first = firstInnerIndex();
    if (n < 2 || first + 1 >= n) return 0.0f;
    // Two entries at an extended end are no inner entries. With 7 entries and both ends extended,
    // first is 2 and bound is 4, so only the cells 2-3 and 3-4 are compared.
    const std::uint32_t bound = highExtended_ ? (n >= 3 ? n - 3 : 0) : n - 1;
    float narrowest = entries_[first + 1].position() - entries_[first].position();
    low = entries_[first].position();
    for (std::uint32_t i = first + 1; i < bound; ++i) {
        const float w = entries_[i + 1].position() - entries_[i].position();
        if (w < narrowest) {
            narrowest = w;
            low = entries_[i].position();
        }
    }
    return narrowest;
}

int PRJGridList::isActive(const std::uint32_t& i) const { return i < entries_.size() ? entries_[i].isActive() : 0; }

bool PRJGridList::isKeyPoint(const std::uint32_t& i) const {
    return i < entries_.size() && entries_[i].isKeyPoint();
}

bool PRJGridList::hasKeyPointAt(float pos) const {
    // The entries stand in order, and the differences to pos grow with
    // the position: the points at pos lie together from the first whose
    // difference reaches the tolerance below, found by bisection. A point
    // found there is the answer; only a miss walks the whole list, so
    // that a list out of order still answers as before.
    std::size_t low = 0, high = entries_.size();
    while (low < high) {
        const std::size_t mid = low + (high - low) / 2;
        if (entries_[mid].position() - pos < -1e-6f)
            low = mid + 1;
        else
            high = mid;
    }
    // Grid points can share the tolerance band with a key point, so the scan passes over them
    // instead of stopping at the first entry.
    for (std::size_t i = low; i < entries_.size() && entries_[i].position() - pos <= 1e-6f; ++i)
        if (entries_[i].isKeyPoint() && sameSpot(entries_[i].position(), pos)) return true;
    return std::any_of(entries_.begin(), entries_.end(),
                       [pos](const PRJBasePoint& p) { return p.isKeyPoint() && sameSpot(p.position(), pos); });
}

const PRJBasePoint& PRJGridList::entry(std::uint32_t i) const {
    return i < entries_.size() ? entries_[i] : invalidPoint();
}

std::uint32_t PRJGridList::lastInnerIndex() const {
    const auto n = static_cast<std::uint32_t>(entries_.size());
    if (highExtended_) return n >= 3 ? n - 3 : 0;
    return n >= 1 ? n - 1 : 0;
}

void PRJGridList::setClampRange(float low, float high) {
    clampLow_ = low;
    clampHigh_ = high;
}

void PRJGridList::resetClampRange() { setClampRange(start_, end_); }

void PRJGridList::insertGridPoint(float pos, float spacing) {
    currentSpacing_ = spacing;
    insertBasePoint(PRJBasePoint(PRJBasePoint::gridPointKind, pos));
}

// Passing the default also puts the current spacing back after an earlier call that brought its
// own.
void PRJGridList::insertGridPoint(float pos) { insertGridPoint(pos, defaultSpacing_); }

std::int32_t PRJGridList::nearestIndex(float pos) const {
    const std::size_t n = entries_.size();
    if (n < 2) return -1;
    // The limits lie half an end cell outside the list: lines at 0, 2 and 6 accept positions from
    // -1 to 8.
    const float lowLimit = start_ - ((position(0) + position(1)) * 0.5f - start_);
    const float highLimit =
        end_ + (end_ - (position(static_cast<std::uint32_t>(n - 2)) + position(static_cast<std::uint32_t>(n - 1))) * 0.5f);
    // Written as a negation so that NaN, which fails both comparisons, also gives -1.
    if (!(pos >= lowLimit && pos <= highLimit)) return -1;
    std::uint32_t low = 0;
    auto high = static_cast<std::uint32_t>(n - 1);
    for (;;) {
        const std::uint32_t mid = (low + high) / 2;
        if (mid == low) break;
        if (position(mid) > pos)
            high = mid;
        else
            low = mid;
    }
    // low and high are neighbours here. With lines at 0, 2 and 6, position 4 is midway between the
    // last two and gives index 1; anything above it gives 2.
    return static_cast<std::int32_t>(pos > (position(low) + position(high)) * 0.5f ? high : low);
}

float PRJGridList::nearestPosition(float pos) const {
    const std::int32_t i = nearestIndex(pos);
    // The 0 for a position with no line near cannot be told from a line at 0; a caller that must
    // know asks nearestIndex.
    return i < 0 ? 0.0f : position(static_cast<std::uint32_t>(i));
}

void PRJGridList::deactivate(const float* pos) {
    // The bound is written as i + 1 < size because size - 1 would wrap to a huge number for an
    // empty list.
    for (std::size_t i = 1; i + 1 < entries_.size(); ++i)
        if (!pos || sameSpot(entries_[i].position(), *pos)) entries_[i].deactivate();
}

bool PRJGridList::merge(const PRJGridList* other) {
    if (!other) return false;
    bool any = false;
    for (const PRJBasePoint& p : other->entries_) {
        PRJBasePoint copy(p);
        copy.activate();
        // The insertion stands before the "or": the other way round, the first point taken would
        // stop the remaining ones from being inserted.
        any = insertBasePoint(copy) || any;
    }
    return any;
}

void PRJGridList::respace(int from, unsigned to) {
    const std::size_t n = entries_.size();
    std::size_t i = from < 0 ? 0 : static_cast<std::size_t>(from);
    // This bounds only where a run may begin. A run that begins below it is followed to its
    // closing key point, even past `to`.
    const std::size_t last = std::min<std::size_t>(to, n);
    while (i < last) {
        if (entries_[i].isKeyPoint()) {
            ++i;
            continue;
        }
        // A run of grid points between two key points. A run that opens the
        // list or that no key point closes has no bounds to space against
        // and is left as it stands.
        const std::size_t first = i;
        while (i < n && !entries_[i].isKeyPoint()) ++i;
        if (first == 0 || i >= n) {
            ++i;
            continue;
        }
        const std::size_t lo = first - 1;
        const std::size_t hi = i;
        // Key points at 0 and 8 with grid points at 1, 2 and 5 between them give a step of 8 / 4 =
        // 2, and the grid points move to 2, 4 and 6. The key points stay.
        const float step = (entries_[hi].position() - entries_[lo].position()) / static_cast<float>(hi - lo);
        for (std::size_t k = lo; k + 1 < hi; ++k) {
            if (entries_[k + 1].isKeyPoint()) continue;
            const float moved = entries_[k].position() + step;
            entries_[k + 1].setPosition(moved);
        }
        i = hi + 1;
    }
}

void PRJGridList::respaceAll() { respace(0, numEntries()); }

PRJGridList::WidestCell PRJGridList::widestCell() const {
    WidestCell widest;
    for (std::size_t i = 0; i + 1 < entries_.size(); ++i) {
        const float w = entries_[i + 1].position() - entries_[i].position();
        // The first cell is taken whatever its width. With fewer than two entries the result stays
        // at width 0, which ends the splitting loops at once.
        if (i == 0 || w > widest.width) {
            widest.lower = static_cast<std::uint32_t>(i);
            widest.width = w;
        }
    }
    return widest;
}

void PRJGridList::respaceUpTo(int from, float b) {
    // A position the list cannot place (-1) opens the range to the list's
    // end, as an unsigned bound past the count does.
    const std::int32_t ib = nearestIndex(b);
    respace(from, ib < 0 ? numEntries() : static_cast<unsigned>(ib));
}

void PRJGridList::limitCellSize(const float& a, const float& b, float maxSize, float spacing) {
    // A negative spacing would let points pile onto one another and a cell
    // size that is not positive can never be reached: either would split
    // without end.
    if (!usableSpacing(spacing) || !(maxSize > 0.0f) || !std::isfinite(maxSize)) return;
    // Points that must stay at least maxSize apart cannot make cells narrower than that, so the
    // list is left as it is.
    if (spacing > maxSize || nearly(maxSize, spacing)) return;
    // Distances and widest cells are judged on a working list that spans
    // only the stretch, so that cells outside it cannot steer the split.
    PRJGridList work(a, b, tolerance(), axis_);
    currentSpacing_ = spacing;
    if (work.numEntries() < 2) return;
    work.mergeStretch(*this);
    // Set only after the merge: until then the list works with the axis tolerance, so existing
    // lines closer together than the requested spacing are not refused for it.
    work.setSpacings(spacing);
    StretchRefinement stretch(*this, work, work.nearestIndex(a), nearestIndex(a), b);
    WidestCell widest = stretch.widest();
    if (widest.width <= maxSize) {
        respaceUpTo(nearestIndex(a), b);
        return;
    }
    while (widest.width > maxSize && !nearly(widest.width, maxSize)) {
        const float low = work.position(widest.lower);
        // From twice maxSize up, a full maxSize is cut off the lower side; below that the cell is
        // halved, so no sliver remains. With maxSize 4, a cell from 0 to 10 gets its point at 4
        // and one from 0 to 5 at 2.5, where a cut at 4 would leave a cell of 1.
        const float at = 2.0 * maxSize <= widest.width
                             ? low + maxSize
                             : (low + work.position(widest.lower + 1)) * 0.5f;
        if (!stretch.split(PRJBasePoint(PRJBasePoint::gridPointKind, at))) break;
        widest = stretch.widest();
    }
}

void PRJGridList::ensureCellCount(const float& a, const float& b, unsigned cells, float spacing) {
    if (cells == 0 || a > b || nearly(a, b) || !usableSpacing(spacing)) return;
    PRJGridList work(a, b, tolerance(), axis_);
    currentSpacing_ = spacing;
    work.mergeStretch(*this);
    work.setSpacings(spacing);
    const std::uint32_t n = work.numEntries();
    // The test for 0 comes first because n - 1 would wrap around. With enough cells already there,
    // the grid points are only spaced evenly.
    if (n == 0 || cells <= n - 1) {
        respaceUpTo(nearestIndex(a), b);
        return;
    }
    StretchRefinement stretch(*this, work, work.nearestIndex(a), nearestIndex(a), b);
    // n was taken before the splits, so the number of passes is fixed: 5 entries make 4 cells, and
    // a request for 10 allows 6 passes.
    for (unsigned pass = 0; pass < cells - (n - 1); ++pass) {
        const WidestCell widest = stretch.widest();
        // A cell no wider than twice the spacing cannot take another point,
        // and neither can any other: further passes would change nothing.
        if (!(widest.width > 2.0 * spacing)) break;
        const double middle =
            (static_cast<double>(work.position(widest.lower)) + work.position(widest.lower + 1)) * 0.5;
        // A refused point leaves the working list as it was, so every later
        // pass would try the same point again.
        if (!stretch.split(PRJBasePoint(PRJBasePoint::gridPointKind, static_cast<float>(middle))))
            break;
    }
}

std::pair<int, int> PRJGridList::cellRange(float a, float b) const {
    const auto range = [](int first, int last) { return std::make_pair(first, std::max(first, last)); };
    const int count = static_cast<int>(entries_.size());
    if (a > b) return range(-1, -1);
    int ia = nearestIndex(a);
    int ib = nearestIndex(b);
    // The stretch ends nearest the first line, so it can only touch cell 1, and counts only if it
    // does not begin before the list. The next line mirrors this at the upper end.
    if (ib == 0) return start_ <= a ? range(1, 1) : range(-1, -1);
    if (ia == count - 1) return b <= end_ ? range(count - 1, count - 1) : range(-1, -1);
    // With no line near either end, the stretch either spans the whole list or misses it.
    if (ia == -1 && ib == -1) return b >= end_ && a <= start_ ? range(1, count - 1) : range(-1, -1);
    if (ia == -1) ia = 0;
    if (ib == -1) ib = count - 1;
    if (ia == ib) {
        if ((static_cast<double>(a) + b) * 0.5 <= positionAt(static_cast<std::uint32_t>(ia)))
            --ia;
        else
            ++ib;
    }
    return range(ia + 1, ib);
}

bool PRJGridList::coversCells(const PRJGridPatch* patch) const {
    if (!patch) return false;
    const float a = patch->getStart();
    const float b = patch->getEnd();
    const std::pair<int, int> cells = cellRange(a, b);
    if (cells.first < 1 || cells.second < 1) return false;
    if (a < position(0) && !nearly(a, position(0))) return false;
    const float last = position(numEntries() - 1);
    return !(b > last && !nearly(b, last));
}

void PRJGridList::applyGridPatch(PRJGridPatch* patch) {
    if (!patch) return;
    const float a = patch->getStart();
    const float b = patch->getEnd();
    if (!(a < b)) return;
    if (!coversCells(patch)) return;
    patch->clearPositions();
    int distribution = 0;
    float power = 1.0f;
    patch->getDistribution(distribution, power);
    int stepType = 0;
    int cells = 0;
    float maxSize = 0.0f;
    const bool bySize = patch->getMaxSize(stepType, maxSize);
    if (bySize) {
        // A size limit goes only with distribution 0, and it may not be finer than the spacing
        // that the insertion rule enforces.
        if (distribution != 0 || currentSpacing_ > std::fabs(maxSize)) return;
        // A size that is not positive would place points below the cell it
        // splits, without end.
        if (!(maxSize > 0.0f) || !std::isfinite(maxSize)) return;
    } else {
        patch->getCellCount(stepType, cells);
    }
    // A negative count asks for nothing; a count beyond what any grid
    // holds is refused as a whole rather than run for hours.
    if (cells < 0) cells = 0;
    if (static_cast<std::uint32_t>(cells) > maxPatchCells) return;

    double length = static_cast<double>(b) - a;
    const float spacing = defaultSpacing_;
    std::unique_ptr<PRJGridList> lowerHalf;
    std::unique_ptr<PRJGridList> upperHalf;
    std::int32_t iaA = 0;
    std::int32_t ia = 0;
    if (distribution == 3 && !bySize) {
        // The halves meet at c, which is a key point in both and so reaches this list with the
        // final merges. The indices stay 0 because this distribution places points directly and
        // does not split through stretch.
        const float c = a + (b - a) * 0.5f;
        lowerHalf = std::make_unique<PRJGridList>(a, c, spacing, axis_);
        upperHalf = std::make_unique<PRJGridList>(c, b, spacing, axis_);
        lowerHalf->mergeStretch(*this);
        upperHalf->mergeStretch(*this);
    } else {
        lowerHalf = std::make_unique<PRJGridList>(a, b, spacing, axis_);
        lowerHalf->mergeStretch(*this);
        // Brings a and b into this list as key points first, so that the applied ends and the
        // index below can refer to those lines.
        merge(lowerHalf.get());
        patch->setAppliedStart(nearestPosition(a));
        patch->setAppliedEnd(nearestPosition(b));
        iaA = lowerHalf->nearestIndex(a);
        ia = nearestIndex(a);
    }
    PRJGridList& work = *lowerHalf;
    StretchRefinement stretch(*this, work, iaA, ia, b);
    // Fills a working list only; this list receives the points in the merges at the end.
    auto placeKeyPoint = [patch](PRJGridList& list, float at) {
        list.currentSpacing_ = list.defaultSpacing_;
        list.insertBasePoint(PRJBasePoint(keyPointKind, at));
        patch->addPosition(at);
    };

    int count = 0;
    std::int32_t applied = 0;
    bool placed = false;
    const std::uint32_t nA = work.numEntries();
    if (bySize) {
        length = maxSize;
        WidestCell widest = stretch.widest();
        // Stops once the excess is within the spacing, as the piece left over would be too thin.
        // With a size of 4 and a spacing of 0.5, a cell of 4.4 stays whole.
        while (widest.width - maxSize > currentSpacing_) {
            const float at = work.position(widest.lower) + maxSize;
            placed = true;
            if (!stretch.split(PRJBasePoint(PRJBasePoint::gridPointKind, at))) break;
            widest = stretch.widest();
        }
    } else if (stepType == 1) {
        // Here the request is a total, and the cells already in the stretch count towards it: 10
        // cells with 4 entries (3 cells) present need 7 more points. Other step types add the full
        // number.
        count = std::max(0, cells - static_cast<int>(nA) + 1);
        applied = cells;
    } else {
        count = cells;
        applied = cells;
    }

    if (distribution == 3 && upperHalf) {
        length *= 0.5;
        // Each half gets the same number of points, so an odd count loses one: 7 becomes 3 and 3.
        count /= 2;
        for (int j = 1; j <= count; ++j) {
            const double t = static_cast<double>(j) / (count + 1);
            // Mirrors the lower half, so a power above 1 gives narrow cells at a and b and wide
            // ones in the middle. With power 2 and 3 points per half, the lower fractions are
            // 0.0625, 0.25 and 0.5625, the upper ones 0.4375, 0.75 and 0.9375.
            const auto rise = static_cast<float>(1.0 - std::pow(1.0 - t, static_cast<double>(power)));
            placeKeyPoint(*upperHalf, static_cast<float>(upperHalf->position(0) + rise * length));
            const float tf = static_cast<float>(j) / static_cast<float>(count + 1);
            const auto grow = static_cast<float>(std::pow(static_cast<double>(tf), static_cast<double>(power)));
            placeKeyPoint(work, static_cast<float>(work.position(0) + grow * length));
        }
    } else {
        for (int j = 1; j <= count; ++j) {
            if (distribution == 0) {
                const WidestCell widest = stretch.widest();
                const float at = (work.position(widest.lower) + work.position(widest.lower + 1)) * 0.5f;
                placed = true;
                // A refused point would be tried again on every later pass.
                if (!stretch.split(PRJBasePoint(PRJBasePoint::gridPointKind, at))) break;
            } else if (distribution == 1) {
                const double t = static_cast<double>(j) / (count + 1);
                const auto grow = static_cast<float>(std::pow(t, static_cast<double>(power)));
                placeKeyPoint(work, static_cast<float>(work.position(0) + grow * length));
            } else if (distribution == 2) {
                const float tf = static_cast<float>(j) / static_cast<float>(count + 1);
                // Distribution 1 turned round: with power 2 and one point on a stretch from 0 to
                // 10, that one places it at 2.5 and this one at 7.5.
                const auto fall = static_cast<float>(std::pow(1.0 - tf, static_cast<double>(power)));
                placeKeyPoint(work, static_cast<float>(work.position(0) + (1.0f - fall) * length));
            } else {
                break;
            }
        }
    }
    patch->setAppliedCellCount(applied);
    if (distribution == 0) {
        // Without an attempted split, the grid points already there are still spaced evenly.
        if (!placed) respaceUpTo(ia, b);
    } else {
        // The points go through the insertion rule again, now against this list's own entries.
        merge(lowerHalf.get());
        if (upperHalf) merge(upperHalf.get());
    }
}
