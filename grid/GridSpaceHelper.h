#ifndef QARCORE_GRID_GRIDSPACEHELPER_H
#define QARCORE_GRID_GRIDSPACEHELPER_H

#include "grid/GridSpace.h"

// The temporary grid space of the trial grids that order overlapping grid
// spaces. Its trials snap localized grids that the real grid keeps, so it
// keeps the notes about such snapping away from the host.
class GridSpaceHelper : public GridSpace {
public:
    // The start of the notes that a localized grid was snapped to the
    // minimum cell size.
    static constexpr const char* snappingNote = "Due to minimum cell size, a localized grid was";

    using GridSpace::GridSpace;
    ~GridSpaceHelper() override;

    // Drops the snapping notes; passes every other message on unchanged.
    void message(int group, int level, int number, const char* text) override;
};

#endif
