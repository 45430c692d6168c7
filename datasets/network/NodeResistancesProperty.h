#ifndef QARCORE_DATASETS_NETWORK_NODERESISTANCESPROPERTY_H
#define QARCORE_DATASETS_NETWORK_NODERESISTANCESPROPERTY_H

#include "properties/NodeNameProperty.h"
#include "properties/Property.h"

#include <map>
#include <memory>
#include <vector>

class AttributeNotifierInterface;
class PRJTransfObj;

namespace qardata {

// One resistance of a network node's sheet: the node at the other end,
// looked up again on every use, and the resistance to it in K/W.
class NodeResistance {
public:
    NodeResistance(AttributeNotifierInterface* resolver, PRJTransfObj* node, double resistance);
    virtual ~NodeResistance();

    // Null once the node no longer resolves.
    PRJTransfObj* getNode() const { return node.getNode(); }
    double getValue() const { return resistance; }
    void setValue(double value) { resistance = value; }
    // Follows the host's renumbering of its nodes.
    void remapNodeId(const std::map<unsigned, unsigned>& newNumbers) { node.renumber(newNumbers); }

private:
    QarNodeId node;
    double resistance;
};

// The resistances between one network node and the other nodes of its
// assembly, as the node's sheet lists them: a view of the assembly's links
// from the node's side. The node fills it and reads it back only after the
// host edited it.
class NodeResistancesProperty : public Property {
public:
    explicit NodeResistancesProperty(unsigned id);
    // The property part only: a copy starts without entries.
    NodeResistancesProperty(const NodeResistancesProperty& other);
    NodeResistancesProperty& operator=(const NodeResistancesProperty&) = delete;
    ~NodeResistancesProperty() override;

    Property* clone() const override;
    // A sheet shown for several nodes at once does not show the list.
    bool merge(Property& other) override;

    void addResistance(AttributeNotifierInterface* resolver, PRJTransfObj* node, double resistance);
    void clear();
    // The entries, only while the list is edited (state 4).
    bool getResistances(const std::vector<std::unique_ptr<NodeResistance>>*& out) const;
    // The entries whatever the state, for the host to show and edit.
    std::vector<std::unique_ptr<NodeResistance>>& entries() { return resistances; }

private:
    std::vector<std::unique_ptr<NodeResistance>> resistances;
};

} // namespace qardata

#endif
