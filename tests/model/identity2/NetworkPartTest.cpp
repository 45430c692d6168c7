/*
 * Drives the project's calls for network parts and network assemblies against real objects in a
 * small tree, and checks what they answer, store and report. The first fixture puts a part with an
 * empty network into the project and only then attaches a strict mock observer, so an observer
 * call that no test expects is a failure. Targets are addressed by a ReferenceIdentity, and the
 * setters answer 1 for accepted and 0 for refused. The tests on network nodes and assemblies use
 * the plain tree fixture and read the object itself to see what was stored.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "smartparts/PRJNetwork.h"
#include "datasets/network/NetworkLink.h"
#include "model/assemblies/PRJNetworkAssembly.h"
#include "model/assemblies/PRJNetworkNode.h"
#include "smartparts/GONetwork.h"
#include "tests/model/objecttree/ObjectTreeSupport.h"

namespace {

using ::testing::_;

// StrictMock turns each unexpected observer call into a failure. A test that sets no expectation
// therefore also proves that its calls stay silent.
struct NetworkParts : TreeFixture {
    ::testing::StrictMock<MockObserver> observer;
    GONetwork* part = nullptr;
    ReferenceIdentity id;

    void SetUp() override {
        KindRecordBlock block = kindBlock(32);
        part = dynamic_cast<GONetwork*>(make(32, "Package", nullptr, &block));
        // A fatal failure in SetUp keeps the test body from running, so the tests can use part
        // without checking it again.
        ASSERT_NE(part, nullptr);
        // The general model keeps its links as given.
        GONetworkRecord record = part->getPackageRecord();
        // The record is a local copy, so the new value counts only once setFromRecord hands it
        // back. That is done before createNetwork, so the network is built with the model type
        // already in place.
        record.modelType = 1;
        part->setFromRecord(record, nullptr);
        part->createNetwork();
        id = identityOf(*part);
        // Attached last: a notification raised while the part is being made would otherwise reach
        // the strict mock without an expectation.
        project.setChangeObserver(&observer);
    }
    // The mock is a member of this derived fixture and is destroyed before the base fixture's
    // members, so the project must let go of it first.
    void TearDown() override { project.setChangeObserver(nullptr); }

    // Builds one end from each node and side pair: link(1, 0, 0, 1, 2.5f) runs from junction 0 of
    // node 1 to junction 1 of node 0 with value 2.5.
    static NetworkLinkSpec link(std::uint32_t a, std::int32_t sideA, std::uint32_t b, std::int32_t sideB, float v) {
        NetworkLinkSpec spec;
        spec.fromNode = a;
        spec.fromJunction = sideA;
        spec.toNode = b;
        spec.toJunction = sideB;
        spec.value = v;
        return spec;
    }
    float linkValue(std::int32_t index) {
        NetworkLinkSpec out;
        project.getNetworkLink(id, index, out);
        return out.value;
    }
};

TEST_F(NetworkParts, ALinkIsAddedBetweenTheObserversCallsAndReadBack) {
    {
        ::testing::InSequence order;
        // The sequence demands the changing call first and the changed call second, once each, so
        // swapped or repeated notifications fail.
        EXPECT_CALL(observer, networkLinksChanging(part, _));
        EXPECT_CALL(observer, networkLinksChanged(part));
    }
    EXPECT_EQ(project.addNetworkLink(id, link(1, 0, 0, 1, 2.5f)), 1);
    EXPECT_EQ(project.getEditFlag(), 1);
    ASSERT_EQ(project.getNetworkLinkCount(id), 1);
    NetworkLinkSpec out;
    EXPECT_EQ(project.getNetworkLink(id, 0, out), 1);
    EXPECT_EQ(out.fromNode, 1u);
    EXPECT_EQ(out.toJunction, 1);
    EXPECT_FLOAT_EQ(out.value, 2.5f);
}

TEST_F(NetworkParts, TheLinkValueIsSetWhicheverWayRoundTheNodesAreNamed) {
    EXPECT_CALL(observer, networkLinksChanging(part, _)).Times(2);
    // Four calls come from two additions and two value settings. Setting a value raises only the
    // changed call, which is why the changing call is expected just twice.
    EXPECT_CALL(observer, networkLinksChanged(part)).Times(4);
    project.addNetworkLink(id, link(1, 0, 0, 1, 2.5f));
    project.addNetworkLink(id, link(2, 0, 0, 1, 4.0f));

    // The ends are swapped against the first link, (1, 0) to (0, 1), yet it is the one that
    // matches. The second link shares only the end (0, 1), so it keeps 4.0.
    EXPECT_EQ(project.setNetworkLinkValue(id, link(0, 1, 1, 0, 9.0f)), 1);
    EXPECT_FLOAT_EQ(linkValue(0), 9.0f);
    EXPECT_FLOAT_EQ(linkValue(1), 4.0f);

    EXPECT_EQ(project.setNetworkLinkValue(id, link(3, 0, 4, 0, 7.0f)), 1) << "no joining link: nothing but the flag";
    EXPECT_FLOAT_EQ(linkValue(0), 9.0f);
    EXPECT_FLOAT_EQ(linkValue(1), 4.0f);
}

TEST_F(NetworkParts, TheLinksOfANodeAreRemoved) {
    // Two additions and one removal, each with its own pair of calls.
    EXPECT_CALL(observer, networkLinksChanging(part, _)).Times(3);
    EXPECT_CALL(observer, networkLinksChanged(part)).Times(3);
    project.addNetworkLink(id, link(1, 0, 0, 1, 2.5f));
    project.addNetworkLink(id, link(2, 0, 3, 0, 4.0f));
    // Node 0 with junction 1 is the far end of the first link only. The second link, between nodes
    // 2 and 3, stays and moves up to index 0.
    EXPECT_EQ(project.removeNetworkLinksOfNode(id, 0, 1), 1);
    ASSERT_EQ(project.getNetworkLinkCount(id), 1);
    EXPECT_FLOAT_EQ(linkValue(0), 4.0f);
}

TEST_F(NetworkParts, NodesAreSetReplacedAndRemovedByIndex) {
    EXPECT_EQ(project.setNetworkNode(id, NetworkJunctionPowerPair{1, 0.5f}), 1);
    EXPECT_EQ(project.setNetworkNode(id, NetworkJunctionPowerPair{2, 1.5f}), 1);
    ASSERT_EQ(project.getNetworkNodeCount(id), 2);
    // Junction 2 is already there, so the count must stay at 2 instead of growing to 3. Neither
    // setting nor replacing a node may call the observer, as no expectation stands yet.
    EXPECT_EQ(project.replaceNetworkNode(id, NetworkJunctionPowerPair{2, 1.5f}), 1);
    EXPECT_EQ(project.getNetworkNodeCount(id), 2);

    NetworkJunctionPowerPair node;
    EXPECT_EQ(project.getNetworkNode(id, 1, node), 1);
    EXPECT_EQ(node.junction, 2);
    EXPECT_FLOAT_EQ(node.power, 1.5f);

    // With two nodes the valid indexes are 0 and 1, so 2 is the first one past the end. A refused
    // removal must not notify either.
    for (std::int32_t bad : {-1, 2, 1000}) EXPECT_EQ(project.removeNetworkNode(id, bad), 0) << bad;
    EXPECT_EQ(project.getNetworkNodeCount(id), 2);

    // The call names the index about to go. No link notification is expected with it.
    EXPECT_CALL(observer, networkNodeRemoving(part, 0));
    EXPECT_EQ(project.removeNetworkNode(id, 0), 1);
    ASSERT_EQ(project.getNetworkNodeCount(id), 1);
    // The remaining node has moved down from index 1 to index 0.
    project.getNetworkNode(id, 0, node);
    EXPECT_EQ(node.junction, 2);
}

TEST_F(NetworkParts, TheShownJunctionIsClampedToTheNodes) {
    project.setNetworkNode(id, NetworkJunctionPowerPair{1, 0.5f});
    project.setNetworkNode(id, NetworkJunctionPowerPair{2, 1.5f});
    const std::int32_t flag = project.getEditFlag();
    struct Case {
        std::int32_t given, stored;
    };
    // With two nodes the stored value stays within 1 to 2: 0 is raised to 1, 7 is lowered to 2,
    // and 1 and 2 pass as they are. The setter answers 1 even when it clamps.
    for (const Case c : {Case{0, 1}, Case{2, 2}, Case{7, 2}, Case{1, 1}}) {
        EXPECT_EQ(project.setNetworkWord248(id, c.given), 1);
        EXPECT_EQ(project.getNetworkWord248(id), c.stored) << c.given;
    }
    // Choosing the shown junction does not count as an edit of the project.
    EXPECT_EQ(project.getEditFlag(), flag);
}

TEST_F(NetworkParts, AnotherObjectOrBadValuesChangeNothingAndCallNoObserver) {
    // The observer is taken off while the block is made, so that its creation cannot reach the
    // strict mock. The edit flag is read afterwards, which leaves that creation out of the
    // comparison.
    project.setChangeObserver(nullptr);
    PRJTransfObj* cuboid = make(1, "Block");
    ASSERT_NE(cuboid, nullptr);
    project.setChangeObserver(&observer);
    const std::int32_t flag = project.getEditFlag();
    const ReferenceIdentity other = identityOf(*cuboid);
    EXPECT_EQ(project.addNetworkLink(other, link(1, 0, 0, 1, 2.5f)), 0);
    EXPECT_EQ(project.setNetworkLinkValue(other, link(1, 0, 0, 1, 2.5f)), 0);
    EXPECT_EQ(project.removeNetworkLinksOfNode(other, 1, 0), 0);
    EXPECT_EQ(project.setNetworkNode(other, NetworkJunctionPowerPair{1, 1.0f}), 0);
    EXPECT_EQ(project.removeNetworkNode(other, 0), 0);
    EXPECT_EQ(project.getNetworkNodeCount(other), 0);
    EXPECT_EQ(project.getNetworkLinkCount(other), 0);
    // For an object that is no network part, this getter answers 1, the lowest value the clamp
    // allows, while the counts and the other word answer 0.
    EXPECT_EQ(project.getNetworkWord248(other), 1);
    EXPECT_EQ(project.getNetworkWord60(other), 0u);
    EXPECT_EQ(project.setNetworkWord248(other, 1), 0);
    // Filled with fives beforehand, so that the 0 found in fromNode shows the failed read cleared
    // the output.
    NetworkLinkSpec out = link(5, 5, 5, 5, 5.0f);
    EXPECT_EQ(project.getNetworkLink(other, 0, out), 0);
    EXPECT_EQ(out.fromNode, 0u);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN is refused before anything is stored: both counts stay 0 and the edit flag is unchanged.
    EXPECT_EQ(project.addNetworkLink(id, link(1, 0, 0, 1, nan)), 0);
    EXPECT_EQ(project.setNetworkNode(id, NetworkJunctionPowerPair{1, nan}), 0);
    EXPECT_EQ(project.getNetworkLinkCount(id), 0);
    EXPECT_EQ(project.getNetworkNodeCount(id), 0);
    EXPECT_EQ(project.getEditFlag(), flag);
}

TEST_F(NetworkParts, TheRecordWordsAreReadFromThePartsRecord) {
    GONetworkRecord record = part->getPackageRecord();
    record.reserved76 = 0x1234;
    part->setFromRecord(record, nullptr);
    EXPECT_EQ(project.getNetworkWord76(id), 0x1234u);
}

TEST_F(TreeFixture, ANetworkNodesValueIsSetByTheMarkAndClearedOtherwise) {
    PRJTransfObj* assembly = make(54, "Nodes");
    ASSERT_NE(assembly, nullptr);
    auto* node = dynamic_cast<PRJNetworkNode*>(make(53, "N1", assembly));
    ASSERT_NE(node, nullptr);
    const ReferenceIdentity id = identityOf(*node);
    EXPECT_EQ(project.setNetworkNodeValue(id, 1, 12.5), 1);
    EXPECT_EQ(node->hasCapacitance(), 1u);
    EXPECT_DOUBLE_EQ(node->getCapacitance(), 12.5);
    EXPECT_EQ(project.setNetworkNodeValue(id, 1, std::nan("")), 0);
    EXPECT_DOUBLE_EQ(node->getCapacitance(), 12.5);
    // With the mark at 0 the value passed along does not matter: 99.0 is ignored and the node ends
    // up without a capacitance.
    EXPECT_EQ(project.setNetworkNodeValue(id, 0, 99.0), 1);
    EXPECT_EQ(node->hasCapacitance(), 0u);
    EXPECT_EQ(project.setNetworkNodeValue(identityOf(*assembly), 1, 3.0), 0);
}

TEST_F(TreeFixture, ANetworkAssemblysLinkIsCreatedThenUpdatedBetweenTheRecordsEnds) {
    auto* assembly = dynamic_cast<PRJNetworkAssembly*>(make(54, "Nodes"));
    ASSERT_NE(assembly, nullptr);
    PRJTransfObj* a = make(53, "A", assembly);
    PRJTransfObj* b = make(53, "B", assembly);
    ASSERT_TRUE(a && b);
    const ReferenceIdentity id = identityOf(*assembly);
    NetworkLinkExchangeRecord link;
    link.setIdentity(NetworkLinkExchangeRecord::fromOffset, identityOf(*a));
    link.setIdentity(NetworkLinkExchangeRecord::toOffset, identityOf(*b));
    link.setDouble(NetworkLinkExchangeRecord::valueOffset, 3.0);
    EXPECT_EQ(project.setNetworkAssemblyLink(id, link), 1);
    link.setDouble(NetworkLinkExchangeRecord::valueOffset, 6.0);
    // The ends are the same as in the first call, so the existing link takes the value 6.0 and the
    // count stays at 1.
    EXPECT_EQ(project.setNetworkAssemblyLink(id, link), 1);
    ASSERT_EQ(assembly->getLinkCount(), 1u);
    qarserial from, to;
    double value = 0;
    assembly->getLinkAt(0, from, to, value);
    EXPECT_DOUBLE_EQ(value, 6.0);

    // A NaN value is refused and the stored 6.0 survives. The next call names a node as its target
    // instead of the assembly and is refused as well.
    link.setDouble(NetworkLinkExchangeRecord::valueOffset, std::nan(""));
    EXPECT_EQ(project.setNetworkAssemblyLink(id, link), 0);
    EXPECT_EQ(project.setNetworkAssemblyLink(identityOf(*a), link), 0);
    assembly->getLinkAt(0, from, to, value);
    EXPECT_DOUBLE_EQ(value, 6.0);
}

TEST_F(TreeFixture, NetworkAssemblyOptionsTakeOnlyTheirValues) {
    auto* assembly = dynamic_cast<PRJNetworkAssembly*>(make(54, "Nodes"));
    ASSERT_NE(assembly, nullptr);
    const ReferenceIdentity id = identityOf(*assembly);
    EXPECT_EQ(project.setNetworkAssemblyOption1(id, 1), 1);
    // A value that is not taken still answers 1: the index stays at the 1 set before. Option 2
    // behaves alike, keeping 2 when given 3. Only the wrong kind of object gives 0.
    EXPECT_EQ(project.setNetworkAssemblyOption1(id, 2), 1);
    EXPECT_EQ(assembly->getCapacitanceUnitIndex(), 1u);
    EXPECT_EQ(project.setNetworkAssemblyOption2(id, 2), 1);
    EXPECT_EQ(project.setNetworkAssemblyOption2(id, 3), 1);
    EXPECT_EQ(assembly->getResistanceUnitIndex(), 2u);
    PRJTransfObj* cuboid = make(1, "Block");
    EXPECT_EQ(project.setNetworkAssemblyOption1(identityOf(*cuboid), 0), 0);
}

} // namespace
