/*
 * Exercises EnumValue through a small choice with three keywords, square, round and hexagonal, at
 * indexes 0 to 2. The tests select by index, display string or value string, then read the result
 * back through display() and getState(). The state tells the routes apart: after initialise or
 * setFromValueString it is StateSet, while a selection stored by setValue or setFromDisplayString
 * makes it StateEdited. A false answer alone does not mean that nothing was stored, because a
 * disabled item is kept and still answers false.
 */
#include "properties/EnumValue.h"

#include <gtest/gtest.h>

#include <memory>

using namespace qardata;

namespace {

// A small choice with a variant list in which one item is disabled, the
// shape every choice class of the model takes.
class HoleShapeChoice : public EnumValue {
public:
    explicit HoleShapeChoice(bool restricted)
        : EnumValue("holeShape", 0, 40, 6), restricted(restricted) {}
    Property* clone() const override { return new HoleShapeChoice(*this); }
    std::vector<EnumValueItem>* getItems() const override {
        static const char* const keywords[] = {"square", "round", "hexagonal"};
        // Both lists are function statics, so they outlive the call and all objects share them;
        // the copy test compares the returned pointers and relies on this.
        static std::vector<EnumValueItem> base;
        static std::vector<EnumValueItem> variant;
        fillItems(base, keywords, 3);
        // The variant is copied from base once, so base has to be filled first. Only index 2,
        // hexagonal, differs between the two lists.
        if (variant.empty()) {
            variant = base;
            variant[2].setDisabled(true);
            variant[2].messageKey = "perfPlateDisableHex";
        }
        return restricted ? &variant : &base;
    }

private:
    bool restricted;
};

std::string display(const Property& p) {
    std::string text;
    unsigned occ = 0;
    p.getDisplayString(text, occ);
    return text;
}

} // namespace

TEST(EnumValueItem, DefaultsAndCondition) {
    EnumValueItem item;
    EXPECT_TRUE(item.enabled);
    EXPECT_TRUE(item.keyword.empty());
    item.setDisabled(true);
    EXPECT_FALSE(item.enabled);
    item.setCondition(4, 0.25);
    unsigned code = 0;
    double v = 0;
    EXPECT_EQ(4u, item.getCondition(code, v));
    EXPECT_EQ(0.25, v);
}

TEST(EnumValue, KeywordsAreTheDisplayForm) {
    HoleShapeChoice c(false);
    EXPECT_TRUE(c.setFromDisplayString("round", 0));
    EXPECT_EQ("round", display(c));
    EXPECT_EQ(StateEdited, c.getState());
    EXPECT_TRUE(c.isEnumeration());
    EXPECT_FALSE(c.hasItemResources());
    EXPECT_EQ(6u, c.getType());
}

TEST(EnumValue, IndexPastTheListIsRefused) {
    HoleShapeChoice c(false);
    c.initialise(1);
    EXPECT_FALSE(c.setValue(3));
    EXPECT_EQ(StateSet, c.getState());
    // Starts at 9, which is no index of the list, so the check fails if getValue writes nothing.
    unsigned out = 9;
    c.getValue(out);
    EXPECT_EQ(1u, out);
    std::string text;
    c.valueToString(3, text);
    EXPECT_EQ("Invalid Index", text);
}

// A disabled item chosen by the user is stored and marked edited, and the
// false answer tells the caller that it is not selectable.
TEST(EnumValue, DisabledItemIsStoredWithAFalseAnswer) {
    HoleShapeChoice c(true);
    c.initialise(1);
    EXPECT_FALSE(c.setValue(2));
    EXPECT_EQ("hexagonal", display(c));
    EXPECT_EQ(StateEdited, c.getState());
    // An enabled item afterwards answers true.
    EXPECT_TRUE(c.setValue(0));
    EXPECT_EQ("square", display(c));
    // Through the display form the same: stored, false.
    c.resetState();
    // The state was reset just before, so the StateEdited checked below has to come from this
    // call.
    EXPECT_FALSE(c.setFromDisplayString("hexagonal", 0));
    EXPECT_EQ("hexagonal", display(c));
    EXPECT_EQ(StateEdited, c.getState());
}

// A selection refused by the limits reports failure, whatever the item
// that stays selected.
TEST(EnumValue, LimitsRefuseWithFalse) {
    HoleShapeChoice c(false);
    c.initialise(0);
    // With 1 as the second argument the bound itself is refused, so index 2 fails as well as index
    // 1. With 2 as the second argument, further down, index 2 is accepted.
    c.setMinimum(2, 1, "");
    EXPECT_FALSE(c.setValue(2));
    EXPECT_FALSE(c.setValue(1));
    EXPECT_EQ("square", display(c));
    c.setMinimum(2, 2, "");
    EXPECT_TRUE(c.setValue(2));
}

TEST(EnumValue, KeywordLookupIsExact) {
    HoleShapeChoice c(false);
    unsigned index = 7;
    EXPECT_TRUE(c.stringToValue(index, "hexagonal"));
    EXPECT_EQ(2u, index);
    // Wrong case, a trailing space, empty text and an extra letter each miss. A miss also
    // overwrites index with 3, the item count, which is one past the last valid index.
    for (const char* t : {"Round", "round ", "", "squares"}) {
        SCOPED_TRACE(t);
        EXPECT_FALSE(c.stringToValue(index, t));
        EXPECT_EQ(3u, index);
    }
}

TEST(EnumValue, UnknownKeywordLeavesTheChoice) {
    HoleShapeChoice c(false);
    c.initialise(1);
    EXPECT_FALSE(c.setFromDisplayString("oval", 0));
    // This route returns nothing to check, so the unchanged display is the proof that the unknown
    // keyword was ignored.
    c.setFromValueString("oval", 0);
    EXPECT_EQ("round", display(c));
    c.setFromValueString("square", 0);
    EXPECT_EQ("square", display(c));
    EXPECT_EQ(StateSet, c.getState());
}

TEST(EnumValue, CopyKeepsIndexAndStateButNotAlternatives) {
    HoleShapeChoice c(false);
    c.setValue(2);
    c.getAlternativeValues().push_back(1);
    c.setMatchesGroup(true);
    std::unique_ptr<Property> copy(c.clone());
    auto* e = dynamic_cast<HoleShapeChoice*>(copy.get());
    ASSERT_NE(nullptr, e);
    EXPECT_EQ("hexagonal", display(*e));
    EXPECT_EQ(StateEdited, e->getState());
    EXPECT_TRUE(e->getAlternativeValues().empty());
    EXPECT_TRUE(e->getMatchesGroup());
    // Same pointer, not merely equal content: the copy carries the restricted flag and so picks
    // the same static list.
    EXPECT_EQ(c.getItems(), e->getItems());
}

TEST(EnumValue, ItemResourceNameIsEmpty) {
    HoleShapeChoice c(false);
    std::string text = "x";
    // Index 99 is far past the three items, and text starts non-empty to show that the call clears
    // it.
    c.getItemResourceName(text, 99);
    EXPECT_TRUE(text.empty());
}
