#ifndef QARCORE_GRID_GRIDCALCULATION_H
#define QARCORE_GRID_GRIDCALCULATION_H

class PRJGrid;
class PRJGridList;
class Project;

// The grid tree of a project: the system grid over the solution domain
// with its patches, constraints, de-activated key points and smoothing,
// and a child grid for every localized grid the model keeps. The version
// choice, when given, overrides the project's own request for overlapping
// (version 11) gridding. A new tree for the caller; null when the project
// has no geometric model, domain object or root assembly.
PRJGrid* calculateGrid(Project* project, const bool* v11Gridding = nullptr);

// The time grid of a transient model: the total time span with the
// period's ends, the instants at which the objects' transient attributes
// change and the project's time patches. A new list for the caller; null
// for a steady model, and for a time span that is not a finite interval
// running forwards.
PRJGridList* calculateTransientTimeGrid(Project* project);
// Refines the list by every time patch of the project; nothing for a null
// list.
void applyTimePatches(Project* project, PRJGridList* timeGrid);

#endif
