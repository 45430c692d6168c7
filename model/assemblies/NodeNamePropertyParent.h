#ifndef QARCORE_MODEL_ASSEMBLIES_NODENAMEPROPERTYPARENT_H
#define QARCORE_MODEL_ASSEMBLIES_NODENAMEPROPERTYPARENT_H

#include "properties/NodeNameProperty.h"
#include "properties/NodeNamePropertyParentInterface.h"

#include <string>
#include <vector>

class AttributeNotifierInterface;
class PRJNetworkAssembly;
class PRJTransfObj;

namespace qardata {

// The parent of the node cells of one row of a network assembly's tables.
// It offers only the nodes that make sense for the row: never a link that
// exists already, a link from a node to itself, a node that is linked to
// every other node, or a second capacitance for a node that has one. The
// assembly is looked up again on every request through its identifier.
class NodeNamePropertyParent : public NodeNamePropertyParentInterface {
public:
    enum Kind : unsigned { ResistanceRow = 0, CapacitanceRow = 1 };

    // Becomes the node context of both cells (second may be null).
    NodeNamePropertyParent(AttributeNotifierInterface* resolver, unsigned kind, PRJTransfObj* assembly,
                           NodeNameProperty* first, NodeNameProperty* second);
    ~NodeNamePropertyParent() override;

    // A parent of the same kind over the same cells. The cells keep their
    // own parent: the copy is the caller's and may go before them.
    Property* clone() const override;
    // Never shown: merging hides it.
    bool merge(Property& other) override;
    void getNodeChoices(std::vector<std::string>& names, std::vector<PRJTransfObj*>& nodes,
                        NodeNamePropertyInterface& asking) override;

    unsigned getKind() const { return kind; }
    NodeNameProperty* getFirst() const { return first; }
    NodeNameProperty* getSecond() const { return second; }
    // The owning assembly, when its identifier still names one.
    PRJNetworkAssembly* getAssembly() const;

    // The nodes an open end of a resistance row may name, in ascending
    // serial order, given the node the row's other end names (or none).
    static void collectLinkCandidates(const PRJNetworkAssembly& assembly, const PRJTransfObj* other,
                                      std::vector<PRJTransfObj*>& nodes);

private:
    NodeNamePropertyParent(const NodeNamePropertyParent& other) = default;

    unsigned kind;
    QarNodeId owner;
    NodeNameProperty* first;
    NodeNameProperty* second;
};

} // namespace qardata

#endif
