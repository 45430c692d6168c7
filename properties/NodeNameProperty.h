#ifndef QARCORE_PROPERTIES_NODENAMEPROPERTY_H
#define QARCORE_PROPERTIES_NODENAMEPROPERTY_H

#include "properties/NodeNamePropertyInterface.h"

#include <map>
#include <string>
#include <vector>

namespace qardata {

class NodeNamePropertyParentInterface;

// Refers to a placeable object by the number the host's resolver gave it
// and the object's type code; the object is looked up again on every use.
class QarNodeId {
public:
    QarNodeId();
    QarNodeId(AttributeNotifierInterface* resolver, PRJTransfObj* node);
    QarNodeId(const QarNodeId&) = default;
    QarNodeId& operator=(const QarNodeId&) = default;
    virtual ~QarNodeId();

    // Null for number 0 or without a resolver, which is then not asked.
    PRJTransfObj* getNode() const;
    void setNode(PRJTransfObj* node, AttributeNotifierInterface* resolver);
    void setNode(PRJTransfObj* node);
    bool isSet() const { return id != 0; }
    // Equal numbers mean one object; types and resolvers are not compared.
    bool equals(const QarNodeId& other) const { return id == other.id; }
    unsigned getType() const { return type; }
    unsigned getId() const { return id; }
    AttributeNotifierInterface* getResolver() const { return resolver; }
    // Replaces a non-zero number that the map holds by its new number.
    void renumber(const std::map<unsigned, unsigned>& newNumbers);

private:
    unsigned id = 0;
    unsigned type = 0;
    AttributeNotifierInterface* resolver = nullptr;
};

// Names one placeable object of the model (a monitor point, a network
// node). The candidates come from the parent and are rebuilt on every
// request; the property keeps only the number of the object it names.
class NodeNameProperty : public NodeNamePropertyInterface {
public:
    NodeNameProperty();
    explicit NodeNameProperty(std::string name);
    NodeNameProperty(const NodeNameProperty&) = default;
    ~NodeNameProperty() override;

    Property* clone() const override;
    // Whether an object is named, whatever the state.
    bool hasValue() const override;
    // The user's choice from the latest list; always an edit. Refused for an
    // index past that list, an object no longer offered, or a property that
    // was never given a resolver.
    bool setValue(unsigned index) override;
    // Without a parent the list is empty and nothing is selected.
    bool getChoices(unsigned& selectedIndex, std::vector<std::string>& names) override;
    PRJTransfObj* getCurrentNode() const override;

    void setNodeContext(NodeNamePropertyParentInterface* newParent) { parent = newParent; }
    NodeNamePropertyParentInterface* getNodeContext() const { return parent; }
    void initialiseNode(PRJTransfObj* node, AttributeNotifierInterface* resolver);
    void setNode(PRJTransfObj* node, AttributeNotifierInterface* resolver);
    bool getModifiedNode(PRJTransfObj*& node) const;
    const QarNodeId& getNodeId() const { return nodeId; }

private:
    QarNodeId nodeId;
    NodeNamePropertyParentInterface* parent = nullptr;
    std::vector<PRJTransfObj*> nodes;
};

} // namespace qardata

#endif
