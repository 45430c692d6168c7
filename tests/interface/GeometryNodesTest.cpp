/*
 * Checks how geometry nodes answer from the model objects behind them and from the nodes above
 * them. The fixture builds a root assembly holding one assembly with two cuboids, and a parallel
 * chain of nodes, so a test can change an object and read the effect at a node further down.
 * Covered are names and positions, inherited states, power sums, boxes, and which nodes a change
 * reaches. Nodes without an object appear throughout, as they must answer with neutral values.
 */
#include "interface/GuiCommonGeometryInterface.h"
#include "interface/NodeRecords.h"

#include "model/assemblies/PRJAssembly.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJThermalP.h"
#include "model/objects/DataChangeRecord.h"
#include "model/objects/PRJSolidCuboid.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

using namespace qarcoreinterface;

namespace {

// The host's node of one geometry kind.
class Node : public GuiCommonGeometryInterface {
public:
    // The object may be null. The node only points to it, so the object must outlive the node or
    // the node must go first.
    Node(GuiInterface* parent, qarguinodes::GuiNodeFactory& factory, PRJTransfObj* object,
         GuiGeometryNodeInterfaceType kind = geometryCuboid)
        : GuiCommonGeometryInterface(parent, factory, object), kind(kind) {}
    unsigned getGuiNodeType() const override { return kind; }
    bool canBeDeleted() const override { return true; }
    qardata::DataSet* getData(bool) const override { return nullptr; }
    void getData(qardata::DataSet*) const override {}
    void setData(qardata::DataSet*, qardata::DataSet*, qardata::DataChangeRecord*) override {}
    GuiGeometryNodeInterfaceType getGuiGeometryNodeType() const override { return kind; }
    bool showIgnoredInNodeTree() const override { return showIgnored; }
    bool isSystemNode() const override { return system; }

    GuiGeometryNodeInterfaceType kind;
    // These two flags are public so that a test can switch the host's answer without a further
    // subclass.
    bool showIgnored = false;
    bool system = false;
};

// Builds a thermal attribute from a zeroed raw record, writing the model number at byte 60 and the
// power at byte 84. memcpy is used because a byte buffer promises no alignment for a float. The
// assertion leaves only this helper when it fails, not the calling test, and it needs the helper
// to return void.
void makeThermal(PRJThermalP& t, float totalPower) {
    std::vector<unsigned char> r(PRJThermalP::recordSize, 0);
    std::uint32_t model = 0;
    std::memcpy(&r[60], &model, 4);
    std::memcpy(&r[84], &totalPower, 4);
    ASSERT_TRUE(t.setFromRecord(r.data(), r.size()));
}

// Each test gets its own fresh tree. top is a member while the objects below it come from new and
// are handed over through addChild; the raw pointers only give access to them.
struct Tree : ::testing::Test {
    void SetUp() override {
        assembly = new PRJAssembly();
        assembly->setName("Rack");
        first = new PRJSolidCuboid(qarserial(), CGVector(0, 0, 0), CGVector(1, 2, 3));
        first->setName("Block A");
        second = new PRJSolidCuboid(qarserial(), CGVector(2, 0, 0), CGVector(1, 1, 1));
        second->setName("Block B");
        assembly->addChild(first);
        assembly->addChild(second);
        top.setName("Root");
        top.addChild(assembly);
        rootNode = std::make_unique<Node>(nullptr, factory, &top, geometryRootAssembly);
        assemblyNode = std::make_unique<Node>(rootNode.get(), factory, assembly, geometryAssembly);
        firstNode = std::make_unique<Node>(assemblyNode.get(), factory, first);
        secondNode = std::make_unique<Node>(assemblyNode.get(), factory, second);
    }
    void TearDown() override {
        // Nodes go from the leaves upwards, while their parents and the model objects they point
        // to still exist.
        secondNode.reset();
        firstNode.reset();
        assemblyNode.reset();
        rootNode.reset();
    }

    qarguinodes::GuiNodeFactory factory;
    PRJAssembly top;
    PRJAssembly* assembly = nullptr;
    PRJSolidCuboid* first = nullptr;
    PRJSolidCuboid* second = nullptr;
    std::unique_ptr<Node> rootNode, assemblyNode, firstNode, secondNode;
};

} // namespace

TEST_F(Tree, NamesAndPositionsComeFromTheObjects) {
    EXPECT_EQ(firstNode->getName(), "Block A");
    EXPECT_EQ(firstNode->getPositionInParent(), 0);
    EXPECT_EQ(secondNode->getPositionInParent(), 1);
    EXPECT_EQ(firstNode->getPRJEntity(), first);
    qarserial serial;
    // This call also fills serial, which removeChild uses in the next step, so the order of the
    // two matters.
    EXPECT_EQ(firstNode->getSerial(), first->getSerial(serial));
    PRJTransfObj* removed = assembly->removeChild(serial);
    ASSERT_EQ(removed, first);
    // The node still hangs under the assembly node, but its position comes from the object tree,
    // where the cuboid no longer has a place. The second cuboid moves up from 1 to 0.
    EXPECT_EQ(firstNode->getPositionInParent(), -1);
    EXPECT_EQ(secondNode->getPositionInParent(), 0);
    // The node goes before its object. The removed cuboid has left the assembly, so the test has
    // to delete it.
    firstNode.reset();
    delete removed;
    first = nullptr;
    Node empty(nullptr, factory, nullptr);
    EXPECT_EQ(empty.getName(), "");
    EXPECT_EQ(empty.getPositionInParent(), -1);
}

TEST_F(Tree, StatesAreInheritedFromAncestorsWithObjects) {
    EXPECT_FALSE(firstNode->isDectivated());
    // The root is two levels above the cuboid, so the state has to pass through the assembly in
    // between.
    top.setDeactivated(1);
    EXPECT_TRUE(firstNode->isDectivated());
    EXPECT_TRUE(firstNode->isHiddenInGDA());
    Node orphan(assemblyNode.get(), factory, nullptr);
    // A node without an object does not inherit: it answers false although the root above it is
    // deactivated.
    EXPECT_FALSE(orphan.isDectivated());
    top.setDeactivated(0);

    assembly->setHidden(1);
    EXPECT_TRUE(secondNode->isHidden());
    EXPECT_TRUE(secondNode->isHiddenInGDA());
    // Hiding works downwards only; the parent of the hidden assembly is unaffected.
    EXPECT_FALSE(rootNode->isHidden());
    assembly->setHidden(0);

    // Either status value makes the object ignored.
    for (std::int32_t status : {2, 16}) {
        assembly->setStatus(status);
        EXPECT_TRUE(assemblyNode->isIgnored());
        EXPECT_TRUE(assemblyNode->isHiddenInNodeTree());
        // Showing ignored nodes affects the node tree alone.
        assemblyNode->showIgnored = true;
        EXPECT_FALSE(assemblyNode->isHiddenInNodeTree());
        assemblyNode->showIgnored = false;
        // isIgnored looks at the node's own object, while isThisOrAncestorIgnored also looks
        // upwards. The cuboid therefore gives different answers to the two.
        EXPECT_FALSE(firstNode->isIgnored());
        EXPECT_TRUE(firstNode->isThisOrAncestorIgnored());
        EXPECT_TRUE(firstNode->isHiddenInGDA());
    }
    assembly->setStatus(0);
    EXPECT_FALSE(firstNode->isHiddenInGDA());
    firstNode->setHiddenByFilter(true);
    EXPECT_TRUE(firstNode->isHiddenInNodeTree());
    EXPECT_TRUE(firstNode->isHiddenInGDA());
}

TEST_F(Tree, AHostNodeOfAnotherKindEndsTheInheritedWalk) {
    // Derives directly from GuiInterface, so it has no geometry state to ask for. The walk to the
    // ancestors must stop there without failing.
    struct Folder : GuiInterface {
        using GuiInterface::GuiInterface;
        unsigned getGuiNodeType() const override { return 99; }
        std::string getName() const override { return "folder"; }
        bool canBeDeleted() const override { return false; }
        qardata::DataSet* getData(bool) const override { return nullptr; }
        void getData(qardata::DataSet*) const override {}
        void setData(qardata::DataSet*, qardata::DataSet*, qardata::DataChangeRecord*) override {}
    } folder(nullptr, factory);
    PRJSolidCuboid loose;
    Node child(&folder, factory, &loose);
    EXPECT_FALSE(child.isDectivated());
    EXPECT_FALSE(child.isHidden());
    EXPECT_FALSE(child.isThisOrAncestorIgnored());
    EXPECT_EQ(child.getGeometryParent(), nullptr);
}

TEST_F(Tree, PowerOfContainersIsTheirMembers) {
    PRJThermalP thermal;
    makeThermal(thermal, 7.5f);
    ASSERT_TRUE(first->attachAttribute(&thermal, 0));
    double power = -1.0;
    EXPECT_TRUE(firstNode->getAbsolutePowerValue(power));
    EXPECT_DOUBLE_EQ(power, 7.5);
    // Each of these kinds refuses an absolute power even though its object is the cuboid that
    // carries 7.5. The kind of the node decides, not the object.
    for (GuiGeometryNodeInterfaceType kind : {geometryAssembly, geometryEnclosure, geometryHeatPipe,
                                              geometryNetworkAssembly, geometryPcb, geometryRootAssembly,
                                              geometryPowerMap}) {
        Node container(nullptr, factory, first, kind);
        double untouched = -2.0;
        EXPECT_TRUE(container.isPowerInherited());
        EXPECT_FALSE(container.getAbsolutePowerValue(untouched));
        // A refused query must leave the caller's variable as it was, which the odd start value
        // makes visible.
        EXPECT_EQ(untouched, -2.0);
    }
    // The assembly's own query sums its members, each counted once.
    PRJThermalP secondThermal;
    makeThermal(secondThermal, 2.0f);
    ASSERT_TRUE(second->attachAttribute(&secondThermal, 0));
    double total = 0.0;
    EXPECT_TRUE(assemblyNode->getPowerValue(total));
    // 7.5 from the first cuboid plus 2.0 from the second.
    EXPECT_DOUBLE_EQ(total, 9.5);
    total = 0.0;
    // The query is repeated to show that the first one left nothing behind that would make members
    // count twice or not at all.
    EXPECT_TRUE(assemblyNode->getPowerValue(total));
    EXPECT_DOUBLE_EQ(total, 9.5);
    // Both thermal attributes are locals of this test, but the cuboids live until the fixture is
    // destroyed. They are detached so that no cuboid is left pointing to a dead attribute.
    second->detachAttribute(5, 0);
    Node empty(nullptr, factory, nullptr);
    double untouched = -3.0;
    EXPECT_FALSE(empty.getPowerValue(untouched));
    EXPECT_EQ(untouched, -3.0);
    first->detachAttribute(5, 0);
}

TEST_F(Tree, TransformsAndBoxesWithAndWithoutObject) {
    const QARDoubleBox box = firstNode->getAbsoluteBoundingBox();
    EXPECT_DOUBLE_EQ(box.xmax - box.xmin, 1.0);
    EXPECT_DOUBLE_EQ(box.zmax - box.zmin, 3.0);
    // The cuboid is not rotated, so the angled box and the plain one coincide.
    EXPECT_TRUE(firstNode->getAngledAbsoluteBoundingBox() == box);
    Node empty(nullptr, factory, nullptr);
    // Without an object the answers are the default transform, empty boxes and false or 0.
    EXPECT_TRUE(empty.getRigidTotalTransform() == Transform());
    EXPECT_TRUE(empty.getAbsoluteBoundingBox() == QARDoubleBox());
    EXPECT_TRUE(empty.getAngledAbsoluteBoundingBox() == QARDoubleBox());
    EXPECT_FALSE(empty.isCollapsed());
    EXPECT_FALSE(empty.isLocalized());
    EXPECT_FALSE(empty.anyNonKeypointedFaces());
    EXPECT_EQ(empty.getCollapsedTo(), 0);
    first->setLocalizedGrid(1);
    EXPECT_TRUE(firstNode->isLocalized());
    EXPECT_TRUE(firstNode->doesExist());
    EXPECT_TRUE(firstNode->canManipulate());
    EXPECT_FALSE(firstNode->hasChildren());
}

TEST_F(Tree, EditsReachTheNodesBelowEditedOnes) {
    qardata::DataChangeRecord material;
    material.addChangedAttributeType(2);
    qardata::DataChangeRecord other;
    other.addChangedAttributeType(5);
    const std::list<GuiInterface*> editedRoot = {rootNode.get()};
    const std::list<GuiInterface*> editedSelf = {firstNode.get()};
    using GuiCommonGeometryInterfaceUtils::isAffectedByChange;
    // The cuboid is affected because an edited node lies above it and the change is of attribute
    // type 2. The next three lines each take away one condition: being below the edited node, the
    // right type, the record itself.
    EXPECT_TRUE(isAffectedByChange(firstNode.get(), editedRoot, &material));
    EXPECT_FALSE(isAffectedByChange(firstNode.get(), editedSelf, &material));
    EXPECT_FALSE(isAffectedByChange(firstNode.get(), editedRoot, &other));
    EXPECT_FALSE(isAffectedByChange(firstNode.get(), editedRoot, nullptr));
    // The overload for a set must answer like the one for a list; again an edited node does not
    // count as lying below itself.
    const GuiCommonGeometryInterfaceUtils::EditedNodeSet set = {rootNode.get()};
    EXPECT_TRUE(isAffectedByChange(firstNode.get(), set, &material));
    EXPECT_FALSE(isAffectedByChange(rootNode.get(), set, &material));

    Node system(nullptr, factory, nullptr, geometrySystem);
    system.system = true;
    qardata::DataChangeRecord grid;
    grid.setGridChanged();
    qardata::DataChangeRecord model;
    model.setModelChanged();
    // A system node is reached by a change of the grid or the model even when no edited node is
    // given, but not by a change of material.
    EXPECT_TRUE(isAffectedByChange(&system, std::list<GuiInterface*>(), &grid));
    EXPECT_TRUE(isAffectedByChange(&system, std::list<GuiInterface*>(), &model));
    EXPECT_FALSE(isAffectedByChange(&system, editedRoot, &material));
    EXPECT_FALSE(isAffectedByChange(nullptr, editedRoot, &material));
}

TEST(GeometryManager, FilterFlagReachesGeometryNodesOnly) {
    struct Manager : GuiCommonGeometryManagerInterface {
        void selectNodes(const std::list<GuiInterface*>&, std::list<GuiInterface*>) override {}
        void clearSelection() override {}
        void expandNode(GuiInterface*) override {}
        void markLeafResults(const std::list<GuiInterface*>&) override {}
        const std::list<GuiInterface*>& getSelectedNodes() const override { return none; }
        GuiInterface* getRootNode() override { return nullptr; }
        void filterApplied() override {}
        void filterRemoved() override {}
        // getSelectedNodes returns a reference, so the empty list has to be a member that lives as
        // long as the manager.
        std::list<GuiInterface*> none;
    } manager;
    // Not overridden above, so this runs the base class's own version.
    manager.buildModel();
    qarguinodes::GuiNodeFactory factory;
    Node node(nullptr, factory, nullptr);
    manager.setHiddenByFilter(&node, true);
    // A null node must be accepted and leave the flag set on the other node alone.
    manager.setHiddenByFilter(nullptr, true);
    EXPECT_TRUE(node.getHiddenByFilter());
    NodeMoveData move(&node, nullptr);
    EXPECT_EQ(move.movedNode(), &node);
    EXPECT_EQ(move.previousParent(), nullptr);
}
