#ifndef QARCORE_GRID_GRIDSPACEHELPER_H
#define QARCORE_GRID_GRIDSPACEHELPER_H

#include "grid/GridSpace.h"

// The temporary grid space of the trial grids that order overlapping grid
// spaces. Its trials snap localized grids that the real grid keeps, so it
// keeps the notes about such snapping away from the host; and it never
// hands objects on to subspaces by their boxes, as a trial tree is built
// exactly as it is meant to be.
class GridSpaceHelper : public GridSpace {
public:
    // The start of the notes that a localized grid was snapped to the
    // minimum cell size.
    static constexpr const char* snappingNote = "Due to minimum cell size, a localized grid was";

    // The source's box, creating object and state; it records the source's
    // objects (not its subspaces) and takes the creating object as its
    // child.
    explicit GridSpaceHelper(GridSpace& source);
    // The box's grid space for the object (may be null), which becomes its
    // child.
    GridSpaceHelper(const QARBox<double>& box, PRJTransfObj* creatingObject, int state);
    explicit GridSpaceHelper(PRJKeyPointList& keyPoints);
    GridSpaceHelper();
    ~GridSpaceHelper() override;

    // Drops the snapping notes; passes every other message on unchanged.
    void message(int group, int level, int number, const char* text) override;
    // Finds nothing.
    GridSpace* findSubspaceContaining(const QARBox<double>& box) override;
};

#endif
