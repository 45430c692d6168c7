/*
 * Exercises a property that attaches one named group, or none, out of the groups a resolver offers
 * for a given kind. The model side works with group pointers, while the host side works with
 * positions in a list of names that begins with "noAttachment". The tests therefore fetch the
 * choices before they pick by index, and read the group back through the resolver.
 */
#include "properties/CIGroupAttachmentProperty.h"

#include "properties/Value.h"
#include "tests/properties/FakeResolver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

using namespace qardata;

namespace {

constexpr unsigned kHotAisle = 0;

class HotAisle : public testing::Test {
protected:
    // Groups are listed in the order they are offered, so after "noAttachment" at 0 North is 1,
    // Middle is 2 and South is 3.
    HotAisle() {
        for (NamedGroup* g : {&north, &middle, &south})
            resolver.offerGroup(kHotAisle, g);
    }
    std::vector<std::string> choices(CIGroupAttachmentProperty& p, unsigned& index) {
        std::vector<std::string> names;
        p.getChoices(index, names);
        return names;
    }

    FakeResolver resolver;
    NamedGroup north{"North"}, middle{"Middle"}, south{"South"};
    CIGroupAttachmentProperty aisle{"hotAisleGroup", &resolver, kHotAisle, 1280};
};

} // namespace

TEST_F(HotAisle, ListAndSelection) {
    EXPECT_EQ(24u, aisle.getType());
    aisle.initialiseGroup(&middle);
    unsigned index = 0;
    EXPECT_EQ((std::vector<std::string>{"noAttachment", "North", "Middle", "South"}),
              choices(aisle, index));
    EXPECT_EQ(2u, index);
    // Nothing was offered for kind 4, so one entry is left, and the index still holding 2 from the
    // first list must be rewritten to 0.
    CIGroupAttachmentProperty none("coolerGroup", &resolver, 4, 1284);
    EXPECT_EQ(std::vector<std::string>{"noAttachment"}, choices(none, index));
    EXPECT_EQ(0u, index);
}

TEST_F(HotAisle, ChoosingNoAttachmentOrPastTheList) {
    aisle.initialiseGroup(&middle);
    unsigned index = 0;
    choices(aisle, index);
    EXPECT_FALSE(aisle.setValue(4));
    EXPECT_EQ(&middle, aisle.getGroup());
    EXPECT_TRUE(aisle.setValue(0));
    EXPECT_EQ(0u, aisle.getGroupId().getId());
    EXPECT_EQ("", aisle.getGroupId().getName());
    // Starts non-null so that the null afterwards proves it was written: choosing no attachment
    // counts as a modification.
    PRJEntity* out = &north;
    ASSERT_TRUE(aisle.getModifiedGroup(out));
    EXPECT_EQ(nullptr, out);
}

TEST_F(HotAisle, ADeletedGroupIsNotChosen) {
    aisle.initialiseGroup(&north);
    unsigned index = 0;
    choices(aisle, index);
    resolver.forget(&south);
    // Index 3 was South when the list was fetched. The group has gone since, so the choice is
    // refused and North stays.
    EXPECT_FALSE(aisle.setValue(3));
    EXPECT_EQ(&north, aisle.getGroup());
    EXPECT_EQ(0, resolver.staleLookups);
}

TEST_F(HotAisle, MergeComparesEvenWhenUnset) {
    CIGroupAttachmentProperty unset("hotAisleGroup", &resolver, kHotAisle, 1280);
    CIGroupAttachmentProperty other("hotAisleGroup", &resolver, kHotAisle, 1280);
    other.initialiseGroup(&north);
    EXPECT_FALSE(unset.merge(other));
    EXPECT_EQ(StateDiffer, unset.getState());

    CIGroupAttachmentProperty blank("hotAisleGroup", &resolver, kHotAisle, 1280);
    CIGroupAttachmentProperty none("hotAisleGroup", &resolver, kHotAisle, 1280);
    none.initialiseGroup(nullptr);
    // A property never filled and one filled with null both name no group, so they agree and the
    // state is left alone.
    EXPECT_TRUE(blank.merge(none));
    EXPECT_EQ(StateUnset, blank.getState());

    Value<int> notAGroup("x", 3, 0, 0);
    EXPECT_THROW(aisle.merge(notAGroup), std::bad_cast);
}

TEST_F(HotAisle, TheNameStoredAtChoiceGoesToTheResolver) {
    aisle.setGroup(&south);
    // Renaming after the choice shows that the lookup uses the name kept by setGroup, not the
    // group's present one.
    south.setName("Renamed");
    EXPECT_EQ(&south, aisle.getGroup());
    EXPECT_EQ("South", resolver.lastGroupName);
    EXPECT_EQ(StateEdited, aisle.getState());
}

TEST_F(HotAisle, FillingIsRefusedWhileSetAndCloneCopiesTheIdentifier) {
    aisle.initialiseGroup(&north);
    aisle.initialiseGroup(&south);
    EXPECT_EQ(&north, aisle.getGroup());
    std::unique_ptr<Property> copy(aisle.clone());
    auto* c = dynamic_cast<CIGroupAttachmentProperty*>(copy.get());
    ASSERT_NE(nullptr, c);
    EXPECT_EQ("North", c->getGroupId().getName());
    EXPECT_EQ(&north, c->getGroup());
    // An invalid property reports no modified group, even just after setGroup.
    c->setValid(false);
    c->setGroup(&south);
    PRJEntity* out = nullptr;
    EXPECT_FALSE(c->getModifiedGroup(out));
}
