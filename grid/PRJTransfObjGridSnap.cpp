#include "model/objects/PRJTransfObj.h"

#include "core/NearlyEqual.h"
#include "core/QARBox.h"
#include "grid/PRJBasePoint.h"

#include <cmath>

// An object's cached single box moved onto a grid point: the point belongs
// to the grid, so the move is made here.

void PRJTransfObj::snapToGridLine(const PRJBasePoint& point, int axis, bool useSide, int highSide, bool)
{
    if (axis < 1 || axis > 3)
        return;
    const float p = point.position();
    QARDoubleBox box = getAngledGlobalBox();
    int i = axis - 1;
    float& lo = singleBox[2 * i];
    float& hi = singleBox[2 * i + 1];
    bool flat = (box.collapsed && static_cast<int>(box.collapseDirection) == axis)
        || nearlyEqual(box.getMinAlong(axis), box.getMaxAlong(axis));
    if (flat) {
        lo = p;
        hi = p;
    } else if (useSide) {
        (highSide == 0 ? lo : hi) = p;
    } else if (std::fabs(p - hi) > std::fabs(p - lo)) {
        lo = p;
    } else {
        hi = p;
    }
}
