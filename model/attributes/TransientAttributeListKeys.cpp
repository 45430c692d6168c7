#include "datasets/transient/TransientAttributeList.h"

#include "core/ReferenceIdentity.h"
#include "model/attributes/PRJTransientP.h"

#include <list>

// What the transient sheet's index reads from the transient attributes, the
// key of each and their key times: defined with the attributes, whose class
// it calls.

namespace qardata {

qarserial TransientAttributeList::keyOf(const PRJTransientP& attribute)
{
    ReferenceIdentity identity{};
    attribute.getIdentity(identity);
    return identity.serial.reversed();
}

void TransientAttributeList::collectKeyTimes(std::vector<double>& out, double start, double end) const
{
    for (const auto& entry : attributes) {
        std::list<double> times;
        entry.second->getWindowBreakTimes(times, start, end);
        out.insert(out.end(), times.begin(), times.end());
    }
}

} // namespace qardata
