/*
 * Presents model attributes as nodes for the interface and finds the node that belongs to an
 * attribute or serial. A node passes reads and writes on to its attribute, while its factory knows
 * the attribute type, creates the matching data sets and keeps the look-up. That look-up is three
 * maps that must change together: addGuiNode fills them, eraseLookup and clear empty them. Nodes
 * call back into their factory even while being destroyed, so the factory has to outlive them. The
 * type and manager classes at the end forward requests for one attribute type.
 */
#include "interface/GuiCommonAttributeInterface.h"

#include "datasets/attribute/AmbientDataSet.h"
#include "datasets/attribute/AttributeDataSet.h"
#include "datasets/attribute/FluidDataSet.h"
#include "datasets/attribute/GridConstraintDataSet.h"
#include "datasets/attribute/MaterialDataSet.h"
#include "datasets/attribute/OccupancyDataSet.h"
#include "datasets/attribute/RadiationDataSet.h"
#include "datasets/attribute/ResistanceDataSet.h"
#include "datasets/attribute/SourceDataSet.h"
#include "datasets/attribute/SurfaceDataSet.h"
#include "datasets/attribute/SurfaceExchangeDataSet.h"
#include "datasets/attribute/ThermalDataSet.h"
#include "datasets/transient/TransientAttributeDataSet.h"
#include "model/attributes/PRJProperty.h"
#include "properties/AttachmentProperty.h"

namespace qarcoreinterface {

namespace {

// The attachment-property id of each attribute type on object sheets, by
// interface type.
constexpr unsigned kAttachmentIds[kGuiAttributeInterfaceTypeCount] = {
    1188, 1197, 1181, 1152, 1199, 1172, 1187, 1186, 1153, 1162, 1171, 1198,
};

} // namespace

// The attribute is borrowed and may be null; the destructor does not delete it, and the methods
// here test it before use.
GuiCommonAttributeInterface::GuiCommonAttributeInterface(GuiCommonAttributeInterfaceFactory& factory,
                                                         PRJProperty* attribute)
    : GuiInterface(nullptr, factory), attribute(attribute) {}

// The copy refers to the same attribute but is not entered in the look-up. Destroying it leaves
// the original's entry alone, because eraseLookup compares the node as well.
GuiCommonAttributeInterface::GuiCommonAttributeInterface(const GuiCommonAttributeInterface& other) = default;

GuiCommonAttributeInterface::~GuiCommonAttributeInterface() {
    // A node the host destroys itself leaves the look-up with its attribute.
    getGuiCommonAttributeInterfaceFactory().removeFromLookup(this);
}

unsigned GuiCommonAttributeInterface::getGuiNodeType() const { return getGuiAttributeInterfaceType(); }

// Both a missing attribute and a null name come back as an empty string, which protects the
// std::string constructor from a null pointer.
std::string GuiCommonAttributeInterface::getName() const {
    if (!attribute)
        return std::string();
    const char* name = attribute->getName();
    return name ? std::string(name) : std::string();
}

bool GuiCommonAttributeInterface::canBeDeleted() const { return true; }

// Each call creates a new data set and keeps no pointer to it, so releasing it falls to the
// caller. Without an attribute it is returned as constructed, apart from the request flag.
qardata::DataSet* GuiCommonAttributeInterface::getData(bool requestFlag) const {
    qardata::DataSet* dataSet = getGuiCommonAttributeInterfaceFactory().getDataSet();
    if (!dataSet)
        return nullptr;
    // Set before the attribute fills the data set, so that the flag is already in place while it
    // does so.
    dataSet->setRequestFlag(requestFlag);
    if (attribute)
        attribute->getData(dataSet);
    return dataSet;
}

// Fills a data set the caller already has and leaves its request flag as the caller set it.
void GuiCommonAttributeInterface::getData(qardata::DataSet* dataSet) const {
    if (attribute && dataSet)
        attribute->getData(dataSet);
}

// Without an attribute the change is dropped silently.
void GuiCommonAttributeInterface::setData(qardata::DataSet* newData, qardata::DataSet* oldData,
                                          qardata::DataChangeRecord* change) {
    if (attribute)
        attribute->setData(newData, oldData, change);
}

PRJEntity* GuiCommonAttributeInterface::getPRJEntity() const { return attribute; }

// Creates a new property on each call and keeps no pointer to it. Type, variable id and notifier
// are handed over at construction; the attribute itself is attached in a second step.
qardata::AttachmentProperty* GuiCommonAttributeInterface::getAttachmentProperty() const {
    if (!attribute)
        return nullptr;
    const GuiCommonAttributeInterfaceFactory& factory = getGuiCommonAttributeInterfaceFactory();
    auto* property = new qardata::AttachmentProperty("UNSEEN", factory.getAttributeNotifierInterface(),
                                                     attribute->getType(), factory.getVariableId());
    property->initialiseAttachment(attribute, false);
    return property;
}

// The type is stored in the factory and not in the node, so nodes of one factory share it.
GuiAttributeInterfaceType GuiCommonAttributeInterface::getGuiAttributeInterfaceType() const {
    return getGuiCommonAttributeInterfaceFactory().getGuiAttributeInterfaceType();
}

GuiCommonAttributeInterfaceFactory& GuiCommonAttributeInterface::getGuiCommonAttributeInterfaceFactory() const {
    // The only constructor takes an attribute factory.
    return static_cast<GuiCommonAttributeInterfaceFactory&>(getGuiInterfaceFactory());
}

// A node without an attribute reports that it is not read-only.
bool GuiCommonAttributeInterface::isReadOnly() const { return attribute && attribute->isReadOnly(); }

GuiCommonAttributeInterfaceFactory::GuiCommonAttributeInterfaceFactory(GuiAttributeInterfaceType type)
    : type(type) {}

GuiCommonAttributeInterfaceFactory::GuiCommonAttributeInterfaceFactory(
    const GuiCommonAttributeInterfaceFactory& other) = default;

GuiCommonAttributeInterfaceFactory&
GuiCommonAttributeInterfaceFactory::operator=(const GuiCommonAttributeInterfaceFactory& other) = default;

GuiCommonAttributeInterfaceFactory::~GuiCommonAttributeInterfaceFactory() = default;

void GuiCommonAttributeInterfaceFactory::deleteGuiNode(qarguinodes::GuiNode* node) {
    // The look-up entry has to go first, while the node can still be read. Nodes of another class,
    // and null, fail the cast and go straight to the base class.
    if (auto* attributeNode = dynamic_cast<GuiCommonAttributeInterface*>(node))
        eraseLookup(attributeNode);
    GuiNodeFactory::deleteGuiNode(node);
}

// The look-up is emptied before the base class clears its nodes, so a node destroyed during that
// step finds no entry and removeFromLookup returns early.
void GuiCommonAttributeInterfaceFactory::clear() {
    nodeOfAttribute.clear();
    attributesBySerial.clear();
    enteredSerial.clear();
    GuiNodeFactory::clear();
}

// Creates the data set class that fits the factory's type, passing the notifier to those whose
// constructors take it. The caller receives a new object on each call.
qardata::DataSet* GuiCommonAttributeInterfaceFactory::getDataSet() const {
    AttributeNotifierInterface* notifier = getAttributeNotifierInterface();
    switch (type) {
    case attributeAmbient: return new qardata::AmbientDataSet(notifier);
    case attributeFluid: return new qardata::FluidDataSet(notifier);
    case attributeGridConstraint: return new qardata::GridConstraintDataSet();
    case attributeMaterial: return new qardata::MaterialDataSet(notifier);
    case attributeOccupancy: return new qardata::OccupancyDataSet();
    case attributeRadiation: return new qardata::RadiationDataSet();
    case attributeResistance: return new qardata::ResistanceDataSet(notifier);
    case attributeSource: return new qardata::SourceDataSet(notifier);
    case attributeSurface: return new qardata::SurfaceDataSet();
    case attributeSurfaceExchange: return new qardata::SurfaceExchangeDataSet();
    case attributeThermal: return new qardata::ThermalDataSet(notifier);
    // Transient attributes also need the monitor point resolver and the callback, which are
    // fetched only in this case.
    case attributeTransient: {
        NodeListInterface* resolver = getMonitorPointResolver();
        TransientCallbackInterface* callback = getTransientCallback();
        return new qardata::TransientAttributeDataSet(notifier, resolver, callback);
    }
    }
    // Reached only when the type is none of the twelve kinds; the caller then gets a general data
    // set instead of null.
    return new qardata::AttributeDataSet("Attribute");
}

// Walks the registry and not the look-up, because the look-up leaves out nodes without an
// attribute and second nodes of the same one. Found nodes are appended to what the list holds.
void GuiCommonAttributeInterfaceFactory::getAttributes(std::list<GuiInterface*>& nodes) {
    for (const auto& entry : registry)
        if (auto* node = dynamic_cast<GuiInterface*>(entry.second))
            nodes.push_back(node);
}

// The range test guards the array access; a type outside the enumeration gives 0.
unsigned GuiCommonAttributeInterfaceFactory::getVariableId() const {
    return type < kGuiAttributeInterfaceTypeCount ? kAttachmentIds[type] : 0;
}

void GuiCommonAttributeInterfaceFactory::removeFromLookup(GuiCommonAttributeInterface* node) {
    if (node)
        eraseLookup(node);
}

// The pointer is used only as a key and is not followed.
GuiCommonAttributeInterface*
GuiCommonAttributeInterfaceFactory::findGuiCommonAttributeInterface(const PRJProperty* attribute) const {
    auto found = nodeOfAttribute.find(attribute);
    return found == nodeOfAttribute.end() ? nullptr : found->second;
}

// Tries the bucket for the serial first and walks the whole look-up only if that fails. Each
// candidate is asked again with hasSerial, since its serial may have changed after it was filed.
// If an attribute was entered under 7 and now has 9, a search for 9 finds it by the walk, and a
// search for 7 rejects it in the bucket.
GuiCommonAttributeInterface*
GuiCommonAttributeInterfaceFactory::findGuiCommonAttributeInterface(const qarserial& serial) const {
    auto bucket = attributesBySerial.find(serial);
    if (bucket != attributesBySerial.end())
        for (const PRJProperty* attribute : bucket->second)
            if (attribute->hasSerial(serial))
                return nodeOfAttribute.at(attribute);
    // An attribute may have taken this serial since it was entered; only
    // the full walk finds it.
    return scanBySerial(serial);
}

// Costs one test for each entered attribute, and a serial that nobody has pays for the full walk.
GuiCommonAttributeInterface* GuiCommonAttributeInterfaceFactory::scanBySerial(const qarserial& serial) const {
    for (const auto& entry : nodeOfAttribute)
        if (entry.first->hasSerial(serial))
            return entry.second;
    return nullptr;
}

// Registers a node and enters its attribute in the three maps. A node that is not an attribute
// node is ignored entirely and does not reach the base class either.
void GuiCommonAttributeInterfaceFactory::addGuiNode(qarguinodes::GuiNode* node) {
    auto* attributeNode = dynamic_cast<GuiCommonAttributeInterface*>(node);
    if (!attributeNode)
        return;
    GuiNodeFactory::addGuiNode(node);
    const PRJProperty* attribute = attributeNode->getProperty();
    // The base class has already received the node at this point, so a node without an attribute,
    // or a second node for one, is still registered. emplace keeps the existing entry, so the
    // first node stays the one that is found.
    if (!attribute || !nodeOfAttribute.emplace(attribute, attributeNode).second)
        return;
    qarserial serial;
    attribute->getSerial(serial);
    attributesBySerial[serial].insert(attribute);
    // Remembers the serial used for filing, because eraseLookup needs that one and not the
    // attribute's current serial.
    enteredSerial.emplace(attribute, serial);
}

// Takes a node out of all three maps. It may be called twice for one node, first by deleteGuiNode
// and then by the destructor; the second call finds no entry of its own and returns. The attribute
// pointer serves only as a key here.
void GuiCommonAttributeInterfaceFactory::eraseLookup(GuiCommonAttributeInterface* node) {
    const PRJProperty* attribute = node->getProperty();
    auto found = nodeOfAttribute.find(attribute);
    // A second node of an attribute never entered the look-up; removing it
    // must not take the first node's entry with it.
    if (found == nodeOfAttribute.end() || found->second != node)
        return;
    nodeOfAttribute.erase(found);
    auto entered = enteredSerial.find(attribute);
    if (entered == enteredSerial.end())
        return;
    // Uses the serial noted at entry: an attribute filed under 7 that now has 9 must still be
    // removed from bucket 7.
    auto bucket = attributesBySerial.find(entered->second);
    if (bucket != attributesBySerial.end()) {
        bucket->second.erase(attribute);
        // Empty buckets are dropped so that the map does not grow with serials no longer in use.
        if (bucket->second.empty())
            attributesBySerial.erase(bucket);
    }
    enteredSerial.erase(entered);
}

// The manager is borrowed and may be null; hasAttributes then reports false and getAttributes adds
// nothing.
GuiCommonAttributeTypeInterface::GuiCommonAttributeTypeInterface(GuiAttributeInterfaceType type,
                                                                 GuiCommonAttributeManagerInterface* manager)
    : type(type), manager(manager) {}

GuiCommonAttributeTypeInterface::~GuiCommonAttributeTypeInterface() = default;

bool GuiCommonAttributeTypeInterface::hasAttributes() const { return manager && manager->hasAttributes(type); }

void GuiCommonAttributeTypeInterface::getAttributes(std::list<GuiInterface*>& nodes) {
    if (manager)
        manager->getAttributes(type, nodes);
}

GuiCommonAttributeManagerInterface::~GuiCommonAttributeManagerInterface() = default;

// Nodes that are not attribute nodes, and null, fail the cast and are left unchanged.
void GuiCommonAttributeManagerInterface::setHiddenByFilter(GuiInterface* node, bool hidden) {
    if (auto* attributeNode = dynamic_cast<GuiCommonAttributeInterface*>(node))
        attributeNode->setHiddenByFilter(hidden);
}

} // namespace qarcoreinterface
