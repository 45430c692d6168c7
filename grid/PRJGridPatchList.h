#ifndef QARCORE_GRID_PRJGRIDPATCHLIST_H
#define QARCORE_GRID_PRJGRIDPATCHLIST_H

#include <cstddef>
#include <iosfwd>
#include <memory>

class PRJBasePoint;

#include "model/entity/Dlist.h"
#include "core/QARBox.h"
#include "model/setup/PRJSetupRecord.h"

#include <vector>

#include "core/RecordBuffer.h"

// The plain exchange record of a grid patch: identity at 0 (52 bytes),
// then direction 52, start 56, start unit 60, end 64, end unit 68, step
// type 72, number of cells 76, maximum size 80, a reserved word 84,
// distribution 88 and power 92.
using GridPatchRecord = RecordBuffer<96>;

// A run of grid points along one axis, 1-based; last is never below
// first. (-1, -1) stands for no point in range.
class GridIndexRange {
public:
    GridIndexRange() = default;
    GridIndexRange(int a, int b) : first_(a), last_(b > a ? b : a) {}
    int first() const { return first_; }
    int last() const { return last_; }

private:
    int first_ = 0;
    int last_ = 0;
};

// A stretch of one grid direction with its own cell distribution: between
// a start and an end location, a number of cells (step types 0 additional,
// 1 at least) or cells no larger than a maximum size (step type 2), spaced
// uniformly (distribution 0) or by a power law (1 increasing, 2 decreasing,
// 3 symmetrical).
class PRJGridPatch : public PRJVisitedEntity<PRJGridPatch> {
public:
    PRJGridPatch() = default;
    // The identity (a null serial gets a new one) and the settings of the
    // record; no positions.
    explicit PRJGridPatch(const GridPatchRecord& record);
    // The identity and the settings; no positions.
    PRJGridPatch(const PRJGridPatch& other);
    PRJGridPatch& operator=(const PRJGridPatch&) = delete;

    // A copy with a new serial; the caller owns it.
    PRJGridPatch* duplicate() const;
    // Takes the eleven settings; identity, positions and what the last
    // application recorded stay.
    void setFromRecord(const GridPatchRecord& record);
    GridPatchRecord& getRecord(GridPatchRecord& record) const;
    // The entity's print, then one line per setting.
    virtual std::ostream& show(std::ostream& out) const;
    // The box of the applied stretch along the axis, 0 to 1 along the
    // others. An axis other than the patch's own, or no axis, is reported
    // and thrown as a GridTextFailure.
    QARBox<double>& getApplicationBox(QARBox<double>& box, int axis) const;
    // Patches are one when their serials are.
    bool operator==(const PRJGridPatch& other) const;
    bool operator!=(const PRJGridPatch& other) const { return !(*this == other); }

    float getStart() const { return start_; }
    float getEnd() const { return end_; }
    int getDirection() const { return direction_; }
    // Step type and cells, true, unless the step type is 2.
    bool getCellCount(int& stepType, int& cells) const;
    // 2 and the maximum size, true, only for step type 2.
    bool getMaxSize(int& stepType, float& size) const;
    // The distribution code, stored with its power (1.0 when uniform).
    int getDistribution(int& distribution, float& power) const;

    // The positions the last application placed, in the order placed.
    const std::vector<float>& getPositions() const { return positions_; }
    void clearPositions() { positions_.clear(); }
    void addPosition(float position) { positions_.push_back(position); }
    void addPosition(const PRJBasePoint* point);
    std::int32_t getAppliedCellCount() const { return appliedCells_; }
    void setAppliedCellCount(std::int32_t cells) { appliedCells_ = cells; }
    float getAppliedStart() const { return appliedStart_; }
    float getAppliedEnd() const { return appliedEnd_; }
    void setAppliedStart(float position) { appliedStart_ = position; }
    void setAppliedEnd(float position) { appliedEnd_ = position; }

private:
    float start_ = 0.0f;
    std::int32_t startUnit_ = 0;
    float end_ = 0.0f;
    std::int32_t endUnit_ = 0;
    std::int32_t stepType_ = 0;
    std::int32_t cells_ = 0;
    float maxSize_ = 0.0f;
    std::uint32_t reserved_ = 0;
    std::int32_t distribution_ = 0;
    std::int32_t direction_ = 0;
    float power_ = 0.0f;
    std::vector<float> positions_;
    std::int32_t appliedCells_ = 0;
    float appliedStart_ = 0.0f;
    float appliedEnd_ = 0.0f;
};

// The project's grid patches in three lists, one per direction (1 x, 2 y,
// 3 z; any other direction counts as z), each in the order added and
// numbered from 1. The lists own their patches. Every operation but the
// counts moves a list's cursor, so one call at a time.
class PRJGridPatchList {
public:
    PRJGridPatchList() = default;
    PRJGridPatchList(const PRJGridPatchList&) = delete;
    PRJGridPatchList& operator=(const PRJGridPatchList&) = delete;
    ~PRJGridPatchList() = default;

    static int directionToIndex(int direction) { return direction == 1 ? 0 : direction == 2 ? 1 : 2; }
    static int indexToDirection(int index) { return index == 0 ? 1 : index == 1 ? 2 : 3; }

    // Appends the patch to its direction's list; the list owns it. False
    // for a null patch.
    bool add(PRJGridPatch* patch);
    // The first patch with the serial (exchange order), lists x, y, z in
    // turn, each from its head.
    PRJGridPatch* find(const qarserial& serial);
    // Takes the patch out; the caller owns it.
    PRJGridPatch* remove(const qarserial& serial);
    // The patch of a direction by its number from 1; null when absent.
    PRJGridPatch* getPatch(const int& number, const int& direction);
    int getCount(const int& direction) const { return counts_[directionToIndex(direction)]; }
    // Puts the patch after the first one with the serial, in that patch's
    // list; false when there is none.
    bool insertAfter(PRJGridPatch* patch, const qarserial& serial);
    PRJGridPatch* getCurrent();
    PRJGridPatch* getCurrent(const int& direction);
    // "GridPatchList", then per direction its code, count and patches.
    virtual std::ostream& print(std::ostream& out);

private:
    // The list and cursor of the first patch with the serial, or -1.
    int locate(const qarserial& serial);

    Dlist<PRJGridPatch> lists_[3];
    int counts_[3] = {0, 0, 0};
    int lastUsed_ = 0;
};

std::ostream& operator<<(std::ostream& out, PRJGridPatchList& list);

#endif
