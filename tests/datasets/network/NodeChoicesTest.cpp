/*
 * Checks which nodes a cell of a resistance or capacitance row offers. A row's parent is given the
 * assembly, the resolver and its cells; when asked, it filters the assembly's nodes by the links
 * or capacitances that exist at that moment. The tests therefore change links and cells between
 * questions and expect the next answer to follow. The later ones cover lost assemblies, cloned
 * parents and refused merges.
 */
#include "tests/datasets/network/NetworkFixture.h"

#include "model/assemblies/NodeNamePropertyParent.h"

#include <memory>

using namespace qardata;

namespace {

using Names = std::vector<std::string>;

// The two cells of a resistance row and their parent.
struct Row {
    // Kind 0 has two cells; any other kind passes null for the second.
    Row(NodeResolver& resolver, PRJNetworkAssembly& assembly, unsigned kind = 0)
        : parent(&resolver, kind, &assembly, &from, kind == 0 ? &to : nullptr) {}
    // The cells stand before the parent so that they exist when it receives their addresses and
    // are destroyed after it.
    NodeNameProperty from;
    NodeNameProperty to;
    NodeNamePropertyParent parent;
};

} // namespace

TEST_F(NetworkTest, ACellThatNamesANodeOffersOnlyThatNode)
{
    Row row(resolver, assembly);
    row.from.initialiseNode(b, &resolver);
    link(a, b, 1);
    link(b, c, 1);
    EXPECT_EQ(choiceNames(row.parent, row.from), Names{"b"});
    EXPECT_EQ(row.from.getNodeContext(), &row.parent);
    EXPECT_EQ(row.to.getNodeContext(), &row.parent);
}

TEST_F(NetworkTest, OpenEndsOfferOnlyLinksThatDoNotExistYet)
{
    // With both cells open, a node is offered while it still has some partner left: a and b both
    // lack c, so all three appear.
    link(a, b, 1);
    Row row(resolver, assembly);
    std::vector<PRJTransfObj*> nodes;
    EXPECT_EQ(choiceNames(row.parent, row.from, &nodes), (Names{"a", "b", "c"})); // ascending serials
    // The to cell now names a. b is already linked to a and a cannot pair with itself, which
    // leaves c.
    row.to.initialiseNode(a, &resolver);
    EXPECT_EQ(choiceNames(row.parent, row.from), Names{"c"});

    link(a, c, 1);
    EXPECT_EQ(choiceNames(row.parent, row.from), Names{});
    // Both cells are open again, but a is now linked to b and to c and drops out; only the pair b
    // and c is still free.
    Row other(resolver, assembly);
    EXPECT_EQ(choiceNames(other.parent, other.to), (Names{"b", "c"}));
}

TEST_F(NetworkTest, LinksCountOncePerPairAndOnlyBySerial)
{
    link(a, b, 1);
    // appendLink adds a second link for a pair that already has one. a then has two links but only
    // b as a partner, so it is still free for c.
    assembly.appendLink(std::make_unique<NetworkLink>(b, a, 2.0)); // the same pair again
    link(b, c, 1);
    Row row(resolver, assembly);
    row.to.initialiseNode(c, &resolver);
    EXPECT_EQ(choiceNames(row.parent, row.from), Names{"a"});
}

// Leaves the fixture out, because its constructor would add three nodes; a pair needs at least
// two.
TEST(NodeChoices, ASingleNodeOrNoneOffersNothing)
{
    NodeResolver resolver;
    PRJNetworkAssembly assembly;
    NodeNameProperty from;
    NodeNameProperty to;
    NodeNamePropertyParent parent(&resolver, 0, &assembly, &from, &to);
    EXPECT_EQ(choiceNames(parent, from), Names{});
    assembly.addChild(makeNode("only"));
    EXPECT_EQ(choiceNames(parent, from), Names{});
}

TEST_F(NetworkTest, CapacitanceRowsOfferNodesWithoutOneInChildOrder)
{
    // b has a capacitance and drops out. The others come in child order, c before a, where
    // ascending serials would give a before c.
    b->setCapacitance(1e-3);
    Row row(resolver, assembly, 1);
    EXPECT_EQ(choiceNames(row.parent, row.from), (Names{"c", "a"}));
    EXPECT_EQ(row.parent.getSecond(), nullptr);
    Row other(resolver, assembly, 7); // every kind but 0 is a capacitance row
    EXPECT_EQ(choiceNames(other.parent, other.from), (Names{"c", "a"}));
}

TEST_F(NetworkTest, AnAssemblyThatNoLongerResolvesOffersNothing)
{
    Row row(resolver, assembly);
    // The assembly object still exists, but the parent reaches it through the resolver, so
    // forgetting it empties the choices. A parent without a resolver ends the same way.
    resolver.forget(&assembly);
    EXPECT_EQ(choiceNames(row.parent, row.from), Names{});
    NodeNameProperty cell;
    NodeNamePropertyParent noResolver(nullptr, 0, &assembly, &cell, nullptr);
    EXPECT_EQ(choiceNames(noResolver, cell), Names{});
}

TEST_F(NetworkTest, AClonedParentMayGoBeforeItsCells)
{
    Row row(resolver, assembly);
    std::unique_ptr<Property> copy(row.parent.clone());
    auto* parent = dynamic_cast<NodeNamePropertyParent*>(copy.get());
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->getFirst(), &row.from);
    EXPECT_EQ(parent->getKind(), 0u);
    // The clone points at the same cells but must not become their context. Otherwise getChoices
    // below would go through a destroyed parent.
    copy.reset();
    EXPECT_EQ(row.from.getNodeContext(), &row.parent);
    unsigned selected = 0;
    std::vector<std::string> names;
    row.from.getChoices(selected, names);
    EXPECT_EQ(names, (Names{"a", "b", "c"}));
}

TEST_F(NetworkTest, AParentIsNeverMerged)
{
    Row row(resolver, assembly);
    Row other(resolver, assembly);
    // Even a parent of the same kind and assembly is refused, and the refusal leaves the receiving
    // parent invalid.
    EXPECT_FALSE(row.parent.merge(other.parent));
    EXPECT_FALSE(row.parent.isValid());
    EXPECT_EQ(row.parent.getType(), 26u);
    EXPECT_EQ(row.parent.getName(), "UNSEENSTRING");
}
