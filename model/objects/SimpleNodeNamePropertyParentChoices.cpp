#include "properties/NodeNamePropertyParentInterface.h"

#include "model/objects/PRJTransfObj.h"
#include "properties/NodeNamePropertyInterface.h"

// The simple node parent's candidates are picked by the objects' use counts
// and shown by their names, which only the objects know, so these members
// sit beside the object class.

namespace qardata {

void SimpleNodeNamePropertyParent::collectAvailableNodes(std::vector<PRJTransfObj*>& nodes) const {
    for (PRJTransfObj* node : listed())
        if (node->getUseCount() == 0)
            nodes.push_back(node);
}

void SimpleNodeNamePropertyParent::getNodeChoices(std::vector<std::string>& names,
                                                  std::vector<PRJTransfObj*>& nodes,
                                                  NodeNamePropertyInterface& property) {
    const std::size_t first = nodes.size();
    if (exclusive) {
        if (PRJTransfObj* current = property.getCurrentNode()) {
            nodes.push_back(current);
        } else {
            collectAvailableNodes(nodes);
        }
    } else {
        names.push_back("noAssociation");
        nodes.push_back(nullptr);
        collectAllNodes(nodes);
    }
    for (std::size_t i = first; i < nodes.size(); ++i) {
        if (nodes[i] == nullptr)
            continue;
        const char* name = nodes[i]->getName();
        names.push_back(name != nullptr ? name : "");
    }
}

} // namespace qardata
