// A grid tree in the solution directory: one solution part per grid with
// its grid file, the solution's own grid file with the system grid, and the
// connectivity file that ties the grids together.
#include "grid/PRJGrid.h"

int PRJGrid::countGridsInTree() const {
    int count = 1;
    for (const PRJGrid* child : children_)
        if (child) count += child->countGridsInTree();
    return count;
}
