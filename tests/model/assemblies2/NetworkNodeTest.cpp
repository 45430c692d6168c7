/*
 * Checks PRJNetworkNode both alone and as a child of an assembly: what it holds, its capacitance,
 * the assembly it remembers, its pending links and its data sheet. For sheet tests, NodeSheet
 * fills next and old from the node, the test edits next, and setData applies the edits to the node
 * and, while the node is in its assembly, to the assembly's links. The NodeInNetwork fixture
 * supplies an assembly with the nodes a, b and c.
 */
#include "model/assemblies/PRJNetworkNode.h"

#include <gtest/gtest.h>

#include "datasets/network/NetworkNodeDataSet.h"
#include "model/assemblies/PRJNetworkAssembly.h"
#include "model/assemblies/PRJNetworkCuboid.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/objects/DataChangeRecord.h"
#include "tests/datasets/network/NetworkFixture.h"
#include "tests/model/assemblies2/AssemblySupport.h"

namespace {

using namespace assemblytest;

// Lists the node at the far end of each resistance row in row order, so that a whole sheet can be
// compared at once.
std::vector<PRJTransfObj*> rowNodes(qardata::NetworkNodeDataSet& sheet)
{
    std::vector<PRJTransfObj*> out;
    for (const auto& row : sheet.resistances.entries())
        out.push_back(row->getNode());
    return out;
}

// Takes its snapshot in the constructor, so links and values must be set before it is built. Both
// sheets refer to the resolver, which has to outlive them.
struct NodeSheet {
    explicit NodeSheet(PRJNetworkNode& node, NodeResolver& resolver) : next(&resolver), old(&resolver)
    {
        node.getData(&next);
        node.getData(&old);
    }
    qardata::NetworkNodeDataSet next;
    qardata::NetworkNodeDataSet old;
    qardata::DataChangeRecord record;
};

TEST(NetworkNode, HoldsNetworkCuboidsAndMonitorPointsOnly)
{
    PRJNetworkNode node;
    std::unique_ptr<PRJSolidCuboid> solid(block("solid"));
    // Passed with get(), because the node refuses it and the test still has to free it.
    EXPECT_FALSE(node.addChild(solid.get()));
    auto* inner = new PRJAssembly();
    EXPECT_FALSE(node.addChild(inner));
    delete inner;
    EXPECT_TRUE(node.addChild(new PRJNetworkCuboid()));
    EXPECT_TRUE(node.acceptsChildType(13));
    EXPECT_FALSE(node.canMove());
    EXPECT_FALSE(node.allowsEdit());
    EXPECT_FALSE(node.isAxisAllowed(1));
    EXPECT_FALSE(node.canDeactivate());
}

TEST(NetworkNode, TakesAThermalAttributeOnly)
{
    PRJMaterialP material;
    auto heat = thermal(2.0f);
    PRJNetworkNode node;
    EXPECT_FALSE(node.attachAttribute(&material, 0));
    EXPECT_EQ(node.getAttribute(2, 0), nullptr);
    EXPECT_EQ(node.getAttributeState(5, 0), 0);
    // For the thermal attribute the second argument is kept as its state: 3 goes in and
    // getAttributeState gives 3, where it gave 0 with nothing attached.
    EXPECT_TRUE(node.attachAttribute(heat.get(), 3));
    EXPECT_EQ(node.getAttributeState(5, 0), 3);
    EXPECT_EQ(node.getThermal(), heat.get());
    // The caller supplies the memo, keyed by serial; an empty one is enough for a single node.
    std::map<qarserial, std::pair<double, bool>> memo;
    double power = 0.0;
    EXPECT_TRUE(node.getPowerValue(power, memo));
    EXPECT_DOUBLE_EQ(power, 2.0);
    EXPECT_TRUE(node.detachAttribute(5, 0));
    // There is nothing of code 2 to detach, as the material was refused above.
    EXPECT_FALSE(node.detachAttribute(2, 0));
}

TEST(NetworkNode, ACapacitanceSwitchedOffIsKeptForLater)
{
    NodeResolver resolver;
    PRJNetworkNode node;
    EXPECT_EQ(node.setCapacitance(2.5), 1u);
    EXPECT_EQ(node.clearCapacitance(), 1u);
    // While switched off the capacitance counts as 0, but the stored 2.5 survives and still
    // appears in the sheet.
    EXPECT_DOUBLE_EQ(node.getCapacitance(), 0.0);
    NodeSheet sheet(node, resolver);
    double shown = 0.0;
    bool on = true;
    sheet.next.capacitance.getValue(shown);
    sheet.next.hasCapacitance.getValue(on);
    EXPECT_DOUBLE_EQ(shown, 2.5);
    EXPECT_FALSE(on);
    // Only the switch is edited, not the number; the node must bring back 2.5 by itself.
    ASSERT_TRUE(sheet.next.hasCapacitance.setValue(true));
    node.setData(&sheet.next, &sheet.old, sheet.record);
    EXPECT_DOUBLE_EQ(node.getCapacitance(), 2.5);
    // Preset to the opposite of the expected answer, so that a value left unwritten would be
    // noticed.
    bool before = true;
    EXPECT_TRUE(sheet.old.hasCapacitance.getModifiedValue(before));
    EXPECT_FALSE(before);
}

TEST(NetworkNode, JoinsOnlyItsOwnAssembly)
{
    PRJNetworkAssembly own(identity("own"));
    PRJNetworkAssembly other(identity("other"));
    PRJNetworkNode node;
    EXPECT_TRUE(node.canJoin(&own));
    EXPECT_FALSE(node.canJoin(nullptr));
    node.setNetworkAssembly(&own);
    // Null is ignored: the node goes on remembering its assembly.
    node.setNetworkAssembly(nullptr);
    EXPECT_EQ(node.getNetworkAssembly(), &own);
    EXPECT_TRUE(node.canJoin(&own));
    EXPECT_FALSE(node.canJoin(&other));
    testing::internal::CaptureStdout();
    // A copy-constructed assembly keeps serial and name, so the node accepts it at a different
    // address. The capture swallows the line that copying prints.
    PRJNetworkAssembly twin(own);
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(node.canJoin(&twin)) << "same serial and name";
}

TEST(NetworkNode, ACloneTakesNumberCapacitanceAndAssemblyButNoPendingLinks)
{
    PRJNetworkAssembly assembly;
    PRJNetworkNode node(identity("n"));
    PRJNetworkNode other(identity("m"));
    node.setNodeNumber(4);
    node.setCapacitance(1.5);
    node.setNetworkAssembly(&assembly);
    node.addPendingLink(&node, &other, 3.0);
    std::unique_ptr<PRJTransfObj> made(node.clone());
    auto& clone = dynamic_cast<PRJNetworkNode&>(*made);
    EXPECT_FALSE(clone.hasSameSerial(node));
    EXPECT_EQ(clone.getNodeNumber(), 4);
    EXPECT_DOUBLE_EQ(clone.getCapacitance(), 1.5);
    // The clone remembers the same assembly but starts with no pending links, so the link waiting
    // at the original is not entered twice.
    EXPECT_EQ(clone.getNetworkAssembly(), &assembly);
    EXPECT_EQ(clone.getPendingLinkCount(), 0u);

    PRJNetworkNode same(node);
    same.setCapacitance(9.0);
    // Copy construction kept the serial, so source and target count as the same node and the 9.0
    // is not taken.
    node = same;
    EXPECT_DOUBLE_EQ(node.getCapacitance(), 1.5) << "the same serial: nothing changes";
    other.setCapacitance(7.0);
    // With a different serial the capacitance is taken over, 7.0, while the node number and the
    // pending link of the target stay.
    node = other;
    EXPECT_DOUBLE_EQ(node.getCapacitance(), 7.0);
    EXPECT_EQ(node.getNodeNumber(), 4);
    EXPECT_EQ(node.getPendingLinkCount(), 1u);
}

TEST(NetworkNode, PendingLinksAreHandedOutOnlyWhenTheyAreThere)
{
    PRJNetworkNode a(identity("a"));
    PRJNetworkNode b(identity("b"));
    // A link without both ends is not stored.
    a.addPendingLink(&a, nullptr, 1.0);
    EXPECT_EQ(a.getPendingLinkCount(), 0u);
    a.addPendingLink(&a, &b, 1.0);
    qardata::NetworkLink* link = nullptr;
    EXPECT_FALSE(a.getPendingLink(1, link));
    // The index is signed, so a negative one has to be refused as well as one past the end.
    EXPECT_FALSE(a.getPendingLink(-1, link));
    ASSERT_TRUE(a.getPendingLink(0, link));
    qardata::NetworkLink stranger;
    EXPECT_FALSE(a.removePendingLink(&stranger));
    EXPECT_EQ(a.getPendingLinkCount(), 1u);
    // Removal gives the link to the caller, who must delete it. For a link that is not in the list
    // nothing is removed.
    ASSERT_TRUE(a.removePendingLink(link));
    delete link;
    EXPECT_EQ(a.getPendingLinkCount(), 0u);
}

class NodeInNetwork : public ::testing::Test {
protected:
    NodeInNetwork()
    {
        // Goes through the addresses of the members, so that one loop creates each node, stores
        // its pointer and adds it. The nodes end up at positions 0, 1 and 2 and belong to the
        // assembly.
        for (PRJNetworkNode** n : {&a, &b, &c}) {
            *n = new PRJNetworkNode(identity(n == &a ? "a" : n == &b ? "b" : "c"));
            assembly.addChild(*n);
        }
    }
    NodeResolver resolver;
    PRJNetworkAssembly assembly{identity("net")};
    PRJNetworkNode* a = nullptr;
    PRJNetworkNode* b = nullptr;
    PRJNetworkNode* c = nullptr;
};

TEST_F(NodeInNetwork, TheSheetListsTheLinksOfTheNodeInLinkOrder)
{
    assembly.setLink(c, a, 2.0);
    assembly.setLink(b, c, 1.0);
    assembly.setLink(a, b, 3.0);
    NodeSheet sheet(*a, resolver);
    // Two of the three links touch a, and each row shows the other end whatever the direction: c
    // from the first link, b from the third.
    EXPECT_EQ(rowNodes(sheet.next), (std::vector<PRJTransfObj*>{c, b}));
    EXPECT_FALSE(sheet.next.position.isValid());
    EXPECT_FALSE(sheet.next.deActivate.isValid());
}

TEST_F(NodeInNetwork, EditedResistancesBecomeLinks)
{
    assembly.setLink(a, b, 3.0);
    NodeSheet sheet(*a, resolver);
    auto& rows = sheet.next.resistances.entries();
    rows[0]->setValue(8.0);
    sheet.next.resistances.addResistance(&resolver, c, 4.0);
    // A row with no node chosen yet yields no link, which is why the count below is 2 and not 3.
    sheet.next.resistances.addResistance(&resolver, nullptr, 4.0);
    // The rows were changed directly, so the list itself is marked as modified before setData.
    sheet.next.resistances.setModified();
    a->setData(&sheet.next, &sheet.old, sheet.record);
    ASSERT_EQ(assembly.getLinkCount(), 2u);
    // The existing link is updated in its place from 3 to 8; the new one comes after it.
    EXPECT_DOUBLE_EQ(assembly.getLinks()[0]->getValue(), 8.0);
    EXPECT_TRUE(assembly.getLinks()[1]->matchesNodes(a, c));
}

TEST_F(NodeInNetwork, RenamingTheNodeRenamesItsLinks)
{
    assembly.setLink(a, b, 3.0);
    NodeSheet sheet(*a, resolver);
    ASSERT_TRUE(sheet.next.name.setValue(std::string("renamed")));
    a->setData(&sheet.next, &sheet.old, sheet.record);
    EXPECT_STREQ(a->getName(), "renamed");
    // A link names its ends by serial and name together, so a rename that stopped at the node
    // would leave the old name in the link.
    EXPECT_STREQ(assembly.getLinks()[0]->fromIdentity().name, "renamed");
}

TEST_F(NodeInNetwork, ANodeOutOfItsAssemblyShowsAndChangesNoLinks)
{
    assembly.setLink(a, b, 3.0);
    qarserial serial;
    a->getSerial(serial);
    std::unique_ptr<PRJTransfObj> out(assembly.removeChild(serial));
    // The node still remembers its assembly and holds its link as pending, yet the sheet must show
    // no rows, and a row added by hand must not reach the assembly.
    NodeSheet sheet(*a, resolver);
    EXPECT_TRUE(sheet.next.resistances.entries().empty());
    sheet.next.resistances.addResistance(&resolver, c, 4.0);
    sheet.next.resistances.setModified();
    a->setData(&sheet.next, &sheet.old, sheet.record);
    EXPECT_EQ(assembly.getLinkCount(), 0u);
    // A node that was never in an assembly gives an empty list too.
    PRJNetworkNode alone;
    NodeSheet lonely(alone, resolver);
    EXPECT_TRUE(lonely.next.resistances.entries().empty());
}

TEST(NetworkNode, AGridBoxWithoutVolumeIsNotValid)
{
    PRJNetworkNode empty;
    EXPECT_FALSE(empty.getHaloBox().valid);
    PRJNetworkNode node;
    // The cuboid starts at the origin with size 1 by 2 by 3, so the box becomes valid and its zmax
    // is 3. Without a child there is no extent and the box is invalid.
    node.addChild(new PRJNetworkCuboid(identity("c"), CGVector(0, 0, 0), CGVector(1, 2, 3)));
    const QARDoubleBox box = node.getHaloBox();
    EXPECT_TRUE(box.valid);
    EXPECT_DOUBLE_EQ(box.zmax, 3.0);
}

TEST(NetworkNode, APlainLocationSheetIsOnlyTrimmed)
{
    PRJNetworkNode node;
    // A general location sheet instead of the node's own type: getData must cope with it, hiding
    // size and localizeGrid but leaving the name.
    qardata::LocationDataSet sheet(nullptr);
    node.getData(&sheet);
    EXPECT_FALSE(sheet.size.isValid());
    EXPECT_FALSE(sheet.localizeGrid.isValid());
    EXPECT_TRUE(sheet.name.isValid());
}

} // namespace
