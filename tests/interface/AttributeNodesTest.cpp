/*
 * Exercises the attribute side of the node interface with a small host: a factory that logs its
 * callbacks, and a plain node that is not an attribute node. The tests build nodes on a factory,
 * register them, look them up by attribute or by serial, and move data through sheets from node to
 * attribute and back. Others cover parent and child links, node ordering and the manager that a
 * type node asks. Nodes refer to their factory, so each test declares the factory first and lets
 * it outlive them.
 */
#include "interface/GuiCommonAttributeInterface.h"
#include "interface/NodeRecords.h"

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
#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJSurfaceP.h"
#include "model/attributes/PRJThermalP.h"
#include "model/objects/DataChangeRecord.h"
#include "properties/AttachmentProperty.h"
#include "tests/interface/ResolvingNotifier.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

using namespace qarcoreinterface;

namespace {

class CountingNotifier : public ResolvingNotifier {};

// The host's factory of one attribute type, counting its callbacks.
class Factory : public GuiCommonAttributeInterfaceFactory {
public:
    explicit Factory(GuiAttributeInterfaceType type) : GuiCommonAttributeInterfaceFactory(type) {}
    // Each callback appends a letter to calls, so a test can check the order of the requests as
    // well as their number. The log and the counter are mutable because these overrides are const.
    AttributeNotifierInterface* getAttributeNotifierInterface() const override {
        ++notifierCalls;
        calls.push_back('n');
        // The method is const but has to return a non-const pointer. The notifier is a member, so
        // the pointer is valid only as long as this factory.
        return const_cast<CountingNotifier*>(&notifier);
    }
    TransientCallbackInterface* getTransientCallback() const override {
        calls.push_back('c');
        return nullptr;
    }
    NodeListInterface* getMonitorPointResolver() const override {
        calls.push_back('r');
        return nullptr;
    }
    using GuiCommonAttributeInterfaceFactory::addGuiNode;

    CountingNotifier notifier;
    mutable int notifierCalls = 0;
    mutable std::string calls;
};

// A plain node of the host's own kind.
class OtherNode : public GuiInterface {
public:
    // The kind is free to choose, so that tests can steer whatever depends on getGuiNodeType, such
    // as sorting or the selection rules.
    OtherNode(GuiInterface* parent, qarguinodes::GuiNodeFactory& factory, unsigned kind = 32)
        : GuiInterface(parent, factory), kind(kind) {}
    unsigned getGuiNodeType() const override { return kind; }
    std::string getName() const override { return "other"; }
    bool canBeDeleted() const override { return false; }
    qardata::DataSet* getData(bool) const override { return nullptr; }
    void getData(qardata::DataSet*) const override {}
    void setData(qardata::DataSet*, qardata::DataSet*, qardata::DataChangeRecord*) override {}
    unsigned kind;
};

} // namespace

TEST(GuiNodes, ChildrenJoinAtTheEndAndLeaveWhenDestroyed) {
    qarguinodes::GuiNodeFactory factory;
    OtherNode root(nullptr, factory);
    auto* a = new OtherNode(&root, factory);
    auto* b = new OtherNode(&root, factory);
    // Lives on the stack under a, which is deleted further down. Its parent link must then be null
    // and not point to freed memory.
    OtherNode grandChild(a, factory);
    EXPECT_EQ(root.getChildren().size(), 2u);
    EXPECT_EQ(a->getPositionInParent(), 0);
    EXPECT_EQ(b->getPositionInParent(), 1);
    EXPECT_EQ(root.getPositionInParent(), -1);
    EXPECT_LT(a->getInstanceNumber(), b->getInstanceNumber());
    delete a;
    EXPECT_EQ(root.getChildren().size(), 1u);
    // Positions are counted among the present children, so b moves from 1 to 0 once a is gone.
    EXPECT_EQ(b->getPositionInParent(), 0);
    EXPECT_EQ(grandChild.getParent(), nullptr);
    root.removeChild(b);
    // A second removal of the same node must do nothing.
    root.removeChild(b);
    EXPECT_TRUE(root.getChildren().empty());
    EXPECT_EQ(b->getParent(), nullptr);
    // removeChild only cuts the link, so b is still alive and belongs to the test.
    delete b;
}

TEST(NodeRecords, OrderByKindThenNumbering) {
    qarguinodes::GuiNodeFactory factory;
    OtherNode first(nullptr, factory, 5);
    OtherNode second(nullptr, factory, 5);
    // Created last but with the lowest kind: it must sort before first, since the kind decides and
    // the numbering only settles ties between equal kinds.
    OtherNode lowerKind(nullptr, factory, 1);
    OrderByAttributeTree less;
    EXPECT_TRUE(less(&first, &second));
    EXPECT_FALSE(less(&second, &first));
    // A node is never less than itself, as ordered containers require. A comparison with null on
    // either side is false too.
    EXPECT_FALSE(less(&first, &first));
    EXPECT_TRUE(less(&lowerKind, &first));
    EXPECT_FALSE(less(nullptr, &first));
    EXPECT_FALSE(less(&first, nullptr));
}

TEST(NodeRecords, TopCommandNeedsOneOtherSelectedNode) {
    qarguinodes::GuiNodeFactory factory;
    OtherNode current(nullptr, factory, 4);
    OtherNode other(nullptr, factory, 4);
    OtherNode systemGrid(nullptr, factory, 32);
    TopDependantState state;
    EXPECT_FALSE(state.isUpToParentEnabled());
    EXPECT_FALSE(state.isTopEnabled());
    // The up command depends only on there being a current node. The top command needs exactly one
    // selected node that is not null, not the current one and not of kind 32; it works even
    // without a current node.
    struct Case { const GuiInterface* current; std::list<GuiInterface*> selection; bool up; bool top; };
    const Case cases[] = {
        {&current, {}, true, false},
        {&current, {&other, &systemGrid}, true, false},
        {&current, {&current}, true, false},
        {&current, {&systemGrid}, true, false},
        {&current, {&other}, true, true},
        {nullptr, {&other}, false, true},
        {&current, {nullptr}, true, false},
    };
    for (const Case& c : cases) {
        // The same state object serves all rows, so refresh has to overwrite the earlier answer:
        // the last row must turn top off again after two rows that had it on.
        state.refresh(c.current, c.selection);
        EXPECT_EQ(state.isUpToParentEnabled(), c.up);
        EXPECT_EQ(state.isTopEnabled(), c.top);
    }
}

TEST(NodeRecords, NodeIdOwnsItsSheetAndTheSystemGridSerialIsFixed) {
    {
        NodeIdDataSet empty(3, 7, nullptr);
        EXPECT_EQ(empty.getNodeId()->getKind(), 3u);
        EXPECT_EQ(empty.getNodeId()->getInstanceNumber(), 7u);
        EXPECT_EQ(empty.getDataSet(), nullptr);
    }
    // The sheet is handed over here and the test never deletes it.
    NodeIdDataSet owned(1, 2, new qardata::SurfaceDataSet());
    EXPECT_NE(owned.getDataSet(), nullptr);
    const qarserial s = SystemGridSerial::getSystemGridSerial();
    // Two calls must give equal serials, so the value can be used to recognise the node at any
    // time.
    EXPECT_EQ(s, SystemGridSerial::getSystemGridSerial());
    EXPECT_EQ(s.index(), 0x2Au);
    EXPECT_EQ(s.machineId(), 0x2Au);
    EXPECT_EQ(s.userId(), 0x2Au);
    EXPECT_EQ(s.seconds(), 0x2Au);
}

TEST(AttributeFactory, EachTypeMakesItsSheetAskingTheNotifierOnce) {
    using Check = std::function<bool(qardata::DataSet*)>;
    // The tag is a null pointer used for its type alone and is never dereferenced. The check it
    // yields passes when dynamic_cast finds that type in the sheet.
    auto is = [](auto* tag) {
        using T = std::remove_pointer_t<decltype(tag)>;
        return Check([](qardata::DataSet* d) { return dynamic_cast<T*>(d) != nullptr; });
    };
    // The place in this table is the numeric value of the attribute type, because the loop below
    // uses one index for both. A new or moved type needs the same change here.
    const Check checks[] = {
        is((qardata::AmbientDataSet*)nullptr),        is((qardata::FluidDataSet*)nullptr),
        is((qardata::GridConstraintDataSet*)nullptr), is((qardata::MaterialDataSet*)nullptr),
        is((qardata::OccupancyDataSet*)nullptr),      is((qardata::RadiationDataSet*)nullptr),
        is((qardata::ResistanceDataSet*)nullptr),     is((qardata::SourceDataSet*)nullptr),
        is((qardata::SurfaceDataSet*)nullptr),        is((qardata::SurfaceExchangeDataSet*)nullptr),
        is((qardata::ThermalDataSet*)nullptr),        is((qardata::TransientAttributeDataSet*)nullptr),
    };
    for (std::uint32_t type = 0; type < 12; ++type) {
        Factory factory{GuiAttributeInterfaceType(type)};
        GuiCommonAttributeInterface node(factory, nullptr);
        for (bool flag : {true, false}) {
            // The caller owns the sheet that getData returns, hence the unique_ptr.
            std::unique_ptr<qardata::DataSet> sheet(node.getData(flag));
            ASSERT_NE(sheet, nullptr);
            EXPECT_TRUE(checks[type](sheet.get())) << type;
            EXPECT_EQ(sheet->getRequestFlag(), flag);
        }
        // One request for each of the two sheets made in the inner loop.
        EXPECT_EQ(factory.notifierCalls, 2) << type;
        if (type == attributeTransient) {
            // For each sheet the notifier is asked first, then the monitor point resolver, then
            // the transient callback.
            EXPECT_EQ(factory.calls, "nrcnrc");
        }
    }
    // Twelve is one past the last type in the table. The factory then falls back to a plain
    // attribute sheet and to ids of 0.
    Factory outside{GuiAttributeInterfaceType(12)};
    std::unique_ptr<qardata::DataSet> plain(outside.getDataSet());
    // typeid demands exactly the base sheet, whereas a dynamic_cast would also accept the derived
    // ones.
    EXPECT_EQ(typeid(*plain), typeid(qardata::AttributeDataSet));
    EXPECT_EQ(outside.getVariableId(), 0u);
    EXPECT_EQ(outside.getOldType(), 0u);
    EXPECT_EQ(Factory(attributeSurface).getVariableId(), 1153u);
    EXPECT_EQ(Factory(attributeAmbient).getOldType(), 9u);
}

TEST(AttributeFactory, LookUpFollowsRegistration) {
    Factory factory(attributeMaterial);
    PRJMaterialP copper;
    copper.setName("Copper");
    PRJMaterialP steel;
    steel.setName("Steel");
    auto* a = new GuiCommonAttributeInterface(factory, &copper);
    auto* b = new GuiCommonAttributeInterface(factory, &steel);
    // A second node for the same attribute. Look-up must keep answering with the first one
    // registered, a.
    auto* second = new GuiCommonAttributeInterface(factory, &copper);
    GuiCommonAttributeInterface unregistered(factory, &steel);
    factory.addGuiNode(a);
    factory.addGuiNode(b);
    factory.addGuiNode(second);
    // A node of another kind is refused.
    OtherNode stranger(nullptr, factory);
    factory.addGuiNode(&stranger);
    EXPECT_FALSE(factory.isRegistered(&stranger));

    EXPECT_EQ(factory.findGuiCommonAttributeInterface(&copper), a);
    qarserial serial;
    // getSerial fills the variable passed in and also returns the serial, so one variable can
    // serve several look-ups.
    EXPECT_EQ(factory.findGuiCommonAttributeInterface(steel.getSerial(serial)), b);
    EXPECT_EQ(factory.findGuiCommonAttributeInterface(qarserial(99, 1, 2, 3)), nullptr);
    EXPECT_EQ(a->getName(), "Copper");
    EXPECT_EQ(a->getSerial(), copper.getSerial(serial));
    EXPECT_EQ(a->getGuiNodeType(), 3u);

    // The list starts with a node the factory does not know, to show that getAttributes appends in
    // order of registration and keeps what is already there.
    std::list<GuiInterface*> nodes = {&unregistered};
    factory.getAttributes(nodes);
    EXPECT_EQ(nodes, (std::list<GuiInterface*>{&unregistered, a, b, second}));

    // Removing the second node of an attribute leaves the first in place.
    factory.deleteGuiNode(second);
    EXPECT_EQ(factory.findGuiCommonAttributeInterface(&copper), a);
    // Leaving the look-up is weaker than leaving the factory: b is no longer found by attribute or
    // serial but still counts as registered.
    factory.removeFromLookup(b);
    EXPECT_EQ(factory.findGuiCommonAttributeInterface(&steel), nullptr);
    EXPECT_EQ(factory.findGuiCommonAttributeInterface(steel.getSerial(serial)), nullptr);
    EXPECT_TRUE(factory.isRegistered(b));
    factory.deleteGuiNode(a);
    EXPECT_EQ(factory.findGuiCommonAttributeInterface(&copper), nullptr);
    EXPECT_EQ(factory.findGuiCommonAttributeInterface(copper.getSerial(serial)), nullptr);
    // clear forgets b without destroying it, so the test deletes b itself, while the factory is
    // still alive.
    factory.clear();
    EXPECT_FALSE(factory.isRegistered(b));
    delete b;
}

TEST(AttributeFactory, ANodeDestroyedByTheHostLeavesTheFactory) {
    Factory factory(attributeMaterial);
    PRJMaterialP material;
    auto* node = new GuiCommonAttributeInterface(factory, &material);
    factory.addGuiNode(node);
    // The host deletes the node without telling the factory first. The node has to sign off by
    // itself, or the count, both look-ups and the list would still refer to freed memory.
    delete node;
    EXPECT_EQ(factory.getRegisteredCount(), 0u);
    EXPECT_EQ(factory.findGuiCommonAttributeInterface(&material), nullptr);
    qarserial serial;
    EXPECT_EQ(factory.findGuiCommonAttributeInterface(material.getSerial(serial)), nullptr);
    std::list<GuiInterface*> nodes;
    factory.getAttributes(nodes);
    EXPECT_TRUE(nodes.empty());
}

TEST(AttributeFactory, SerialLookUpFindsASerialTakenAfterRegistration) {
    Factory factory(attributeThermal);
    PRJThermalP first;
    PRJThermalP renamed;
    GuiCommonAttributeInterface a(factory, &first);
    GuiCommonAttributeInterface b(factory, &renamed);
    factory.addGuiNode(&a);
    factory.addGuiNode(&b);
    qarserial old;
    renamed.getSerial(old);
    // The serial changes after b was registered, so an index filled at registration no longer
    // matches. The look-up must go by the serial the attribute has now, and the old one must find
    // nothing.
    renamed.renewSerial();
    qarserial now;
    EXPECT_EQ(factory.findGuiCommonAttributeInterface(renamed.getSerial(now)), &b);
    EXPECT_EQ(factory.findGuiCommonAttributeInterface(old), nullptr);
    // Empties the factory while both nodes, which live on the stack, still exist.
    factory.clear();
}

TEST(AttributeNodes, NodeWithoutAttributeAnswersEmpty) {
    Factory factory(attributeSurface);
    GuiCommonAttributeInterface node(factory, nullptr);
    EXPECT_EQ(node.getName(), "");
    EXPECT_EQ(node.getPRJEntity(), nullptr);
    EXPECT_FALSE(node.isReadOnly());
    EXPECT_TRUE(node.canBeDeleted());
    EXPECT_EQ(node.getAttachmentProperty(), nullptr);
    // With no attribute to ask, the serial is zero in all four parts.
    EXPECT_EQ(node.getSerial(), qarserial(0, 0, 0, 0));
    node.setHiddenByFilter(true);
    EXPECT_TRUE(node.getHiddenByFilter());
    // A node without an attribute can be registered too, though there is no attribute to look it
    // up by.
    factory.addGuiNode(&node);
    EXPECT_TRUE(factory.isRegistered(&node));
    factory.clear();
}

TEST(AttributeNodes, AttachmentPropertyNamesTheAttribute) {
    Factory factory(attributeSurface);
    PRJSurfaceP::Record record{};
    PRJSurfaceP surface(record);
    factory.notifier.know(&surface);
    GuiCommonAttributeInterface node(factory, &surface);
    // The property is a new object owned by the caller, but it points to the surface and the
    // notifier, so both must outlive it.
    std::unique_ptr<qardata::AttachmentProperty> property(node.getAttachmentProperty());
    ASSERT_NE(property, nullptr);
    EXPECT_EQ(property->getAttachmentKind(), 3u);
    // The same number that a surface factory gives as its variable id.
    EXPECT_EQ(property->getId(), 1153u);
    EXPECT_EQ(property->getAttachment(), &surface);
    EXPECT_EQ(property->getState(), 1);
    EXPECT_EQ(property->getName(), "UNSEEN");
    EXPECT_EQ(property->getResolver(), &factory.notifier);
}

TEST(AttributeNodes, SheetsRoundTripThroughTheAttribute) {
    Factory factory(attributeMaterial);
    PRJMaterialP material;
    material.setName("Alloy");
    GuiCommonAttributeInterface node(factory, &material);
    std::unique_ptr<qardata::DataSet> sheet(node.getData(true));
    // A second sheet taken before the edit. setData receives it next to the edited one as the
    // earlier state.
    std::unique_ptr<qardata::DataSet> before(node.getData(false));
    auto* edited = dynamic_cast<qardata::AttributeDataSet*>(sheet.get());
    ASSERT_NE(edited, nullptr);
    std::string name;
    ASSERT_TRUE(edited->getNameProperty()->getValue(name));
    EXPECT_EQ(name, "Alloy");
    // Changes the sheet only; the attribute takes the new name when setData is called.
    edited->getNameProperty()->setValue(std::string("Bronze"));
    qardata::DataChangeRecord change;
    node.setData(sheet.get(), before.get(), &change);
    // Read through the node and not from the sheet, which proves that the edit arrived in the
    // attribute.
    EXPECT_EQ(node.getName(), "Bronze");
}

TEST(AttributeManager, TypeNodeAsksTheManager) {
    struct Manager : GuiCommonAttributeManagerInterface {
        bool hasAttributes(GuiAttributeInterfaceType type) override { return type == attributeFluid; }
        void getAllAttributes(std::list<GuiInterface*>&) override {}
        void getAttributes(GuiAttributeInterfaceType type, std::list<GuiInterface*>& nodes) override {
            asked = type;
            // A null entry is enough to show that the caller's own list was passed through, with
            // no real node needed.
            nodes.push_back(nullptr);
        }
        void selectNodes(const std::list<GuiInterface*>&, bool) override {}
        void filterApplied() override {}
        void filterRemoved() override {}
        void prepareResults() override {}
        // Starts as a type that the test never asks for, so finding attributeMaterial later must
        // come from the call.
        GuiAttributeInterfaceType asked = attributeAmbient;
    } manager;
    GuiCommonAttributeTypeInterface fluids(attributeFluid, &manager);
    GuiCommonAttributeTypeInterface solids(attributeMaterial, &manager);
    EXPECT_TRUE(fluids.hasAttributes());
    EXPECT_FALSE(solids.hasAttributes());
    std::list<GuiInterface*> nodes;
    solids.getAttributes(nodes);
    EXPECT_EQ(manager.asked, attributeMaterial);
    EXPECT_EQ(nodes.size(), 1u);
    // A type node without a manager answers that it has no attributes.
    EXPECT_FALSE(GuiCommonAttributeTypeInterface(attributeFluid, nullptr).hasAttributes());

    Factory factory(attributeFluid);
    GuiCommonAttributeInterface node(factory, nullptr);
    OtherNode other(nullptr, factory);
    manager.setHiddenByFilter(&node, true);
    // Neither a node of another kind nor null has a filter flag to set here; both calls must
    // simply pass.
    manager.setHiddenByFilter(&other, true);
    manager.setHiddenByFilter(nullptr, true);
    EXPECT_TRUE(node.getHiddenByFilter());
}
