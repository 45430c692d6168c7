/*
 * Owns the resistances listed for a node and controls how they are read: entries gives the list
 * out in any state, getResistances only while the state is StateEdited. addResistance appends
 * without checking for duplicates, so a refill needs clear first.
 */
#include "datasets/network/NodeResistancesProperty.h"

namespace qardata {

namespace {
constexpr unsigned kListType = 26;
} // namespace

NodeResistance::NodeResistance(AttributeNotifierInterface* resolver, PRJTransfObj* node_, double resistance_)
    : node(resolver, node_), resistance(resistance_) {}

NodeResistance::~NodeResistance() = default;

NodeResistancesProperty::NodeResistancesProperty(unsigned id_) : Property("UNSEENSTRING", kListType, id_) {}

// The entries are held by unique_ptr and so cannot be copied member by member.
NodeResistancesProperty::NodeResistancesProperty(const NodeResistancesProperty& other) : Property(other) {}

NodeResistancesProperty::~NodeResistancesProperty() = default;

Property* NodeResistancesProperty::clone() const { return new NodeResistancesProperty(*this); }

bool NodeResistancesProperty::merge(Property&)
{
    // Refuses every merge without comparing the two lists.
    setValid(false);
    return false;
}

void NodeResistancesProperty::addResistance(AttributeNotifierInterface* resolver, PRJTransfObj* node,
                                            double resistance)
{
    resistances.push_back(std::make_unique<NodeResistance>(resolver, node, resistance));
}

void NodeResistancesProperty::clear() { resistances.clear(); }

bool NodeResistancesProperty::getResistances(const std::vector<std::unique_ptr<NodeResistance>>*& out) const
{
    if (state != StateEdited)
        return false;
    // On success out points at the live list, whose entries clear() destroys; on failure it is
    // left untouched.
    out = &resistances;
    return true;
}

} // namespace qardata
