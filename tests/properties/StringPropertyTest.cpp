/*
 * Checks a text property that carries a validation pattern for others to use but accepts text
 * without applying it. Its clone is a new, unset property, unlike the clone of a plain Value.
 */
#include "properties/StringProperty.h"
#include "tests/properties/PropertyText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace qardata;

TEST(StringProperty, AlwaysTypeOneAndEmptyAtFirst) {
    // The 9 does not become the type: getType gives 1 whatever is passed here.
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
    // The 40 characters and the empty text both break the 1 to 32 pattern, yet are stored whole.
    // The explicit length 3 keeps the embedded null, and the last literal is split so that the C
    // is not read as part of the hex escape.
    const std::string texts[] = {std::string(40, 'x'), "", std::string(100000, 'y'),
                                 std::string("a\0b", 3), "caf\xE9 \xB0" "C"};
    for (const std::string& text : texts) {
        EXPECT_TRUE(s.setFromDisplayString(text, 0));
        EXPECT_EQ(text, shownText(s));
        EXPECT_EQ(StateEdited, s.getState());
    }
}

TEST(StringProperty, CloneIsAFreshPropertyWithTheSamePattern) {
    StringProperty s("name", 1, 300);
    s.setValidationPattern("[\\w\\W]{1,32}");
    s.setValue("Heat sink 1");
    s.setVariableName("second");
    s.setMessageKey("key");
    s.setFlag(true);
    s.setValid(false);
    s.setEnabled(false);
    s.setExtraValue(3, 2.5);
    ASSERT_EQ(StateEdited, s.getState());
    std::unique_ptr<Property> copy(s.clone());
    auto* c = dynamic_cast<StringProperty*>(copy.get());
    ASSERT_NE(nullptr, c);
    EXPECT_EQ("name", c->getName());
    EXPECT_EQ(1u, c->getType());
    EXPECT_EQ(300u, c->getId());
    EXPECT_EQ("[\\w\\W]{1,32}", c->getValidationPattern());
    // Nothing but the identity and the pattern is carried over.
    EXPECT_EQ("", shownText(*c));
    EXPECT_EQ(StateUnset, c->getState());
    EXPECT_FALSE(c->hasValue());
    EXPECT_TRUE(c->isValid());
    EXPECT_TRUE(c->isEnabled());
    EXPECT_EQ("", c->getSecondName());
    EXPECT_EQ("", c->getMessageKey());
    EXPECT_FALSE(c->getFlag());
    // Starting at 9 shows that the clone's extra value is really written back as 0.
    unsigned code = 9;
    double extra = 9.0;
    EXPECT_EQ(0u, c->getExtraValue(code, extra));
    EXPECT_EQ(0.0, extra);
}
