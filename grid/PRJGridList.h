#ifndef QARCORE_GRID_PRJGRIDLIST_H
#define QARCORE_GRID_PRJGRIDLIST_H

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "grid/GridEntries.h"
#include "grid/PRJBasePoint.h"

class GridFileDamage;
class GridLineSet;
class PRJEntity;
class PRJGridPatch;
class PRJTransfObj;
class PRJTimePatch;
class SysFile;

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
    // The two key points of an owner's box along the axis (null serial and
    // "unset" without owner); the spacing is taken as it comes.
    PRJGridList(const float& start, const float& end, PRJTransfObj* owner, const float& spacing, unsigned axis,
                bool hasFlagsLine);
    // Copies of the lines of a line set, in ascending position, over its
    // range; its tolerance as spacing.
    PRJGridList(const GridLineSet& lines, unsigned axis, bool hasFlagsLine);
    // One axis section of a grid file. The filter keeps of the points
    // between the first and the last: 0 all, 1 active ones, 2 key points,
    // 3 none. Without a file the list stays empty; an empty file gives two
    // key points at 0. The lines taken, and the first that is missing or
    // unreadable, are noted in damage when it is given.
    PRJGridList(SysFile* file, unsigned axis, int filter, bool hasFlagsLine, GridFileDamage* damage = nullptr);
    PRJGridList(const PRJGridList& other);
    PRJGridList& operator=(const PRJGridList&) = delete;
    virtual ~PRJGridList() = default;

    // Inserts an active grid point by the insertion rule; the current
    // spacing becomes the given one and stays.
    virtual void insertGridPoint(float pos, float spacing);
    virtual void insertGridPoint(float pos);
    // Only strictly between the inner ends.
    virtual void insertInnerGridPoint(float pos, float spacing);
    // A key point of the owner (may be null), reported to the owner with
    // the side; the current spacing is back at the default on return.
    virtual void insertKeyPoint(PRJTransfObj* owner, float pos, float spacing, int side);
    virtual void insertKeyPoint(PRJTransfObj* owner, float pos, float spacing);
    // Removes the first entry within 1e-6 of the position that bears the
    // owner's name.
    virtual void removeKeyPoint(float pos, const PRJEntity* owner);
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
    // Null past the end.
    virtual const char* name(const std::uint32_t& i) const;
    // The width of the narrowest cell between the inner ends (the extended
    // cells at either end are left out), the position of its lower entry
    // in low; 0 and 0 with fewer than two entries. The first of equal cells
    // wins.
    virtual float smallestCell(float& low) const;
    // The same for the widest cell.
    virtual float largestCell(float& low) const;
    // The nearest entry, -1 when there is none within half a cell of the
    // ends (or fewer than two entries). A tie goes to the lower entry.
    virtual std::int32_t nearestIndex(float pos) const;
    // count - 1 at or beyond the end; -1 with fewer than two entries;
    // otherwise the first index from 1 on whose position exceeds pos, -1
    // when there is none.
    virtual int upperIndex(float pos) const;
    // Moves pos onto the nearest line of the other list, or, at the end the
    // side looks to or where that line is `previous`, puts pos into the
    // other list as a line; false when the other list has no line near.
    virtual bool snapToList(float& pos, PRJGridList& other, float previous, int side) const;
    virtual float nearestPosition(float pos) const;
    // The list's section of the grid file; true when every line was
    // written.
    virtual bool write(SysFile& file) const;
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
    // The most cells a grid patch may ask for.
    static constexpr std::uint32_t maxPatchCells = 1u << 20;
    // Places the cells the patch asks for and records them in the patch;
    // a patch asking for more than maxPatchCells cells, or for cells of a
    // size that is not a positive number, is ignored.
    virtual void applyGridPatch(PRJGridPatch* patch);
    // Spaces the grid points between each pair of key points evenly.
    virtual void respace(int from, unsigned to);
    virtual void respaceAll();
    virtual unsigned axis() const { return axis_; }
    virtual void setAxis(unsigned axis) { axis_ = axis; }
    virtual bool isLowExtended() const { return lowExtended_ != 0; }
    virtual bool isHighExtended() const { return highExtended_ != 0; }
    virtual float firstInnerPosition() const { return positionAt(firstInnerIndex()); }
    virtual void setClampRange(float low, float high);
    virtual void resetClampRange();
    virtual float lastInnerPosition() const { return positionAt(lastInnerIndex()); }
    virtual std::uint32_t firstInnerIndex() const { return lowExtended_ ? 2 : 0; }
    virtual std::uint32_t lastInnerIndex() const;
    virtual float tolerance() const;
    // "entries=" and the count, with " first=" and " last=" positions when
    // there are entries; no line end.
    virtual void print(std::ostream& out) const;

    // Inserts the point by the insertion rule with the current spacing;
    // true when it was taken. An owner is told which grid line now serves
    // it, as by insertKeyPoint, with the side given.
    bool insertBasePoint(const PRJBasePoint& point, PRJTransfObj* owner = nullptr, int hasSide = 0, int side = 0);
    // Inserts a key point of the owner (may be null) with the default
    // spacing and tells the owner which grid line now serves it: the new
    // point, or the nearest one that refused it.
    void insertKeyPoint(PRJTransfObj* owner, float pos);
    // 0 past the end.
    float positionAt(std::uint32_t i) const;
    // Entry i, or a key point at 0 with the null serial past the end.
    const PRJBasePoint& entryOrNull(std::uint32_t i) const;
    // The null serial past the end.
    const qarserial& serialAt(std::uint32_t i) const;
    float currentSpacing() const { return currentSpacing_; }
    // Widens the range to take in low and high; no entry is added.
    void extendRange(float low, float high);
    // The cells (numbered from 1) that the stretch from a to b covers;
    // (-1, -1) when none. The last is never below the first.
    std::pair<int, int> cellRange(float a, float b) const;
    // The lower entry of the widest cell over all entries (the first of
    // equal widths); i is left alone with fewer than two entries.
    void widestCellIndex(std::uint32_t& i) const;
    // The positions of the inner entries.
    void appendInnerPositions(std::vector<float>& out) const;
    void innerPoints(std::vector<PRJBasePoint>& out) const;
    bool hasKeyPointWithoutOwner() const;
    // The serial of the key point within 1e-6 of the position.
    bool keyPointSerialAt(float pos, qarserial& serial) const;
    // The first entry within 1e-6 of the position, or null.
    const PRJBasePoint* findAt(float pos) const;
    // Names the two end entries "Domain".
    void setDomainNames();
    // Switches a de-activated key point at the position on again, with a
    // warning naming it when asked to report.
    void reactivateKeyPoint(float pos, bool report);
    // Moves entry i unless it is a key point.
    void setGridPointPosition(std::uint32_t i, float pos);
    // Inserts the point before index i (at most the count); the caller
    // keeps the order.
    bool insertAt(std::uint32_t i, const PRJBasePoint& point);
    // The bisection of nearestIndex over the indices low to high; -1 when
    // low > high.
    std::int32_t nearestIndexInRange(float pos, int low, int high) const;
    // Reads an axis section into an empty list, keeping the list's
    // has-flags-line setting; damage as for the file constructor.
    void read(SysFile* file, int filter, GridFileDamage* damage = nullptr);
    bool hasFlagsLine() const { return hasFlagsLine_ != 0; }
    // Same count and the entries at each index equal by position.
    bool operator==(const PRJGridList& other) const;
    bool operator!=(const PRJGridList& other) const { return !(*this == other); }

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
    // Where the insertion rule puts a point searched at q: before entry
    // `index`, with the nearest entry and its distance.
    struct Placement {
        std::size_t index = 0;
        std::size_t nearest = 0;
        float distance = 0.0f;
    };
    Placement placementOf(float q) const;
    // The insertion rule for a point at p, made by `make` only when it is
    // taken: most key points of a large model are refused in favour of a
    // line already there, and need no point of their own.
    template <class MakePoint>
    bool insertMadePoint(float p, const MakePoint& make, PRJTransfObj* owner, int hasSide, int side);
    // The flags, count, spacing, start and end lines of the section.
    std::string sectionHead() const;
    struct WidestCell {
        std::uint32_t lower = 0;
        float width = 0.0f;
    };
    WidestCell widestCell() const;
    void setSpacings(float spacing) { defaultSpacing_ = currentSpacing_ = spacing; }
    // Respaces from the index up to the nearest index of b.
    void respaceUpTo(int from, float b);
    // Inserts copies of other's entries that lie within this list's range,
    // made active, as merge does with all of them (the others would be
    // refused anyway).
    bool mergeStretch(const PRJGridList& other);
    // The key points at or below and above entry k (-1 and the count when
    // there is none).
    std::pair<std::int64_t, std::int64_t> runAround(std::size_t k) const;
    // The index of the entry at exactly the position, found by bisection.
    std::size_t indexOf(float position) const;
    class StretchRefinement;
    friend class StretchRefinement;

    float defaultSpacing_ = 0.0f;
    float currentSpacing_ = 0.0f;
    GridEntries entries_;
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
