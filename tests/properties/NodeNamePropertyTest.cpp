/*
 * Tests NodeNameProperty, which lets the user pick an object by name, together with its parent
 * context and QarNodeId. The parent supplies the candidates from the provider, and the property
 * turns the chosen index into an object through the resolver. In open mode index 0 is
 * "noAssociation" and the objects follow from 1; in exclusive mode there is no such entry, and
 * only the object already named or the unused ones are offered. An object counts as used once
 * addRef has been called on it. The resolver can forget an object, which stands for a deletion by
 * the user.
 */
#include "properties/NodeNameProperty.h"

#include "properties/NodeNamePropertyParentInterface.h"
#include "properties/StringNodeNameProperty.h"
#include "properties/Value.h"
#include "tests/properties/FakeResolver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

using namespace qardata;

namespace {

// Equal to the default type of NamedNode; with another value the provider would filter out all
// three nodes.
constexpr unsigned kMonitorPoint = 13;

class MonitorPoints : public testing::Test {
protected:
    MonitorPoints() {
        for (NamedNode* n : {&a, &b, &c})
            resolver.offerNode(n);
        property.setNodeContext(&parent);
    }
    std::vector<std::string> choices(NodeNameProperty& p, unsigned& index) {
        std::vector<std::string> names;
        p.getChoices(index, names);
        return names;
    }

    // The order of these members matters: provider refers to resolver, and parent points to
    // provider. They are built from top to bottom, and property is destroyed first.
    FakeResolver resolver;
    FakeNodeList provider{resolver};
    NamedNode a{"A"}, b{"B"}, c{"C"};
    SimpleNodeNamePropertyParent parent{kMonitorPoint, &provider};
    NodeNameProperty property{"associateMonitorPoint"};
};

} // namespace

TEST_F(MonitorPoints, OpenModeOffersNoAssociationAndEveryObject) {
    parent.setExclusive(false);
    // B is now in use, yet open mode still lists it.
    b.addRef();
    property.initialiseNode(nullptr, &resolver);
    EXPECT_EQ(StateSet, property.getState());
    EXPECT_FALSE(property.hasValue());
    unsigned index = 9;
    EXPECT_EQ((std::vector<std::string>{"noAssociation", "A", "B", "C"}), choices(property, index));
    EXPECT_EQ(0u, index);
    // Without a provider there are no objects to list, but open mode keeps the "noAssociation"
    // entry.
    SimpleNodeNamePropertyParent lonely(kMonitorPoint, nullptr);
    lonely.setExclusive(false);
    property.setNodeContext(&lonely);
    EXPECT_EQ(std::vector<std::string>{"noAssociation"}, choices(property, index));
}

TEST_F(MonitorPoints, ExclusiveModeOffersTheNamedObjectOrUnusedOnes) {
    // The parent is exclusive unless told otherwise, so the used A drops out. The property names
    // nothing yet, hence NoIndex.
    a.addRef();
    unsigned index = 9;
    EXPECT_EQ((std::vector<std::string>{"B", "C"}), choices(property, index));
    EXPECT_EQ(AbstractNameChoiceProperty::NoIndex, index);
    b.addRef();
    // B is in use too, but it is the object this property names, so it is offered, and alone: the
    // unused C is left out.
    property.initialiseNode(&b, &resolver);
    EXPECT_EQ(std::vector<std::string>{"B"}, choices(property, index));
    EXPECT_EQ(0u, index);
    SimpleNodeNamePropertyParent none(kMonitorPoint, nullptr);
    NodeNameProperty orphan("x");
    orphan.setNodeContext(&none);
    EXPECT_TRUE(choices(orphan, index).empty());
}

TEST_F(MonitorPoints, CollectingAppendsUnusedOrAllObjectsInTheProvidersOrder) {
    a.addRef();
    NamedNode kept{"kept"};
    // Starts with an entry of its own to show that collecting appends and does not clear the
    // vector.
    std::vector<PRJTransfObj*> nodes{&kept};
    parent.collectAvailableNodes(nodes);
    EXPECT_EQ((std::vector<PRJTransfObj*>{&kept, &b, &c}), nodes);
    nodes = {&kept};
    parent.collectAllNodes(nodes);
    EXPECT_EQ((std::vector<PRJTransfObj*>{&kept, &a, &b, &c}), nodes);
    // The mode does not matter to either.
    parent.setExclusive(false);
    nodes.clear();
    parent.collectAvailableNodes(nodes);
    EXPECT_EQ((std::vector<PRJTransfObj*>{&b, &c}), nodes);
    SimpleNodeNamePropertyParent none(kMonitorPoint, nullptr);
    nodes = {&kept};
    none.collectAvailableNodes(nodes);
    none.collectAllNodes(nodes);
    EXPECT_EQ(std::vector<PRJTransfObj*>{&kept}, nodes);
}

TEST_F(MonitorPoints, NullEntriesFromTheProviderDoNotShiftTheNames) {
    parent.setExclusive(false);
    provider.extra = {nullptr};
    property.initialiseNode(nullptr, &resolver);
    unsigned index = 0;
    EXPECT_EQ((std::vector<std::string>{"noAssociation", "A", "B", "C"}), choices(property, index));
    // Index 0 is "noAssociation", so 3 is the third object, C. The null must be dropped from names
    // and objects alike for the two to stay in step.
    ASSERT_TRUE(property.setValue(3));
    EXPECT_EQ(&c, property.getCurrentNode());
}

TEST_F(MonitorPoints, ChoosingAndReadingBack) {
    parent.setExclusive(false);
    property.initialiseNode(&a, &resolver);
    unsigned index = 0;
    choices(property, index);
    EXPECT_EQ(1u, index);
    EXPECT_TRUE(property.setValue(2));
    PRJTransfObj* out = nullptr;
    ASSERT_TRUE(property.getModifiedNode(out));
    EXPECT_EQ(&b, out);
    // Four entries make 3 the last index; 4 is refused and the earlier choice of B stands.
    EXPECT_FALSE(property.setValue(4));
    EXPECT_EQ(&b, property.getCurrentNode());
    EXPECT_EQ(StateEdited, property.getState());
    EXPECT_TRUE(property.setValue(0));
    EXPECT_FALSE(property.hasValue());
    // Choosing no association is a real edit, so the call answers true and delivers null.
    ASSERT_TRUE(property.getModifiedNode(out));
    EXPECT_EQ(nullptr, out);
}

TEST_F(MonitorPoints, RenamedObjectsShowTheirNewNameDeletedOnesAreGone) {
    parent.setExclusive(false);
    property.initialiseNode(&c, &resolver);
    // Renamed after the property was filled: the text is taken from the object when it is
    // displayed, not kept from before.
    c.setName("Hot spot");
    std::string text;
    unsigned occurrence = 0;
    property.getDisplayString(text, occurrence);
    EXPECT_EQ("Hot spot", text);
    unsigned index = 0;
    choices(property, index);
    resolver.forget(&c);
    // The list shown before still holds c; it must not be chosen now.
    EXPECT_FALSE(property.setValue(3));
    // The resolver counts requests for the number of a forgotten object; zero shows that the
    // property did not pass the deleted C back to it.
    EXPECT_EQ(0, resolver.staleLookups);
    EXPECT_EQ(nullptr, property.getCurrentNode());
    EXPECT_EQ((std::vector<std::string>{"noAssociation", "A", "B"}), choices(property, index));
    EXPECT_EQ(0u, index);
}

TEST_F(MonitorPoints, WithoutParentOrResolverNothingCanBeChosen) {
    NodeNameProperty bare;
    EXPECT_EQ("UNSEENSTRING", bare.getName());
    EXPECT_EQ(11u, bare.getType());
    unsigned index = 5;
    std::vector<std::string> names;
    EXPECT_FALSE(bare.getChoices(index, names));
    EXPECT_TRUE(names.empty());
    EXPECT_EQ(AbstractNameChoiceProperty::NoIndex, index);
    EXPECT_EQ(nullptr, bare.getCurrentNode());
    // A parent but no resolver: the list shows, but no object can be named.
    bare.setNodeContext(&parent);
    bare.getChoices(index, names);
    // The parent is exclusive and no object is in use, so the three names appear without a
    // "noAssociation" entry.
    ASSERT_EQ(3u, names.size());
    EXPECT_FALSE(bare.setValue(1));
    EXPECT_FALSE(bare.hasValue());
}

TEST_F(MonitorPoints, FillingIsRefusedWhileSetAndSetNodeIsAnEdit) {
    property.initialiseNode(&a, &resolver);
    // Ignored because a value is already set; only setNode, below, replaces it and marks the
    // property edited.
    property.initialiseNode(&b, nullptr);
    EXPECT_EQ(&a, property.getCurrentNode());
    property.setNode(&c, &resolver);
    EXPECT_EQ(StateEdited, property.getState());
    EXPECT_EQ(&c, property.getCurrentNode());
    property.setValid(false);
    // Preset to A so that the check can show that a refused read leaves the output untouched.
    PRJTransfObj* out = &a;
    EXPECT_FALSE(property.getModifiedNode(out));
    EXPECT_EQ(&a, out);
}

TEST_F(MonitorPoints, CloneNamesTheSameObjectIndependently) {
    parent.setExclusive(false);
    property.initialiseNode(&a, &resolver);
    std::unique_ptr<Property> copy(property.clone());
    auto* c2 = dynamic_cast<NodeNameProperty*>(copy.get());
    ASSERT_NE(nullptr, c2);
    EXPECT_EQ(&a, c2->getCurrentNode());
    // The clone points to the same parent, which therefore has to outlive both.
    EXPECT_EQ(&parent, c2->getNodeContext());
    unsigned index = 0;
    choices(*c2, index);
    c2->setValue(2);
    EXPECT_EQ(&a, property.getCurrentNode());
}

TEST_F(MonitorPoints, MergeComparesChosenNames) {
    parent.setExclusive(false);
    NodeNameProperty other("associateMonitorPoint");
    other.setNodeContext(&parent);
    property.initialiseNode(&a, &resolver);
    other.initialiseNode(&a, &resolver);
    EXPECT_TRUE(property.merge(other));
    EXPECT_TRUE(property.isValid());
    other.setNode(&b, &resolver);
    EXPECT_FALSE(property.merge(other));
    EXPECT_FALSE(property.isValid());
    // A failed merge clears validity only; the state and the chosen object stay as they were.
    EXPECT_EQ(StateSet, property.getState());
    other.setNode(&a, &resolver);
    // Validity is worked out anew on each merge, so matching names make the property valid again.
    EXPECT_TRUE(property.merge(other));
    EXPECT_TRUE(property.isValid());
    other.setEnabled(false);
    // A disabled partner disables this property, but the answer stays true because the names
    // agree.
    EXPECT_TRUE(property.merge(other));
    EXPECT_FALSE(property.isEnabled());
    Value<int> notANode("x", 3, 0, 0);
    EXPECT_THROW(property.merge(notANode), std::bad_cast);
}

TEST_F(MonitorPoints, MergeNeverReadsPastTheLists) {
    // Both name objects that are no longer among the candidates.
    NamedNode hidden1("H1"), hidden2("H2");
    resolver.offerNode(&hidden1);
    resolver.offerNode(&hidden2);
    // This parent has no provider, so the candidate lists are empty, although the resolver can
    // still find both objects by number.
    SimpleNodeNamePropertyParent other(kMonitorPoint, nullptr);
    NodeNameProperty x("p"), y("p");
    x.setNodeContext(&other);
    y.setNodeContext(&other);
    x.initialiseNode(&hidden1, &resolver);
    y.initialiseNode(&hidden2, &resolver);
    // Neither object has an index in the empty lists, yet the two must not pass as equal.
    EXPECT_FALSE(x.merge(y));
    NodeNameProperty none1("p"), none2("p");
    none1.setNodeContext(&other);
    none2.setNodeContext(&other);
    // Two properties that name nothing do agree.
    EXPECT_TRUE(none1.merge(none2));
}

TEST(SimpleNodeNamePropertyParent, IsNeverShownAndCopiesItsSettings) {
    SimpleNodeNamePropertyParent parent(13, nullptr);
    EXPECT_EQ(26u, parent.getType());
    EXPECT_TRUE(parent.isExclusive());
    parent.setExclusive(false);
    std::unique_ptr<Property> copy(parent.clone());
    auto* p = dynamic_cast<SimpleNodeNamePropertyParent*>(copy.get());
    ASSERT_NE(nullptr, p);
    EXPECT_FALSE(p->isExclusive());
    EXPECT_EQ(13u, p->getNodeKind());
    // Even a copy with the same settings does not merge, and the attempt makes the parent invalid.
    EXPECT_FALSE(parent.merge(*p));
    EXPECT_FALSE(parent.isValid());
}

TEST(QarNodeId, NumberZeroNeverAsksTheResolver) {
    FakeResolver resolver;
    NamedNode n("N", 7);
    resolver.offerNode(&n);
    QarNodeId id;
    EXPECT_FALSE(id.isSet());
    EXPECT_EQ(nullptr, id.getNode());
    id.setNode(&n, &resolver);
    EXPECT_EQ(7u, id.getType());
    EXPECT_EQ(&n, id.getNode());
    QarNodeId other(&resolver, &n);
    EXPECT_TRUE(id.equals(other));
    // The map goes from old number to new; the id takes 42 while the resolver keeps its own
    // numbering.
    id.renumber({{id.getId(), 42}});
    EXPECT_EQ(42u, id.getId());
    id.setNode(nullptr);
    EXPECT_EQ(0u, id.getType());
    // Taken after the lookups above, which did count, so an unchanged total proves that number 0
    // gives null without a search.
    const int before = resolver.finds;
    EXPECT_EQ(nullptr, id.getNode());
    EXPECT_EQ(before, resolver.finds);
}
