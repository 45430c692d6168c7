#include "model/assemblies/PRJZRNet.h"

#include "grid/PRJBasePoint.h"
#include "grid/PRJKeyPointList.h"

// What a power-map net keeps of and answers about its grid: the key-point
// list it owns and the grid points it created. Both are grid values, so
// they are handled here.

void PRJZRNet::KeyPointListDeleter::operator()(PRJKeyPointList* list) const { delete list; }

bool PRJZRNet::ownsGridPoint(const PRJBasePoint* point)
{
    if (!point)
        return false;
    // Points carry their creators' serials in stored order; the search by
    // serial takes the exchange order.
    const qarserial& creator = point->serial();
    if (creator == serial() || findChildBySerial(creator.reversed()) != nullptr)
        return true;
    return point->hasSharedSerial(serial()) || childOwnsGridPoint(point);
}

bool PRJZRNet::childOwnsGridPoint(const PRJBasePoint* point) const
{
    if (!point || !point->hasSharedSerials())
        return false;
    for (auto it = beginChildren(); it != endChildren(); ++it)
        if (point->hasSharedSerial((*it)->serial()))
            return true;
    return false;
}
