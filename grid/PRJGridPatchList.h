#ifndef QARCORE_GRID_PRJGRIDPATCHLIST_H
#define QARCORE_GRID_PRJGRIDPATCHLIST_H

#include <cstddef>
#include <deque>
#include <memory>

#include "model/setup/PRJSetupRecord.h"

// A stretch of one grid direction with its own cell distribution.
class PRJGridPatch : public PRJVisitedEntity<PRJGridPatch> {};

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
