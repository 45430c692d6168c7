#include "properties/NodeNamePropertyParentInterface.h"

#include "model/objects/PRJTransfObj.h"
#include "properties/NodeListInterface.h"
#include "properties/NodeNamePropertyInterface.h"

#include <algorithm>

namespace qardata {

namespace {
constexpr unsigned kParentType = 26;
} // namespace

NodeNamePropertyParentInterface::NodeNamePropertyParentInterface()
    : Property("UNSEENSTRING", kParentType, 0) {}

NodeNamePropertyParentInterface::~NodeNamePropertyParentInterface() = default;

SimpleNodeNamePropertyParent::SimpleNodeNamePropertyParent(unsigned nodeKind_,
                                                           NodeListInterface* nodeProvider_)
    : nodeKind(nodeKind_), nodeProvider(nodeProvider_) {}

SimpleNodeNamePropertyParent::~SimpleNodeNamePropertyParent() = default;

Property* SimpleNodeNamePropertyParent::clone() const {
    return new SimpleNodeNamePropertyParent(*this);
}

bool SimpleNodeNamePropertyParent::merge(Property&) {
    setValid(false);
    return false;
}

std::vector<PRJTransfObj*> SimpleNodeNamePropertyParent::listed() const {
    std::vector<PRJTransfObj*> all;
    if (nodeProvider == nullptr)
        return all;
    nodeProvider->getNodesOfType(nodeKind, all);
    // A null entry would stand for "no node" without its name and put every
    // later name against the wrong object.
    all.erase(std::remove(all.begin(), all.end(), nullptr), all.end());
    return all;
}

void SimpleNodeNamePropertyParent::collectAvailableNodes(std::vector<PRJTransfObj*>& nodes) const {
    for (PRJTransfObj* node : listed())
        if (node->getUseCount() == 0)
            nodes.push_back(node);
}

void SimpleNodeNamePropertyParent::collectAllNodes(std::vector<PRJTransfObj*>& nodes) const {
    const std::vector<PRJTransfObj*> all = listed();
    nodes.insert(nodes.end(), all.begin(), all.end());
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
