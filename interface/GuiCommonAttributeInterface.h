#ifndef QARCORE_INTERFACE_GUICOMMONATTRIBUTEINTERFACE_H
#define QARCORE_INTERFACE_GUICOMMONATTRIBUTEINTERFACE_H

#include "interface/GuiInterface.h"
#include "interface/GuiInterfaceTypes.h"
#include "core/qarserial.h"

#include <list>
#include <map>
#include <set>

class AttributeNotifierInterface;
class NodeListInterface;
class PRJProperty;
class TransientCallbackInterface;

namespace qardata {
class AttachmentProperty;
}

namespace qarcoreinterface {

class GuiCommonAttributeInterfaceFactory;

// The node of one attribute. Its factory, the one of the attribute's type,
// numbers it and makes its sheets; the node fills them from the attribute
// and applies edited ones back.
class GuiCommonAttributeInterface : public GuiInterface {
public:
    GuiCommonAttributeInterface(GuiCommonAttributeInterfaceFactory& factory, PRJProperty* attribute);
    GuiCommonAttributeInterface(const GuiCommonAttributeInterface& other);
    ~GuiCommonAttributeInterface() override;

    unsigned getGuiNodeType() const override;
    // The attribute's name; "" without attribute.
    std::string getName() const override;
    bool canBeDeleted() const override;
    // A new sheet of the factory's type with the request flag, filled from
    // the attribute; without attribute it stays unfilled.
    qardata::DataSet* getData(bool requestFlag) const override;
    void getData(qardata::DataSet* dataSet) const override;
    void setData(qardata::DataSet* newData, qardata::DataSet* oldData, qardata::DataChangeRecord* change) override;
    PRJEntity* getPRJEntity() const override;
    // A new attachment property, owned by the caller, that names this
    // node's attribute: the value that stands for the attribute where an
    // object attaches it. Null without attribute.
    virtual qardata::AttachmentProperty* getAttachmentProperty() const;
    virtual GuiAttributeInterfaceType getGuiAttributeInterfaceType() const;

    PRJProperty* getProperty() const { return attribute; }
    // Replaces the attribute without touching the factory's look-up; take
    // the node out of the look-up first while it stays registered.
    void setProperty(PRJProperty* newAttribute) { attribute = newAttribute; }
    GuiCommonAttributeInterfaceFactory& getGuiCommonAttributeInterfaceFactory() const;
    bool isReadOnly() const;
    void setHiddenByFilter(bool hidden) { hiddenByFilter = hidden; }
    bool getHiddenByFilter() const { return hiddenByFilter; }

private:
    PRJProperty* attribute;
    bool hiddenByFilter = false;
};

// The factory of the nodes of one attribute type. It registers them, finds
// the node of an attribute, and makes the empty sheet of its type; the
// host derives it and supplies the callback objects the sheets need.
class GuiCommonAttributeInterfaceFactory : public qarguinodes::GuiNodeFactory {
public:
    explicit GuiCommonAttributeInterfaceFactory(GuiAttributeInterfaceType type);
    GuiCommonAttributeInterfaceFactory(const GuiCommonAttributeInterfaceFactory& other);
    GuiCommonAttributeInterfaceFactory& operator=(const GuiCommonAttributeInterfaceFactory& other);
    ~GuiCommonAttributeInterfaceFactory() override;

    void deleteGuiNode(qarguinodes::GuiNode* node) override;
    void clear() override;
    // A new sheet of the factory's type, owned by the caller; a type
    // outside the twelve gives the plain "Attribute" sheet.
    qardata::DataSet* getDataSet() const override;
    virtual AttributeNotifierInterface* getAttributeNotifierInterface() const = 0;
    // Appends every registered node, in the order they were numbered; the
    // list is not emptied first.
    virtual void getAttributes(std::list<GuiInterface*>& nodes);
    virtual TransientCallbackInterface* getTransientCallback() const = 0;
    virtual NodeListInterface* getMonitorPointResolver() const = 0;

    GuiAttributeInterfaceType getGuiAttributeInterfaceType() const { return type; }
    PropertyType getOldType() const { return newAttributeTypeToOld(type); }
    // The id of the type's attachment property on object sheets; 0 for a
    // type outside the twelve.
    unsigned getVariableId() const;

    // Takes the node's attribute out of the look-up; the node stays
    // registered.
    void removeFromLookup(GuiCommonAttributeInterface* node);
    GuiCommonAttributeInterface* findGuiCommonAttributeInterface(const PRJProperty* attribute) const;
    // The node of the first attribute, in ascending attribute address, that
    // has the serial (exchange order); null when none has.
    GuiCommonAttributeInterface* findGuiCommonAttributeInterface(const qarserial& serial) const;

protected:
    // Registers an attribute node and enters its attribute in the look-up.
    // A node that is not an attribute node is refused. An attribute that
    // already has a node keeps it in the look-up.
    void addGuiNode(qarguinodes::GuiNode* node) override;

private:
    void eraseLookup(GuiCommonAttributeInterface* node);
    GuiCommonAttributeInterface* scanBySerial(const qarserial& serial) const;

    GuiAttributeInterfaceType type;
    std::map<const PRJProperty*, GuiCommonAttributeInterface*> nodeOfAttribute;
    // The looked-up attributes by the serial they had when entered, so that
    // a look-up by serial does not walk every attribute.
    std::map<qarserial, std::set<const PRJProperty*>> attributesBySerial;
    std::map<const PRJProperty*, qarserial> enteredSerial;
};

class GuiCommonAttributeManagerInterface;

// The node of one attribute type in the host's tree; it asks the manager
// which attributes of its type exist.
class GuiCommonAttributeTypeInterface {
public:
    GuiCommonAttributeTypeInterface(GuiAttributeInterfaceType type, GuiCommonAttributeManagerInterface* manager);
    GuiCommonAttributeTypeInterface(const GuiCommonAttributeTypeInterface&) = default;
    GuiCommonAttributeTypeInterface& operator=(const GuiCommonAttributeTypeInterface&) = default;
    virtual ~GuiCommonAttributeTypeInterface();

    GuiAttributeInterfaceType getGuiAttributeInterfaceType() const { return type; }
    // False without manager.
    bool hasAttributes() const;
    void getAttributes(std::list<GuiInterface*>& nodes);

private:
    GuiAttributeInterfaceType type;
    GuiCommonAttributeManagerInterface* manager;
};

// The host's manager of the attribute tree. The library calls hasAttributes
// and getAttributes; the find engine calls the rest.
class GuiCommonAttributeManagerInterface {
public:
    GuiCommonAttributeManagerInterface() = default;
    GuiCommonAttributeManagerInterface(const GuiCommonAttributeManagerInterface&) = default;
    GuiCommonAttributeManagerInterface& operator=(const GuiCommonAttributeManagerInterface&) = default;
    virtual ~GuiCommonAttributeManagerInterface();

    virtual bool hasAttributes(GuiAttributeInterfaceType type) = 0;
    virtual void getAllAttributes(std::list<GuiInterface*>& nodes) = 0;
    virtual void getAttributes(GuiAttributeInterfaceType type, std::list<GuiInterface*>& nodes) = 0;
    virtual void selectNodes(const std::list<GuiInterface*>& nodes, bool select) = 0;
    virtual void filterApplied() = 0;
    virtual void filterRemoved() = 0;
    // Sets the flag of an attribute node; any other node is left alone.
    virtual void setHiddenByFilter(GuiInterface* node, bool hidden);
    virtual void prepareResults() = 0;
};

} // namespace qarcoreinterface

#endif
