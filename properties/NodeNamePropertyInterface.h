#ifndef QARCORE_PROPERTIES_NODENAMEPROPERTYINTERFACE_H
#define QARCORE_PROPERTIES_NODENAMEPROPERTYINTERFACE_H

#include "properties/AbstractNameChoiceProperty.h"

#include <string>

class PRJTransfObj;

namespace qardata {

// A choice of a node by name: a placeable object of the model, or a node of
// a compact network that its part lists as text. Over a multiple selection
// the chosen names are compared, not the stored references: objects that
// name different nodes hide the property (not valid) rather than showing a
// differing value.
class NodeNamePropertyInterface : public AbstractNameChoiceProperty {
public:
    NodeNamePropertyInterface();
    explicit NodeNamePropertyInterface(std::string name);
    NodeNamePropertyInterface(const NodeNamePropertyInterface&) = default;
    ~NodeNamePropertyInterface() override;

    Property* clone() const override = 0;
    // Throws std::bad_cast when other is not a node-name property.
    bool merge(Property& other) override;

    // Whether the chosen node is a model object that getCurrentNode returns.
    virtual bool refersToModelNode() const;
    virtual PRJTransfObj* getCurrentNode() const = 0;
};

} // namespace qardata

#endif
