#ifndef QARCORE_GRID_GRIDLINESET_H
#define QARCORE_GRID_GRIDLINESET_H

#include <cstddef>
#include <iosfwd>
#include <map>
#include <memory>
#include <vector>

class PRJBasePoint;
class PRJGridList;
class PRJGridPatch;
class PRJTransfObj;
template <class T>
class QARBox;

// The grid lines of one axis of a grid space: ordered positions inside a
// range [lower, upper], each carried by the grid point that made it. The
// set does not own the points others give it; it owns its halo points and
// the points it makes or copies itself. Beside the lines it keeps the gaps
// between neighbouring lines ordered by width, so that the narrowest and
// widest cells are at hand without a scan while lines are added.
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
    // The range of the object's global box.
    GridLineSet(const PRJTransfObj& object, int axisIndex);
    GridLineSet(const GridLineSet&) = delete;
    GridLineSet& operator=(const GridLineSet&) = delete;
    ~GridLineSet();

    // 0, with nothing changed, once the set holds a line.
    int setRange(float lower, float upper);
    float lower() const { return lower_; }
    float upper() const { return upper_; }
    float tolerance() const { return tolerance_; }
    std::size_t numLines() const { return lines_.size(); }
    int lowHalo() const { return lowHalo_; }
    int highHalo() const { return highHalo_; }
    float firstCellSize() const { return firstCellSize_; }
    float lastCellSize() const { return lastCellSize_; }
    GridLineSet* lowNeighbour() const { return lowNeighbour_; }
    GridLineSet* highNeighbour() const { return highNeighbour_; }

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
    // The widest gap (the last entered of equal ones); 0 and the end when
    // the set has no gap.
    float largestGap(const_iterator& leftLine) const;
    // Lines strictly between a and b.
    int countLinesBetween(float a, float b) const;
    // The cell above (upward) or below the line nearest to the position;
    // 1e15 when there is no such line or cell.
    float cellSizeAt(float position, int upward) const;
    // The patch's stretch lies in the range (give or take the relative
    // tolerance).
    bool containsPatch(const PRJGridPatch* patch) const;

    // Enters the point's line when it lies in the range (give or take the
    // relative tolerance), no line lies within the set's tolerance of it,
    // and neither neighbour is nearer than the minimum distance; a position
    // that is no number is refused. 1 when entered, 0 when refused. The
    // caller keeps the point.
    int insertLine(PRJBasePoint* point, float minDistance);
    // Enters the other set's lines that lie in the range and are not lines
    // here yet; the points are shared.
    void merge(const GridLineSet& other);
    // For each position the source's nearest line, entered when in range
    // and new; stops at the first position the source has no line for.
    void addNearestLines(const std::vector<float>& positions, const GridLineSet& source);
    // Copies of the points in range that are not lines yet, offered with
    // the minimum distance; the set keeps the copies it entered. True when
    // one was entered.
    bool insertPointCopies(const std::vector<PRJBasePoint>& points, float minDistance);
    // Every entry of the list as a line, the first of equal positions
    // kept; no range, tolerance or distance test and no gaps (rebuildGaps
    // restores them). The points stay the list's.
    void addGridListPoints(const PRJGridList& list);
    // Splits the gap above the line into equal cells no wider than
    // maxSize; the set owns the points it makes.
    void splitGapUniformly(const_iterator leftLine, float maxSize);
    void rebuildGaps();
    void updateFirstCellSize();
    void updateLastCellSize();

    // ---- localisation against a reference set (GridLineSetLocalize.cpp) ----
    // At least count cells over the range, the new lines picked among the
    // reference's lines and kept minDistance apart. Throws GridTextFailure
    // when the lines cannot be placed; the set is then unchanged.
    void localizeMinNum(const GridLineSet& reference, int count, float minDistance);
    // Up to n reference lines strictly inside (low, high) into the target,
    // spread as evenly as the reference allows.
    static void distributeSingleLines(const GridLineSet& reference, GridLineSet& target, int n, float low,
                                      float high, float minDistance);
    // Fills every cell wider than maxSize with reference lines.
    void applyMaxSize(const GridLineSet& reference, float maxSize, float minDistance);
    // Fills the cell above the line; 1 when it was processed.
    int fillGap(const GridLineSet& reference, const_iterator leftLine, float maxSize, float minDistance);
    // The inner and outer halo lines below the first and above the last
    // line, where the reference reaches beyond them; false when a halo's
    // two lines coincide.
    bool addHalos(const GridLineSet& lowSide, const GridLineSet& highSide, const GridLineSet& reference);
    // Marks the set as carrying no halo on either side; the halo points
    // stay.
    void clearHaloFlags() {
        lowHalo_ = 0;
        highHalo_ = 0;
    }
    // Empties the lines and the gap indexes; the range, the halo points
    // and the cell sizes stay.
    void clearLines();
    // The line keyed exactly at the position, or the end.
    const_iterator lineAt(float position) const { return lines_.find(position); }

private:
    using Gaps = std::multimap<float, Lines::iterator>;

    void addGap(Lines::iterator left, Lines::iterator right);

    float lower_ = 999999.0f;
    float upper_ = 0.0f;
    std::unique_ptr<PRJBasePoint> innerLowHalo_;
    std::unique_ptr<PRJBasePoint> outerLowHalo_;
    std::unique_ptr<PRJBasePoint> innerHighHalo_;
    std::unique_ptr<PRJBasePoint> outerHighHalo_;
    GridLineSet* lowNeighbour_ = nullptr;
    GridLineSet* highNeighbour_ = nullptr;
    float tolerance_ = 1e-7f;
    Lines lines_;
    Gaps gaps_;
    std::map<const PRJBasePoint*, Gaps::iterator> gapIndex_;
    int lowHalo_ = 0;
    int highHalo_ = 0;
    float firstCellSize_ = 0.0f;
    float lastCellSize_ = 0.0f;
    // Points the set made or copied itself.
    std::vector<std::unique_ptr<PRJBasePoint>> ownPoints_;

    bool inRange(float p) const;
    // The first line of a window around [lower, upper] that holds every
    // line the range takes, and whether a line lies beyond that window:
    // merges visit the window only.
    const_iterator rangeBegin(float lower, float upper) const;
    bool pastRange(const_iterator line, float upper) const;
    // Enters a halo point under its position, replacing a line there.
    void enterHalo(std::unique_ptr<PRJBasePoint>& slot, float position, const char* name);
};

// "- ", the index, a blank and the position, one line per line.
std::ostream& operator<<(std::ostream& out, const GridLineSet& lines);

#endif
