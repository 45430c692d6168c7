#include "properties/NodeNameProperty.h"

#include "model/objects/PRJTransfObj.h"
#include "properties/AttributeNotifierInterface.h"

// A node number is kept with the object's type code, which only the object
// knows, so this member sits beside the object class.

namespace qardata {

void QarNodeId::setNode(PRJTransfObj* node) {
    if (node == nullptr || resolver == nullptr) {
        id = 0;
        type = 0;
        return;
    }
    type = static_cast<unsigned>(node->getObjectType());
    id = resolver->getNodeId(node);
}

} // namespace qardata
