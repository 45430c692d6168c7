/*
 * Checks how a PRJNetworkAssembly keeps its links in step with its child nodes. A link set between
 * two children sits in the assembly's list; when a node is removed, its links move to that node's
 * pending list, and addChild moves them back once both ends are present. Most tests use Network,
 * which owns an assembly with three nodes and can print the links as text or take a node out.
 * Others cover copying, link positions, exchange records, incomplete rows and visiting.
 */
#include "model/assemblies/PRJNetworkAssembly.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "model/assemblies/PRJNetworkNode.h"
#include "tests/model/assemblies2/AssemblySupport.h"

namespace {

using namespace assemblytest;

// Wraps the out-parameter of getIdentity so that an identity can be passed straight into a call.
ReferenceIdentity idOf(const PRJEntity& e)
{
    ReferenceIdentity id;
    e.getIdentity(id);
    return id;
}

// A network with nodes "A", "B" and "C".
struct Network {
    // Must stay the first member: the initialisers of a, b and c run in declaration order and call
    // add(), which uses the assembly. That order also gives the nodes the positions 0, 1 and 2
    // which several tests count on.
    PRJNetworkAssembly assembly{identity("net")};
    PRJNetworkNode* a = add("A");
    PRJNetworkNode* b = add("B");
    PRJNetworkNode* c = add("C");

    PRJNetworkNode* add(const char* name)
    {
        // The assembly owns the node after addChild; the returned pointer merely observes it.
        auto* n = new PRJNetworkNode(identity(name));
        assembly.addChild(n);
        return n;
    }
    // The links as "from-to=value".
    std::vector<std::string> links() const
    {
        // Values are cut to whole numbers, so 3.0 prints as "3". A fraction would be lost, which
        // is why tests that compare this text use whole values.
        std::vector<std::string> out;
        for (const qardata::NetworkLink* l : assembly.getLinks())
            out.push_back(std::string(l->fromIdentity().name) + "-" + l->toIdentity().name + "=" +
                          std::to_string(static_cast<int>(l->getValue())));
        return out;
    }
    // Removes the node by its serial and gives ownership to the caller. The pointers a, b and c
    // stay usable as long as the result lives; to put a node back, release() it into addChild.
    std::unique_ptr<PRJTransfObj> takeOut(PRJNetworkNode* node)
    {
        return std::unique_ptr<PRJTransfObj>(assembly.removeChild(exchangeSerial(*node)));
    }
};

TEST(NetworkAssembly, StartsEmptyHoldsOnlyNodesAndTakesNoAttribute)
{
    PRJNetworkAssembly n;
    EXPECT_EQ(n.getLinkCount(), 0u);
    EXPECT_EQ(n.getCapacitanceUnitIndex(), 0u);
    EXPECT_EQ(n.getPendingResistanceRow(), nullptr);
    EXPECT_TRUE(n.acceptsChildType(53));
    EXPECT_FALSE(n.acceptsChildType(5));
    EXPECT_FALSE(n.acceptsAttachmentKind(2, 0));
    PRJSolidCuboid* solid = block("s");
    EXPECT_FALSE(n.addChild(solid));
    EXPECT_FALSE(n.insertChildAt(1, solid));
    // A refused child stays with the caller, so it has to be deleted here.
    delete solid;
    EXPECT_EQ(n.getChildCount(), 0u);
}

TEST(NetworkAssembly, LinksBetweenChildrenAreSetOncePerPair)
{
    Network net;
    const ReferenceIdentity a = idOf(*net.a);
    const ReferenceIdentity b = idOf(*net.b);
    // The flag after the value chooses between setting and appending; the last two numbers are the
    // positions of the ends.
    EXPECT_FALSE(net.assembly.addLink(a, a, 1.0, false, 0, 0));
    EXPECT_TRUE(net.assembly.addLink(a, b, 1.0, false, 0, 0));
    EXPECT_TRUE(net.assembly.addLink(a, b, 2.0, false, 0, 0));
    // The pair is matched in either direction. A-B goes from 1 to 2, then B-A finds the same link
    // and sets it to 3, leaving one link that still reads from A to B.
    EXPECT_TRUE(net.assembly.addLink(b, a, 3.0, false, 0, 0));
    EXPECT_EQ(net.links(), std::vector<std::string>{"A-B=3"});

    PRJNetworkNode stranger(identity("X"));
    const ReferenceIdentity x = idOf(stranger);
    EXPECT_FALSE(net.assembly.addLink(a, x, 1.0, false, 0, 0));
    // Appending skips both the test for child nodes and the search for an existing pair, so X is
    // accepted here and A-B is entered again below: one link set plus two appended makes three.
    EXPECT_TRUE(net.assembly.addLink(a, x, 1.0, true, 4, 5));
    EXPECT_TRUE(net.assembly.addLink(a, b, 9.0, true, 0, 0)) << "append keeps every record";
    EXPECT_EQ(net.assembly.getLinkCount(), 3u);
    EXPECT_FALSE(net.assembly.addLink(nullptr, net.b, 1.0, false, 0, 0));
}

TEST(NetworkAssembly, RemovesTheFirstLinkJoiningTwoEnds)
{
    Network net;
    net.assembly.setLink(net.b, net.a, 1.0);
    net.assembly.setLink(net.c, net.a, 2.0);
    // The link was set from B to A but is found from A to B, as removal ignores direction too. The
    // second call finds nothing and says so.
    EXPECT_TRUE(net.assembly.removeLink(idOf(*net.a), idOf(*net.b)));
    EXPECT_EQ(net.links(), std::vector<std::string>{"C-A=2"});
    EXPECT_FALSE(net.assembly.removeLink(idOf(*net.a), idOf(*net.b)));
    EXPECT_TRUE(net.assembly.removeLinkBetweenNodes(net.a, net.c));
    EXPECT_EQ(net.assembly.getLinkCount(), 0u);
}

TEST(NetworkAssembly, AdoptingAndDetachingLinks)
{
    Network net;
    net.assembly.setLink(net.a, net.b, 1.0);
    // Starts at 9 so that the 0 below shows the position was really written.
    std::size_t at = 9;
    // For a moment both this pointer and the assembly hold the link. That works out because
    // detachLink below drops the link from the list without destroying it.
    std::unique_ptr<qardata::NetworkLink> held(net.assembly.findLinkBetweenNodes(net.b, net.a, at));
    EXPECT_EQ(at, 0u);
    auto* twin = new qardata::NetworkLink(net.b, net.a, 5.0);
    // The pair B and A is already linked, so twin is turned down and still belongs to the test.
    EXPECT_FALSE(net.assembly.adoptLink(twin));
    // Detaching goes by the two ends, not by address: twin is not in the list, yet the call
    // removes the held link, which joins the same nodes.
    EXPECT_TRUE(net.assembly.detachLink(twin));
    EXPECT_EQ(net.assembly.getLinkCount(), 0u) << "the held link is given up, not destroyed";
    EXPECT_DOUBLE_EQ(held->getValue(), 1.0);
    // With the pair free again the assembly takes twin over and will destroy it.
    EXPECT_TRUE(net.assembly.adoptLink(twin));
    qarserial from, to;
    double value = 0.0;
    ASSERT_TRUE(net.assembly.getLinkAt(0, from, to, value));
    EXPECT_EQ(from, exchangeSerial(*net.b));
    EXPECT_DOUBLE_EQ(value, 5.0);
    EXPECT_FALSE(net.assembly.getLinkAt(1, from, to, value));
}

// The node keeps its links while it is out and brings them back with it.
TEST(NetworkAssembly, ANodeTakenOutAndPutBackKeepsItsLinks)
{
    Network net;
    net.assembly.setLink(net.a, net.b, 1.0);
    net.assembly.setLink(net.b, net.c, 2.0);
    std::unique_ptr<PRJTransfObj> out = net.takeOut(net.a);
    // The very same object comes back, not a copy, so net.a can still be used below.
    ASSERT_EQ(out.get(), net.a);
    EXPECT_EQ(net.links(), std::vector<std::string>{"B-C=2"});
    EXPECT_EQ(net.a->getPendingLinkCount(), 1u);
    // The node remembers its assembly while it is out; that memory decides which assembly it may
    // join again.
    EXPECT_EQ(net.a->getNetworkAssembly(), &net.assembly);
    ASSERT_TRUE(net.assembly.addChild(out.release()));
    // A returned link goes to the end of the list, so A-B now follows B-C although it was set
    // first.
    EXPECT_EQ(net.links(), (std::vector<std::string>{"B-C=2", "A-B=1"}));
    EXPECT_EQ(net.a->getPendingLinkCount(), 0u);
}

TEST(NetworkAssembly, APendingLinkWaitsForItsOtherEnd)
{
    PRJNetworkAssembly assembly(identity("net"));
    auto* a = new PRJNetworkNode(identity("A"));
    auto* c = new PRJNetworkNode(identity("C"));
    // The link is given to the node before any assembly exists.
    a->addPendingLink(a, c, 5.0);
    ASSERT_TRUE(assembly.addChild(a));
    EXPECT_EQ(a->getPendingLinkCount(), 1u);
    EXPECT_EQ(assembly.getLinkCount(), 0u);
    // C brings no links of its own, so adding it must also look through the pending links of the
    // nodes already present, here A's.
    ASSERT_TRUE(assembly.addChild(c));
    EXPECT_EQ(a->getPendingLinkCount(), 0u);
    ASSERT_EQ(assembly.getLinkCount(), 1u);
    EXPECT_STREQ(assembly.getLinks()[0]->fromIdentity().name, "A");
}

TEST(NetworkAssembly, AnExistingLinkKeepsItsValueOverAPendingOne)
{
    Network net;
    net.assembly.setLink(net.b, net.a, 7.0);
    std::unique_ptr<PRJTransfObj> out = net.takeOut(net.a);
    // Taking A out parked its link with value 7; it is replaced by one with value 5 so that the
    // two values can be told apart.
    net.a->clearPendingLinks();
    net.a->addPendingLink(net.a, net.b, 5.0);
    net.assembly.setLink(net.b, net.c, 1.0);
    // B-A is gone with A; put it back by hand to meet A's pending A-B.
    net.assembly.appendLink(std::make_unique<qardata::NetworkLink>(net.b, net.a, 7.0));
    // A returns with a pending A-B of 5 and meets B-A of 7. The link in the list wins, and the
    // pending one is dropped instead of waiting on.
    ASSERT_TRUE(net.assembly.addChild(out.release()));
    EXPECT_EQ(net.links(), (std::vector<std::string>{"B-C=1", "B-A=7"}));
    EXPECT_EQ(net.a->getPendingLinkCount(), 0u);
}

// A link whose other end is no node of the assembly is not lost when its
// node is taken out.
TEST(NetworkAssembly, ALinkToAnEndOutsideTheAssemblyStaysWithItsNode)
{
    Network net;
    PRJNetworkNode stranger(identity("X"));
    // Has to be appended, because X is no child and a plain addLink would refuse it.
    net.assembly.addLink(idOf(*net.a), idOf(stranger), 4.0, true, 0, 0);
    std::unique_ptr<PRJTransfObj> out = net.takeOut(net.a);
    ASSERT_EQ(net.a->getPendingLinkCount(), 1u);
    // The pointer is borrowed: the node keeps the link until removePendingLink gives it up.
    qardata::NetworkLink* kept = nullptr;
    ASSERT_TRUE(net.a->getPendingLink(0, kept));
    EXPECT_STREQ(kept->toIdentity().name, "X");
}

TEST(NetworkAssembly, ANodeOfAnotherAssemblyCannotJoin)
{
    Network one;
    Network two;
    std::unique_ptr<PRJTransfObj> out = one.takeOut(one.a);
    // Passed with get(), because a refused node stays with its holder. Both assemblies are named
    // "net", so the name alone cannot be what tells them apart.
    EXPECT_FALSE(two.assembly.addChild(out.get()));
    EXPECT_TRUE(one.assembly.addChild(out.release()));
}

TEST(NetworkAssembly, CopiesLinkTheirOwnNodesAndSaySo)
{
    Network net;
    net.assembly.setLink(net.a, net.b, 3.0);
    net.assembly.setCapacitanceUnitIndex(1);
    // Copying prints a line to standard output, so the output is captured and compared. The size
    // is 1 although there are three nodes: it follows the one link.
    testing::internal::CaptureStdout();
    std::unique_ptr<PRJTransfObj> made(net.assembly.clone());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "assign theNodePairList size: 1\n");
    auto& copy = dynamic_cast<PRJNetworkAssembly&>(*made);
    ASSERT_EQ(copy.getLinkCount(), 1u);
    auto first = copy.beginChildren();
    // The link must match the first two nodes of the copy itself, not the A and B it was copied
    // from.
    EXPECT_TRUE(copy.getLinks()[0]->matchesNodes(*first, *std::next(first)));
    EXPECT_EQ(copy.getCapacitanceUnitIndex(), 1u);
    // The copied nodes belong to the copy: one taken out comes back.
    auto* node = dynamic_cast<PRJNetworkNode*>(*first);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getNetworkAssembly(), &copy);
    std::unique_ptr<PRJTransfObj> out(copy.removeChild(exchangeSerial(*node)));
    EXPECT_TRUE(copy.addChild(out.release()));
    EXPECT_EQ(copy.getLinkCount(), 1u);

    PRJNetworkAssembly empty;
    testing::internal::CaptureStdout();
    PRJNetworkAssembly emptyCopy(empty);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "assign theNodePairList size: 0\n");
}

TEST(NetworkAssembly, AssignmentTakesTheOthersNodesAndLinks)
{
    Network source;
    source.assembly.setLink(source.a, source.c, 2.0);
    PRJNetworkAssembly target;
    // Assignment is captured as well to keep the test output quiet; the text is not checked here.
    testing::internal::CaptureStdout();
    target = source.assembly;
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(target.getChildCount(), 3u);
    ASSERT_EQ(target.getLinkCount(), 1u);
    EXPECT_STREQ(target.getLinks()[0]->toIdentity().name, "C");
}

TEST(NetworkAssembly, ResolvingPositionsNamesTheEndsOrDropsTheLink)
{
    for (bool keep : {false, true}) {
        Network net;
        PRJNetworkNode x(identity("X"));
        PRJNetworkNode y(identity("Y"));
        // Neither X nor Y is a child, so the positions decide: 0 and 2 are A and C, and the link
        // is renamed to A-C.
        net.assembly.addLink(idOf(x), idOf(y), 1.0, true, 0, 2);
        // Positions 7 and 9 lie past the three children, so this link cannot be resolved. It stays
        // when keep is true and is dropped otherwise, giving two links or one.
        net.assembly.addLink(idOf(x), idOf(y), 2.0, true, 7, 9);
        net.assembly.resolveLinkPositions(keep);
        ASSERT_EQ(net.assembly.getLinkCount(), keep ? 2u : 1u);
        EXPECT_EQ(net.links().front(), "A-C=1");
    }
}

TEST(NetworkAssembly, UpdatingPositionsFindsEachEndAmongTheChildren)
{
    Network net;
    // The way back from the previous test: the ends are known and the positions are looked up, 2
    // for C and 0 for A.
    net.assembly.setLink(net.c, net.a, 1.0);
    net.assembly.updateLinkPositions();
    EXPECT_EQ(net.assembly.getLinks()[0]->getFromIndex(), 2u);
    EXPECT_EQ(net.assembly.getLinks()[0]->getToIndex(), 0u);
}

TEST(NetworkAssembly, TheRecordCarriesNameAndUnitsAndUnknownUnitsAreIgnored)
{
    PRJNetworkAssembly n(identity("net"));
    n.setResistanceUnitIndex(2);
    // An unknown index leaves the earlier one in place. Resistance takes 2 but not 3, and
    // capacitance already refuses 2.
    n.setResistanceUnitIndex(3);
    n.setCapacitanceUnitIndex(2);
    EXPECT_EQ(n.getResistanceUnitIndex(), 2u);
    EXPECT_EQ(n.getCapacitanceUnitIndex(), 0u);
    NetworkAssemblyRecord record;
    ASSERT_TRUE(n.getRecord(record));
    EXPECT_EQ(record.getUInt32(56), 2u);

    NetworkAssemblyRecord bad;
    // 36 bytes from byte 16 end at byte 51, just before the capacitance unit at 52, so the name
    // has no terminator and the units are untouched.
    std::memset(bad.data() + 16, 'q', 36);
    bad.setUInt32(52, 1);
    bad.setUInt32(56, 0xFFFFFFFFu);
    PRJNetworkAssembly m;
    // A bad unit is skipped while the name and the other unit are taken. PRJHeatPipe, by contrast,
    // refuses the whole record.
    m.setFromRecord(bad);
    EXPECT_EQ(std::string(m.getName()), std::string(32, 'q'));
    EXPECT_EQ(m.getCapacitanceUnitIndex(), 1u);
    EXPECT_EQ(m.getResistanceUnitIndex(), 0u);
}

TEST(NetworkAssembly, ImportedLinkRecordsAreTakenAsTheyComeAndBadOnesRefused)
{
    Network net;
    qardata::NetworkLink source(net.a, net.c, 6.0);
    source.setFromIndex(0);
    source.setToIndex(2);
    NetworkLinkExchangeRecord record;
    source.toRecord(record);
    // The length must be the full 120 bytes; one byte less is refused, and so is a null pointer.
    EXPECT_FALSE(net.assembly.importLink(record.data(), 119));
    EXPECT_FALSE(net.assembly.importLink(nullptr, 120));
    ASSERT_TRUE(net.assembly.importLink(record.data(), 120));
    // The same record may come twice: import does not look for an existing pair.
    ASSERT_TRUE(net.assembly.importLink(record.data(), 120));
    EXPECT_EQ(net.assembly.getLinkCount(), 2u);
    record.setDouble(NetworkLinkExchangeRecord::valueOffset, std::numeric_limits<double>::quiet_NaN());
    EXPECT_FALSE(net.assembly.importLink(record.data(), 120));
    // A name without its end and positions past the children.
    NetworkLinkExchangeRecord damaged;
    // With every byte alike, both ends have the same serial and name, which makes it a link from a
    // node to itself.
    std::memset(damaged.data(), 'z', 120);
    EXPECT_FALSE(net.assembly.importLink(damaged.data(), 120)) << "an end to itself";
    // One changed byte is enough to make the ends differ, so the record is now accepted despite
    // its names and positions.
    damaged.data()[52] = 'y';
    damaged.setDouble(NetworkLinkExchangeRecord::valueOffset, 1.0);
    ASSERT_TRUE(net.assembly.importLink(damaged.data(), 120));
    EXPECT_EQ(std::strlen(net.assembly.getLinks().back()->fromIdentity().name), 32u);
    // The positions made of 'z' bytes are far beyond the three children, so the damaged link is
    // dropped. The two good ones resolve through 0 and 2 to A and C.
    net.assembly.resolveLinkPositions(false);
    EXPECT_EQ(net.links(), (std::vector<std::string>{"A-C=6", "A-C=6"}));
}

TEST(NetworkAssembly, ChildLookUps)
{
    Network net;
    std::size_t at = 9;
    EXPECT_TRUE(net.assembly.getChildPosition(idOf(*net.c), at));
    EXPECT_EQ(at, 2u);
    ReferenceIdentity id;
    EXPECT_TRUE(net.assembly.getChildIdentityAt(1, id));
    EXPECT_STREQ(id.name, "B");
    EXPECT_FALSE(net.assembly.getChildIdentityAt(3, id));
    EXPECT_TRUE(net.assembly.hasChildWithIdentity(idOf(*net.a)));
    qardata::NetworkNodeMap map;
    net.assembly.buildNodeMap(map);
    EXPECT_EQ(map.size(), 3u);
    // Each pair holds the copy first and the original second: looking for A yields B, and an
    // original that is not listed yields null.
    PRJNetworkAssembly::NodePairs pairs{{net.b, net.a}};
    EXPECT_EQ(PRJNetworkAssembly::findCopyOfNode(net.a, pairs), net.b);
    EXPECT_EQ(PRJNetworkAssembly::findCopyOfNodeByIdentity(idOf(*net.a), pairs), net.b);
    EXPECT_EQ(PRJNetworkAssembly::findCopyOfNode(net.c, pairs), nullptr);
}

// An incomplete row must not go on naming a node that left.
TEST(NetworkAssembly, ANodeTakenOutIsNoLongerNamedByAnIncompleteRow)
{
    Network net;
    // This row names B and still lacks its second node, while the capacitance row names no node at
    // all. Removing A therefore leaves both alone, and removing B clears just the first.
    net.assembly.setPendingResistanceRow(std::make_unique<qardata::NetworkNodePair>(net.b, nullptr, 1e10));
    net.assembly.setPendingCapacitanceRow(std::make_unique<qardata::NetworkNodePair>(nullptr, nullptr, 1e-10));
    std::unique_ptr<PRJTransfObj> out = net.takeOut(net.a);
    EXPECT_NE(net.assembly.getPendingResistanceRow(), nullptr);
    // B is removed first; then the assignment destroys A, which had been held until now.
    out = net.takeOut(net.b);
    EXPECT_EQ(net.assembly.getPendingResistanceRow(), nullptr);
    EXPECT_NE(net.assembly.getPendingCapacitanceRow(), nullptr);
}

TEST(NetworkAssembly, IsVisitedAsANetworkThenAsAnAssembly)
{
    Network net;
    RecordingVisitor v;
    net.assembly.accept(v);
    // Guards front() and back() below, which are undefined on an empty vector.
    ASSERT_FALSE(v.seen.empty());
    EXPECT_EQ(v.seen.front(), "network");
    EXPECT_EQ(v.seen.back(), "assembly net");
    net.assembly.setStatus(PRJAssembly::ignoredStatus);
    RecordingVisitor refused;
    net.assembly.accept(refused);
    EXPECT_TRUE(refused.seen.empty());
}

} // namespace
