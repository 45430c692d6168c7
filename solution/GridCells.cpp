/*
 * Finds which source cells hold a target grid's cell centres along one axis, and the extremes of a
 * field.
 */
#include "solution/GridCells.h"

#include "grid/PRJGrid.h"
#include "grid/PRJGridList.h"
#include "solution/PSDArray.h"

#include <algorithm>

namespace gridcells {

std::vector<int> locateCentres(PRJGrid& target, int count, PRJGrid& source, int axis) {
    // A missing axis list returns this -1 filling unchanged. A count of 3 gives four elements, a
    // negative count just element 0.
    std::vector<int> cells(static_cast<std::size_t>(std::max(count, 0)) + 1, -1);
    const PRJGridList* lines = source.axisList(axis);
    if (!lines) return cells;
    for (int i = 1; i <= count; ++i) {
        const float centre = axis == 1 ? target.cellCentreX(i) : axis == 2 ? target.cellCentreY(i) : target.cellCentreZ(i);
        cells[static_cast<std::size_t>(i)] = lines->upperIndex(centre);
    }
    return cells;
}

void valueRange(const PSDField& field, double& smallest, double& largest) {
    // Set before the early return, so null data also gives 0, 0.
    smallest = largest = 0;
    const float* v = field.data();
    const std::uint32_t n = field.size();
    if (!v || n == 0) return;
    const auto mm = std::minmax_element(v, v + n);
    smallest = *mm.first;
    largest = *mm.second;
}

}  // namespace gridcells
