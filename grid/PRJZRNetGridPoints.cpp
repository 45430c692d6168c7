#include "model/assemblies/PRJZRNet.h"

#include "grid/PRJBasePoint.h"
#include "grid/PRJKeyPointList.h"

#include <algorithm>

// What a power-map net keeps of and answers about its grid: the key-point
// list it owns and the grid points it created. Both are grid values, so
// they are handled here.

void PRJZRNet::KeyPointListDeleter::operator()(PRJKeyPointList* list) const { delete list; }

bool PRJZRNet::ownsGridPoint(const PRJBasePoint* point, const std::vector<qarserial>* furtherCreators)
{
    if (!point)
        return false;
    const qarserial& creator = point->serial();
    const bool own = hasSerial(creator) || findChildBySerial(creator) != nullptr;
    if (!furtherCreators)
        return own;
    qarserial mine;
    getSerial(mine);
    return own || std::find(furtherCreators->begin(), furtherCreators->end(), mine) != furtherCreators->end() ||
           childOwnsGridPoint(*furtherCreators);
}
