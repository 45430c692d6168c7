// Boxes of the model in grid-line indices.
#include "grid/PRJGrid.h"

#include "grid/PRJGridList.h"

#include <algorithm>

QARIntBox& PRJGrid::indexBox(QARIntBox& out, const QARDoubleBox& box, int mode)
{
    // An axis without a list keeps -1 at both ends, the same pair cellRange gives for a stretch
    // that covers no cell.
    int bounds[6] = {-1, -1, -1, -1, -1, -1};
    const int thin = box.collapsed ? static_cast<int>(box.collapseDirection) : 0;
    for (int axis = 1; axis <= 3; ++axis) {
        const PRJGridList* list = axisList(axis);
        if (!list)
            continue;
        const float lo = static_cast<float>(box.getMinAlong(axis));
        const float hi = static_cast<float>(box.getMaxAlong(axis));
        int first = 0;
        int last = 0;
        if (axis == thin) {
            first = last = list->nearestIndex(lo);
            // Mode 0 turns the grid-line index into a cell number from 1 up: with 5 lines (4
            // cells) an index of 0 or -1 becomes 1 and 4 stays 4. In other modes the line index
            // stands as found, -1 included.
            if (mode == 0) {
                const int cells = static_cast<int>(list->numEntries()) - 1;
                first = last = std::min(std::max(first, 1), std::max(cells, 1));
            }
        } else {
            std::pair<int, int> range = list->cellRange(lo, hi);
            first = range.first;
            last = range.second;
        }
        bounds[2 * (axis - 1)] = first;
        bounds[2 * (axis - 1) + 1] = last;
    }
    out = QARIntBox(bounds[0], bounds[1], bounds[2], bounds[3], bounds[4], bounds[5], 0,
                    thin ? thin : static_cast<int>(box.collapseDirection));
    out.collapsed = box.collapsed;
    out.valid = box.valid;
    return out;
}
