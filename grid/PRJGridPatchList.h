#ifndef QARCORE_GRID_PRJGRIDPATCHLIST_H
#define QARCORE_GRID_PRJGRIDPATCHLIST_H

#include <cstddef>
#include <deque>
#include <memory>

#include "model/setup/PRJSetupRecord.h"

#include <vector>

#include "model/setup/RecordBuffer.h"

// The plain exchange record of a grid patch: identity at 0 (52 bytes),
// then direction 52, start 56, start unit 60, end 64, end unit 68, step
// type 72, number of cells 76, maximum size 80, a reserved word 84,
// distribution 88 and power 92.
using GridPatchRecord = RecordBuffer<96>;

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
// 3 z), each numbered from 1. The lists own their patches.
class PRJGridPatchList {
public:
    PRJGridPatchList() = default;
    PRJGridPatchList(const PRJGridPatchList&) = delete;
    PRJGridPatchList& operator=(const PRJGridPatchList&) = delete;
    virtual ~PRJGridPatchList() = default;

    // 0 for a direction outside 1 to 3.
    std::size_t count(int direction) const;
    // The patch of a direction by its number from 1; null when absent.
    PRJGridPatch* patch(int direction, std::size_t number) const;
    // Appends the patch to its direction's list; false (and the patch is
    // destroyed) for a direction outside 1 to 3.
    bool add(int direction, std::unique_ptr<PRJGridPatch> patch);

private:
    std::deque<std::unique_ptr<PRJGridPatch>> lists_[3];
};

#endif
