/*
 * Checks the two tables of a package network, the powers per junction and the links between nodes,
 * and the values worked out from them and from the parameters. Most tests build a network from a
 * parameter set, optionally with a previous network whose tables are carried over, then edit by
 * key or by position and read the tables back. Later tests cover the lead links that the
 * constructor adds, node indices and packed codes, layout tests and copying.
 */
#include "smartparts/PRJNetwork.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/PRJTransfObjRecord.h"
#include "tests/model/assemblies2/AssemblySupport.h"

namespace {

using namespace assemblytest;

// Sets modelType to 1 because a network with default parameters reports its one implicit link
// whatever links are added, which would hide the link table from the tests.
CompactNetworkParameters general(std::int32_t package = 0)
{
    CompactNetworkParameters p;
    p.modelType = 1;
    p.packageType = package;
    return p;
}

// Takes the two nodes and the value first and the junctions last, while NetworkLinkSpec is filled
// as node, junction, node, junction, value.
NetworkLinkSpec link(std::uint32_t from, std::uint32_t to, float value, std::int32_t fromJunction = 0,
                     std::int32_t toJunction = 0)
{
    return NetworkLinkSpec{from, fromJunction, to, toJunction, value};
}

std::vector<std::int32_t> junctions(const PRJNetwork& n)
{
    std::vector<std::int32_t> out;
    for (const NetworkJunctionPower& e : n.getNodes())
        out.push_back(e.junction);
    return out;
}

TEST(PackageNetwork, JunctionPowersStayInJunctionOrderOncePerJunction)
{
    PRJNetwork n(PRJTransfObjRecord(), general(), nullptr);
    n.setNode({3, 1.0f});
    n.setNode({1, 2.0f});
    n.setNode({2, 4.0f});
    n.setNode({3, 8.0f});
    EXPECT_EQ(junctions(n), (std::vector<std::int32_t>{1, 2, 3}));
    // The second entry for junction 3 replaced the first, so the total is 2 + 4 + 8 = 14 and not
    // 15.
    EXPECT_FLOAT_EQ(n.getTotalPower(), 14.0f);
    NetworkJunctionPowerPair at;
    n.getNodeAt(at, 2);
    EXPECT_EQ(at.junction, 3);
    EXPECT_FLOAT_EQ(at.power, 8.0f);
    // Positions count from zero, so with three entries position 3 lies past the end; the pair is
    // then overwritten with zeros rather than left as it was.
    n.getNodeAt(at, 3);
    EXPECT_EQ(at.junction, 0);
    EXPECT_FLOAT_EQ(at.power, 0.0f);
    // Position 3 is past the end and removes nothing. The next call finds its entry by junction
    // alone, so the power of 99 does not matter. That leaves 2 + 8 = 10, which scaling by 0.5
    // turns into 5.
    n.removeNodeAt(3);
    n.removeNode({2, 99.0f});
    EXPECT_EQ(junctions(n), (std::vector<std::int32_t>{1, 3}));
    n.scalePowers(0.5);
    EXPECT_FLOAT_EQ(n.getTotalPower(), 5.0f);
    EXPECT_FLOAT_EQ(PRJNetwork().getTotalPower(), 0.0f);
}

TEST(PackageNetwork, CopiedPowersFollowPositionsAndEndInZeros)
{
    PRJNetwork target(PRJTransfObjRecord(), general(), nullptr);
    for (std::int32_t j : {1, 2, 3})
        target.setNode({j, 1.0f});
    PRJNetwork source(PRJTransfObjRecord(), general(), nullptr);
    source.setNode({7, 5.0f});
    // Entries are paired by position and not by junction: the source's junction 7 gives its 5.0 to
    // the target's junction 1. The source has no second or third entry, so those powers become
    // zero. The result counts the target's three entries.
    EXPECT_EQ(target.copyPowersFrom(source), 3u);
    EXPECT_EQ(junctions(target), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_FLOAT_EQ(target.getNodes()[0].power, 5.0f);
    EXPECT_FLOAT_EQ(target.getNodes()[2].power, 0.0f);
}

TEST(PackageNetwork, OneLinkPerPairOfNodesTheNewestAtTheEnd)
{
    PRJNetwork n(PRJTransfObjRecord(), general(), nullptr);
    n.addLink(link(9, 13, 1.0f));
    n.addLink(link(1, 2, 2.0f));
    // The same pair as 9 to 13 with its ends swapped, so the older link goes and this one is put
    // at the end, behind 1 to 2.
    n.addLink(link(13, 9, 3.0f));
    ASSERT_EQ(n.getLinkCount(), 2u);
    EXPECT_EQ(n.getLinks().back().fromNode, 13u);
    EXPECT_FLOAT_EQ(n.getLinks().back().value, 3.0f);
    // Also matches with the ends swapped, but changes the value in place: the link stays at the
    // front.
    n.setLinkValue(link(2, 1, 6.0f));
    EXPECT_FLOAT_EQ(n.getLinks().front().value, 6.0f);
    n.removeLinkAt(5);
    EXPECT_EQ(n.getLinkCount(), 2u);
    n.removeLink(link(9, 13, 0.0f));
    EXPECT_EQ(n.getLinkCount(), 1u);
    NetworkLinkSpec beyond;
    n.getLinkAt(beyond, 4);
    EXPECT_EQ(beyond.fromNode, 0u);
    EXPECT_FLOAT_EQ(beyond.value, 0.0f);
}

// Junction 0 and junction 1 are both the first junction when links are
// matched, but not when they are collected as stored.
TEST(PackageNetwork, JunctionZeroMatchesJunctionOneOnlyWhenLinksAreMatched)
{
    PRJNetwork n(PRJTransfObjRecord(), general(), nullptr);
    // The second link counts as the same pair, since junctions 0 and 1 match, and so replaces this
    // one. The link left in the table is stored with junction 1.
    n.addLink(link(0, 1, 1.0f, 0));
    n.addLink(link(0, 1, 2.0f, 1));
    ASSERT_EQ(n.getLinkCount(), 1u);
    // Starts with one blank entry to show that collecting appends. Asking for junction 0 finds
    // nothing, as the link is stored with 1; asking for junction 1 brings the size to 2.
    std::deque<NetworkLinkRecord> found(1);
    n.collectLinksAt(found, 0, 0);
    EXPECT_EQ(found.size(), 1u) << "the earlier entry stays and nothing is added";
    n.collectLinksAt(found, 0, 1);
    EXPECT_EQ(found.size(), 2u);
    n.removeLink(link(0, 1, 0.0f, 0));
    EXPECT_EQ(n.getLinkCount(), 0u);
}

TEST(PackageNetwork, RemovingTheLinksOfANodeTakesEveryLinkAtIt)
{
    PRJNetwork n(PRJTransfObjRecord(), general(), nullptr);
    n.addLink(link(0, 1, 1.0f, 2));
    n.addLink(link(3, 0, 2.0f, 0, 2));
    n.addLink(link(0, 3, 3.0f, 1));
    n.addLink(link(1, 3, 4.0f));
    // Takes the first two links, which touch node 0 at junction 2 from either end. The third
    // touches node 0 at junction 1 and stays, so the link of value 3 moves to the front.
    n.removeLinksOf(0, 2);
    ASSERT_EQ(n.getLinkCount(), 2u);
    EXPECT_FLOAT_EQ(n.getLinks()[0].value, 3.0f);
    n.removeLinksOf(3, 0);
    EXPECT_EQ(n.getLinkCount(), 0u);
}

TEST(PackageNetwork, TheTwoResistorModelHasItsOneImplicitLink)
{
    CompactNetworkParameters p;
    p.junctionToCaseResistance = 4.5f;
    PRJNetwork n(PRJTransfObjRecord(), p, nullptr);
    n.addLink(link(1, 2, 1.0f));
    n.addLink(link(3, 4, 1.0f));
    // Neither added link shows: the count stays at the implicit link, which runs from node 0 to
    // node 1 with the junction-to-case resistance of 4.5.
    EXPECT_EQ(n.getLinkCount(), 1u);
    NetworkLinkSpec s;
    n.getLinkAt(s, 1);
    EXPECT_EQ(s.fromNode, 0u);
    EXPECT_EQ(s.fromJunction, 0);
    EXPECT_EQ(s.toNode, 1u);
    EXPECT_FLOAT_EQ(s.value, 4.5f);
    EXPECT_EQ(n.getNodeIndexCount(), 2u);
}

TEST(PackageNetwork, LeadLinksFollowTheParameters)
{
    struct Row {
        std::int32_t model, package, leads, interconnect;
        std::vector<std::uint32_t> froms;
    };
    // Each row gives the parameters and the start nodes of the lead links expected, in order. Two
    // leads start at 9 and 11 with interconnect 2, but at 9 and 10 with 0. Three leads give none,
    // and neither does a model or package of 0.
    const Row rows[] = {{1, 1, 1, 0, {9}},           {1, 1, 2, 2, {9, 11}},
                        {1, 1, 2, 0, {9, 10}},       {1, 1, 4, 0, {9, 11, 10, 12}},
                        {1, 1, 3, 0, {}},            {0, 1, 4, 0, {}},
                        {1, 0, 4, 0, {}}};
    for (const Row& row : rows) {
        PRJNetwork previous(PRJTransfObjRecord(), general(), nullptr);
        // A lead link of the previous network must not survive: the new network makes its own from
        // its parameters. The link from 1 to 2 is carried over and stays in front.
        previous.addLink(link(9, 13, 7.0f));
        previous.addLink(link(1, 2, 7.0f));
        CompactNetworkParameters p = general(row.package);
        p.modelType = row.model;
        p.numberOfLeadsNodes = row.leads;
        p.leadsInterconnect = row.interconnect;
        p.interconnectInner = 2.0f;
        p.interconnectOuter = 4.0f;
        PRJNetwork n(PRJTransfObjRecord(), p, &previous);
        std::vector<std::uint32_t> froms;
        for (const NetworkLinkRecord& l : n.getLinks())
            if (l.fromNode != 1)
                froms.push_back(l.fromNode);
        EXPECT_EQ(froms, row.froms) << row.leads << " " << row.interconnect;
        EXPECT_EQ(n.getLinks().front().fromNode, 1u) << "the carried-over link stays";
    }
    CompactNetworkParameters p = general(1);
    p.numberOfLeadsNodes = 1;
    p.interconnectInner = 2.0f;
    PRJNetwork half(PRJTransfObjRecord(), p, nullptr);
    // Without a previous network the lead link is the first one. An inner interconnect of 2.0
    // comes out as a link value of 1.0.
    EXPECT_FLOAT_EQ(half.getLinks().front().value, 1.0f);
}

TEST(PackageNetwork, NodeIndicesAndCodes)
{
    CompactNetworkParameters p = general(1);
    p.numberOfSideNodes = 2;
    p.numberOfLeadsNodes = 1;
    PRJNetwork n(PRJTransfObjRecord(), p, nullptr);
    n.setNode({1, 0.0f});
    n.setNode({4, 0.0f});
    EXPECT_EQ(n.getNodeIndex(0, 1), 1u);
    // Junction 9 is not in the table and gets the index of the first junction. Junction 4, the
    // second entry, is numbered behind the other nodes, at 18.
    EXPECT_EQ(n.getNodeIndex(0, 9), 1u);
    EXPECT_EQ(n.getNodeIndex(0, 4), 18u);
    EXPECT_EQ(n.getNodeIndex(11, 0), 10u);
    EXPECT_EQ(n.getMergedNodeId(16), 13u);
    // A code packs three numbers of ten bits each, at bits 0, 10 and 20. Index 3 gives 4, 8 and 9,
    // while index 5 repeats 6 in all three places.
    EXPECT_EQ(n.getNodeCode(3), 4u | (8u << 10) | (9u << 20));
    EXPECT_EQ(n.getNodeCode(5), 6u | (6u << 10) | (6u << 20));
    EXPECT_EQ(n.getNodeIndexCount(), 18u);

    PRJNetwork many(PRJTransfObjRecord(), general(), nullptr);
    // Ten bits hold at most 1023, so 1100 junctions carry the displayed one beyond what a code can
    // express, and the expected code is 0.
    for (std::int32_t j = 1; j <= 1100; ++j)
        many.setNode({j, 0.0f});
    CompactNetworkParameters shown = general();
    shown.displayedJunction = 1100;
    PRJNetwork wide(PRJTransfObjRecord(), shown, &many);
    EXPECT_EQ(wide.getNodeCode(0), 0u);
}

TEST(PackageNetwork, LayoutPredicates)
{
    struct Row {
        std::int32_t top, leads;
        bool dualQuad, quad;
    };
    // Interconnect 3 makes a quad but not a dual quad under both top styles. Both tests hold for 4
    // with top style 1 and for 0 with top style 0.
    const Row rows[] = {{1, 0, false, false}, {1, 3, false, true}, {1, 4, true, true},
                        {0, 1, false, false}, {0, 3, false, true}, {0, 0, true, true}};
    for (const Row& row : rows) {
        CompactNetworkParameters p = general(1);
        p.topStyle = row.top;
        p.leadsInterconnect = row.leads;
        PRJNetwork n(PRJTransfObjRecord(), p, nullptr);
        EXPECT_EQ(n.layoutTestDualQuad(), row.dualQuad) << row.top << row.leads;
        EXPECT_EQ(n.layoutTestQuad(), row.quad) << row.top << row.leads;
    }
    EXPECT_TRUE(PRJNetwork().layoutTestQuad());
}

TEST(PackageNetwork, CopiesCarryTheTablesAndTheDumpIsTheCuboids)
{
    PRJNetwork n(PRJTransfObjRecord(), general(), nullptr);
    n.setNode({1, 2.0f});
    n.addLink(link(1, 2, 3.0f));
    std::unique_ptr<PRJTransfObj> clone(n.clone());
    // A cast to a reference throws if the clone is of another type, so the test fails here instead
    // of going on with a null pointer.
    auto& c = dynamic_cast<PRJNetwork&>(*clone);
    EXPECT_FALSE(c.hasSameSerial(n));
    EXPECT_EQ(c.getLinkCount(), 1u);
    EXPECT_EQ(c.getNodeCount(), 1u);
    PRJNetwork assigned;
    assigned = n;
    EXPECT_EQ(assigned.getParameters().modelType, 1);
    std::ostringstream mine;
    std::ostringstream cuboid;
    n.dump(mine);
    // The qualified name bypasses the virtual call and yields the cuboid's own text, which the
    // network's dump must equal.
    static_cast<const PRJCuboid&>(n).PRJCuboid::dump(cuboid);
    EXPECT_EQ(mine.str(), cuboid.str());
    EXPECT_FALSE(n.gridSpaceFlag());
    RecordingVisitor v;
    n.accept(v);
    EXPECT_EQ(v.seen, std::vector<std::string>{"packagenetwork"});
}

} // namespace
