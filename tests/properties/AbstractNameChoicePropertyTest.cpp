/*
 * Checks a choice among names that may repeat, and an id that reaches an attribute through a
 * resolver by number. A choice is written out as its text plus an occurrence, the count of equal
 * names before it, and is found again from that pair. The id tests follow a number from setObject
 * to the lookup in getObject, with a fake resolver that counts lookups.
 */
#include "properties/AbstractNameChoiceProperty.h"

#include "tests/properties/FakeResolver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qardata;

namespace {

// A name choice over a fixed list, selecting whatever index it holds.
class FixedNames : public AbstractNameChoiceProperty {
public:
    explicit FixedNames(std::vector<std::string> list)
        : AbstractNameChoiceProperty("choice", 8, 1, 0), list(std::move(list)) {}
    Property* clone() const override { return new FixedNames(*this); }
    bool getChoices(unsigned& selected, std::vector<std::string>& names) override {
        // The index goes out unchecked, so the base class has to cope with one past the list.
        selected = value;
        names = list;
        return hasValue();
    }
    std::vector<std::string> list;
};

} // namespace

TEST(AbstractNameChoiceProperty, EqualNamesAreToldApartByOccurrence) {
    FixedNames c({"noAttachment", "Al", "Cu", "Al", "Al"});
    // Index 4 is the third "Al", after 1 and 3, so its occurrence is 2.
    c.initialise(4);
    std::string text;
    unsigned occurrence = 99;
    c.getDisplayString(text, occurrence);
    EXPECT_EQ("Al", text);
    EXPECT_EQ(2u, occurrence);

    c.initialise(0);
    c.resetState();
    EXPECT_TRUE(c.setFromDisplayString("Al", 2));
    unsigned index = 0;
    ASSERT_TRUE(c.getValue(index));
    EXPECT_EQ(4u, index);
    EXPECT_EQ(StateEdited, c.getState());
    // Occurrences of "Al" end at 2 and the match is case-sensitive. A refused lookup must leave
    // the index at 4.
    EXPECT_FALSE(c.setFromDisplayString("Al", 3));
    EXPECT_FALSE(c.setFromDisplayString("Fe", 0));
    EXPECT_FALSE(c.setFromDisplayString("al", 0));
    ASSERT_TRUE(c.getValue(index));
    EXPECT_EQ(4u, index);
}

TEST(AbstractNameChoiceProperty, IndexPastTheListLeavesTheOutputsAlone) {
    for (unsigned selected : {5u, AbstractNameChoiceProperty::NoIndex}) {
        FixedNames c({"a", "b"});
        c.initialise(selected);
        std::string text = "before";
        unsigned occurrence = 7;
        c.getDisplayString(text, occurrence);
        EXPECT_EQ("before", text);
        EXPECT_EQ(7u, occurrence);
    }
    FixedNames empty({});
    std::string text = "before";
    unsigned occurrence = 7;
    empty.getValueString(text, occurrence);
    EXPECT_EQ("before", text);
}

TEST(AbstractNameChoiceProperty, ValueStringRestoresAsAnEdit) {
    FixedNames c({"x", "y"});
    c.initialise(0);
    c.setFromValueString("y", 0);
    EXPECT_EQ(StateEdited, c.getState());
    std::string text;
    unsigned occurrence = 0;
    c.getValueString(text, occurrence);
    EXPECT_EQ("y", text);
}

TEST(PropertyId, NumberZeroNeverAsksTheResolver) {
    FakeResolver resolver;
    NamedAttribute copper("Copper");
    resolver.offerAttribute(2, &copper);
    PropertyId id(&resolver, 2);
    // A new id holds number 0, which stands for no object, so the lookup count stays 0 until
    // copper is set.
    EXPECT_EQ(nullptr, id.getObject());
    id.setObject(nullptr);
    EXPECT_EQ(0u, id.getId());
    EXPECT_EQ(0, resolver.finds);
    id.setObject(&copper);
    EXPECT_EQ(&copper, id.getObject());
    EXPECT_EQ(1, resolver.finds);
    // A deleted attribute is no longer found.
    resolver.forget(&copper);
    EXPECT_EQ(nullptr, id.getObject());
}

TEST(PropertyId, EqualityIsByNumberAndAssignKeepsTheResolver) {
    FakeResolver one, two;
    NamedAttribute a("a");
    one.offerAttribute(2, &a);
    two.offerAttribute(5, &a);
    PropertyId first(&one, 2), second(&two, 5);
    first.setObject(&a);
    second.setObject(&a);
    // Kind and resolver differ here, yet the ids are equal because only the number counts.
    EXPECT_TRUE(first.equals(second));
    PropertyId copy(&two, 3);
    // assign takes over kind and number, so the kind turns from 3 to 2, but the resolver stays
    // two.
    copy.assign(first);
    EXPECT_EQ(2u, copy.getKind());
    EXPECT_EQ(&two, copy.getResolver());
    EXPECT_TRUE(copy.equals(first));
    PropertyId orphan(nullptr, 2);
    orphan.setObject(&a);
    EXPECT_EQ(0u, orphan.getId());
    EXPECT_EQ(nullptr, orphan.getObject());
}
