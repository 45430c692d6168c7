/*
 * Covers the property with which a user picks an attribute from those a resolver offers.
 * getChoices builds the list of names and gives the index of the held attribute, and setValue
 * turns an index of that list back into an attribute, so the list must be built before an entry is
 * picked. Filling by the host, edits and merging move the property between its states, and the
 * state decides whether a later filling is accepted and whether getModifiedAttachment returns
 * anything.
 */
#include "properties/AttachmentProperty.h"

#include "properties/Value.h"
#include "tests/properties/FakeResolver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

using namespace qardata;

namespace {

constexpr unsigned kMaterial = 2;

class MaterialChoice : public testing::Test {
protected:
    MaterialChoice() {
        for (NamedAttribute* a : {&aluminium, &copper, &steel})
            resolver.offerAttribute(kMaterial, a);
    }
    std::vector<std::string> choices(AttachmentProperty& p, unsigned& index) {
        std::vector<std::string> names;
        // This call also refreshes the list kept in the property, so some tests use it just for
        // that and ignore the names.
        p.getChoices(index, names);
        return names;
    }

    FakeResolver resolver;
    NamedAttribute aluminium{"Aluminium"}, copper{"Copper"}, steel{"Steel"};
    AttachmentProperty material{"material", &resolver, kMaterial, 1100};
};

} // namespace

TEST_F(MaterialChoice, ListShowsNoAttachmentThenTheAttributes) {
    material.initialiseAttachment(&copper, false);
    EXPECT_EQ(8u, material.getType());
    unsigned index = 0;
    EXPECT_EQ((std::vector<std::string>{"noAttachment", "Aluminium", "Copper", "Steel"}),
              choices(material, index));
    EXPECT_EQ(2u, index);
    std::string text;
    unsigned occurrence = 0;
    material.getDisplayString(text, occurrence);
    EXPECT_EQ("Copper", text);
}

TEST_F(MaterialChoice, InheritedAttributeComesFirstInBracketsAndReadsBackAsNone) {
    material.initialiseAttachment(&steel, true);
    unsigned index = 9;
    // The bracketed entry shifts the others by one. Steel appears twice, and the index points at
    // the inherited entry 0, not at 4.
    EXPECT_EQ((std::vector<std::string>{"[Steel]", "noAttachment", "Aluminium", "Copper", "Steel"}),
              choices(material, index));
    EXPECT_EQ(0u, index);
    for (unsigned entry : {0u, 1u}) {
        // Each round edits a fresh copy. The copy must bring the list along, as getChoices is not
        // called on it.
        AttachmentProperty p(material);
        ASSERT_TRUE(p.setValue(entry));
        EXPECT_FALSE(p.isInherited());
        EXPECT_EQ(StateEdited, p.getState());
        // Starts as non-null, so the check proves that null was really written.
        PRJProperty* out = &aluminium;
        ASSERT_TRUE(p.getModifiedAttachment(out));
        EXPECT_EQ(nullptr, out);
    }
}

TEST_F(MaterialChoice, ExtraFlagOffersAttributesOnly) {
    material.setExtraFlag(true);
    material.initialiseAttachment(&steel, false);
    unsigned index = 9;
    EXPECT_EQ((std::vector<std::string>{"Aluminium", "Copper", "Steel"}), choices(material, index));
    // Without the "noAttachment" entry Steel moves from index 3 to 2.
    EXPECT_EQ(2u, index);
    AttachmentProperty nothing("m", &resolver, kMaterial, 1);
    nothing.setExtraFlag(true);
    nothing.initialiseAttachment(nullptr, false);
    EXPECT_EQ(3u, choices(nothing, index).size());
    // Nothing is attached, yet the index is 0, which is Aluminium in this list. The index alone
    // does not tell the two cases apart.
    EXPECT_EQ(0u, index);
    AttachmentProperty none("m", &resolver, 99, 1);
    none.setExtraFlag(true);
    EXPECT_TRUE(choices(none, index).empty());
}

TEST_F(MaterialChoice, FillingIsRefusedWhileSetOrDiffering) {
    material.initialiseAttachment(&copper, false);
    // The property is already StateSet, so this second filling is ignored and copper stays.
    material.initialiseAttachment(&steel, false);
    EXPECT_EQ(&copper, material.getAttachment());
    AttachmentProperty other("material", &resolver, kMaterial, 1100);
    other.initialiseAttachment(&steel, false);
    EXPECT_FALSE(material.merge(other));
    EXPECT_EQ(StateDiffer, material.getState());
    material.initialiseAttachment(&aluminium, false);
    // The differing state also refuses a filling, and the attribute held before the merge is still
    // there.
    EXPECT_EQ(&copper, material.getAttachment());
    // An edit is accepted while differing, but the state remembers the difference. Only the forced
    // filling below returns it to StateSet.
    material.setAttachment(&steel, false);
    EXPECT_EQ(StateDifferEdited, material.getState());
    material.forceInitialiseAttachment(&aluminium, false);
    EXPECT_EQ(&aluminium, material.getAttachment());
    EXPECT_EQ(StateSet, material.getState());
}

TEST_F(MaterialChoice, MergeRules) {
    AttachmentProperty same("material", &resolver, kMaterial, 1100);
    material.initialiseAttachment(&copper, false);
    same.initialiseAttachment(&copper, true);
    // Only the attribute is compared: one side is inherited and the other is not, and they still
    // agree.
    EXPECT_TRUE(material.merge(same));
    EXPECT_EQ(StateSet, material.getState());

    AttachmentProperty disabled(same);
    disabled.setEnabled(false);
    // Both hold copper, but a disabled partner makes the merge fail and disables this property
    // too.
    EXPECT_FALSE(material.merge(disabled));
    EXPECT_FALSE(material.isEnabled());

    Value<int> notAnAttachment("x", 3, 0, 0);
    EXPECT_THROW(material.merge(notAnAttachment), std::bad_cast);

    AttachmentProperty unset("material", &resolver, kMaterial, 1100);
    // Merging into an unset property does not fill it.
    EXPECT_FALSE(unset.merge(same));
    EXPECT_EQ(StateUnset, unset.getState());
}

TEST_F(MaterialChoice, ChoosingPastTheListKeepsTheAttachment) {
    material.initialiseAttachment(&copper, false);
    unsigned index = 0;
    choices(material, index);
    // The list has four entries, 0 to 3, so 4 is refused and 3 is Steel.
    EXPECT_FALSE(material.setValue(4));
    EXPECT_EQ(&copper, material.getAttachment());
    EXPECT_TRUE(material.setValue(3));
    EXPECT_EQ(&steel, material.getAttachment());
}

TEST_F(MaterialChoice, ADeletedAttributeIsNeitherChosenNorHandedToTheResolver) {
    material.initialiseAttachment(&copper, false);
    unsigned index = 0;
    choices(material, index);
    // The user deletes steel while the list is still shown.
    resolver.forget(&steel);
    // The kept list still has Steel at 3, so setValue has to find out that it is gone before
    // asking the resolver about it.
    EXPECT_FALSE(material.setValue(3));
    EXPECT_EQ(&copper, material.getAttachment());
    EXPECT_EQ(0, resolver.staleLookups);
    // The attached one deleted: the property shows and returns no item.
    resolver.forget(&copper);
    EXPECT_EQ(nullptr, material.getAttachment());
    EXPECT_EQ((std::vector<std::string>{"noAttachment", "Aluminium"}), choices(material, index));
    EXPECT_EQ(0u, index);
}

TEST_F(MaterialChoice, ModifiedAttachmentNeedsAValidEdit) {
    material.initialiseAttachment(&copper, false);
    PRJProperty* out = nullptr;
    EXPECT_FALSE(material.getModifiedAttachment(out));
    material.setAttachment(&steel, false);
    // An edit marked invalid is held back, and the output keeps its earlier value.
    material.setValid(false);
    EXPECT_FALSE(material.getModifiedAttachment(out));
    EXPECT_EQ(nullptr, out);
}

TEST_F(MaterialChoice, CloneKeepsListIndexAndFlags) {
    material.setExtraFlag(true);
    material.initialiseAttachment(&copper, false);
    unsigned index = 0;
    // Built before cloning, so that the clone can take setValue(2) as Steel without a list of its
    // own being requested.
    choices(material, index);
    std::unique_ptr<Property> copy(material.clone());
    auto* c = dynamic_cast<AttachmentProperty*>(copy.get());
    ASSERT_NE(nullptr, c);
    EXPECT_TRUE(c->getExtraFlag());
    EXPECT_EQ(&copper, c->getAttachment());
    unsigned held = 0;
    ASSERT_TRUE(c->getValue(held));
    EXPECT_EQ(1u, held);
    EXPECT_TRUE(c->setValue(2));
    EXPECT_EQ(&steel, c->getAttachment());
    EXPECT_EQ(&copper, material.getAttachment());
}

TEST_F(MaterialChoice, TopLevelIsMarkedEditedOnlyWhileItNamesAnAttribute) {
    TopLevelAttachmentProperty top("surface", &resolver, kMaterial, 1);
    top.initialiseAttachment(nullptr, false);
    top.setModified();
    EXPECT_EQ(StateSet, top.getState());
    // The forced form is needed because the filling with null has already left the property
    // StateSet.
    top.forceInitialiseAttachment(&steel, true);
    top.setModified();
    EXPECT_EQ(StateEdited, top.getState());
    PRJProperty* out = &copper;
    ASSERT_TRUE(top.getModifiedAttachment(out));
    // The property counts as edited, but its attribute is inherited, so null is handed out instead
    // of steel.
    EXPECT_EQ(nullptr, out);
    std::unique_ptr<Property> copy(top.clone());
    EXPECT_NE(nullptr, dynamic_cast<TopLevelAttachmentProperty*>(copy.get()));
}

TEST(AttachmentProperty, WithoutAResolverNothingIsOffered) {
    AttachmentProperty p("material", nullptr, kMaterial, 1);
    NamedAttribute a("a");
    p.initialiseAttachment(&a, false);
    // Without a resolver the attribute cannot be held at all, so the property stays empty after
    // the filling.
    EXPECT_EQ(nullptr, p.getAttachment());
    unsigned index = 7;
    std::vector<std::string> names;
    p.getChoices(index, names);
    EXPECT_EQ(std::vector<std::string>{"noAttachment"}, names);
    EXPECT_FALSE(p.setValue(3));
}
