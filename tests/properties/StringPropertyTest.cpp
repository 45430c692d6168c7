#include "properties/StringProperty.h"
#include "tests/properties/PropertyText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace qardata;

TEST(StringProperty, AlwaysTypeOneAndEmptyAtFirst) {
    StringProperty s("name", 9, 300);
    EXPECT_EQ(1u, s.getType());
    EXPECT_EQ(300u, s.getId());
    EXPECT_EQ("", shownText(s));
    EXPECT_EQ("", s.getValidationPattern());
    EXPECT_EQ(StateUnset, s.getState());
}

TEST(StringProperty, PatternIsCarriedNotAppliedAndNoTextIsCut) {
    StringProperty s("name", 1, 300);
    s.setValidationPattern("[\\w\\W]{1,32}");
    EXPECT_EQ("[\\w\\W]{1,32}", s.getValidationPattern());
    const std::string texts[] = {std::string(40, 'x'), "", std::string(100000, 'y'),
                                 std::string("a\0b", 3), "caf\xE9 \xB0" "C"};
    for (const std::string& text : texts) {
        EXPECT_TRUE(s.setFromDisplayString(text, 0));
        EXPECT_EQ(text, shownText(s));
        EXPECT_EQ(StateEdited, s.getState());
    }
}

TEST(StringProperty, CloneIsAFullCopy) {
    StringProperty s("name", 1, 300);
    s.setValidationPattern("[\\w\\W]{1,32}");
    s.setValue("Heat sink 1");
    s.setMessageKey("key");
    s.setFlag(true);
    std::unique_ptr<Property> copy(s.clone());
    auto* c = dynamic_cast<StringProperty*>(copy.get());
    ASSERT_NE(nullptr, c);
    EXPECT_EQ("name", c->getName());
    EXPECT_EQ(300u, c->getId());
    EXPECT_EQ("[\\w\\W]{1,32}", c->getValidationPattern());
    // The copy keeps the edit: a copied sheet must not lose the text.
    EXPECT_EQ("Heat sink 1", shownText(*c));
    EXPECT_EQ(StateEdited, c->getState());
    std::string modified;
    EXPECT_TRUE(c->getModifiedValue(modified));
    EXPECT_EQ("key", c->getMessageKey());
    EXPECT_TRUE(c->getFlag());
}
