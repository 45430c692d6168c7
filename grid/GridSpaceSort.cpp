#include "grid/GridSpaceSort.h"

bool GridSpaceSort::operator()(GridSpaceOverlappable*, GridSpaceOverlappable*) const { return false; }
