#include "smartparts/GONetwork.h"

#include "grid/PRJBasePoint.h"
#include "model/entity/ProductFeature.h"

// The grid lines and constraints a compact network hands to the network it
// converts into.

void GONetwork::transferGridSettings(PRJTransfObj& target) const
{
    const int mask = static_cast<int>(getProductFeatureMasks().analysis);
    for (int axis = 1; axis <= 3; ++axis) {
        for (int side = 0; side <= 1; ++side) {
            const PRJBasePoint point(PRJBasePoint::gridPointKind, getSingleBoxBound(axis, side));
            target.snapToGridLine(point, axis, true, side, true);
        }
        target.attachGridConstraint(getGridConstraint(axis, mask), axis);
    }
    target.setGridSpaceSingleBoxFlags(singleBoxFlags);
}
