#include "datasets/transient/TransientActivationProperties.h"

#include "model/objects/PRJTransfObj.h"

// The serial of the monitor point the activation sheet's choice names, read
// from the object: defined with the objects, whose class it calls.

namespace qardata {

bool TransientActivationProperties::getModifiedMonitorPoint(qarserial& serial) const
{
    PRJTransfObj* node = nullptr;
    if (!associateMonitorPoint.getModifiedNode(node))
        return false;
    serial = qarserial{0, 0, 0, 0};
    if (node)
        node->getSerial(serial);
    return true;
}

} // namespace qardata
