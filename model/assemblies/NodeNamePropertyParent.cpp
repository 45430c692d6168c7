/*
 * Works out which nodes a cell of a table row may name. A cell that already names a node offers
 * just that one. An open cell of a resistance row gets the nodes that can still take a link, and
 * one of a capacitance row gets the nodes without a capacitance. For links, the nodes are put in a
 * map by serial and each link is entered at both its ends, so its direction does not matter.
 */
#include "model/assemblies/NodeNamePropertyParent.h"

#include "datasets/network/NetworkLink.h"
#include "model/assemblies/PRJNetworkAssembly.h"
#include "model/assemblies/PRJNetworkNode.h"

#include <map>
#include <set>
#include <utility>

namespace qardata {

namespace {

// Entities give their serial in exchange order, and it is reversed here to serve as a key. The
// serials of link ends must be reversed in the same way, or they would not meet their nodes in the
// map.
qarserial storedSerial(const PRJEntity& entity)
{
    qarserial exchange;
    entity.getSerial(exchange);
    return exchange.reversed();
}

// The linked serials form a set so that two links between the same pair, in whichever direction,
// count as one neighbour.
struct LinkedNode {
    PRJTransfObj* node;
    std::set<qarserial> linked;
};

} // namespace

NodeNamePropertyParent::NodeNamePropertyParent(AttributeNotifierInterface* resolver, unsigned kind_,
                                               PRJTransfObj* assembly, NodeNameProperty* first_,
                                               NodeNameProperty* second_)
    : kind(kind_), owner(resolver, assembly), first(first_), second(second_)
{
    if (first)
        first->setNodeContext(this);
    if (second)
        second->setNodeContext(this);
}

NodeNamePropertyParent::~NodeNamePropertyParent() = default;

Property* NodeNamePropertyParent::clone() const { return new NodeNamePropertyParent(*this); }

bool NodeNamePropertyParent::merge(Property&)
{
    setValid(false);
    return false;
}

PRJNetworkAssembly* NodeNamePropertyParent::getAssembly() const
{
    return dynamic_cast<PRJNetworkAssembly*>(owner.getNode());
}

void NodeNamePropertyParent::getNodeChoices(std::vector<std::string>& names, std::vector<PRJTransfObj*>& nodes,
                                            NodeNamePropertyInterface& asking)
{
    // The lists may hold entries already. Names are added only for the nodes appended from here
    // on, so the lists stay in step if they were of equal length before.
    const std::size_t start = nodes.size();
    if (PRJTransfObj* named = asking.getCurrentNode()) {
        // A row whose node is set cannot be switched to another node.
        nodes.push_back(named);
    } else if (PRJNetworkAssembly* assembly = getAssembly()) {
        if (kind == ResistanceRow) {
            // The opposite end of the row, if it is named, narrows the choice to nodes not yet
            // linked to it.
            NodeNameProperty* otherCell = (&asking == first) ? second : first;
            const PRJTransfObj* other = otherCell ? otherCell->getCurrentNode() : nullptr;
            collectLinkCandidates(*assembly, other, nodes);
        } else {
            std::vector<PRJTransfObj*> children;
            assembly->collectNodes(children);
            for (PRJTransfObj* child : children) {
                auto* node = dynamic_cast<PRJNetworkNode*>(child);
                if (node && !node->hasCapacitance())
                    nodes.push_back(child);
            }
        }
    }
    for (std::size_t i = start; i < nodes.size(); ++i)
        names.emplace_back(nodes[i] ? nodes[i]->getName() : "");
}

void NodeNamePropertyParent::collectLinkCandidates(const PRJNetworkAssembly& assembly, const PRJTransfObj* other,
                                                   std::vector<PRJTransfObj*>& nodes)
{
    std::vector<PRJTransfObj*> children;
    assembly.collectNodes(children);
    // One node alone has nothing to link to, and with no nodes the subtraction below would wrap.
    if (children.size() < 2)
        return;
    // The number of links a node has once it is linked to every other node.
    const std::size_t full = children.size() - 1;
    std::map<qarserial, LinkedNode> table;
    for (PRJTransfObj* child : children)
        table.emplace(storedSerial(*child), LinkedNode{child, {}});
    for (const NetworkLink* link : assembly.getLinks()) {
        const qarserial from = link->fromIdentity().serial.reversed();
        const qarserial to = link->toIdentity().serial.reversed();
        auto f = table.find(from);
        if (f != table.end())
            f->second.linked.insert(to);
        auto t = table.find(to);
        if (t != table.end())
            t->second.linked.insert(from);
    }
    qarserial otherSerial;
    if (other) {
        otherSerial = storedSerial(*other);
        auto found = table.find(otherSerial);
        if (found != table.end() && found->second.linked.size() == full)
            return;
    }
    // Take nodes 1, 2 and 3 with links 1-2 and 1-3, so that full is 2. Node 1 has two neighbours
    // and is left out. With no other end, 2 and 3 are offered; with 2 as the other end, only 3 is.
    for (const auto& entry : table) {
        const LinkedNode& candidate = entry.second;
        if (candidate.linked.size() >= full || candidate.node == other)
            continue;
        if (other && candidate.linked.count(otherSerial) != 0)
            continue;
        nodes.push_back(candidate.node);
    }
}

} // namespace qardata
