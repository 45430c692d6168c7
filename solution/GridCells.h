#ifndef QARCORE_SOLUTION_GRIDCELLS_H
#define QARCORE_SOLUTION_GRIDCELLS_H

#include <vector>

class PRJGrid;
class PSDField;

// Cell look-ups of the solution's result transfers between grids.
namespace gridcells {

// For the 1-based cells 1..count of the target grid along the axis (1 x,
// 2 y, 3 z), the 1-based cell of the source grid holding each cell centre
// (a centre below the source's second line falls into cell 1, one at or
// beyond its last line into the last cell); -1 where the source axis has
// fewer than two lines. Element 0 is unused.
std::vector<int> locateCentres(PRJGrid& target, int count, PRJGrid& source, int axis);
// The smallest and largest value of a field (0, 0 for an empty one).
void valueRange(const PSDField& field, double& smallest, double& largest);

}  // namespace gridcells

#endif
