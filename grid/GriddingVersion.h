#ifndef QARCORE_GRID_GRIDDINGVERSION_H
#define QARCORE_GRID_GRIDDINGVERSION_H

class GridSpace;
class PRJKeyPointList;
class PRJTransfObj;
template <class T>
class QARBox;

// The gridding version: 11 lets localized grids overlap, 10 keeps them
// nested or apart. V10_GRIDDING forces 10 whenever 11 is asked for (and at
// load); V11_GRIDDING forces 11 whatever is asked. Warnings of forced
// versions go out as group 1000, level 2, number 999.
void setGriddingVersion(bool requestV11);
bool isV11Gridding();
bool isV10GriddingForced();
bool isV11GriddingForced();

// New grid spaces for the caller: overlappable ones under version 11,
// plain ones under version 10.
GridSpace* createGridSpace(const QARBox<double>& box, PRJTransfObj* creatingObject, int state);
GridSpace* createGridSpace(PRJKeyPointList& keyPoints);
GridSpace* createGridSpace();

#endif
