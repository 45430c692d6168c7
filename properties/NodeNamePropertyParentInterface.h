#ifndef QARCORE_PROPERTIES_NODENAMEPROPERTYPARENTINTERFACE_H
#define QARCORE_PROPERTIES_NODENAMEPROPERTYPARENTINTERFACE_H

#include "properties/Property.h"

#include <string>
#include <vector>

class NodeListInterface;
class PRJTransfObj;

namespace qardata {

class NodeNamePropertyInterface;

// What a node-name property asks for its candidates: a property that is
// never shown and fills the candidate nodes with their names.
class NodeNamePropertyParentInterface : public Property {
public:
    NodeNamePropertyParentInterface();
    NodeNamePropertyParentInterface(const NodeNamePropertyParentInterface&) = default;
    ~NodeNamePropertyParentInterface() override;

    Property* clone() const override = 0;
    bool merge(Property& other) override = 0;
    // Appends the candidates to nodes and the text shown for each to names
    // (names[i] for nodes[i]); a null node stands for no node.
    virtual void getNodeChoices(std::vector<std::string>& names, std::vector<PRJTransfObj*>& nodes,
                                NodeNamePropertyInterface& property) = 0;
};

// The candidates are the objects of one object type that a node provider
// lists. Open mode offers "noAssociation" and every object; exclusive mode
// offers a property the object it names, or else only the objects nothing
// uses yet, so that one object is chosen by one row only.
class SimpleNodeNamePropertyParent : public NodeNamePropertyParentInterface {
public:
    SimpleNodeNamePropertyParent(unsigned nodeKind, NodeListInterface* nodeProvider);
    SimpleNodeNamePropertyParent(const SimpleNodeNamePropertyParent&) = default;
    ~SimpleNodeNamePropertyParent() override;

    Property* clone() const override;
    // The parent is never shown: merging hides it.
    bool merge(Property& other) override;
    void getNodeChoices(std::vector<std::string>& names, std::vector<PRJTransfObj*>& nodes,
                        NodeNamePropertyInterface& property) override;

    void setExclusive(bool flag) { exclusive = flag; }
    bool isExclusive() const { return exclusive; }
    NodeListInterface* getNodeList() const { return nodeProvider; }
    unsigned getNodeKind() const { return nodeKind; }
    // Append the provider's objects of the node kind, in its order: those
    // that nothing uses yet, or all of them. Nothing without a provider.
    void collectAvailableNodes(std::vector<PRJTransfObj*>& nodes) const;
    void collectAllNodes(std::vector<PRJTransfObj*>& nodes) const;

private:
    // What the provider lists now, without null entries.
    std::vector<PRJTransfObj*> listed() const;

    unsigned nodeKind;
    NodeListInterface* nodeProvider;
    bool exclusive = true;
};

} // namespace qardata

#endif
