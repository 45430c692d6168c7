/*
 * Names a model object by number and turns that number back into an object through the resolver on
 * each use, so no object pointer serves as the lasting reference. getChoices rebuilds the
 * candidate list from the parent and finds the row of the named object; setValue then takes a row
 * of that same list. An index is therefore meaningful only until the next getChoices.
 */
#include "properties/NodeNameProperty.h"

#include "properties/AttributeNotifierInterface.h"
#include "properties/NodeNamePropertyParentInterface.h"

#include <utility>

namespace qardata {

QarNodeId::QarNodeId() = default;

QarNodeId::QarNodeId(AttributeNotifierInterface* resolver_, PRJTransfObj* node) {
    setNode(node, resolver_);
}

QarNodeId::~QarNodeId() = default;

PRJTransfObj* QarNodeId::getNode() const {
    if (id == 0 || resolver == nullptr)
        return nullptr;
    return resolver->findNode(type, id);
}

// The resolver is stored first, so that the one-argument setNode runs with the new one in place.
void QarNodeId::setNode(PRJTransfObj* node, AttributeNotifierInterface* newResolver) {
    resolver = newResolver;
    setNode(node);
}

// One lookup, not a chain: with the map 5 to 7 and 7 to 9, number 5 becomes 7. A number the map
// lacks stays as it is.
void QarNodeId::renumber(const std::map<unsigned, unsigned>& newNumbers) {
    if (id == 0)
        return;
    auto found = newNumbers.find(id);
    if (found != newNumbers.end())
        id = found->second;
}

NodeNameProperty::NodeNameProperty() = default;

NodeNameProperty::NodeNameProperty(std::string name_) : NodeNamePropertyInterface(std::move(name_)) {}

NodeNameProperty::~NodeNameProperty() = default;

Property* NodeNameProperty::clone() const { return new NodeNameProperty(*this); }

bool NodeNameProperty::hasValue() const { return nodeId.isSet(); }

// The edit is marked before the checks, so a refused choice counts as an edit too, while value and
// nodeId change only after they pass. A null row means no node and needs neither resolver nor
// parent.
bool NodeNameProperty::setValue(unsigned index) {
    markEdited();
    if (index >= nodes.size())
        return false;
    PRJTransfObj* chosen = nodes[index];
    if (chosen != nullptr) {
        // Without a resolver the object cannot be named by number; and an
        // object deleted since the list was built must not reach the host.
        if (nodeId.getResolver() == nullptr || parent == nullptr)
            return false;
        // The fresh candidates go into local vectors, because index refers to the rows of nodes as
        // last shown.
        std::vector<std::string> names;
        std::vector<PRJTransfObj*> now;
        parent->getNodeChoices(names, now, *this);
        if (!detail::stillOffered(now, chosen))
            return false;
    }
    value = index;
    nodeId.setNode(chosen);
    return true;
}

// Names are appended, so the caller passes an empty vector to keep them in step with nodes. With
// rows null, A, B and B named, the index is 2. The result tells whether a number is stored, not
// whether a row was found: an object missing from the list gives NoIndex and true.
bool NodeNameProperty::getChoices(unsigned& selectedIndex, std::vector<std::string>& names) {
    nodes.clear();
    if (parent != nullptr)
        parent->getNodeChoices(names, nodes, *this);
    value = NoIndex;
    if (PRJTransfObj* current = nodeId.getNode()) {
        for (std::size_t i = 0; i < nodes.size(); ++i)
            if (nodes[i] == current) {
                value = static_cast<unsigned>(i);
                break;
            }
    } else if (!nodes.empty() && nodes.front() == nullptr) {
        value = 0;
    }
    selectedIndex = value;
    return hasValue();
}

PRJTransfObj* NodeNameProperty::getCurrentNode() const { return nodeId.getNode(); }

// Only the first fill counts: once the state is set or differing, later calls change nothing.
void NodeNameProperty::initialiseNode(PRJTransfObj* node, AttributeNotifierInterface* resolver) {
    if (state == StateSet || state == StateDiffer)
        return;
    nodeId.setNode(node, resolver);
    value = NoIndex;
    state = StateSet;
}

void NodeNameProperty::setNode(PRJTransfObj* node, AttributeNotifierInterface* resolver) {
    nodeId.setNode(node, resolver);
    // The old index belonged to the previous object; the next getChoices works out the new one.
    value = NoIndex;
    setModified();
}

// On false, node is left untouched. True with a null node is possible, as when the user chose the
// row for no node.
bool NodeNameProperty::getModifiedNode(PRJTransfObj*& node) const {
    if (!valid || (state != StateDifferEdited && state != StateEdited))
        return false;
    node = getCurrentNode();
    return true;
}

} // namespace qardata
