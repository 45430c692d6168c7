/*
 * Keeps the lines of one axis sorted by position and, beside them, the widths of the cells between
 * them. insertLine is the gate for a single line: it tests range, tolerance and distance, then
 * replaces the gap that the line splits. merge, addNearestLines, insertPointCopies and
 * splitGapUniformly pass their points through it, which keeps the gaps current. addGridListPoints
 * writes to the lines directly, so rebuildGaps has to run before the gap queries can see those
 * lines. The first and last cell sizes are stored values that change when their update methods are
 * called.
 */
#include "grid/GridLineSet.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <ostream>

#include "grid/GridEnvironment.h"
#include "grid/PRJBasePoint.h"
#include "grid/PRJGridList.h"
#include "grid/PRJGridPatchList.h"
#include "model/objects/PRJTransfObj.h"
#include "core/NearlyEqual.h"
#include "core/QARBox.h"

namespace {

// Distance used for a side without a line. It exceeds ordinary distances, so the minimum taken in
// insertLine comes from the side that does have a neighbour.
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
    // The size is added to the lower bound already rounded to float, not to the box's own minimum.
    upper_ = static_cast<float>(static_cast<double>(lower_) + s[axisIndex]);
}

GridLineSet::~GridLineSet() = default;

int GridLineSet::setRange(float lower, float upper) {
    // Lines already entered were tested against the old range, so the range is fixed from the
    // first line on.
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
    if (!aboveLow || !belowHigh || start == lines_.end()) return lines_.end();
    // Found by bisection where a walk from start would go line by line:
    // lines at or below low are passed over, the search stops at the first
    // line at or above high, and the nearest of the lines met wins, a tie
    // going to the lower one. Lines are keyed by their points' positions.
    const const_iterator first = start->first > low ? start : lines_.upper_bound(low);
    const const_iterator stop = lines_.lower_bound(high);
    if (first == lines_.end()) return lines_.end();
    if (!(first->first < high)) {
        // The walk meets a line at or above high before any line inside:
        // the line before it, when that one lies above low.
        if (first == lines_.begin()) return lines_.end();
        const const_iterator before = std::prev(first);
        return before->first <= low ? lines_.end() : before;
    }
    const const_iterator above = lines_.upper_bound(position);
    const const_iterator q = above != lines_.end() && first->first > above->first ? first : above;
    if (q == lines_.end() || !(q->first < high)) return std::prev(stop);
    if (q == first) return q;
    const const_iterator below = std::prev(q);
    return positionOf(q) - position >= position - positionOf(below) ? below : q;
}

float GridLineSet::smallestGap(const_iterator& leftLine) const {
    if (gaps_.empty()) {
        leftLine = lines_.end();
        return 0.0f;
    }
    leftLine = gaps_.begin()->second;
    return gaps_.begin()->first;
}

// The index finds a gap by the point of its left line. A caller must first remove the gap that
// this point already has, since overwriting the index entry alone would leave the old width in
// gaps_.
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
    // The first line at or above p - tolerance is the sole candidate to check: if it lies beyond p
    // + tolerance, so do the lines after it. At p = 100 the float spacing is wider than 1e-7, so
    // the window shrinks to exact equality.
    const auto close = lines_.lower_bound(p - tolerance_);
    if (close != lines_.end() && close->first <= p + tolerance_) return 0;

    const auto right = lines_.lower_bound(p);
    const bool hasRight = right != lines_.end();
    const bool hasLeft = right != lines_.begin();
    const Lines::iterator left = hasLeft ? std::prev(right) : lines_.end();
    const float toLeft = hasLeft ? p - left->first : noNeighbour;
    const float toRight = hasRight ? right->first - p : noNeighbour;
    const float d = std::min(toLeft, toRight);
    // With neighbours at 1 and 4, a line at 2 has d = 1, so a minimum distance of 1.5 refuses it.
    // A distance that nearly equals the minimum is accepted.
    if (d < minDistance && !nearly(d, minDistance)) return 0;

    const Lines::iterator line = lines_.emplace_hint(right, p, point);
    // Between two neighbours the old gap is dropped before two new ones are entered: a line at 2
    // between 1 and 4 turns the width 3 into 1 and 2. The old gap may be absent when lines came in
    // through addGridListPoints. A new last line splits nothing, so it just adds the gap below it.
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

GridLineSet::GridLineSet(const PRJTransfObj& object, int axisIndex) : GridLineSet(object.getGlobalBox(), axisIndex) {}

float GridLineSet::largestGap(const_iterator& leftLine) const
{
    if (gaps_.empty()) {
        leftLine = lines_.end();
        return 0.0f;
    }
    const auto last = std::prev(gaps_.end());
    leftLine = last->second;
    return last->first;
}

int GridLineSet::countLinesBetween(float a, float b) const
{
    if (!(a < b))
        return 0;
    const auto from = lines_.upper_bound(a);
    const auto to = lines_.lower_bound(b);
    return from == lines_.end() || (to != lines_.end() && to->first <= from->first)
               ? 0
               : static_cast<int>(std::distance(from, to));
}

float GridLineSet::cellSizeAt(float position, int upward) const
{
    constexpr float none = 1e15f;
    const const_iterator line = findNearestLine(position, lines_.begin(), lower_ - 1.0f, upper_ + 1.0f, 0, 0);
    if (line == lines_.end())
        return none;
    if (upward) {
        const auto next = std::next(line);
        return next == lines_.end() ? none : positionOf(next) - positionOf(line);
    }
    if (line == lines_.begin())
        return none;
    return positionOf(line) - positionOf(std::prev(line));
}

bool GridLineSet::containsPatch(const PRJGridPatch* patch) const
{
    if (!patch)
        return false;
    const float a = patch->getStart();
    const float b = patch->getEnd();
    return (a > lower_ || nearly(a, lower_)) && (b < upper_ || nearly(b, upper_));
}

namespace {
// Twice the relative tolerance of nearlyEqual, and more than its reach next
// to zero: a window this wide around a range holds every line that the
// range takes.
double rangeSlack(float bound) { return std::fabs(static_cast<double>(bound)) * 0x1p-21 + 0x1p-40; }
}  // namespace

GridLineSet::const_iterator GridLineSet::rangeBegin(float lower, float upper) const
{
    // A bound that is no finite number bounds nothing: every line is offered.
    if (!std::isfinite(lower) || !std::isfinite(upper))
        return lines_.begin();
    const double from = static_cast<double>(lower) - rangeSlack(lower);
    float f = static_cast<float>(from);
    // The conversion to float may round up and cut off a line at the edge of the window; one float
    // lower prevents that.
    if (static_cast<double>(f) > from)
        f = std::nextafter(f, -std::numeric_limits<float>::infinity());
    return lines_.lower_bound(f);
}

bool GridLineSet::pastRange(const_iterator line, float upper) const
{
    if (!std::isfinite(upper))
        return false;
    return static_cast<double>(line->first) > static_cast<double>(upper) + rangeSlack(upper);
}

// Because of the negated comparisons, a position that is no number passes this test; insertLine is
// the one that refuses it.
bool GridLineSet::inRange(float p) const { return !(p < lower_ && !nearly(p, lower_)) && !(p > upper_ && !nearly(p, upper_)); }

void GridLineSet::merge(const GridLineSet& other)
{
    // A set merged with itself would gain nothing, as its own positions are already taken.
    if (&other == this)
        return;
    for (auto it = other.rangeBegin(lower_, upper_); it != other.lines_.end(); ++it) {
        if (other.pastRange(it, upper_))
            break;
        PRJBasePoint* point = it->second;
        if (!point || !inRange(point->position()) || lines_.count(point->position()))
            continue;
        // The point is shared, so it must outlive this set's use of the line. A minimum distance
        // of 0 leaves the range and tolerance tests in force.
        insertLine(point, 0.0f);
    }
}

void GridLineSet::addNearestLines(const std::vector<float>& positions, const GridLineSet& source)
{
    if (source.lines_.empty())
        return;
    const float first = positionOf(source.lines_.begin());
    const float last = positionOf(std::prev(source.lines_.end()));
    for (float position : positions) {
        const const_iterator line = source.findNearestLine(position, source.lines_.begin(), first, last, 1, 1);
        if (line == source.lines_.end())
            return;
        PRJBasePoint* point = line->second;
        if (point && inRange(point->position()) && !lines_.count(point->position()))
            insertLine(point, 0.0f);
    }
}

bool GridLineSet::insertPointCopies(const std::vector<PRJBasePoint>& points, float minDistance)
{
    bool any = false;
    for (const PRJBasePoint& point : points) {
        // Tested on the original, so that a point already known to be refused is not cloned.
        if (!inRange(point.position()) || lines_.count(point.position()))
            continue;
        std::unique_ptr<PRJBasePoint> copy(point.clone());
        if (insertLine(copy.get(), minDistance)) {
            // The line already holds the raw pointer; moving the owner does not change the
            // address. A refused copy is freed at the end of the loop body.
            ownPoints_.push_back(std::move(copy));
            any = true;
        }
    }
    return any;
}

void GridLineSet::addGridListPoints(const PRJGridList& list)
{
    for (std::uint32_t i = 0; i < list.numEntries(); ++i) {
        const PRJBasePoint& entry = list.entry(i);
        // The set records the list's own point; it never changes it through
        // this entry.
        lines_.emplace(entry.position(), const_cast<PRJBasePoint*>(&entry));
    }
}

void GridLineSet::splitGapUniformly(const_iterator leftLine, float maxSize)
{
    if (leftLine == lines_.end())
        return;
    const auto right = std::next(leftLine);
    if (right == lines_.end())
        return;
    const float a = positionOf(leftLine);
    const float b = positionOf(right);
    // The 0.01 % allowance keeps rounding from adding a cell when the gap is a whole multiple of
    // maxSize: a gap of 1 with maxSize 0.25 gives 1 / 0.250025 = 3.9996, hence 4 cells and new
    // lines at 0.25, 0.5 and 0.75. In return a cell may exceed maxSize by that fraction.
    const auto m = static_cast<float>(static_cast<double>(maxSize) * 1.0001);
    if (!(m > 0.0f) || !std::isfinite(m))
        return;
    const float count = std::ceil((b - a) / m);
    // A count beyond what a line set can hold is a size too small to split
    // by: refuse rather than allocate without end.
    if (!(count > 1.0f) || count > static_cast<float>(PRJGridList::maxPatchCells))
        return;
    const auto n = static_cast<int>(count);
    const float step = (b - a) / count;
    for (int k = 1; k < n; ++k) {
        // Computed from k rather than by adding up steps, so rounding errors do not accumulate
        // along the gap.
        std::unique_ptr<PRJBasePoint> point(PRJBasePoint::createGridPoint(static_cast<float>(k) * step + a, nullptr));
        if (insertLine(point.get(), 0.0f))
            ownPoints_.push_back(std::move(point));
    }
}

// Walks upward, so gaps of equal width end up ordered by position: afterwards smallestGap reports
// the lowest of equal gaps and largestGap the highest.
void GridLineSet::rebuildGaps()
{
    gaps_.clear();
    gapIndex_.clear();
    for (auto line = lines_.begin(); line != lines_.end(); ++line) {
        const auto right = std::next(line);
        if (right == lines_.end())
            break;
        addGap(line, right);
    }
}

// Adding lines does not refresh this value; call it again after the lines change.
void GridLineSet::updateFirstCellSize()
{
    firstCellSize_ = lines_.size() < 2 ? 0.0f : positionOf(std::next(lines_.begin())) - positionOf(lines_.begin());
}

void GridLineSet::updateLastCellSize()
{
    if (lines_.size() < 2) {
        lastCellSize_ = 0.0f;
        return;
    }
    const auto last = std::prev(lines_.end());
    lastCellSize_ = positionOf(last) - positionOf(std::prev(last));
}

std::ostream& operator<<(std::ostream& out, const GridLineSet& lines)
{
    int index = 0;
    for (const auto& line : lines)
        out << "- " << index++ << ' ' << (line.second ? line.second->position() : line.first) << '\n';
    return out;
}
