/*
 * Adds two key points around a slot that is narrow against the size c and lies within one grid
 * cell, and leaves the grid alone in every other case. The checks run from the slot's axis and
 * width to the room in the surrounding cell.
 */
#include "model/objects/PRJHole.h"

#include "grid/PRJGrid.h"
#include "grid/PRJGridList.h"

#include <cmath>

// The grid lines a narrow slot adds to a project grid.

void PRJHole::addNarrowSlotLines(PRJGrid& grid, float c)
{
    int shortAxis = getSlotWidthAxis();
    if (shortAxis == 0 || !std::isfinite(c) || !(c > 0.0f))
        return;
    PRJGridList* list = grid.axisList(shortAxis);
    if (!list)
        return;
    QARDoubleBox box = PRJTransfObj::getGlobalBox();
    float lo = static_cast<float>(box.getMinAlong(shortAxis));
    float hi = static_cast<float>(box.getMaxAlong(shortAxis));
    if (static_cast<double>(hi - lo) > 0.4 * static_cast<double>(c))
        return;
    int i1 = list->upperIndex(lo);
    int i2 = list->upperIndex(hi);
    if (i1 != i2 || i2 <= 0)
        return;
    float a = list->position(static_cast<std::uint32_t>(i2));
    float b = list->position(static_cast<std::uint32_t>(i2 - 1));
    // With c = 1 and a slot from 2.0 to 2.2, the cell must reach down to 1.2 and up to 3.0. The
    // lines then go to about 1.601 and 2.599, enclosing the slot and staying clear of the cell's
    // ends.
    if (!(b <= hi - c && a >= lo + c))
        return;
    float m = (lo + hi) * 0.5f;
    list->insertKeyPoint(this, static_cast<float>(static_cast<double>(m) - 0.499 * static_cast<double>(c)));
    list->insertKeyPoint(this, static_cast<float>(static_cast<double>(m) + 0.499 * static_cast<double>(c)));
}
