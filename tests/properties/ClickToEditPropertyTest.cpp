/*
 * Covers a property that stands for a button-like entry with an edit flag and a true or false
 * value. Its merge ignores the other side's value and kind, and combines just the valid and
 * enabled marks.
 */
#include "properties/ClickToEditProperty.h"

#include "properties/NumericValue.h"

#include <gtest/gtest.h>

#include <string>

using namespace qardata;

TEST(ClickToEditProperty, Defaults) {
    ClickToEditProperty c("transientSolution", 8);
    EXPECT_EQ(14u, c.getType());
    EXPECT_TRUE(c.getEditFlag());
    EXPECT_EQ(StateUnset, c.getState());
    std::string text;
    unsigned occurrence = 0;
    c.getDisplayString(text, occurrence);
    EXPECT_EQ("false", text);
    EXPECT_EQ(nullptr, c.clone());
    c.setEditFlag(false);
    EXPECT_FALSE(c.getEditFlag());
}

TEST(ClickToEditProperty, MergeCombinesOnlyAvailability) {
    struct Row {
        bool otherValid, otherEnabled;
        bool result, validAfter, enabledAfter;
    };
    // An invalid partner makes this one invalid but leaves it enabled; a disabled partner disables
    // it but leaves it valid. Either way the result is false.
    const Row rows[] = {
        {true, true, true, true, true},
        {false, true, false, false, true},
        {true, false, false, true, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.otherValid << r.otherEnabled);
        ClickToEditProperty mine("solarRadiation", 1), theirs("solarRadiation", 1);
        // The two values are made to disagree on purpose: the state must still be StateSet after
        // the merge, as values are not compared.
        mine.initialise(true);
        theirs.initialise(false);
        theirs.setValid(r.otherValid);
        theirs.setEnabled(r.otherEnabled);
        EXPECT_EQ(r.result, mine.merge(theirs));
        EXPECT_EQ(r.validAfter, mine.isValid());
        EXPECT_EQ(r.enabledAfter, mine.isEnabled());
        EXPECT_EQ(StateSet, mine.getState());
    }
    // Any kind of property is accepted, and an invalid one merges nothing.
    ClickToEditProperty invalid("x", 1);
    NumericValue<double> number("n", 4, 0, 0.0, nullptr);
    EXPECT_TRUE(ClickToEditProperty("y", 1).merge(number));
    invalid.setValid(false);
    EXPECT_FALSE(invalid.merge(number));
}
