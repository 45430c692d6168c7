/*
 * Checks how a package's thermal nodes are named, numbered, listed and unlinked. Most tests build
 * a part from a package record and a junction count, add links, then compare the nodes offered or
 * the links left with exact lists, so order and repeats matter as much as content. Node ids run
 * through the file as one scheme: 1 to 16 are fixed places on the package, and junctions follow
 * from 17. The removal tests also pass a sheet's network data, which collects a row for each link
 * taken away, and one of them listens for the reports sent along the way.
 */
#include "NetworkFixture.h"

using namespace qardata;

namespace {

std::vector<std::uint64_t> idsOf(const std::vector<StringNode>& nodes)
{
    std::vector<std::uint64_t> ids;
    for (const StringNode& n : nodes)
        ids.push_back(n.id);
    return ids;
}

// Keeps the order of the choices, so an expected list also pins where the excluded nodes stand.
std::vector<std::uint64_t> unavailableOf(const std::vector<StringNode>& nodes)
{
    std::vector<std::uint64_t> ids;
    for (const StringNode& n : nodes)
        if (n.excluded)
            ids.push_back(n.id);
    return ids;
}

// These six nodes come first in every package tested below; only side, lead and junction nodes
// vary.
const std::vector<std::uint64_t> ids1to6 = {1, 2, 3, 4, 5, 6};

std::vector<std::uint64_t> join(std::vector<std::uint64_t> a, const std::vector<std::uint64_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

TEST(GONetworkNodes, NamesFollowTheNodeCodes)
{
    struct Case {
        std::uint64_t id;
        const char* name;
    };
    // Junction n has id 16 + n, so 17 is junction 1 and 36 is junction 20, the last one with a
    // name. Zero, 37 and the largest 64-bit value fall outside the range and share one fallback
    // name.
    for (const Case& c : {Case{1, "Top Inner"}, Case{7, "Package Side"}, Case{10, "Leads End 1"},
                          Case{11, "Leads Side 2"}, Case{16, "Leads Connect End 2"}, Case{17, "Junction 1"},
                          Case{36, "Junction 20"}, Case{37, "unknown Node"}, Case{0, "unknown Node"},
                          Case{~std::uint64_t(0), "unknown Node"}})
        EXPECT_EQ(GONetwork::getNodeName(c.id), c.name) << c.id;
}

TEST(GONetworkNodes, LinkEndsAndIdsConvertBothWays)
{
    EXPECT_EQ(GONetwork::nodeIdOf(3, 0), 3);
    // A zero code means the junction number decides: junction 2 gives 16 + 2 = 18. Junctions of
    // zero or below are taken as junction 1, hence 17 in the next two checks.
    EXPECT_EQ(GONetwork::nodeIdOf(0, 2), 18);
    EXPECT_EQ(GONetwork::nodeIdOf(0, 0), 17);
    EXPECT_EQ(GONetwork::nodeIdOf(0, -3), 17);
    std::uint32_t code = 9;
    std::int32_t junction = 9;
    // Both outputs start at 9, so the checks prove that the unused half is reset to zero and not
    // merely left alone. Id 16 is still a fixed node; 19 splits into code 0 and junction 19 - 16 =
    // 3.
    GONetwork::linkEndOf(16, code, junction);
    EXPECT_EQ(code, 16u);
    EXPECT_EQ(junction, 0);
    GONetwork::linkEndOf(19, code, junction);
    EXPECT_EQ(code, 0u);
    EXPECT_EQ(junction, 3);
}

TEST(GONetworkNodes, PresentNodesFollowThePackage)
{
    struct Case {
        const char* what;
        GONetworkRecord record;
        int junctions;
        std::vector<std::uint64_t> ids;
    };
    GONetworkRecord twoSides = generalPackage(0);
    twoSides.numberOfSideNodes = 2;
    const Case cases[] = {
        {"area array, two side nodes", twoSides, 3, join(ids1to6, {7, 8, 17, 18, 19})},
        {"raised core, quad half-height, four lead nodes", peripheralPackage(1, 0, 4), 1,
         join(ids1to6, {9, 10, 11, 12, 17})},
        {"raised core, quad full-height keeps the sides", peripheralPackage(1, 1, 1), 1, join(ids1to6, {7, 9, 17})},
        {"flat top, quad full-height drops the sides", peripheralPackage(0, 1, 2, 2), 1,
         join(ids1to6, {9, 10, 17})},
        {"dual full-height with four lead nodes repeats 11", peripheralPackage(0, 3, 4), 1,
         join(ids1to6, {7, 9, 11, 11, 12, 17})},
        {"raised core, dual half-height keeps the sides", peripheralPackage(1, 2, 1), 1, join(ids1to6, {7, 9, 17})},
    };
    for (const Case& c : cases) {
        auto part = partWithJunctions(c.record, c.junctions);
        EXPECT_EQ(part->getPresentNodeIds(), c.ids) << c.what;
        std::vector<StringNode> choices;
        part->getStringNodes(choices, 1, 186);
        EXPECT_EQ(idsOf(choices), c.ids) << c.what;
        // One row is allowed per unordered pair of listed entries. The first case lists 11 ids, so
        // 11 * 10 / 2 = 55; a repeated id counts as an entry of its own.
        EXPECT_EQ(part->getMaxResistanceRows(), c.ids.size() * (c.ids.size() - 1) / 2) << c.what;
    }
}

TEST(GONetworkNodes, ANodeCannotTakeASecondLinkToTheSameNode)
{
    auto part = partWithJunctions(generalPackage(0), 1);
    part->addLink(linkBetween(3, 17, 1.0f));
    std::vector<StringNode> choices;
    part->listNetworkNodes(choices, 3);
    // Node 3 is excluded as itself and 17 because the pair is already linked. The second query,
    // from 17, gives the same two, so the link's direction does not matter.
    EXPECT_EQ(unavailableOf(choices), (std::vector<std::uint64_t>{3, 17}));
    choices.clear();
    part->listNetworkNodes(choices, 17);
    EXPECT_EQ(unavailableOf(choices), (std::vector<std::uint64_t>{3, 17}));
    EXPECT_EQ(choices[0].name, "Top Inner");
}

TEST(GONetworkNodes, ANodeLinkedToEveryOtherIsOfferedToNone)
{
    // Nodes 1..7 and junction 17: eight candidates, 17 linked to the seven
    // others.
    auto part = partWithJunctions(generalPackage(0), 1);
    for (std::int64_t id = 1; id <= 7; ++id)
        part->addLink(linkBetween(17, id, 1.0f));
    std::vector<StringNode> choices;
    part->listNetworkNodes(choices, 2);
    EXPECT_EQ(unavailableOf(choices), (std::vector<std::uint64_t>{2, 17}));
    // One link fewer, and 17 is free again for the node it lacks.
    part->removeLinkAt(0);
    choices.clear();
    // Links are removed by position, and position 0 held 17-1. Node 17 therefore has six partners
    // left, and node 1 finds only itself excluded.
    part->listNetworkNodes(choices, 1);
    EXPECT_EQ(unavailableOf(choices), (std::vector<std::uint64_t>{1}));
}

TEST(GONetworkNodes, JunctionChoicesAreTheJunctionNumbersUpToTheNamedOnes)
{
    auto part = partWithJunctions(generalPackage(), 3);
    std::vector<StringNode> choices;
    // With a first argument of 0 the choices carry junction numbers as ids, 3 here, where the call
    // with 1 in the package test gives node ids such as 19.
    part->getStringNodes(choices, 0, 157);
    ASSERT_EQ(choices.size(), 3u);
    EXPECT_EQ(choices[2].name, "Junction 3");
    EXPECT_EQ(choices[2].id, 3u);
    EXPECT_TRUE(unavailableOf(choices).empty());

    // Past twenty junctions there are no names: the list stops there.
    for (int j = 4; j <= 25; ++j)
        part->setJunctionNodePower(j, 0.0f);
    choices.clear();
    part->getStringNodes(choices, 0, 156);
    // The part now has 25 junctions, but the list ends with junction 20.
    ASSERT_EQ(choices.size(), 20u);
    EXPECT_EQ(choices.back().name, "Junction 20");
}

TEST(GONetworkNodes, LinksAtAJunctionStoredAsJunctionZeroAreThoseOfJunctionOne)
{
    auto part = partWithJunctions(generalPackage(), 1);
    // The second end has neither a node code nor a junction number. It must resolve to 17 in the
    // lookup, in the rows and in the removal alike, or such a link would be shown yet survive its
    // junction.
    NetworkLinkSpec stored{3, 0, 0, 0, 2.0f};
    part->addLink(stored);
    std::set<std::uint64_t> linked;
    part->collectLinkedNodes(17, linked);
    EXPECT_EQ(linked, (std::set<std::uint64_t>{3}));
    std::vector<CCResistanceRow> rows;
    part->getLinkRows(rows);
    EXPECT_EQ(rowsOf(rows), (std::vector<std::string>{"3-17 2"}));
    part->removeJunctionLinks(nullptr, 1);
    EXPECT_TRUE(linksOf(*part).empty());
}

TEST(GONetworkNodes, RemovingANodeRecordsAndReportsEachOfItsLinksInOrder)
{
    SheetPair sheets;
    auto part = partWithJunctions(generalPackage(0), 2);
    part->addLink(linkBetween(8, 17, 1.0f));
    part->addLink(linkBetween(3, 18, 2.0f));
    part->addLink(linkBetween(18, 8, 3.0f));
    // The listener must be set before the removal, since the reports reach it through the sheet
    // that owns this data.
    sheets.next.setObject(&sheets.listener);
    CompactComponentNetworkData& data = sheets.next.getNetworkData();
    part->removeNodeLinks(&data, 8, 0);
    EXPECT_EQ(linksOf(*part), (std::vector<std::string>{"3-18 2"}));
    // Node 8 is the second link's stranger: the first and third links go, in stored order, and
    // each row keeps the direction in which it was added.
    EXPECT_EQ(rowsOf(data.resistanceRows), (std::vector<std::string>{"8-17 1", "18-8 3"}));
    EXPECT_EQ(sheets.listener.calls,
              (std::vector<std::string>{"removed 8-17 1", "removed 18-8 3"}));
}

TEST(GONetworkNodes, PendingRowGoesWithItsNode)
{
    struct Case {
        std::int64_t from, to;
        bool dropped;
    };
    // An end of -1 stands for one not chosen yet. Naming node 8 at either end is enough to drop
    // the row, while node 5 or no node at all leaves it waiting.
    for (const Case& c : {Case{8, -1, true}, Case{-1, 8, true}, Case{5, -1, false}, Case{-1, -1, false},
                          Case{5, 8, false}}) {
        SheetPair sheets;
        auto part = partWithJunctions(generalPackage(0), 1);
        part->addLinksFromRows({CCResistanceRow(static_cast<std::uint64_t>(c.from), static_cast<std::uint64_t>(c.to),
                                                1.0e10)},
                               nullptr);
        // A row with both ends set is not expected to be pending, so only the incomplete ones go
        // on to the removal.
        if (c.from != -1 && c.to != -1)
            continue;
        ASSERT_NE(part->getPendingRow(), nullptr);
        CompactComponentNetworkData& data = sheets.old.getNetworkData();
        part->removeEndsNode(&data);
        EXPECT_EQ(part->getPendingRow() == nullptr, c.dropped) << c.from << " " << c.to;
        EXPECT_EQ(data.resistanceRows.size(), c.dropped ? 1u : 0u);
    }
}

TEST(GONetworkNodes, PruningRemovesTheLinksOfNodesThePackageLacks)
{
    GONetworkRecord twoSides = generalPackage(0);
    twoSides.numberOfSideNodes = 2;
    auto part = partWithJunctions(twoSides, 1);
    for (std::int64_t id : {7, 8, 9, 10, 11, 12, 3})
        part->addLink(linkBetween(17, id, static_cast<float>(id)));
    SheetPair sheets;
    CompactComponentNetworkData& data = sheets.old.getNetworkData();
    part->pruneAbsentNodes(&data);
    // An area array has no lead nodes, so the links to 9, 10, 11 and 12 go, which makes four
    // recorded rows. Nodes 7 and 8 stay because the record asks for two side nodes.
    EXPECT_EQ(linksOf(*part), (std::vector<std::string>{"17-7 7", "17-8 8", "17-3 3"}));
    EXPECT_EQ(data.resistanceRows.size(), 4u);
    // Pruning again finds nothing to remove and must not record the same rows twice.
    part->pruneAbsentNodes(&data);
    EXPECT_EQ(data.resistanceRows.size(), 4u);

    // A flat top with quad full-height leads has no side or end node.
    GONetwork flat(peripheralPackage(0, 1, 1, 2), nullptr);
    for (std::int64_t id : {7, 8, 9})
        flat.addLink(linkBetween(17, id, 1.0f));
    flat.removeSidesAndEndsNodes(nullptr);
    // The 9-13 link was not added here; it comes with the package's lead node. Node 9 is a lead
    // node, so it outlasts the removal of sides and ends and goes with the next call, taking both
    // of its links.
    EXPECT_EQ(linksOf(flat), (std::vector<std::string>{"9-13 0", "17-9 1"}));
    flat.removeLeadNodes(nullptr);
    EXPECT_TRUE(linksOf(flat).empty());
}

TEST(GONetworkNodes, SettingALinkResistanceTakesTheFirstLinkEitherWay)
{
    auto part = partWithJunctions(generalPackage(0), 2);
    part->addLink(linkBetween(3, 17, 1.0f));
    part->addLink(linkBetween(4, 18, 1.0f));
    // The ends are given in reverse. The stored link takes the new value but keeps its own
    // direction, 3-17.
    part->setLinkResistance(linkBetween(17, 3, 5.0f));
    // No link joins 5 and 6, and setting a resistance must not create one.
    part->setLinkResistance(linkBetween(5, 6, 9.0f));
    EXPECT_EQ(linksOf(*part), (std::vector<std::string>{"3-17 5", "4-18 1"}));
}
