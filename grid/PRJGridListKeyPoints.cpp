// Key points that objects ask for, and the index look-up of positions.
#include "grid/PRJGridList.h"

#include "model/geometry/NearlyEqual.h"
#include "model/objects/PRJTransfObj.h"

#include <cmath>

namespace {

constexpr int keyPoint = 1;

// The entry nearest to q by the scan of the insertion rule: the first entry
// above q, unless the one before it is no further away.
std::uint32_t nearestByScan(const PRJGridList& list, float q)
{
    const std::uint32_t n = list.numEntries();
    for (std::uint32_t i = 0; i < n; ++i) {
        const float d = q - list.positionAt(i);
        if (d < 0) {
            if (i > 0 && !(q - list.positionAt(i - 1) > -d))
                return i - 1;
            return i;
        }
    }
    return n - 1;
}

} // namespace

void PRJGridList::insertKeyPoint(PRJTransfObj* owner, float pos)
{
    currentSpacing_ = defaultSpacing_;
    PRJBasePoint point = owner ? PRJBasePoint(keyPoint, pos, owner->serial(), owner->getName())
                               : PRJBasePoint(keyPoint, pos, qarserial(0, 0, 0, 0), "unset");
    // Only points the list can hold are reported: outside it nothing serves.
    if (numEntries() < 2 || !(pos >= start_ && pos <= end_)) {
        insertBasePoint(point);
        return;
    }
    if (insertBasePoint(point)) {
        if (owner)
            owner->snapToGridLine(pos, static_cast<int>(axis_), false, 0, true);
        return;
    }
    if (!owner)
        return;
    const float q = std::min(clampHigh_, std::max(clampLow_, pos));
    const std::uint32_t nearest = nearestByScan(*this, q);
    const float at = positionAt(nearest);
    if (!nearlyEqual(static_cast<double>(at), static_cast<double>(q)))
        owner->markNonKeypointedFace(static_cast<int>(axis_), false, false, std::fabs(q - at));
    owner->snapToGridLine(at, static_cast<int>(axis_), false, 0, true);
}

int PRJGridList::upperIndex(float pos) const
{
    const std::uint32_t n = numEntries();
    if (n < 2)
        return -1;
    if (pos >= end_)
        return static_cast<int>(n - 1);
    for (std::uint32_t i = 1; i < n; ++i)
        if (positionAt(i) > pos)
            return static_cast<int>(i);
    return -1;
}
