/*
 * Supplies candidate objects for properties that choose a node by name. The provider is asked
 * again on each call and nothing is cached, so a list reflects the model at that moment.
 */
#include "properties/NodeNamePropertyParentInterface.h"

#include "properties/NodeListInterface.h"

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

// The copy shares the provider pointer, so the provider must outlive the clones too.
Property* SimpleNodeNamePropertyParent::clone() const {
    return new SimpleNodeNamePropertyParent(*this);
}

bool SimpleNodeNamePropertyParent::merge(Property&) {
    setValid(false);
    return false;
}

// Returns an empty list without a provider. Removing nulls keeps the provider's order for the
// rest.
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

// Appends after whatever nodes already holds, so a caller can put entries of its own first.
void SimpleNodeNamePropertyParent::collectAllNodes(std::vector<PRJTransfObj*>& nodes) const {
    const std::vector<PRJTransfObj*> all = listed();
    nodes.insert(nodes.end(), all.begin(), all.end());
}

} // namespace qardata
