/*
 * Checks a property that stores the number of a chosen node and asks a provider for the nodes it
 * may offer. initialiseNode gives it the provider, the choice, a context and a selector;
 * getChoices then builds the list of names, and setValue takes an index into that list rather than
 * a node number. The property has a value only if the provider lists the chosen node.
 */
#include "properties/StringNodeNameProperty.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace qardata;

namespace {

// A network part listing three junctions, B excluded.
class Junctions : public StringNodeProviderInterface {
public:
    void getStringNodes(std::vector<StringNode>& out, std::uint64_t context,
                        unsigned selector) override {
        // The call count and last arguments let the tests see when the property asks and what it
        // passes on.
        ++calls;
        lastContext = context;
        lastSelector = selector;
        out.insert(out.end(), listed.begin(), listed.end());
    }
    std::vector<StringNode> listed{{"A", 1, false}, {"B", 2, true}, {"C", 3, false}};
    int calls = 0;
    std::uint64_t lastContext = 0;
    unsigned lastSelector = 0;
};

// Starts from an empty list, so the names returned come from this one call.
std::vector<std::string> choices(StringNodeNameProperty& p, unsigned& index, bool* has = nullptr) {
    std::vector<std::string> names;
    const bool result = p.getChoices(index, names);
    if (has != nullptr)
        *has = result;
    return names;
}

} // namespace

TEST(StringNodeNameProperty, NewPropertyNamesNothing) {
    StringNodeNameProperty p;
    EXPECT_FALSE(p.hasValue());
    EXPECT_EQ(StringNodeNameProperty::NoNode, p.getNode());
    EXPECT_EQ(nullptr, p.getCurrentNode());
    EXPECT_FALSE(p.refersToModelNode());
    // Without a provider getChoices must leave its outputs alone, which these preset values
    // reveal.
    unsigned index = 7;
    std::vector<std::string> names{"kept"};
    EXPECT_FALSE(p.getChoices(index, names));
    EXPECT_EQ(std::vector<std::string>{"kept"}, names);
    EXPECT_EQ(7u, index);
}

TEST(StringNodeNameProperty, ListsByChoiceAndShowAll) {
    struct Row {
        std::uint64_t chosen;
        bool showAll;
        std::vector<std::string> names;
        unsigned index;
        bool has;
    };
    // With a choice and no showAll, the list is that node alone, even the excluded B. With showAll
    // the chosen node comes first, followed by the nodes not excluded, so choosing 1 gives A
    // twice. An unlisted number such as 9 adds no entry and yields NoIndex.
    const Row rows[] = {
        {StringNodeNameProperty::NoNode, false, {"A", "C"}, AbstractNameChoiceProperty::NoIndex, false},
        {2, false, {"B"}, 0, true},
        {2, true, {"B", "A", "C"}, 0, true},
        {1, true, {"A", "A", "C"}, 0, true},
        {9, false, {}, AbstractNameChoiceProperty::NoIndex, false},
        {9, true, {"A", "C"}, AbstractNameChoiceProperty::NoIndex, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.chosen << " " << r.showAll);
        Junctions provider;
        StringNodeNameProperty p("junction");
        p.setShowAll(r.showAll);
        p.initialiseNode(&provider, r.chosen, 5, 157);
        unsigned index = 0;
        bool has = false;
        EXPECT_EQ(r.names, choices(p, index, &has));
        EXPECT_EQ(r.index, index);
        EXPECT_EQ(r.has, has);
        EXPECT_EQ(5u, provider.lastContext);
        EXPECT_EQ(157u, provider.lastSelector);
    }
}

TEST(StringNodeNameProperty, ChoosingTheRepeatedEntryKeepsTheNumber) {
    Junctions provider;
    StringNodeNameProperty p("junction");
    p.setShowAll(true);
    p.initialiseNode(&provider, 1, StringNodeNameProperty::NoNode, 157);
    unsigned index = 0;
    // The list is now A, A, C with numbers 1, 1, 3. Index 1 is the repeated A and keeps 1, index 2
    // gives 3, and index 3 is past the end, so it is refused and the 3 stays.
    choices(p, index);
    EXPECT_TRUE(p.setValue(1));
    EXPECT_EQ(1u, p.getNode());
    EXPECT_TRUE(p.setValue(2));
    EXPECT_EQ(3u, p.getNode());
    EXPECT_FALSE(p.setValue(3));
    EXPECT_EQ(3u, p.getNode());
    EXPECT_EQ(StateEdited, p.getState());
    std::uint64_t out = 0;
    ASSERT_TRUE(p.getModifiedNode(out));
    EXPECT_EQ(3u, out);
}

TEST(StringNodeNameProperty, ValueNeedsTheProviderToListTheNodeAndRebuildsOnce) {
    Junctions provider;
    StringNodeNameProperty p("junction");
    p.initialiseNode(&provider, 3, 0, 186);
    EXPECT_TRUE(p.hasValue());
    // initialiseNode and hasValue together ask the provider once.
    EXPECT_EQ(1, provider.calls);
    // This removes C, number 3, so q is given a number that the provider no longer lists: it has
    // no value and offers no names.
    provider.listed.pop_back();
    StringNodeNameProperty q("junction");
    q.initialiseNode(&provider, 3, 0, 186);
    EXPECT_FALSE(q.hasValue());
    unsigned index = 0;
    EXPECT_TRUE(choices(q, index).empty());
}

TEST(StringNodeNameProperty, InitialiseWhileSetKeepsTheChoiceButTakesTheProvider) {
    Junctions first, second;
    StringNodeNameProperty p("junction");
    p.initialiseNode(&first, 1, 4, 157);
    // The property is already set, so node 1 and context 4 are kept, while the provider and
    // selector are replaced. The calls below therefore reach second with 4 and 186, and first is
    // not asked.
    p.initialiseNode(&second, 3, 8, 186);
    EXPECT_EQ(1u, p.getNode());
    EXPECT_EQ(StateSet, p.getState());
    unsigned index = 0;
    choices(p, index);
    EXPECT_EQ(0, first.calls);
    EXPECT_EQ(4u, second.lastContext);
    EXPECT_EQ(186u, second.lastSelector);
    // Unlike a second initialiseNode, setNode replaces the choice and marks it as edited.
    p.setNode(&first, 3);
    EXPECT_EQ(StateEdited, p.getState());
    EXPECT_EQ(3u, p.getNode());
}

TEST(StringNodeNameProperty, CloneHoldsItsOwnEntries) {
    Junctions provider;
    StringNodeNameProperty p("junction");
    p.initialiseNode(&provider, StringNodeNameProperty::NoNode, 0, 157);
    unsigned index = 0;
    choices(p, index);
    std::unique_ptr<Property> copy(p.clone());
    auto* c = dynamic_cast<StringNodeNameProperty*>(copy.get());
    ASSERT_NE(nullptr, c);
    // Emptying the provider and relisting only the clone leaves p with its earlier entries A and
    // C. Index 1 there still gives node 3, while the clone has nothing at index 0.
    provider.listed.clear();
    choices(*c, index);
    EXPECT_TRUE(p.setValue(1));
    EXPECT_EQ(3u, p.getNode());
    EXPECT_FALSE(c->setValue(0));
}
