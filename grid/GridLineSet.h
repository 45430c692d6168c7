#ifndef QARCORE_GRID_GRIDLINESET_H
#define QARCORE_GRID_GRIDLINESET_H

#include <cstddef>
#include <map>

class PRJBasePoint;
template <class T>
class QARBox;

// The grid lines of one axis of a grid space: ordered positions inside a
// range [lower, upper], each carried by the grid point that made it. The
// set does not own the points. Beside the lines it keeps the gaps between
// neighbouring lines ordered by width, so that the narrowest cell is at
// hand without a scan while lines are added.
class GridLineSet {
public:
    using Lines = std::map<float, PRJBasePoint*>;
    using const_iterator = Lines::const_iterator;

    // An empty set with the empty range (999999, 0): it takes no line until
    // a range is set.
    GridLineSet();
    // The range of the box along axis index 0 (x), 1 (y) or 2 (z); (0, 0)
    // for any other index.
    GridLineSet(const QARBox<double>& box, int axisIndex);
    GridLineSet(const GridLineSet&) = delete;
    GridLineSet& operator=(const GridLineSet&) = delete;
    ~GridLineSet();

    // 0, with nothing changed, once the set holds a line.
    int setRange(float lower, float upper);
    float lower() const { return lower_; }
    float upper() const { return upper_; }
    float tolerance() const { return tolerance_; }
    std::size_t numLines() const { return lines_.size(); }

    // The ordered walk over the lines.
    const_iterator begin() const { return lines_.begin(); }
    const_iterator end() const { return lines_.end(); }
    // The first line above the position: a search start for findNearestLine
    // that passes over nothing it would return.
    const_iterator firstAbove(float position) const { return lines_.upper_bound(position); }

    // The line nearest to the position among the lines strictly between
    // low and high, searched from start (a tie goes to the lower line); the
    // end when there is none, or when the position itself lies outside the
    // bounds (each bound excluded from that test when its flag is 0).
    const_iterator findNearestLine(float position, const_iterator start, float low, float high, int lowInclusive,
                                   int highInclusive) const;
    // The narrowest gap between two neighbouring lines (the first entered
    // of equal ones) and the line below it; 0 and the end when the set has
    // no gap.
    float smallestGap(const_iterator& leftLine) const;

    // Enters the point's line when it lies in the range (give or take the
    // relative tolerance), no line lies within the set's tolerance of it,
    // and neither neighbour is nearer than the minimum distance; a position
    // that is no number is refused. 1 when entered, 0 when refused. The
    // caller keeps the point.
    int insertLine(PRJBasePoint* point, float minDistance);

private:
    using Gaps = std::multimap<float, Lines::iterator>;

    void addGap(Lines::iterator left, Lines::iterator right);

    float lower_ = 999999.0f;
    float upper_ = 0.0f;
    float tolerance_ = 1e-7f;
    Lines lines_;
    Gaps gaps_;
    std::map<const PRJBasePoint*, Gaps::iterator> gapIndex_;
};

#endif
