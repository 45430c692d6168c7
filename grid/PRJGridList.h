#ifndef QARCORE_GRID_PRJGRIDLIST_H
#define QARCORE_GRID_PRJGRIDLIST_H

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "grid/PRJBasePoint.h"

class PRJGridPatch;
class PRJTransfObj;
class PRJTimePatch;

namespace qardata {
class DataSet;
}  // namespace qardata

// The ordered points of one axis of a grid (1 x, 2 y, 3 z; 0 the time grid
// of a transient solution). Points stay sorted between a start and an end.
// An insertion that would bring a point closer to a neighbour than the
// minimum spacing is refused, so no cell of the axis becomes thinner than
// that spacing. Index access is bounds-checked: a bad index yields fixed
// values, never an overrun.
class PRJGridList {
public:
    // An empty list, or the two key points at start and end when end lies
    // above start; a spacing below 1e-15 becomes 1e-9.
    PRJGridList(const float& start, const float& end, const float& spacing, unsigned axis);
    // One key point per position, in the order given (ascending); spacing
    // 1e-6. A null array or a count below 1 gives an empty list.
    PRJGridList(const float* positions, int n, unsigned axis, bool hasFlagsLine, int lowExtended, int highExtended);
    PRJGridList(const PRJGridList& other);
    PRJGridList& operator=(const PRJGridList&) = delete;
    virtual ~PRJGridList() = default;

    // Inserts an active grid point by the insertion rule; the current
    // spacing becomes the given one and stays.
    virtual void insertGridPoint(float pos, float spacing);
    virtual void insertGridPoint(float pos);
    // Splits the cells between a and b until none is wider than maxSize.
    virtual void limitCellSize(const float& a, const float& b, float maxSize, float spacing);
    // Splits the widest cells between a and b until there are at least
    // `cells` cells.
    virtual void ensureCellCount(const float& a, const float& b, unsigned cells, float spacing);
    virtual std::uint32_t numEntries() const { return static_cast<std::uint32_t>(entries_.size()); }
    // The last entry's position past the end (1e15 for an empty list).
    virtual float position(const std::uint32_t& i) const;
    // 0 past the end.
    virtual int isActive(const std::uint32_t& i) const;
    virtual bool isKeyPoint(const std::uint32_t& i) const;
    // True when a key point lies within 1e-6 of the position.
    virtual bool hasKeyPointAt(float pos) const;
    // The nearest entry, -1 when there is none within half a cell of the
    // ends (or fewer than two entries). A tie goes to the lower entry.
    virtual std::int32_t nearestIndex(float pos) const;
    virtual float nearestPosition(float pos) const;
    // Clears the active flag of the interior entries within 1e-6 of the
    // position, or of every interior entry for a null position; the two end
    // entries are never touched.
    virtual void deactivate(const float* pos);
    // Entry i, or a fixed invalid point past the end.
    virtual const PRJBasePoint& entry(std::uint32_t i) const;
    // Inserts an active copy of each of other's entries; true when at least
    // one was taken.
    virtual bool merge(const PRJGridList* other);
    // True when the patch covers at least one cell and reaches no further
    // than the list (give or take rounding at its ends).
    virtual bool coversCells(const PRJGridPatch* patch) const;
    // Places the cells the patch asks for and records them in the patch.
    virtual void applyGridPatch(PRJGridPatch* patch);
    // Spaces the grid points between each pair of key points evenly.
    virtual void respace(int from, unsigned to);
    virtual void respaceAll();
    virtual unsigned axis() const { return axis_; }
    virtual bool isLowExtended() const { return lowExtended_ != 0; }
    virtual bool isHighExtended() const { return highExtended_ != 0; }
    virtual float firstInnerPosition() const { return positionAt(firstInnerIndex()); }
    virtual void setClampRange(float low, float high);
    virtual void resetClampRange();
    virtual float lastInnerPosition() const { return positionAt(lastInnerIndex()); }
    virtual std::uint32_t firstInnerIndex() const { return lowExtended_ ? 2 : 0; }
    virtual std::uint32_t lastInnerIndex() const;
    virtual float tolerance() const;

    // Inserts the point by the insertion rule with the current spacing;
    // true when it was taken.
    bool insertBasePoint(const PRJBasePoint& point);
    // Inserts a key point of the owner (may be null) with the default
    // spacing and tells the owner which grid line now serves it: the new
    // point, or the nearest one that refused it.
    void insertKeyPoint(PRJTransfObj* owner, float pos);
    // count - 1 at or beyond the end; -1 with fewer than two entries;
    // otherwise the first index from 1 on whose position exceeds pos, -1
    // when there is none.
    int upperIndex(float pos) const;
    // The width of the narrowest cell between the inner ends (the extended
    // cells at either end are left out), the position of its lower entry
    // in low; 0 and 0 with fewer than two entries. The first of equal cells
    // wins.
    float smallestCell(float& low) const;
    // 0 past the end.
    float positionAt(std::uint32_t i) const;
    // The cells (numbered from 1) that the stretch from a to b covers;
    // (-1, -1) when none. The last is never below the first.
    std::pair<int, int> cellRange(float a, float b) const;
    float currentSpacing() const { return currentSpacing_; }

    // Time grids (axis 0). The most points a time grid takes: a patch whose
    // steps would take the list past it is refused as a whole.
    static constexpr std::uint32_t maxTimePoints = 1u << 20;
    // Distributes the patch's steps over its interval as points of the
    // list; its ends become key points. The patch's points enter as one
    // sorted run under the insertion rule. False, with the list unchanged,
    // for a null patch, an interval that is empty, not finite or outside
    // the list, a step size that is not positive, and too many steps.
    bool applyTimePatch(const PRJTimePatch* patch);
    // Resets and then fills the step statistics of an overall transient
    // sheet: "numberOfSteps" (the points less one), "smallestStepSize" and
    // "smallestStepLocation" (ids 106 to 108), all doubles. A sheet without
    // them is left alone.
    void fillTransientOverallDataSet(qardata::DataSet* dataSet) const;
    float defaultSpacing() const { return defaultSpacing_; }
    float start() const { return start_; }
    float end() const { return end_; }

    // The per-axis snapping tolerances: 1e-5 of each extent, and 1e-5 for
    // any other axis. All four start at 1e-5.
    static void setTolerances(float extentX, float extentY, float extentZ);

private:
    struct WidestCell {
        std::uint32_t lower = 0;
        float width = 0.0f;
    };
    WidestCell widestCell() const;
    void setSpacings(float spacing) { defaultSpacing_ = currentSpacing_ = spacing; }
    // Respaces from the index up to the nearest index of b.
    void respaceUpTo(int from, float b);
    // Inserts the point into the working list and into this one, respacing
    // each from its index of a up to b; true when the working list took it.
    bool splitBoth(PRJGridList& work, const PRJBasePoint& point, int iaW, int ia, float b);

    float defaultSpacing_ = 0.0f;
    float currentSpacing_ = 0.0f;
    std::vector<PRJBasePoint> entries_;
    float start_ = 0.0f;
    float end_ = 0.0f;
    unsigned axis_ = 0;
    int lowExtended_ = 0;
    int highExtended_ = 0;
    int hasFlagsLine_ = 0;
    float clampLow_ = 0.0f;
    float clampHigh_ = 0.0f;
};

namespace qarcore::testing {
// Puts the four snapping tolerances back to 1e-5.
void resetGridTolerances();
}  // namespace qarcore::testing

#endif
